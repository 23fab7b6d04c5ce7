// A short start of tarno1 straight into a game, until the title screen and
// the name entry lead there.
#pragma once

#include "platform/machine.h"

namespace tarno1 {

// Seeds the random numbers, switches Num Lock on and plays one game with the
// start money 50 on the graphics screen.
void runQuickStart(platform::Machine& machine);

}  // namespace tarno1
