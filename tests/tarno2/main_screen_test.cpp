// tarno2's main-screen frame in its three styles, drawn from its table.
#include <gtest/gtest.h>

#include "games/tarno2/values.h"
#include "platform/screen.h"

namespace tarno2 {
namespace {

platform::Screen frameIn(shell::FrameStyle style) {
  platform::Screen screen;
  screen.setMode(platform::ScreenMode::Graphics);
  screen.clear();
  shell::drawFrame(screen, mainScreen().frame, style);
  return screen;
}

TEST(Tarno2Frame, PiecesOfEachStyle) {
  struct Point {
    int x, y, colour;
  };
  struct Case {
    shell::FrameStyle style;
    std::vector<Point> points;
  };
  const Case cases[] = {
      {shell::FrameStyle::Normal,
       {{490, 300, 8},
        {400, 277, 7},
        {325, 21, 14},
        {0, 200, 8},
        {2, 100, 7},
        {110, 20, 1},
        {111, 20, 9},
        {240, 60, 0},
        {332, 300, 7},
        {334, 300, 0}}},
      // The big win: no small boxes and no circles; the lower right field outlined.
      {shell::FrameStyle::BigWin,
       {{490, 300, 5}, {325, 21, 0}, {110, 20, 0}, {332, 300, 5}, {637, 300, 5}, {400, 277, 5}}},
      // Closed: everything dark grey, the target outlines and a double outline.
      {shell::FrameStyle::Closed,
       {{240, 60, 8},
        {241, 60, 8},
        {334, 300, 8},
        {490, 300, 8},
        {325, 21, 8},
        {110, 20, 8},
        {400, 277, 8},
        {336, 300, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    const platform::Screen screen = frameIn(c.style);
    for (const Point& p : c.points)
      EXPECT_EQ(screen.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
  }
}

TEST(Tarno2Frame, ClosedWipesTheLowerRightFieldBeforeItsBoxes) {
  platform::Screen screen;
  screen.setMode(platform::ScreenMode::Graphics);
  screen.clear();
  screen.fillBox(332, 277, 637, 347, 12);
  shell::drawFrame(screen, mainScreen().frame, shell::FrameStyle::Closed);
  EXPECT_EQ(screen.pixel(400, 300), 0);
  EXPECT_EQ(screen.pixel(488, 300), 8);
}

}  // namespace
}  // namespace tarno2
