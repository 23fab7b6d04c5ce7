// Odds of plays decided by fair dice and other uniform draws: the exact
// distribution of what one play pays, and what gambling a win returns under
// the simple strategies. The games' own rules come in as functions and
// tables, so the same code is checked on small hand-made cases.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "tools/odds/fraction.h"

namespace odds {

using Money = std::int64_t;

// What one play pays: each amount (0 included) and its chance.
using Distribution = std::map<Money, Fraction>;

Fraction mean(const Distribution& distribution);
// The chance that the play pays anything.
Fraction chanceOfWin(const Distribution& distribution);

// Every throw of `dice` fair dice, each with the chance 1/6^dice: what `pays`
// gives for the dice in throw order.
Distribution throwDistribution(int dice, const std::function<Money(std::span<const int>)>& pays);

// The chance that `holds` is true of a throw of `dice` fair dice.
Fraction throwChance(int dice, const std::function<bool(std::span<const int>)>& holds);

// A gamble of a whole win: won with `winChance`, which multiplies the win by
// `factor`; lost, the win is gone. A win above `offerLimit` is paid at once
// (no limit: every win may be gambled), and so is a won gamble above
// `forcedAbove`.
struct Gamble {
  Fraction winChance;
  Money factor = 2;
  std::optional<Money> offerLimit;
  Money forcedAbove = 100;
  // What one gamble returns of the win it stakes.
  Fraction perGamble() const { return winChance * Fraction(factor); }
};

enum class GambleStrategy {
  Collect,      // every win is collected
  Once,         // every win that may be gambled is gambled once, then collected
  UntilForced,  // gambled again and again until lost or paid at once
};

// What a win of `amount` brings on average under a strategy.
Fraction playedWin(Money amount, const Gamble& gamble, GambleStrategy strategy);
// What a play brings on average: its wins played under the strategy.
Fraction playedMean(const Distribution& wins, const Gamble& gamble, GambleStrategy strategy);

// The uniform numbers of one round of a draw routine that starts again from
// the beginning when it rejects what it drew (a die thrown again on a 7, for
// instance). The k-th number of a round is one of grid[k] equally likely
// values, the middle of one of grid[k] equal parts of [0, 1), so every
// whole part of n x the number with n dividing grid[k] comes out exactly.
// The routine is run on every round; one that asks for a number beyond the
// grid has rejected the round and starts again, and the chances are those of
// the rounds that end, scaled by 1 / (1 - the chance of a rejection).
struct Restart {};
template <typename Outcome>
std::map<Outcome, Fraction> restartDistribution(
    std::span<const int> grid,
    const std::function<Outcome(const std::function<double()>&)>& routine) {
  std::map<Outcome, Whole> ends;
  Whole rounds = 1, rejected = 0;
  for (int size : grid) rounds = checkedMul(rounds, size);
  std::vector<int> place(grid.size(), 0);
  for (Whole round = 0; round < rounds; ++round) {
    Whole rest = round;
    for (std::size_t k = grid.size(); k-- > 0;) {
      place[k] = static_cast<int>(rest % grid[k]);
      rest /= grid[k];
    }
    std::size_t next = 0;
    const std::function<double()> draw = [&]() -> double {
      if (next >= grid.size()) throw Restart{};
      const double value = (place[next] + 0.5) / grid[next];
      ++next;
      return value;
    };
    try {
      ends[routine(draw)] += 1;
    } catch (const Restart&) {
      ++rejected;
    }
  }
  if (rejected == rounds) throw std::domain_error("restartDistribution: every round rejected");
  std::map<Outcome, Fraction> chances;
  for (const auto& [outcome, count] : ends) chances[outcome] = Fraction(count, rounds - rejected);
  return chances;
}

}  // namespace odds
