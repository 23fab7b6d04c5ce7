// The computer's side of a turn: its stake, its own decision to double its
// turn win and its double-up throws, and collecting its turn win.
#pragma once

#include "games/tarno3/state.h"

namespace tarno3 {

// At every turn start: the stake steps up to the type's choice, each step
// with its tone.
void chooseStake(Duel& duel);
// After the player's turn, when the computer's turn win is positive: it
// counts its win, ponders, and doubles or declines.
void computerTurn(Duel& duel);
// Its turn win counted into its VOITOT.
void computerCollects(Duel& duel);

}  // namespace tarno3
