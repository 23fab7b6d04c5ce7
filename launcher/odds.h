// What each game returns of its stakes, as the build works it out from the
// games' own rules (tools/odds): the figure on the game's line in the menu
// and its page of odds.
#pragma once

#include <span>
#include <string_view>

namespace launcher {

struct GameOdds {
  std::string_view game;                   // the program's name
  std::string_view mainReturn;             // for the game's line in the menu (CP437)
  std::span<const std::string_view> page;  // the odds page: its title, then its lines
};

// The game's odds, or nullptr for a game the odds program does not know.
const GameOdds* oddsOf(std::string_view game);

}  // namespace launcher
