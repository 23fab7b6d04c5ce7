// tarno3: what the game is, for its program, the launcher and the desktop.
#pragma once

#include "shell/game_descriptor.h"

namespace tarno3 {

const shell::GameDescriptor& descriptor();

}  // namespace tarno3
