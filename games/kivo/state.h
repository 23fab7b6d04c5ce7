// The state of a kivo program run and of one game.
#pragma once

#include "cards/state.h"
#include "games/kivo/rules.h"
#include "shell/money.h"

namespace kivo {

// Lives for the whole program run: sounds and music with the delays and the
// start money.
struct Session : cards::SoundSwitches {
  int countDelay = 0;                            // units per step of a money count, 20-300
  int drawDelay = 0;                             // units between drawn numbers; fixed
  shell::Money startMoney = kStartMoneyDefault;  // "ALKURAHAT", 5-200 in steps of 5
};

// What came before the wait after a round; it decides what Enter clears
// before the next draw.
enum class RoundEnd { LostRound, CollectedRoundWin, DoubleUpEnded };

// Lives for one game: its money, the win not yet collected, and the board.
struct Game : cards::CardMoney {
  Marks marks;
  int hits = 0;
  CursorPlace cursor = kCursorStart;
  RoundEnd roundEnd = RoundEnd::LostRound;
};

}  // namespace kivo
