// tarno2 from program start to the farewell.
#pragma once

#include "platform/machine.h"

namespace tarno2 {

// The start-up check, then title screen, games and the end of each game
// until the player chooses the farewell. Closing the window (or SIGTERM,
// SIGINT) ends the program at once: the list was saved whole, or not at all,
// after the last name entry, and nothing else is kept.
void run(platform::Machine& machine);

}  // namespace tarno2
