// The collection launcher: the menu, the play directory, and the games run
// in the launcher's own process and window.
#pragma once

#include <string>
#include <vector>

#include "launcher/menu.h"
#include "platform/machine.h"
#include "platform/program.h"

namespace launcher {

// Before the run: the operands are none (the menu) or one game's name, which
// must be one of `games`. Names the program after the game for its window
// when a game is named, prepares the play directory and makes it current.
// "" or why not.
std::string prepareStart(Games games, const std::vector<std::string>& operands,
                         platform::ProgramInfo& info, std::string& game);

// The game `game` once, or (game empty) the menu until the player quits;
// a game started from the menu brings the menu back when it ends.
void runCollection(platform::Machine& machine, Games games, const std::string& game);

// Runs a game on a fresh Machine of the same back-end, as if the PC had
// started its program; the launcher's own screen and keyboard are attached
// again afterwards.
void runGame(platform::Machine& machine, const shell::GameDescriptor& game);

// The launcher's keys for --help, with the digit of each game.
std::string launcherKeys(Games games);

}  // namespace launcher
