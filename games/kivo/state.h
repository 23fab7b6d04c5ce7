// The state of a kivo program run and of one game.
#pragma once

#include "games/kivo/rules.h"
#include "shell/money.h"
#include "shell/wallet.h"

namespace kivo {

// Lives for the whole program run.
struct Session {
  int countDelay = 0;                            // units per step of a money count, 20-300
  int drawDelay = 0;                             // units between drawn numbers; fixed
  bool sounds = true;                            // "ÄÄNET"
  bool music = true;                             // "MUSAT"
  shell::Money startMoney = kStartMoneyDefault;  // "ALKURAHAT", 5-200 in steps of 5
};

// What came before the wait after a round; it decides what Enter clears
// before the next draw.
enum class RoundEnd { LostRound, CollectedRoundWin, DoubleUpEnded };

// Lives for one game.
struct Game {
  shell::Wallet wallet;
  shell::Money pendingWin = 0;  // "VOITIT": won and not yet collected
  bool limitReached = false;    // a double-up win took the pending win above 100
  Marks marks;
  int hits = 0;
  CursorPlace cursor = kCursorStart;
  RoundEnd roundEnd = RoundEnd::LostRound;
};

}  // namespace kivo
