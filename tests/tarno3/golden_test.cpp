// The screens of tarno3 against golden screens kept as text: 25 rows of
// characters, then 25 rows of cell colours (see support::expectGolden for
// rewriting them).
#include <gtest/gtest.h>

#include "scenario.h"

namespace tarno3::scenario {
namespace {

struct GoldenCase {
  const char* name;
  std::uint64_t seed;
  std::string script;
};

TEST(Tarno3Golden, EveryScreenOfAGame) {
  const std::uint64_t winSeed = doubleUpSeed({big});
  const std::uint64_t lossSeed = doubleUpSeed({small});
  const std::uint64_t sumSeed = sumWinSeed();
  const std::string toEnd = toIdle() + R"( Enter "q")";
  const GoldenCase cases[] = {
      {"title", 1, "wait 1"},
      {"analysis", 1, "Enter wait 1.5"},
      {"idle", 1, toIdle()},
      {"win-shown", winSeed, toIdle() + R"( Enter ahead "1")"},
      {"doubling", winSeed, toIdle() + R"( Enter ahead "1" "t" wait 1)"},
      {"double-decided", winSeed, toIdle() + R"( Enter ahead "1" "t" "s")"},
      {"double-lost", lossSeed, toIdle() + R"( Enter ahead "1" "t" "s")"},
      {"game-won", wonGameSeed(), wonGameScript()},
      {"game-lost", lostGameSeed(), lostGameScript()},
      {"end", sumSeed, toEnd},
      {"end-menu", sumSeed, toEnd + R"( Space "matti" Enter)"},
      {"list", sumSeed, toEnd + R"( Space "matti" Enter "l")"},
      {"goodbye", sumSeed, toEnd + R"( Space "matti" Enter "q")"},
  };
  for (const GoldenCase& c : cases) {
    const std::string name = "tarno3-seed" + std::to_string(c.seed) + "-" + c.name;
    SCOPED_TRACE(name);
    ASSERT_NE(c.seed, 0u);
    const Played run = runGame(c.script, c.seed);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    support::expectGolden(run, support::fixture("tarno3") / name);
  }
}

TEST(Tarno3Golden, AfterTheGoodbyeTheExitTune) {
  const Played run =
      runGame(toIdle() + R"( Enter "q" Space "matti" Enter "q" Space)", sumWinSeed());
  ASSERT_EQ(run.exitCode, 0) << run.error;
  // The goodbye's sweep, then the exit tune with its two F notes of octave 1
  // (1193182 Hz / 6779) after the news screen; the program ends.
  const auto sweep = support::findSweep(run.sounds, 40, 298, 3, 2000.0);
  ASSERT_TRUE(sweep.has_value());
  EXPECT_EQ(support::countTone(std::span(run.sounds).subspan(*sweep), 176.0), 2);
}

}  // namespace
}  // namespace tarno3::scenario
