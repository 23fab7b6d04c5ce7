// kivo over many seeds through the replay machine: the hits follow the law of
// ten drawn of 52, and random keys never hang or break the program.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/kivo/flow.h"
#include "platform/random.h"
#include "tests/support/replay_run.h"

namespace kivo {
namespace {

double choose(int n, int k) {
  double c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// The chance of h hits with m marks when 10 of 52 are drawn.
double hitChance(int m, int h) { return choose(m, h) * choose(52 - m, 10 - h) / choose(52, 10); }

// Hit stamps on the marked cards in a row.
int hitStamps(const support::Replay& run) {
  int stamps = 0;
  for (int k = 1; k <= 5; ++k)
    if (run.text(8, 15 + 10 * (k - 1), 1) == "O") ++stamps;
  return stamps;
}

TEST(KivoStatistics, HitsFollowTenDrawnOfFiftyTwo) {
  constexpr int kRuns = 300;
  for (int m = 1; m <= 5; ++m) {
    // The first m hearts, then the draw.
    std::string script = "Enter \"v\" ";
    for (int i = 1; i < m; ++i) script += "Right \"v\" ";
    script += "Enter";
    std::vector<int> seen(static_cast<std::size_t>(m + 1), 0);
    for (int seed = 1; seed <= kRuns; ++seed) {
      const support::Replay run =
          support::replay(kivo::run, {.script = script, .seed = static_cast<std::uint64_t>(seed)});
      ASSERT_EQ(run.exitCode, 0) << run.error;
      ++seen[static_cast<std::size_t>(hitStamps(run))];
    }
    for (int h = 0; h <= m; ++h) {
      const double p = hitChance(m, h);
      const double expected = kRuns * p;
      const double sigma = std::sqrt(kRuns * p * (1 - p));
      EXPECT_LE(std::abs(seen[static_cast<std::size_t>(h)] - expected), 3 * sigma + 1e-9)
          << m << " marks, " << h << " hits: " << seen[static_cast<std::size_t>(h)] << " of "
          << kRuns << ", expected " << expected;
    }
  }
}

TEST(KivoRandomKeys, EveryScriptEndsWithoutAHang) {
  // The last two keys quit after a round: every other script leaves them
  // out, to play on longer.
  static const std::vector<std::string> kKeys = {
      "\"v\"", "\"v\"", "\"r\"", "\"p\"", "\"p\"", "\"a\"", "\"t\"", "\"s\"", "\"o\"",
      "\"V\"", "\"x\"", "\".\"", "\",\"", "Enter", "Enter", "Enter", "Esc",   "Space",
      "Up",    "Down",  "Left",  "Right", "Right", "Ins",   "Left",  "\"q\"", "PgDn"};
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    platform::Random pick(seed * 7919);
    const std::size_t keys = seed % 2 == 0 ? kKeys.size() : kKeys.size() - 2;
    std::string script;
    for (int i = 0; i < 200; ++i)
      script += kKeys[static_cast<std::size_t>(pick.next() * static_cast<double>(keys))] + " ";
    const support::Replay run = support::replay(kivo::run, {.script = script, .seed = seed});
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 3)
        << "seed " << seed << ": " << run.exitCode << " " << run.error << "\n"
        << script;
  }
}

}  // namespace
}  // namespace kivo
