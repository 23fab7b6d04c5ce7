#include "tools/odds/dice_odds.h"

#include <gtest/gtest.h>

#include <array>

namespace odds {
namespace {

// A one-die pattern table: a 6 pays 3 x stake, a 5 pays 1, the rest nothing.
Money oneDiePays(std::span<const int> die) { return die[0] == 6 ? 3 : die[0] == 5 ? 1 : 0; }

TEST(ThrowDistribution, OneDiePatternTable) {
  const Distribution pays = throwDistribution(1, oneDiePays);
  ASSERT_EQ(pays.size(), 3u);
  EXPECT_EQ(pays.at(0), Fraction(2, 3));
  EXPECT_EQ(pays.at(1), Fraction(1, 6));
  EXPECT_EQ(pays.at(3), Fraction(1, 6));
  EXPECT_EQ(mean(pays), Fraction(2, 3));  // (3 + 1) / 6
  EXPECT_EQ(chanceOfWin(pays), Fraction(1, 3));
}

TEST(ThrowDistribution, EveryThrowOfTwoDiceCounts) {
  EXPECT_EQ(throwChance(2, [](std::span<const int> d) { return d[0] + d[1] == 7; }),
            Fraction(1, 6));
  EXPECT_EQ(throwChance(3, [](std::span<const int> d) { return d[0] == d[1] && d[1] == d[2]; }),
            Fraction(1, 36));
}

TEST(Gamble, TheStrategiesOfAOneDieWin) {
  // A 6 pays 30; a gamble wins a third of the time and doubles the win; a
  // win above 100 is paid at once.
  const Distribution wins =
      throwDistribution(1, [](std::span<const int> d) { return Money{d[0] == 6 ? 30 : 0}; });
  const Gamble gamble{Fraction(1, 3), 2, 100, 100};
  EXPECT_EQ(gamble.perGamble(), Fraction(2, 3));
  EXPECT_EQ(playedMean(wins, gamble, GambleStrategy::Collect), Fraction(5));
  EXPECT_EQ(playedMean(wins, gamble, GambleStrategy::Once), Fraction(10, 3));  // 60 / 3 / 6
  // 30, 60, 120: two gambles won, then paid at once.
  EXPECT_EQ(playedMean(wins, gamble, GambleStrategy::UntilForced), Fraction(20, 9));  // 120 / 9 / 6
  // A win above the offer limit is never gambled.
  const Gamble limited{Fraction(1, 3), 2, 20, 100};
  EXPECT_EQ(playedMean(wins, limited, GambleStrategy::UntilForced), Fraction(5));
  // Tripled at even odds with no offer limit: 30, 90, 270.
  const Gamble triple{Fraction(1, 2), 3, std::nullopt, 100};
  EXPECT_EQ(playedWin(30, triple, GambleStrategy::UntilForced), Fraction(270, 4));
}

TEST(RestartDistribution, ARejectedRoundStartsAgain) {
  const std::array<int, 1> one = {6};
  // A die thrown again on a 6: each of 1-5 a fifth.
  const auto again = restartDistribution<int>(one, [](const std::function<double()>& rnd) {
    for (;;) {
      const int die = 1 + static_cast<int>(6 * rnd());
      if (die != 6) return die;
    }
  });
  ASSERT_EQ(again.size(), 5u);
  for (const auto& [die, chance] : again) EXPECT_EQ(chance, Fraction(1, 5)) << die;
  // A 1 is kept only on heads of a second draw: 1 has (1/12) / (11/12).
  const std::array<int, 2> two = {6, 2};
  const auto kept = restartDistribution<int>(two, [](const std::function<double()>& rnd) {
    for (;;) {
      const int die = 1 + static_cast<int>(6 * rnd());
      if (die != 1 || rnd() < 0.5) return die;
    }
  });
  EXPECT_EQ(kept.at(1), Fraction(1, 11));
  EXPECT_EQ(kept.at(4), Fraction(2, 11));
}

}  // namespace
}  // namespace odds
