// The collection's menu on the text screen: its games, each with its line
// and its best result, and the instructions of each.
#pragma once

#include <optional>

#include "platform/machine.h"
#include "shell/game_descriptor.h"

namespace launcher {

using Games = shell::GameList;

// Shows the menu with game `selected` marked and waits for the player:
// returns the index of the game to start, or nothing to quit. `selected`
// follows the player's choice. "o" shows the marked game's instructions from
// the instructions file of the current directory. The digits 1-9 start the
// first nine games; the arrows reach every game.
std::optional<int> runMenu(platform::Machine& machine, Games games, int& selected);

// The game's section of the instructions file, page by page; a key turns the page.
void showInstructions(platform::Machine& machine, const shell::GameDescriptor& game);

}  // namespace launcher
