// The state of tarno3: what lives for the program run, for one series of
// games (from a title screen on), for one game, and the duel being played.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "games/tarno3/opponent.h"
#include "games/tarno3/rules.h"
#include "platform/machine.h"
#include "shell/counting.h"
#include "shell/game_flags.h"
#include "shell/money.h"
#include "shell/settings.h"
#include "shell/wallet.h"

namespace tarno3 {

// Lives for the whole program run.
struct Session {
  shell::Settings settings{.countSpeed = 3};
  Money startMoney = 50;  // "ALKURAHAT", 5-200 in steps of 5
  std::string name;       // CP437, offered at the next name entry
  int remarkStep = 0;     // the big payout remark's colour step, carried from payout to payout
  // The last throw of each side, drawn again by the end screens; 0 before
  // the first throw of the program run.
  Dice playerDice{0, 0, 0};
  Dice computerDice{0, 0, 0};
  // The hidden dice of the latest double-up, for the show-dice code; 0
  // before the first double-up of the program run.
  HiddenDice hidden{.first = 0, .second = 0};
};

// Reset at every title screen; "+" in the no-win wait keeps it.
struct Series {
  Money lastWin = 0;
  std::int64_t doubleUps = 0;
  Money winBonus = 0;
  shell::GameFlags flags;
  double clock = 0.0;  // seconds since midnight when the series started
  OpponentType type = OpponentType::Gambler;
};

// One game, from its start to its end.
struct Game {
  Wallet player;
  Wallet computer;
  int throwsPerTurn = 1;
  Money playerTurnWin = 0;
  Money computerTurnWin = 0;
  bool doubled = false;  // the player started a double-up this turn
};

// The count steps of both sides, set up from their amounts of that moment.
struct Pacing {
  std::optional<shell::CountStep> player;
  std::optional<shell::CountStep> computer;
};

// What every step of a game works with.
struct Duel {
  platform::Machine& machine;
  Session& session;
  Series& series;
  Game game;
  Pacing pacing;
};

}  // namespace tarno3
