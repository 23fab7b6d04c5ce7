// Random keys over many seeds: the program always ends, with the script used
// up (0) or with keys left over (3), never a hang or a crash.
#include <gtest/gtest.h>

#include <random>

#include "scenario.h"

namespace tarno2::scenario {
namespace {

std::string randomScript(std::uint32_t seed, int keys) {
  static const char* const kKeys[] = {
      "Enter", "Enter", "Enter", "\"p\"", "\"h\"", "\"t\"",     "\"t\"",   "\"v\"", "\"s\"",
      "\"p\"", "\"+\"", "\"a\"", "\"k\"", "\"l\"", "\"4\"",     "\"6\"",   "\"8\"", "\"2\"",
      "\"1\"", "\"3\"", "\"x\"", "\"o\"", "Esc",   "Backspace", "Alt+245", "\"w\"", "\"u\"",
      "\"f\"", "\"q\"", "\"o\"", "Up",    "Down",  "PgDn",      "Del",     "Alt+1", "\"X\"",
  };
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
  std::string script;
  for (int i = 0; i < keys; ++i) {
    if (random() % 8 == 0) script += "ahead ";
    script += kKeys[pick(random)];
    script += ' ';
  }
  return script;
}

TEST(Tarno2RandomKeys, EveryRunEndsWithTheScriptUsedUpOrKeysLeft) {
  for (std::uint32_t seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE(seed);
    const support::Scratch dir("tarno2_random_");
    const Played run = runIn(dir, randomScript(seed, 300), seed);
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 3) << run.exitCode << " " << run.error;
  }
}

}  // namespace
}  // namespace tarno2::scenario
