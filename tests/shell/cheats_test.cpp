// The cheat mechanisms: finding a typed code in a game's list and the force
// keys of a game's table.
#include "shell/cheats.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

TEST(CheatCodes, FoundExactlyAndCaseSensitive) {
  constexpr std::string_view codes[] = {"xir", "wuf", "jyx"};
  EXPECT_EQ(findCode("xir", codes), 0);
  EXPECT_EQ(findCode("jyx", codes), 2);
  EXPECT_EQ(findCode("XIR", codes), -1);
  EXPECT_EQ(findCode("xi", codes), -1);
  // An extended key counts as its two characters: 0 and the scan code.
  EXPECT_EQ(findCode(std::string("\0Hx", 3), codes), -1);
}

TEST(ForceKeys, OnlyFlaggedKeysSetTheCheatFlag) {
  // One side's keys set the flag, the other side's keep the game clean.
  constexpr ForceKey keys[] = {{'1', {6, 6, 6}}, {'4', {0, 0, 6}, false}};
  struct Case {
    std::string_view typed;
    int after[3];
    bool applied, flagged;
  } const cases[] = {
      {"1", {6, 6, 6}, true, true},    {"4", {1, 4, 6}, true, false},
      {"2", {1, 4, 5}, false, false},  {"", {1, 4, 5}, false, false},
      {"14", {1, 4, 5}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    int dice[3] = {1, 4, 5};
    GameFlags flags;
    EXPECT_EQ(applyForceKey(c.typed, keys, dice, flags), c.applied);
    EXPECT_EQ(flags.cheatFlag, c.flagged);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dice[i], c.after[i]);
  }
}

}  // namespace
}  // namespace shell
