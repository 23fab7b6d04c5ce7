// The tumpa program: title, game, exit.
#pragma once

#include "platform/machine.h"

namespace tumpa {

void run(platform::Machine& machine);

}  // namespace tumpa
