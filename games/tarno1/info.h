// tarno1: what the game is, for its program, the launcher and the desktop.
#pragma once

#include "shell/game_descriptor.h"

namespace tarno1 {

const shell::GameDescriptor& descriptor();

}  // namespace tarno1
