// tarno2: what the game is, for its program, the launcher and the desktop.
#pragma once

#include "shell/game_descriptor.h"

namespace tarno2 {

const shell::GameDescriptor& descriptor();

}  // namespace tarno2
