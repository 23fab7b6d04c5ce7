/*
 * Checks the exact fraction type through its results: reduced form and sign, the four operators,
 * ordering, decimal text, and the exceptions for a zero denominator or a result out of range. The
 * tests share no state and may run in any order. Comparing a computed fraction with a literal one
 * relies on equal values having one stored form, which the lowest-terms test pins down.
 */
#include "tools/odds/fraction.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace odds {
namespace {

TEST(Fraction, IsKeptInLowestTermsWithThePositiveDenominator) {
  const Fraction f(6, -8);
  EXPECT_EQ(f.numerator(), -3);
  EXPECT_EQ(f.denominator(), 4);
  EXPECT_EQ(f.text(), "-3/4");
  EXPECT_EQ(Fraction(10, 5).text(), "2");
  EXPECT_THROW(Fraction(1, 0), std::domain_error);
}

TEST(Fraction, Arithmetic) {
  EXPECT_EQ(Fraction(1, 6) + Fraction(1, 3), Fraction(1, 2));
  EXPECT_EQ(Fraction(1, 6) - Fraction(1, 3), Fraction(-1, 6));
  EXPECT_EQ(Fraction(2, 3) * Fraction(9, 4), Fraction(3, 2));
  EXPECT_EQ(Fraction(2, 3) / Fraction(4, 9), Fraction(3, 2));
  EXPECT_THROW(Fraction(1) / Fraction(0), std::domain_error);
}

TEST(Fraction, ComparesExactlyWhereTheCrossProductsWouldNotFit) {
  // With k = 10^37 the cross products are k*k - 1 and k*k, near 10^74 and only one apart.
  Whole k = 1;
  for (int i = 0; i < 37; ++i) k *= 10;
  const Fraction below(k - 1, k), above(k, k + 1);  // (k-1)/k < k/(k+1)
  EXPECT_LT(below, above);
  EXPECT_GT(above, below);
  EXPECT_LT(-above, -below);
  EXPECT_EQ(Fraction(k, k + 1) <=> above, std::strong_ordering::equal);
  EXPECT_LT(Fraction(-1, 3), Fraction(1, k));
}

TEST(Fraction, PercentagesRoundHalfAwayFromZero) {
  EXPECT_EQ(Fraction(183, 216).percent(2), "84.72");
  EXPECT_EQ(Fraction(1, 800).percent(2), "0.13");  // 0.125 %
  EXPECT_EQ(Fraction(-1, 800).percent(2), "-0.13");
  EXPECT_EQ(Fraction(1, 8).percent(1, ','), "12,5");
  EXPECT_EQ(Fraction(3, 2).percent(0), "150");
  EXPECT_EQ(Fraction(1, 3).decimal(3), "0.333");
}

TEST(Fraction, AResultThatWouldNotFitThrows) {
  const Whole most = std::numeric_limits<Whole>::max();
  EXPECT_THROW(Fraction(most, 1) + Fraction(most, 1), std::overflow_error);
  EXPECT_THROW(Fraction(most, 1) * Fraction(2), std::overflow_error);
  // Neighbouring whole numbers share no factor, so the denominator is most * (most - 1) and
  // reducing cannot shrink it.
  EXPECT_THROW(Fraction(1, most) + Fraction(1, most - 1), std::overflow_error);
}

}  // namespace
}  // namespace odds
