// tarno2's screens against golden screens kept as text: 25 rows of
// characters, then 25 rows of cell colours (see support::expectGolden for
// rewriting them).
#include <gtest/gtest.h>

#include "scenario.h"

namespace tarno2::scenario {
namespace {

struct GoldenCase {
  const char* name;
  std::uint64_t seed;
  std::string script;  // from program start
};

// One losing throw on target 6, then one more for the closed machine.
std::uint64_t losingSeed() {
  return findSeed([](Draws& d) {
    d.skip(kCupDraws);
    const int a = d.die(), b = d.die(), c = d.die();
    return a + b + c != 6 && !(a == b && b == c);
  });
}

TEST(Tarno2Golden, EveryScreenOfAGame) {
  const std::string toEnd = R"(Enter "q" Enter "matti" Enter)";
  const GoldenCase cases[] = {
      {"title", 1, ""},
      {"idle", 1, "Enter"},
      {"win-shown", 1, R"(Enter Enter ahead "1")"},
      {"tripling", 1, R"(Enter Enter ahead "1" "t")"},
      {"triple-lost", guessSeed({small}), R"(Enter Enter ahead "1" "t" "s")"},
      {"no-win", losingSeed(), R"(Enter "t" Enter)"},
      {"closed", 1, R"("4" "4" "4" "4" "4" "4" "4" "4" "4" Enter "p" "p" "p" "p" Enter ahead "3")"},
      {"result", 1, R"(Enter "q")"},
      {"name", 1, R"(Enter "q" Enter "matti")"},
      {"end-menu", 1, toEnd},
      {"list", 1, toEnd + R"( "l")"},
      {"farewell", 1, toEnd + R"( "q")"},
      {"news", 1, toEnd + R"( "q" Enter)"},
  };
  for (const GoldenCase& c : cases) {
    const std::string name = "tarno2-seed" + std::to_string(c.seed) + "-" + c.name;
    SCOPED_TRACE(name);
    ASSERT_NE(c.seed, 0u);
    const support::Scratch dir("tarno2_golden_");
    const Played run = runIn(dir, c.script, c.seed);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    support::expectGolden(run, support::fixture("tarno2") / name);
  }
}

}  // namespace
}  // namespace tarno2::scenario
