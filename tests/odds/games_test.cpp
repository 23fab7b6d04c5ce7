// The games' figures against what their tables give by hand.
#include "tools/odds/games.h"

#include <gtest/gtest.h>

namespace odds {
namespace {

TEST(GameFigures, Tarno1ThrowAndDoubleUp) {
  const Tarno1Figures f = tarno1Figures();
  // 6-6-6 once, three other equal 5, 6-6-x 5, the 8 straights, x-y-6 34 times.
  EXPECT_EQ(f.throwReturn, Fraction(40 * 1 + 12 * 5 + 5 * 5 + 3 * 8 + 1 * 34, 216));
  EXPECT_EQ(f.doubleUp.winChance, Fraction(15, 36));
  EXPECT_EQ(f.once[0], f.throwReturn * Fraction(5, 6));  // every win of stake 1 may be doubled
}

TEST(GameFigures, Tarno2TargetSixAndTheTripleUp) {
  const Tarno2Figures f = tarno2Figures();
  const Tarno2Target& six = f.targets[3];
  ASSERT_EQ(six.target, 6);
  // Sum 6 ten times in 216 pays 10; three equal dice six times pay 10 more.
  EXPECT_EQ(six.throwReturn, Fraction(10 * 10 + 6 * 10, 216));
  EXPECT_EQ(f.triple.perGamble(), Fraction(3, 2));
}

TEST(GameFigures, Tarno3ThrowAndBothDoubleUps) {
  const Tarno3Figures f = tarno3Figures();
  EXPECT_EQ(f.throwReturn, Fraction(17779, 15552));
  EXPECT_TRUE(f.sameAtEveryComputerStake);
  // 15 of 36 sums win, 6 sevens of which a third stay: 15 / (30 + 2).
  EXPECT_EQ(f.playerDouble.winChance, Fraction(15, 32));
  // Each throw is kept unless a 7 comes with the draw 3 of 4: 15 / (36 - 6/4).
  EXPECT_EQ(f.computerDoubleChance, Fraction(15 * 4, 36 * 4 - 6));
}

TEST(GameFigures, KivoOneMarkAndTheCardDoubleUp) {
  const KivoFigures f = kivoFigures();
  EXPECT_EQ(f.markReturn[0], Fraction(10, 52) * Fraction(4));
  EXPECT_EQ(f.doubleUp.winChance, Fraction(24, 52));
}

TEST(GameFigures, TumpaTheBestPlayPaysAtLeastEveryRule) {
  const TumpaFigures f = tumpaFigures();
  for (std::size_t n = 0; n < f.below.size(); ++n) {
    Fraction total;
    for (const Fraction& chance : f.belowChances[n]) total += chance;
    EXPECT_EQ(total, Fraction(1)) << "below " << f.below[n];
    for (int s = 0; s < kStakes; ++s)
      EXPECT_GE(f.bestReturn[static_cast<std::size_t>(s)],
                f.belowReturn[n][static_cast<std::size_t>(s)]);
  }
  EXPECT_EQ(f.bestBelow[0], 16);  // about 82 % at stake 1
  EXPECT_EQ(f.doubleUp.perGamble(), Fraction(12, 13));
}

}  // namespace
}  // namespace odds
