// The start-up check of tarno2.
#pragma once

#include "platform/machine.h"

namespace tarno2 {

// The loading line and the look for the instructions file; false (after the
// message and its tone) when the file is missing and the program must end.
bool runStartupCheck(platform::Machine& machine);

}  // namespace tarno2
