#include "cards/stake.h"

namespace cards {

bool collectStake(shell::Wallet& wallet) {
  if (wallet.credit + wallet.winnings <= 0) return false;
  // Deliberate: with both credit and winnings short of the stake, the stake
  // falls to the winnings even when the two together would cover it.
  if (wallet.stake > wallet.credit && wallet.winnings <= 0) wallet.stake = wallet.credit;
  if (wallet.stake > wallet.credit && wallet.stake > wallet.winnings)
    wallet.stake = wallet.winnings;
  if (wallet.credit <= 0) wallet.winnings -= wallet.stake;
  if (wallet.stake <= 0) wallet.stake = 1;
  if (wallet.credit > 0) wallet.credit -= wallet.stake;
  if (wallet.credit < 0) {
    wallet.winnings += wallet.credit;
    wallet.credit = 0;
  }
  return true;
}

void raiseStake(shell::Wallet& wallet) {
  wallet.stake += 1;
  if (wallet.stake > 5) wallet.stake = 1;
  if (wallet.stake > wallet.credit + wallet.winnings) wallet.stake = 1;
}

}  // namespace cards
