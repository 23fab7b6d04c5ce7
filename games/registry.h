// The games of the collection that are built, each by its descriptor, in the
// order of the build's list of games (the launcher's menu order).
#pragma once

#include <string_view>

#include "shell/game_descriptor.h"

namespace games {

shell::GameList builtGames();

// The built game of that name, or nullptr.
inline const shell::GameDescriptor* findGame(std::string_view name) {
  for (const shell::GameDescriptor* game : builtGames()) {
    if (game->name == name) return game;
  }
  return nullptr;
}

}  // namespace games
