// Taking the stake for a deal (twenty-one) or a draw (numbers game).
#pragma once

#include "shell/types.h"

namespace cards {

// Takes the stake: from credit first, a shortfall from winnings, and the stake
// lowered to what is there. Returns false, touching nothing, when credit +
// winnings is 0 or less: the game is over.
bool collectStake(shell::Wallet& wallet);

// The stake key: one more, back to 1 after 5 or when it would exceed credit +
// winnings.
void raiseStake(shell::Wallet& wallet);

}  // namespace cards
