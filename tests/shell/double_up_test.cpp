/*
 * Checks the rules of the double-up gamble: which sums win a guess, when another gamble is offered
 * or the payout forced, and how the scrolling text and the remarks are shown. The limits and the
 * scrolling text both come from tarno1DoubleUp(). Only the remark colours depend on earlier calls,
 * as each step is computed from the one before.
 */
#include "shell/double_up.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace shell {
namespace {

using namespace platform::literals;

// The sums 6 and 8 on either side of seven mark the limits: 3+3 wins for small, 6+2 for big.
TEST(DoubleUpDecision, SevenLosesBothGuesses) {
  struct Case {
    int first, second;
    bool bigWins, smallWins;
  } const cases[] = {
      {3, 4, false, false}, {6, 1, false, false}, {1, 1, false, true}, {3, 3, false, true},
      {1, 5, false, true},  {6, 2, true, false},  {4, 4, true, false}, {6, 6, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(guessWins(Guess::Big, c.first, c.second), c.bigWins) << c.first << "+" << c.second;
    EXPECT_EQ(guessWins(Guess::Small, c.first, c.second), c.smallWins) << c.first << "+" << c.second;
  }
}

// Without the unlimited setting 100 is still offered and 101 is paid out. With it the payout is
// forced from 50001, yet a turn win of 60000 is still offered.
TEST(DoubleUpLimits, OfferAndForcedPayout) {
  const DoubleUpValues& values = tarno1DoubleUp();
  struct Case {
    Money win;
    bool unlimited;
    bool offered;       // after the count of a turn win
    bool forcedAfterWin;  // after a won double-up that gave this win
  } const cases[] = {
      {100, false, true, false},   {101, false, false, true},  {120, false, false, true},
      {60, false, true, false},    {60000, true, true, true},  {40000, true, true, false},
      {50000, true, true, false},  {50001, true, true, true},  {101, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.win << (c.unlimited ? " unlimited" : ""));
    EXPECT_EQ(offerAllowed(c.win, c.unlimited, values), c.offered);
    EXPECT_EQ(payoutForced(c.win, c.unlimited, values), c.forcedAfterWin);
  }
}

// Positions count from 1. Near the end the slice gets shorter instead of wrapping: position 61 of
// 68 leaves eight characters, and 69 leaves none.
TEST(Marquee, TwentyThreeCharactersFromThePosition) {
  const std::string_view marquee = tarno1DoubleUp().marquee;
  ASSERT_EQ(marquee.size(), 68u);
  EXPECT_EQ(marqueeSlice(marquee, 21), " PIENI 2, 3, 4, 5, 6 VA");
  EXPECT_EQ(marqueeSlice(marquee, 1), std::string(21, ' ') + "PI");
  EXPECT_EQ(marqueeSlice(marquee, 61), " 11, 12 ");
  EXPECT_EQ(marqueeSlice(marquee, 68), " ");
  EXPECT_EQ(marqueeSlice(marquee, 69), "");
}

TEST(Remarks, ColumnsAndColourCycle) {
  const int columns[] = {34, 32, 32, 30, 32, 33, 32, 34, 36, 34};
  const auto& texts = remarkTexts();
  EXPECT_EQ(texts[1], "PELI EPÄKUNNOSSA"_cp);
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(remarkColumn(texts[i]), columns[i]) << i;

  const int colours[] = {0, 4, 6, 12, 14, 12, 6, 4, 0};
  // The starting 0 is not repeated: the second round goes on from step 9 and must give the same
  // nine colours.
  int step = 0;  // at program start
  for (int round = 0; round < 2; ++round)
    for (int expected : colours) {
      step = nextRemarkStep(step);
      EXPECT_EQ(remarkColour(step), expected) << "step " << step;
    }
  EXPECT_EQ(step, 9);
}

}  // namespace
}  // namespace shell
