/*
 * Decides payouts, key cycles, money checks, triple-up outcomes and cheat effects from plain
 * values, without drawing or reading keys. The functions return a verdict or a new value for the
 * caller to act on; applyCheat alone changes the objects it is given.
 */
#include "games/tarno2/rules.h"

#include "shell/cheats.h"

namespace tarno2 {

int targetMultiplier(int target) {
  // The table is symmetric: 3 and 18 pay the same, 4 and 17, ... 10 and 11.
  static constexpr int kByDistance[8] = {40, 20, 15, 10, 6, 4, 3, 2};
  if (target < kMinTarget || target > kMaxTarget) return 0;
  // Distance from the nearer end of the range, always 0 to 7 after the check above. Target 5 gives
  // 2 and pays 15; targets 10 and 11 both give 7 and pay 2.
  const int distance = target <= 10 ? target - kMinTarget : kMaxTarget - target;
  return kByDistance[distance];
}

int nextTarget(int target) {
  const int next = target + 1;
  return next > kMaxTarget ? kMinTarget : next;
}

int diceSum(const Dice& dice) { return dice[0] + dice[1] + dice[2]; }

// The two tests are independent. With target 6 and stake 1, a throw of 2-2-2 pays 10 for the sum
// and 10 for the equal dice.
ThrowPayout evaluateThrow(const Dice& dice, int target, Money stake) {
  ThrowPayout payout;
  if (diceSum(dice) == target) payout.target = stake * targetMultiplier(target);
  if (dice[0] == dice[1] && dice[1] == dice[2]) payout.threeEqual = stake * kThreeEqualMultiplier;
  return payout;
}

int nextThrowsPerTurn(int throwsPerTurn) {
  const int next = throwsPerTurn + 1;
  // Anything above 5 drops to 1: a count of 6 raised by the code "jyx" does not go on to 7.
  return next > 5 ? 1 : next;
}

BeforeThrow beforeThrow(const Wallet& wallet, Money pendingWin) {
  if (wallet.credit > 0 || wallet.winnings > 0) return BeforeThrow::Throw;
  return pendingWin > 0 ? BeforeThrow::OfferPendingWin : BeforeThrow::MachineCloses;
}

bool moneyLeft(const Wallet& wallet) { return wallet.total() > 0; }

bool tripleWins(Guess guess, int sum) { return guess == Guess::Big ? sum >= 11 : sum <= 10; }

// The limit itself is still offered: 100 may be tripled, 101 only with the unlimited flag.
bool tripleOffered(Money pendingWin, bool unlimitedFlag) {
  return unlimitedFlag || pendingWin <= kTripleLimit;
}

AfterTripleWin afterTripleWin(Money pendingWin, bool unlimitedFlag) {
  if (pendingWin <= kTripleLimit) return AfterTripleWin::Wait;
  return unlimitedFlag ? AfterTripleWin::WaitAsCheater : AfterTripleWin::CollectAtOnce;
}

CheatCode matchCheat(std::string_view typed) {
  // Runs parallel to kCheatWords, since the index found there selects the code here. Reordering
  // one list without the other would swap the effects.
  static constexpr CheatCode kCodes[5] = {CheatCode::Preview, CheatCode::Stake, CheatCode::Throws,
                                          CheatCode::Credit, CheatCode::Unlimited};
  const int place = shell::findCode(typed, kCheatWords);
  return place < 0 ? CheatCode::None : kCodes[place];
}

namespace {
// A code that toggles a flag: switching it on marks the game as cheated.
void toggle(bool& flag, shell::GameFlags& flags) {
  flag = !flag;
  // Switching off leaves cheatFlag set, so a game once marked stays marked.
  if (flag) flags.cheatFlag = true;
}
}  // namespace

void applyCheat(CheatCode code, Wallet& wallet, int& throwsPerTurn, shell::GameFlags& flags) {
  switch (code) {
    case CheatCode::None:
      break;
    case CheatCode::Preview:
      toggle(flags.showDiceFlag, flags);
      break;
    case CheatCode::Stake:
      wallet.stake += 5;
      flags.cheatFlag = true;
      break;
    case CheatCode::Throws:
      // Deliberate: more throws per turn are no cheat; the game can still enter the list.
      throwsPerTurn += 5;
      break;
    case CheatCode::Credit:
      wallet.credit += 100;
      flags.cheatFlag = true;
      break;
    case CheatCode::Unlimited:
      toggle(flags.unlimitedFlag, flags);
      break;
  }
}

Money resultOf(const Wallet& wallet, Money startMoney) { return wallet.total() - startMoney; }

}  // namespace tarno2
