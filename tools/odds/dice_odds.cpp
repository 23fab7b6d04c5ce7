/*
 * Enumerates every throw of one to eight dice and turns the counts into exact chances. The
 * enumerator hands each throw to a callback; one caller groups throws by the amount they pay, the
 * other counts those that meet a condition, and both divide by 6^dice at the end. The gamble
 * functions take such a distribution and weigh what each amount returns under a strategy by its
 * chance.
 */
#include "tools/odds/dice_odds.h"

#include <array>
#include <stdexcept>

namespace odds {

Fraction mean(const Distribution& distribution) {
  Fraction sum;
  for (const auto& [amount, chance] : distribution) sum += chance * Fraction(amount);
  return sum;
}

Fraction chanceOfWin(const Distribution& distribution) {
  Fraction sum;
  for (const auto& [amount, chance] : distribution)
    if (amount > 0) sum += chance;
  return sum;
}

namespace {

// Calls `visit` with every throw of `dice` dice in turn.
void everyThrow(int dice, const std::function<void(std::span<const int>)>& visit) {
  if (dice < 1 || dice > 8) throw std::domain_error("everyThrow: 1-8 dice");
  std::array<int, 8> values{};
  values.fill(1);
  const std::span<const int> shown(values.data(), static_cast<std::size_t>(dice));
  for (;;) {
    // Counts like an odometer, the last die fastest: 1,1 to 1,6, then 2,1. After 6,6 every die is
    // back at 1 and k is -1, which ends the loop.
    visit(shown);
    int k = dice - 1;
    while (k >= 0 && values[static_cast<std::size_t>(k)] == 6)
      values[static_cast<std::size_t>(k--)] = 1;
    if (k < 0) return;
    ++values[static_cast<std::size_t>(k)];
  }
}

Whole throws(int dice) {
  Whole count = 1;
  for (int i = 0; i < dice; ++i) count *= 6;
  return count;
}

}  // namespace

Distribution throwDistribution(int dice, const std::function<Money(std::span<const int>)>& pays) {
  std::map<Money, Whole> counts;
  everyThrow(dice, [&](std::span<const int> values) { counts[pays(values)] += 1; });
  Distribution distribution;
  for (const auto& [amount, count] : counts) distribution[amount] = Fraction(count, throws(dice));
  return distribution;
}

Fraction throwChance(int dice, const std::function<bool(std::span<const int>)>& holds) {
  Whole count = 0;
  everyThrow(dice, [&](std::span<const int> values) { count += holds(values) ? 1 : 0; });
  return Fraction(count, throws(dice));
}

Fraction playedWin(Money amount, const Gamble& gamble, GambleStrategy strategy) {
  // An amount of 0 has to leave here, since multiplying it would never get it past forcedAbove.
  if (amount <= 0 || strategy == GambleStrategy::Collect) return Fraction(amount);
  if (gamble.offerLimit && amount > *gamble.offerLimit) return Fraction(amount);
  Fraction chance(1);
  Money win = amount;
  do {
    // With the chance 1/2, factor 2 and forcedAbove 100, a win of 30 becomes 60, then 120 and
    // stops: 1/4 x 120 = 30.
    win = static_cast<Money>(checkedMul(win, gamble.factor));
    chance *= gamble.winChance;
  } while (strategy == GambleStrategy::UntilForced && win <= gamble.forcedAbove);
  return chance * Fraction(win);
}

Fraction playedMean(const Distribution& wins, const Gamble& gamble, GambleStrategy strategy) {
  Fraction sum;
  for (const auto& [amount, chance] : wins) sum += chance * playedWin(amount, gamble, strategy);
  return sum;
}

}  // namespace odds
