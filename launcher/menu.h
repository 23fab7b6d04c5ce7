// The collection's menu on the text screen: the five games, each with its
// line and its best result, and the instructions of each.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/machine.h"

namespace launcher {

// Whether a game is built (it can be started).
using IsBuilt = std::function<bool(std::string_view name)>;

// Shows the menu with game `selected` (0-4) marked and waits for the
// player: returns the index of the game to start, or nothing to quit.
// `selected` follows the player's choice. "o" shows the marked game's
// instructions from the instructions file of the current directory.
std::optional<int> runMenu(platform::Machine& machine, int& selected, const IsBuilt& isBuilt);

// The game's section of the instructions file, page by page; a key turns the page.
void showInstructions(platform::Machine& machine, int game);

}  // namespace launcher
