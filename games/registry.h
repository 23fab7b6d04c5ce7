// The games of the collection that are built, each by its descriptor, in the
// order of the build's list of games (the launcher's menu order).
#pragma once

#include <span>
#include <string_view>

#include "shell/game_descriptor.h"

namespace games {

shell::GameList builtGames();
// The folder (games/<folder>/) of each of them, in the same order: each
// descriptor's name must be its folder's.
std::span<const std::string_view> builtGameFolders();

}  // namespace games
