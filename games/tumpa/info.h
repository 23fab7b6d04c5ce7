// tumpa: what the game is, for its program, the launcher and the desktop.
#pragma once

#include "shell/game_descriptor.h"

namespace tumpa {

const shell::GameDescriptor& descriptor();

}  // namespace tumpa
