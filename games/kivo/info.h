// kivo: what the game is, for its program, the launcher and the desktop.
#pragma once

#include "shell/game_descriptor.h"

namespace kivo {

const shell::GameDescriptor& descriptor();

}  // namespace kivo
