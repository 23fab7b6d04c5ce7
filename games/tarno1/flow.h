// tarno1 from program start to the farewell.
#pragma once

#include "platform/machine.h"

namespace tarno1 {

// The start-up check, the loading of the list, then title screen, name entry,
// game and end screen until the player chooses the farewell. Closing the
// window (or SIGTERM, SIGINT) once the list is loaded saves the list first.
void run(platform::Machine& machine);

}  // namespace tarno1
