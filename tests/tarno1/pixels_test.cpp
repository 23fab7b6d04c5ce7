// Pixels of the tarno1 main screen after a throw: the frame and the extent of
// each die.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/replay/replay.h"
#include "scenario.h"

namespace tarno1::scenario {
namespace {

// The screen as the program left it when the replay ended: the whole program,
// from its start through the title and the name entry, then `script`.
platform::Screen screenAfter(const std::string& script, std::uint64_t seed) {
  std::optional<platform::Screen> last;
  const Played run = runGame(script, seed, [&last](platform::Machine& machine) {
    try {
      tarno1::run(machine);
    } catch (const platform::ReplayEnded&) {
      last = machine.screen();
      throw;
    }
  });
  EXPECT_EQ(run.exitCode, 0) << run.error;
  return last.value_or(platform::Screen{});
}

TEST(Tarno1Pixels, DiceCoverTheirExtentOnly) {
  const platform::Screen screen = screenAfter(R"(Enter ahead "1")", 1);  // 6-6-6, at the offer
  for (const int x : {210, 310, 410}) {
    const int y = 110;
    SCOPED_TRACE(x);
    int minX = 9999, maxX = -1, minY = 9999, maxY = -1;
    for (int py = y - 20; py <= y + 70; ++py)
      for (int px = x - 5; px <= x + 95 && px < 640; ++px)
        if (screen.pixel(px, py) != 0) {
          minX = std::min(minX, px), maxX = std::max(maxX, px);
          minY = std::min(minY, py), maxY = std::max(maxY, py);
        }
    EXPECT_EQ(minX, x);
    EXPECT_EQ(maxX, x + 85);
    EXPECT_EQ(minY, y - 10);
    EXPECT_EQ(maxY, y + 60);
    const struct {
      int dx, dy, colour;
    } points[] = {{0, 0, 12}, {70, 60, 12}, {85, -10, 12}, {20, -10, 12}, {85, 40, 12},
                  {35, 5, 4}, {50, -5, 4},  {80, 30, 4},   {15, 15, 15},  {55, 45, 15}};
    for (const auto& p : points)
      EXPECT_EQ(screen.pixel(x + p.dx, y + p.dy), p.colour) << p.dx << "," << p.dy;
  }
}

TEST(Tarno1Pixels, FrameLinesAndBoxes) {
  struct Case {
    const char* script;
    std::uint64_t seed;
    int lines, boxes;
  } const cases[] = {
      {"", 1, 8, 7},  // the Idle wait: the normal style
      // Two turns of five losing throws at stake 5: the closed style.
      {R"("p" "p" "p" "p" "h" "h" "h" "h" Enter Enter)", losingThrowsSeed(10), 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const platform::Screen screen = screenAfter(c.script, c.seed);
    EXPECT_EQ(screen.pixel(0, 0), c.lines);
    EXPECT_EQ(screen.pixel(320, 40), c.lines);
    EXPECT_EQ(screen.pixel(320, 275), c.lines);
    EXPECT_EQ(screen.pixel(205, 20), c.lines);
    EXPECT_EQ(screen.pixel(330, 300), c.lines);
    EXPECT_EQ(screen.pixel(2, 150), c.boxes);
    EXPECT_EQ(screen.pixel(637, 300), c.boxes);
    EXPECT_EQ(screen.pixel(110, 10), 1);
    EXPECT_EQ(screen.pixel(531, 11), 9);
  }
}

TEST(Tarno1Pixels, WinBoxAndGuessBoxes) {
  struct Point {
    int x, y, colour;
  };
  struct Case {
    const char* script;
    std::uint64_t seed;
    std::vector<Point> points;
  } const cases[] = {
      // The offer: the win box, three outlines, and the box around the amount.
      {R"(Enter ahead "1")",
       1,
       {{159, 244, 6},
        {491, 271, 6},
        {160, 245, 12},
        {490, 270, 12},
        {161, 246, 14},
        {489, 269, 14},
        {228, 248, 1},
        {280, 268, 1},
        {229, 249, 9},
        {230, 250, 11},
        {278, 266, 11},
        {158, 243, 0}}},
      // The double-up: both guess boxes outlined in colour 12.
      {R"(Enter ahead "1" "t")",
       1,
       {{208, 175, 12},
        {308, 200, 12},
        {345, 175, 12},
        {445, 200, 12},
        {209, 176, 0},
        {346, 176, 0},
        {159, 244, 6}}},
      // "s" decided and won: the big box doubled in colour 14, the small one gone.
      {R"(Enter ahead "1" "t" "s")",
       hiddenSumSeed([](int sum) { return sum >= 8; }),
       {{208, 175, 12},
        {209, 176, 14},
        {307, 199, 14},
        {345, 175, 0},
        {445, 200, 0},
        {346, 176, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const platform::Screen screen = screenAfter(c.script, c.seed);
    for (const Point& p : c.points)
      EXPECT_EQ(screen.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
  }
}

TEST(Tarno1Pixels, ClosedMachineSetsBackgroundZero) {
  // Background 1 chosen in the settings box at the Idle wait (its tip draws
  // one random number), then two turns of five losing throws at stake 5.
  const std::uint64_t seed = findSeed([](DiceOfSeed& dice) {
    dice.next();
    for (int i = 0; i < 10; ++i) {
      const int a = dice.next(), b = dice.next(), c = dice.next();
      if (!noPattern(a, b, c)) return false;
    }
    return true;
  });
  ASSERT_NE(seed, 0u);
  const std::string background = R"("a" "2" "2" "2" "6" Enter )";
  EXPECT_EQ(screenAfter(background, seed).background(), 1);
  const platform::Screen closed =
      screenAfter(background + R"("p" "p" "p" "p" "h" "h" "h" "h" Enter Enter)", seed);
  EXPECT_EQ(closed.background(), 0);
  EXPECT_EQ(closed.pixel(2, 150), 8);  // the closed style
}

}  // namespace
}  // namespace tarno1::scenario
