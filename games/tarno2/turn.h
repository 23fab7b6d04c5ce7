// The main loop of a game of tarno2, the target-sum dice game: from game
// start to the end of the game.
#pragma once

#include "games/tarno2/state.h"
#include "platform/machine.h"

namespace tarno2 {

// How a game left its main loop.
enum class GameEnd {
  EndOfGame,     // "q" or the closed machine: result, name, list, end menu
  NewGameTitle,  // "+" at the Idle or TripleLost wait
  NewGameNow,    // "+" at the NoWin wait: a new game without the title screen
};

// The settings box over the current screen, its tips from the game.
void openSettingsBox(platform::Machine& machine, Session& session, const Game& game);

// Game start (credit = start money, winnings 0, stake 1, throws 1, a cleared
// screen and the start tone) and the main loop until the game ends.
GameEnd playGame(platform::Machine& machine, Session& session, Game& game);

}  // namespace tarno2
