/*
 * Checks the win rules by direct calls, with no replay run: the three dice give a pattern, and the
 * pattern and the stake give the marks paid.
 */
#include "games/tarno1/rules.h"

#include <gtest/gtest.h>

namespace tarno1 {
namespace {

using shell::DicePattern;

struct PatternCase {
  int left, middle, right;
  DicePattern expected;
  // Marks, not a multiplier: three equal dice pay 12 x 5 = 60.
  shell::Money paysAtStake5;
};

TEST(WinTable, FirstFittingPatternPays) {
  // The position of each die counts: 6-6-1 pays as a leading pair, 5-6-6 only for its last six,
  // and 6-1-1 nothing.
  const PatternCase cases[] = {
      {6, 6, 6, DicePattern::SixSixSix, 200},  // 40 x stake, not the 12 of three equal
      {2, 2, 2, DicePattern::ThreeEqual, 60}, {1, 1, 1, DicePattern::ThreeEqual, 60},
      {6, 6, 1, DicePattern::SixSixAny, 25},  {6, 6, 5, DicePattern::SixSixAny, 25},
      {4, 5, 6, DicePattern::Straight, 15},  // a straight, not "? - ? - 6"
      {1, 2, 3, DicePattern::Straight, 15},   {3, 2, 1, DicePattern::Straight, 15},
      {6, 5, 4, DicePattern::Straight, 15},   {5, 4, 3, DicePattern::Straight, 15},
      {1, 1, 6, DicePattern::AnyAnySix, 5},   {5, 6, 6, DicePattern::AnyAnySix, 5},
      {6, 1, 6, DicePattern::AnyAnySix, 5},   {1, 3, 2, DicePattern::None, 0},
      {6, 1, 1, DicePattern::None, 0},        {2, 4, 5, DicePattern::None, 0},
  };
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "-" << c.middle << "-" << c.right);
    EXPECT_EQ(shell::findDicePattern(c.left, c.middle, c.right), c.expected);
    EXPECT_EQ(throwWin(shell::findDicePattern(c.left, c.middle, c.right), 5), c.paysAtStake5);
  }
}

TEST(WinTable, LinesInTableOrder) {
  const auto& table = winTable();
  const int multipliers[] = {40, 12, 5, 3, 1};
  // The index ties a line to its screen row: index 0, the 40 of 6-6-6, belongs on row 5.
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].row, static_cast<int>(5 + i));
    EXPECT_EQ(table[i].multiplier, multipliers[i]);
  }
  EXPECT_FALSE(winLineOf(DicePattern::None).has_value());
}

TEST(Throws, KeyWraps) {
  // Pairs of current and next count. Codes can lift the count past 5, and from 10 the key goes
  // back to 1, not on to 11.
  const int cases[][2] = {{1, 2}, {4, 5}, {5, 1}, {10, 1}};
  for (const auto& c : cases) EXPECT_EQ(nextThrowsPerTurn(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace tarno1
