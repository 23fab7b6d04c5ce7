// The kivo program: start-up, title, game, exit.
#pragma once

#include "platform/machine.h"

namespace kivo {

void run(platform::Machine& machine);

}  // namespace kivo
