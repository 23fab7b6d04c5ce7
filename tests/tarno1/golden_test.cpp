// The main screen of tarno1 in each panel mode, against golden screens kept as
// text: 25 rows of characters, then 25 rows of cell colours (see
// support::expectGolden for rewriting them).
#include <gtest/gtest.h>

#include "scenario.h"

namespace tarno1::scenario {
namespace {

struct GoldenCase {
  const char* name;
  std::uint64_t seed;
  std::string script;
};

TEST(Tarno1Golden, MainScreenInEachPanelMode) {
  const GoldenCase cases[] = {
      {"idle", 1, ""},
      {"win-shown", 1, R"(Enter ahead "1")"},
      {"doubling", 3, R"(Enter ahead "1" "t" wait 0.5)"},
      {"double-decided", hiddenSumSeed([](int sum) { return sum >= 8; }),
       R"(Enter ahead "1" "t" "s")"},
      {"double-lost", hiddenSumSeed([](int sum) { return sum == 7; }),
       R"(Enter ahead "1" "t" "s")"},
      {"no-win", losingThrowsSeed(1), "Enter"},
      {"closed", losingThrowsSeed(10), R"("p" "p" "p" "p" "h" "h" "h" "h" Enter Enter)"},
  };
  for (const GoldenCase& c : cases) {
    const std::string name = "tarno1-seed" + std::to_string(c.seed) + "-" + c.name;
    SCOPED_TRACE(name);
    ASSERT_NE(c.seed, 0u);
    const Played run = runGame(c.script, c.seed);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    support::expectGolden(run, support::fixture("tarno1") / name);
  }
}

}  // namespace
}  // namespace tarno1::scenario
