// The player's money, and the stake rules every game shares: the stake key,
// its notes and the two orders in which a stake is taken from the money.
#pragma once

#include <array>
#include <string_view>

#include "platform/machine.h"
#include "shell/money.h"

namespace shell {

// The player's money. Stakes are taken from credit first; wins are paid into
// winnings.
struct Wallet {
  Money credit = 0;    // "PELIT"
  Money winnings = 0;  // "VOITOT"
  Money stake = 1;     // "PANOS", 1-5 (a cheat code may raise it)
  Money total() const { return credit + winnings; }
};

// The stake key: one more; after 5 it is 1 again, and 1 too when the new
// stake would be above credit + winnings. A stake raised above 5 by a cheat
// code drops back to 1.
void stakeKey(Wallet& wallet);

// A game's notes for the stakes 1-5, one each.
using StakeNotes = std::array<std::string_view, 5>;

// The note of a stake; none for a stake outside 1-5 (a code can raise it).
std::string_view stakeNote(const StakeNotes& notes, Money stake);

// Plays the stake's note when sounds are on; a stake without a note is silent.
void playStakeNote(platform::Machine& machine, bool sounds, const StakeNotes& notes, Money stake);

// The stake is first cut to the money it can come from (to the credit when
// there are no winnings, then to the winnings when both are short of it) and
// then taken: from the winnings when there is no credit, otherwise from the
// credit with a shortfall from the winnings. Used by games that close the
// machine before the money runs out, so the stake never falls to 0.
void takeStakeCreditFirst(Wallet& wallet);

// The same cut, then: with no credit the winnings pay, a stake cut to 0 or
// less becomes 1, and with credit the credit pays with a shortfall from the
// winnings. Deliberate: with both credit and winnings short of the stake, the
// stake falls to the winnings even when the two together would cover it.
// With `BrokeWallet::Untouched`, returns false, touching nothing, when credit +
// winnings is 0 or less; with `BrokeWallet::Taken` the same order runs on a
// broke wallet too (its stake becomes 1 and nothing is taken) and it returns
// true.
enum class BrokeWallet { Untouched, Taken };
bool takeStakeAtLeastOne(Wallet& wallet, BrokeWallet broke = BrokeWallet::Untouched);

}  // namespace shell
