// The cup of a turn is seen: each of its six frames stays on screen for one
// display frame before it is erased, so a screen taken in the middle of the
// shake shows the brown cup, and one taken once the dice are thrown does not.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "scenario.h"

namespace tarno1::scenario {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

std::string at(double seconds, const char* output) {
  char line[64];
  std::snprintf(line, sizeof line, " at %.6f colors %s", seconds, output);
  return line;
}

TEST(Tarno1Cup, EachFrameIsShownForOneDisplayFrame) {
  // The turn starts when Enter is taken at the first Idle wait, which is
  // where a run of the keys to the game start stops the clock.
  const Played toIdle = runGame("", 1);
  ASSERT_EQ(toIdle.exitCode, 0) << toIdle.error;
  const double turnStart = toIdle.virtualSeconds;
  const double diceDrawn = turnStart + 6 * kFrameSeconds;
  const std::string turn = R"(Enter)";

  const support::Scratch dir("tarno1_cup_");
  dir.put("ohjeet.txt", "TARNO1\r\nLOPPU\r\n");
  const std::string script = toGameStart() + " " + turn +
                             at(turnStart + 0.5 * kFrameSeconds, "first.txt") +
                             at(turnStart + 5.5 * kFrameSeconds, "last.txt") +
                             at(diceDrawn + 0.5 * kFrameSeconds, "after.txt");
  const Played run = support::replay(tarno1::run, {.script = script, .seed = 1}, dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.error;

  // Row 12, column 65 (x 512-519, y 154-167) lies inside the first frame's
  // cup (offset 10) and right of the dice; row 12, column 56 (x 440-447)
  // inside the last one's (offset -30).
  const support::Screen firstFrame(std::string(80 * 25, ' '), dir.read("first.txt"));
  EXPECT_EQ(firstFrame.colour(12, 65), "06");
  const support::Screen lastFrame(std::string(80 * 25, ' '), dir.read("last.txt"));
  EXPECT_EQ(lastFrame.colour(12, 56), "06");
  const support::Screen thrown(std::string(80 * 25, ' '), dir.read("after.txt"));
  EXPECT_EQ(thrown.colour(12, 65), "..");
}

}  // namespace
}  // namespace tarno1::scenario
