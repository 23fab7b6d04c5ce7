/*
 * Checks by table the typed codes and digit keys that alter a running game. A code is first
 * classified, then applied to a CheatTarget tied to the test's own wallet, throw count and flags,
 * so its effects are read back from those locals. Digit keys need no classifying: the shell's
 * routine gets the typed key with this game's force-key table and overwrites the dice.
 */
#include "games/tarno1/cheats.h"

#include <gtest/gtest.h>

#include <string>

#include "games/tarno1/values.h"
#include "shell/cheats.h"

namespace tarno1 {
namespace {

using shell::ForceKey;
using shell::GameFlags;
using shell::Money;
using shell::Wallet;

// Case and level both matter: "xir" is an old code but "XIR" is Other, and so is "wyk", which has
// an effect only at the second level.
TEST(CheatCodes, FirstLevelIsExactAndCaseSensitive) {
  const std::pair<const char*, FirstCode> cases[] = {
      {"xir", FirstCode::OldCode}, {"wuf", FirstCode::OldCode}, {"jyx", FirstCode::OldCode},
      {"zev", FirstCode::OldCode}, {"qox", FirstCode::OldCode}, {"b-q", FirstCode::Word},
      {"fyv", FirstCode::Word},    {"gez", FirstCode::Word},    {"hox", FirstCode::Word},
      {"jiq", FirstCode::Word},    {"XIR", FirstCode::Other},   {"FYV", FirstCode::Other},
      {"wyk", FirstCode::Other},   {"abc", FirstCode::Other},
  };
  for (const auto& [code, expected] : cases) EXPECT_EQ(classifyFirstCode(code), expected) << code;
  // An extended key counts as its two characters: 0 and the scan code.
  EXPECT_EQ(classifyFirstCode(std::string("\0Hx", 3)), FirstCode::Other);
}

// The state expected after one code is applied to a credit of 50, a stake of 1 and one throw. A
// value equal to its start means the code left it alone.
struct SecondCase {
  const char* code;
  Money credit, stake;
  int throws;
  GameFlags flags;
};

TEST(CheatCodes, SecondLevelEffectsAndFlags) {
  const SecondCase cases[] = {
      {"wyk", 50, 1, 6, {false, false, false}},  // throws + 5, no flag
      {"zuj", 50, 6, 1, {true, false, false}},  {"qaf", 150, 1, 1, {true, false, false}},
      {"xet", 50, 1, 1, {true, true, false}},   {"vix", 50, 1, 1, {true, false, true}},
      {"ZUJ", 50, 1, 1, {false, false, false}},  // upper case does nothing
      {"xir", 50, 1, 1, {false, false, false}},  // an old code is no second-level code
  };
  for (const SecondCase& c : cases) {
    SCOPED_TRACE(c.code);
    Wallet wallet{50, 0, 1};
    int throws = 1;
    GameFlags flags;
    const std::array<int, 2> hidden = {3, 4};
    CheatTarget target{wallet, throws, flags, hidden};
    applySecondCode(classifySecondCode(c.code), target);
    EXPECT_EQ(wallet.credit, c.credit);
    EXPECT_EQ(wallet.stake, c.stake);
    EXPECT_EQ(throws, c.throws);
    EXPECT_EQ(flags.cheatFlag, c.flags.cheatFlag);
    EXPECT_EQ(flags.unlimitedFlag, c.flags.unlimitedFlag);
    EXPECT_EQ(flags.showDiceFlag, c.flags.showDiceFlag);
  }
}

// Each code is applied twice to the same target: the second time clears the flag the first one
// set, but cheatFlag must survive.
TEST(CheatCodes, TogglingOffKeepsTheCheatFlag) {
  for (const char* code : {"xet", "vix"}) {
    Wallet wallet;
    int throws = 1;
    GameFlags flags;
    const std::array<int, 2> hidden = {0, 0};
    CheatTarget target{wallet, throws, flags, hidden};
    applySecondCode(classifySecondCode(code), target);
    applySecondCode(classifySecondCode(code), target);
    EXPECT_FALSE(flags.unlimitedFlag) << code;
    EXPECT_FALSE(flags.showDiceFlag) << code;
    EXPECT_TRUE(flags.cheatFlag) << code;
  }
}

// The start dice 1, 4, 5 differ from every forced result, so unchanged dice prove that a key did
// nothing. The last case is an extended key, 0 and then "1"; it must not pass for the plain digit.
// Its length is given because the text would otherwise end at the zero.
TEST(ForceKeys, ReplaceDiceAndSetTheCheatFlag) {
  struct Case {
    std::string_view typed;
    int after[3];
    bool applied;
  } const cases[] = {
      {"1", {6, 6, 6}, true},
      {"2", {2, 2, 2}, true},
      {"3", {6, 6, 5}, true},
      {"7", {3, 2, 1}, true},
      {"9", {1, 4, 6}, true},
      {"", {1, 4, 5}, false},
      {"a", {1, 4, 5}, false},
      {"4", {1, 4, 5}, false},
      {"6", {1, 4, 5}, false},
      {"8", {1, 4, 5}, false},
      {"5", {1, 4, 5}, false},
      {std::string_view("\0"
                        "1",
                        2),
       {1, 4, 5},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    int dice[3] = {1, 4, 5};
    GameFlags flags;
    EXPECT_EQ(shell::applyForceKey(c.typed, forceKeys(), dice, flags), c.applied);
    EXPECT_EQ(flags.cheatFlag, c.applied);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dice[i], c.after[i]);
  }
}

TEST(ForceKeys, OneDigitPerEffectAndNotTheSettingsKey) {
  // During a throw the keyboard is looked at once: "a" opens the settings,
  // every other key is a force key or nothing.
  std::string digits;
  for (const ForceKey& force : forceKeys()) {
    EXPECT_TRUE(force.key >= '0' && force.key <= '9') << force.key;
    // Looked up before the digit is added, so a digit used twice in the table fails here.
    EXPECT_EQ(digits.find(force.key), std::string::npos) << force.key;
    digits.push_back(force.key);
  }
  EXPECT_EQ(digits.size(), 5u);
}

}  // namespace
}  // namespace tarno1
