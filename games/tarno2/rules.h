// The rules of tarno2 that need no screen: what a throw pays for the target
// and for three equal dice, the target key, the check before each throw, the
// triple-up's guess and its 100 mk limit, the cheat codes' effects and the
// result of a game. The stake key and the taking of the stake are
// the shell's (`shell::stakeKey`, `shell::takeStakeAtLeastOne`).
#pragma once

#include <array>
#include <string_view>

#include "shell/game_flags.h"
#include "shell/money.h"
#include "shell/wallet.h"

namespace tarno2 {

using shell::Money;
using shell::Wallet;

// Three dice in throw order: first, second, third.
using Dice = std::array<int, 3>;

// "TAVOITE": 3-18, 6 at program start and kept from game to game.
inline constexpr int kMinTarget = 3;
inline constexpr int kMaxTarget = 18;
inline constexpr int kStartTarget = 6;

// The multiplier of the stake when the sum hits the target; 0 outside 3-18.
int targetMultiplier(int target);
// The target key: one more, after 18 back to 3.
int nextTarget(int target);

// Three equal dice pay this many times the stake, target or not.
inline constexpr int kThreeEqualMultiplier = 10;

// What one throw pays. Both payouts can come on one throw; the target's is
// counted first, so the last payout is the three-of-a-kind one then.
struct ThrowPayout {
  Money target = 0;      // "Tavoite osui. Voitit "
  Money threeEqual = 0;  // "Sait kolme samaa !!  Voitit "
  Money total() const { return target + threeEqual; }
  // The payout of the most recent paying part of the throw; 0 when none paid.
  Money last() const { return threeEqual > 0 ? threeEqual : target; }
};
int diceSum(const Dice& dice);
ThrowPayout evaluateThrow(const Dice& dice, int target, Money stake);

// The throws key: one more, after 5 back to 1 (also from a number a code raised).
int nextThrowsPerTurn(int throwsPerTurn);

// Before each throw of a turn: with credit and winnings both used up the turn
// ends, offering a pending win when there is one and closing the machine when
// there is none.
enum class BeforeThrow { Throw, OfferPendingWin, MachineCloses };
BeforeThrow beforeThrow(const Wallet& wallet, Money pendingWin);
// After a lost triple-up, and at the wait after a turn without a win.
bool moneyLeft(const Wallet& wallet);

// The triple-up: the win is tripled and kept only when the sum of the next
// three dice is on the side guessed.
enum class Guess { Small, Big };  // "p" 3-10, "s" 11-18
bool tripleWins(Guess guess, int sum);
// A pending win above this is collected at once unless the unlimited flag is on.
inline constexpr Money kTripleLimit = 100;
// At "TRIPLAATKO ?": false when the win must be collected at once.
bool tripleOffered(Money pendingWin, bool unlimitedFlag);
// After a won triple-up.
enum class AfterTripleWin {
  Wait,           // the player chooses: "t" again or "v"
  WaitAsCheater,  // above the limit with the unlimited flag: "HUIJARI ..." and the wait
  CollectAtOnce,  // above the limit: the forced collection with the remark
};
AfterTripleWin afterTripleWin(Money pendingWin, bool unlimitedFlag);

// The cheat codes typed after key 245, compared in this order.
enum class CheatCode { None, Preview, Stake, Throws, Credit, Unlimited };
inline constexpr std::array<std::string_view, 5> kCheatWords = {"xir", "wuf", "jyx", "zev", "qox"};
// The code of three typed characters (compared exactly, as typed).
CheatCode matchCheat(std::string_view typed);
// The effect on the game: "xir" toggles the preview flag and "qox" the
// unlimited flag (switching either on sets the cheat flag), "wuf" stake + 5
// and "zev" credit + 100 (both set the cheat flag), "jyx" throws + 5 (no flag).
void applyCheat(CheatCode code, Wallet& wallet, int& throwsPerTurn, shell::GameFlags& flags);

// "SALDO": credit + winnings - start money; a win not collected is not in it.
Money resultOf(const Wallet& wallet, Money startMoney);

}  // namespace tarno2
