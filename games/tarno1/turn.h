// tarno1, the dice slot machine: the state of a program run and of one game,
// and the main loop from game start to the end of the game.
#pragma once

#include <string>

#include "platform/machine.h"
#include "shell/double_up.h"
#include "shell/types.h"

namespace tarno1 {

// Lives for the whole program run.
struct Session {
  shell::Settings settings{.countSpeed = 2};
  shell::RunStats stats;
  shell::Money startMoney = 50;  // "ALKURAHAT", 5-200 in steps of 5
  // The win of the current turn; its remark colour step is kept between
  // payouts, the rest starts again at each title screen and turn.
  shell::WinState win;
};

// Lives for one game (reset at the title screen and at game start).
struct Game {
  shell::Wallet wallet;
  shell::GameFlags flags;
  int throwsPerTurn = 1;
  int dice[3] = {0, 0, 0};  // the last throw; 0 before the first throw
  shell::Money lastWin = 0;
  std::string playerName;  // CP437, upper case, up to 23 characters
  double startTime = 0.0;  // seconds since midnight when the title screen was built
};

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
