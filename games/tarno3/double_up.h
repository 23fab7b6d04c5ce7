// The player's win: the double-up on two hidden dice and the payout into VOITOT.
#pragma once

#include "games/tarno3/state.h"

namespace tarno3 {

enum class DoubleUpEnd {
  Collected,  // paid out: the Idle state follows
  Lost,       // the turn win is 0: the DoubleLost state follows
};

// From "t" in the win's wait to a payout or a lost guess, with every
// double-up the player chains to it.
DoubleUpEnd playerDoubleUp(Duel& duel);
// The player's turn win counted into VOITOT (in the big-payout frame above
// 100), then the computer collects.
void payout(Duel& duel);

}  // namespace tarno3
