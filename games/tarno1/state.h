// The state of tarno1: what lives for the program run and for one game.
#pragma once

#include <string>

#include "games/tarno1/stats.h"
#include "shell/double_up.h"
#include "shell/game_flags.h"
#include "shell/money.h"
#include "shell/settings.h"
#include "shell/wallet.h"

namespace tarno1 {

// Lives for the whole program run.
struct Session {
  shell::Settings settings{.countSpeed = 2};
  RunStats stats;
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

}  // namespace tarno1
