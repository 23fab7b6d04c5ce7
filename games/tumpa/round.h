// One game: the deals, the rounds, the win, its collection and the double-up.
#pragma once

#include "games/tumpa/state.h"
#include "platform/machine.h"

namespace tumpa {

// A game from the before-a-deal situation until "q" or game over.
void playGame(platform::Machine& machine, Session& session, Game& game);

// Counts the pending win into the winnings, mark by mark; with the double-up
// limit reached a remark flashes on row 19 meanwhile.
void collectWin(platform::Machine& machine, Session& session, Game& game);

}  // namespace tumpa
