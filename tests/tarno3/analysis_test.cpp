/*
 * Checks the step-by-step geometry and colours of an animated screen by calling its functions
 * directly, without drawing. The box and the needle are worked out from a step number alone, while
 * the blinking bar carries a counter from call to call.
 */
#include "games/tarno3/analysis.h"

#include <gtest/gtest.h>

namespace tarno3 {
namespace {

TEST(AnalysisScreen, GrowingBoxRoundsHalvesToEven) {
  // Half-widths 1, 2.5, 4.5 ... 104.5.
  EXPECT_EQ(growingBox(0), (Rect{219, 260, 221, 260}));  // 259.5 and 260.5 both to 260
  EXPECT_EQ(growingBox(1), (Rect{218, 259, 222, 261}));  // 217.5, 258.75, 222.5, 261.25
  EXPECT_EQ(growingBox(2), (Rect{216, 258, 224, 262}));  // 215.5, 257.75, 224.5, 262.25
  // Half-width 104.5 about x = 220 gives 115.5 and 324.5, which go to the even 116 and 324.
  EXPECT_EQ(growingBox(kGrowingBoxSteps - 1), (Rect{116, 208, 324, 312}));
}

TEST(AnalysisScreen, NeedleSweepsClockwiseFromOneRadian) {
  EXPECT_EQ(needleEnd(0), (Point{146, 302}));                 // sin 1 = .841, cos 1 = .540
  // t grows by 0.2 a step from 1, so step 3 is at 1 + 0.6.
  EXPECT_EQ(needleEnd(3), (Point{149, 310}));                 // t = 1.6: just past the right
  EXPECT_EQ(needleEnd(kNeedleSteps - 1), (Point{141, 298}));  // t = 13.2
}

TEST(AnalysisScreen, BarBlinksRedTwiceInSeven) {
  const int expected[] = {0, 0, 4, 12, 4, 0, 0};
  int blink = 0;
  for (int colour : expected) {
    // The counter moves before its colour is read, so 0 is only the state before the first step;
    // after 7 it goes back to 1.
    blink = nextBlink(blink);
    EXPECT_EQ(dialBarColour(blink), colour);
  }
  EXPECT_EQ(nextBlink(7), 1);
}

}  // namespace
}  // namespace tarno3
