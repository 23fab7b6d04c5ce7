// The main screen of tarno1 in each panel mode, against golden screens kept as
// text: 25 rows of characters, then 25 rows of cell colours. Run with
// VARKON_UPDATE_GOLDEN=1 to rewrite them; a mismatch leaves the actual screen
// beside the golden one as <name>.actual.txt for review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "scenario.h"
#include "tests/support/file_bytes.h"

namespace tarno1::scenario {
namespace {

struct GoldenCase {
  const char* name;
  std::uint64_t seed;
  std::string script;
};

using support::readBytes;

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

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
  const bool update = std::getenv("VARKON_UPDATE_GOLDEN") != nullptr &&
                      std::string(std::getenv("VARKON_UPDATE_GOLDEN")) == "1";
  for (const GoldenCase& c : cases) {
    const std::string base = std::string(VARKON_FIXTURES) + "/tarno1/tarno1-seed" +
                             std::to_string(c.seed) + "-" + c.name;
    SCOPED_TRACE(base);
    ASSERT_NE(c.seed, 0u);
    const Played run = runGame(c.script, c.seed);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.error;
    const std::string actual = run.result.text + run.result.colors;
    if (update) {
      writeFile(base + ".txt", actual);
      continue;
    }
    const std::string expected = readBytes(base + ".txt");
    EXPECT_FALSE(expected.empty()) << "no golden screen; make it with VARKON_UPDATE_GOLDEN=1";
    if (actual != expected) {
      writeFile(base + ".actual.txt", actual);
      ADD_FAILURE() << "the screen differs from the golden one; see " << base << ".actual.txt";
    } else {
      std::remove((base + ".actual.txt").c_str());
    }
  }
}

}  // namespace
}  // namespace tarno1::scenario
