// The main loop of a game of tarno1, the dice slot machine: from game start
// to the end of the game.
#pragma once

#include "games/tarno1/state.h"
#include "platform/machine.h"

namespace tarno1 {

// How a game left its main loop.
enum class GameEnd {
  EndOfGame,     // "q", the machine closed, or credit + winnings above 80000: the end screen
  NewGameTitle,  // "+" at the Idle or DoubleLost wait: back to the title screen, nothing recorded
  NewGameName,   // "+" at the NoWin wait: name entry for a new game with the same start money
};

// The settings box over the current screen, its tips from the game.
void openSettingsBox(platform::Machine& machine, Session& session, const Game& game);

// Game start (credit = start money, winnings 0, stake 1, throws 1, the start
// tone, a cleared screen) and the main loop until the game ends.
GameEnd playGame(platform::Machine& machine, Session& session, Game& game);

}  // namespace tarno1
