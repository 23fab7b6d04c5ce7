/*
 * Changes the stake and moves it out of the two money fields of a Wallet, with fitStake before a
 * payment and shortfallFromWinnings after it, and picks the note for a stake.
 */
#include "shell/wallet.h"

namespace shell {

namespace {

void fitStake(Wallet& wallet) {
  if (wallet.stake > wallet.credit && wallet.winnings <= 0) wallet.stake = wallet.credit;
  // Credit 2, winnings 3 and stake 5 give a stake of 3; taking it brings credit to -1, which
  // shortfallFromWinnings turns into credit 0 and winnings 2.
  if (wallet.stake > wallet.credit && wallet.stake > wallet.winnings)
    wallet.stake = wallet.winnings;
}

void shortfallFromWinnings(Wallet& wallet) {
  if (wallet.credit < 0) {
    wallet.winnings += wallet.credit;
    wallet.credit = 0;
  }
}

}  // namespace

void stakeKey(Wallet& wallet) {
  wallet.stake += 1;
  if (wallet.stake > 5) wallet.stake = 1;
  if (wallet.stake > wallet.total()) wallet.stake = 1;
}

void takeStakeCreditFirst(Wallet& wallet) {
  fitStake(wallet);
  if (wallet.credit <= 0) {
    wallet.winnings -= wallet.stake;
    return;
  }
  wallet.credit -= wallet.stake;
  shortfallFromWinnings(wallet);
}

bool takeStakeAtLeastOne(Wallet& wallet, BrokeWallet broke) {
  if (broke == BrokeWallet::Untouched && wallet.total() <= 0) return false;
  fitStake(wallet);
  // This has to run before the stake is raised to 1: with both amounts 0 the cut stake is 0, so
  // the winnings lose nothing.
  if (wallet.credit <= 0) wallet.winnings -= wallet.stake;
  if (wallet.stake <= 0) wallet.stake = 1;
  if (wallet.credit > 0) wallet.credit -= wallet.stake;
  shortfallFromWinnings(wallet);
  return true;
}

std::string_view stakeNote(const StakeNotes& notes, Money stake) {
  if (stake < 1 || stake > static_cast<Money>(notes.size())) return {};
  return notes[static_cast<std::size_t>(stake - 1)];
}

void playStakeNote(platform::Machine& machine, bool sounds, const StakeNotes& notes, Money stake) {
  const std::string_view note = stakeNote(notes, stake);
  if (sounds && !note.empty()) machine.play(note);
}

}  // namespace shell
