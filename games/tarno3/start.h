// The start-up check of tarno3.
#pragma once

#include "platform/machine.h"

namespace tarno3 {

// The instructions file must be there; without it the program ends.
bool runStartupCheck(platform::Machine& machine);

}  // namespace tarno3
