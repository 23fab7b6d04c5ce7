// tarno3 played through the replay machine over many seeds: the player's
// double-up odds as the program gives them, and random keys that never hang it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "draws.h"
#include "scenario.h"

namespace tarno3::scenario {
namespace {

// A guess wins 15 of 36 sums, and only a third of the 7s stay: 15/32.
TEST(Tarno3Program, AGuessWinsFifteenTimesInThirtyTwo) {
  constexpr int kRuns = 600;
  int wins = 0;
  for (int seed = 1; seed <= kRuns; ++seed) {
    const char* guess = seed % 2 == 0 ? R"("s")" : R"("p")";
    const Played run = runGame(toIdle() + R"( Enter ahead "1" "t" )" + guess, seed);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    // Won: the DoubleDecided wait shows the doubled win; lost: the win box is cleared.
    if (run.text(12, 13, 6) == "VOITIT") {
      EXPECT_EQ(run.text(12, 21, 4), " 80 ");
      ++wins;
    }
  }
  expectRate(wins, kRuns, 15.0 / 32.0);
}

TEST(Tarno3Program, RandomKeysNeverHang) {
  const char* const keys[] = {
      "Enter",  "Enter",  "Esc",    "Space",  "Backspace", "Left",    R"("p")",  R"("h")", R"("t")",
      R"("v")", R"("s")", R"("q")", R"("a")", R"("+")",    R"("k")",  R"("l")",  R"("o")", R"("4")",
      R"("6")", R"("8")", R"("2")", R"("1")", R"("x")",    "Alt+245", "wait 0.3"};
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    std::string script;
    for (int i = 0; i < 150; ++i) {
      script += keys[random() % std::size(keys)];
      script += ' ';
    }
    SCOPED_TRACE(script);
    const Played run = runGame(script, seed);
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 3) << run.exitCode << " " << run.error;
  }
}

}  // namespace
}  // namespace tarno3::scenario
