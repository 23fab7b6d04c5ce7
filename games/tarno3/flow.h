// tarno3 from start-up to the farewell.
#pragma once

#include "platform/machine.h"

namespace tarno3 {

void run(platform::Machine& machine);

}  // namespace tarno3
