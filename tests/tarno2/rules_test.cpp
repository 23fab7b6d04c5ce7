/*
 * Pins down tarno2's rules by calling them directly, with no screen, typed script or random
 * numbers. Most tests run a table of cases through one pure function and compare its answer, from
 * the target's multiplier through a throw's payouts to what follows when the money runs out or a
 * triple is won. The cheat and force-key tests instead pass money, dice and flags by reference and
 * check what was changed and what was left alone. Each of those cases starts from fresh state, so
 * no flag carries over.
 */
#include "games/tarno2/rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "games/tarno2/values.h"

namespace tarno2 {
namespace {

// Targets t and 21 - t share a multiplier, such as 4 and 17 with 20. The last three cases lie
// outside 3 to 18 and must give 0, so such a target can pay nothing.
TEST(Tarno2Target, MultiplierByTargetSymmetricAroundTenAndAHalf) {
  const struct {
    int target, multiplier;
  } cases[] = {{3, 40},  {18, 40}, {4, 20}, {17, 20}, {5, 15}, {16, 15}, {6, 10},
               {15, 10}, {7, 6},   {14, 6}, {8, 4},   {13, 4}, {9, 3},   {12, 3},
               {10, 2},  {11, 2},  {2, 0},  {19, 0},  {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(targetMultiplier(c.target), c.multiplier) << c.target;
}

// The first check also fixes the start target at 6, since the key must lead from it to 7.
TEST(Tarno2Target, KeyGoesRoundThreeToEighteen) {
  EXPECT_EQ(nextTarget(kStartTarget), 7);
  EXPECT_EQ(nextTarget(3), 4);
  EXPECT_EQ(nextTarget(17), 18);
  EXPECT_EQ(nextTarget(18), 3);
}

// The last win is not the total: when three equal pays it is that payout alone, even if the target
// paid more; otherwise it is the target's payout.
struct ThrowCase {
  const char* name;
  Dice dice;
  int target;
  Money stake;
  Money targetPayout, threeEqualPayout, last;
};

TEST(Tarno2Throw, TargetAndThreeEqualPayBothOnOneThrow) {
  // For 6-6-6 on target 18 at stake 5 the target pays 40 x 5 = 200 and three equal 10 x 5 = 50.
  // The total is 250, but the last win is 50.
  const ThrowCase cases[] = {
      {"2-2-2 on target 6 at stake 2", {2, 2, 2}, 6, 2, 20, 20, 20},
      {"3-3-3 on target 9", {3, 3, 3}, 9, 1, 3, 10, 10},
      {"6-6-6 on target 18 at stake 5", {6, 6, 6}, 18, 5, 200, 50, 50},
      {"1-1-1 on target 3", {1, 1, 1}, 3, 1, 40, 10, 10},
      {"3-3-4 on target 10", {3, 3, 4}, 10, 1, 2, 0, 2},
      {"1-2-4 on target 7 at stake 3", {1, 2, 4}, 7, 3, 18, 0, 18},
      {"6-5-6 on target 17 at stake 4", {6, 5, 6}, 17, 4, 80, 0, 80},
      {"1-1-1 off target 7 at stake 3", {1, 1, 1}, 7, 3, 0, 30, 30},
      {"a code's stake 10 on target 11", {5, 5, 1}, 11, 10, 20, 0, 20},
      {"1-2-3 off target 12", {1, 2, 3}, 12, 5, 0, 0, 0},
  };
  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ThrowPayout payout = evaluateThrow(c.dice, c.target, c.stake);
    EXPECT_EQ(payout.target, c.targetPayout);
    EXPECT_EQ(payout.threeEqual, c.threeEqualPayout);
    EXPECT_EQ(payout.total(), c.targetPayout + c.threeEqualPayout);
    EXPECT_EQ(payout.last(), c.last);
  }
}

// From 5 upwards the key returns to 1, so the wrap must not depend on meeting 5 exactly.
TEST(Tarno2Throws, KeyGoesRoundOneToFive) {
  EXPECT_EQ(nextThrowsPerTurn(1), 2);
  EXPECT_EQ(nextThrowsPerTurn(4), 5);
  EXPECT_EQ(nextThrowsPerTurn(5), 1);
  EXPECT_EQ(nextThrowsPerTurn(6), 1);   // raised by a code
  EXPECT_EQ(nextThrowsPerTurn(11), 1);  // "jyx" twice
}

TEST(Tarno2Turn, UsedUpMoneyOffersAPendingWinOrClosesTheMachine) {
  const struct {
    Wallet wallet;
    Money pendingWin;
    BeforeThrow expected;
  } cases[] = {
      {{1, 0, 5}, 0, BeforeThrow::Throw},
      {{0, 1, 5}, 0, BeforeThrow::Throw},
      {{5, 3, 1}, 40, BeforeThrow::Throw},
      {{0, 0, 1}, 0, BeforeThrow::MachineCloses},
      {{0, 0, 3}, 30, BeforeThrow::OfferPendingWin},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.wallet.credit) + "/" + std::to_string(c.wallet.winnings) +
                 " pending " + std::to_string(c.pendingWin));
    EXPECT_EQ(beforeThrow(c.wallet, c.pendingWin), c.expected);
  }
  // A stake alone is not money: 0/0 with stake 1 counts as nothing left.
  EXPECT_FALSE(moneyLeft({0, 0, 1}));
  EXPECT_TRUE(moneyLeft({0, 1, 1}));
  EXPECT_TRUE(moneyLeft({1, 0, 1}));
}

// Each sum wins exactly one of the two guesses, with the border between 10 and 11.
TEST(Tarno2TripleUp, SmallIsThreeToTenBigElevenToEighteen) {
  for (int sum = 3; sum <= 18; ++sum) {
    EXPECT_EQ(tripleWins(Guess::Small, sum), sum <= 10) << sum;
    EXPECT_EQ(tripleWins(Guess::Big, sum), sum >= 11) << sum;
  }
  // Three equal dice mean nothing special here.
  EXPECT_TRUE(tripleWins(Guess::Small, diceSum({3, 3, 3})));
  EXPECT_FALSE(tripleWins(Guess::Big, diceSum({3, 3, 3})));
  EXPECT_TRUE(tripleWins(Guess::Big, diceSum({6, 6, 6})));
}

TEST(Tarno2TripleUp, HundredIsOfferedAHundredAndOneCollected) {
  EXPECT_TRUE(tripleOffered(1, false));
  EXPECT_TRUE(tripleOffered(100, false));
  EXPECT_FALSE(tripleOffered(101, false));
  EXPECT_TRUE(tripleOffered(101, true));
  EXPECT_TRUE(tripleOffered(60000, true));
}

// The win passed in is already tripled, so 40 arrives as 120 and is over the limit of 100. The
// unlimited flag matters only above that limit: 90 gives a plain Wait either way.
TEST(Tarno2TripleUp, AWonTripleAboveTheLimitIsCollectedOrWaitsForTheCheater) {
  const struct {
    Money pendingWin;
    bool unlimited;
    AfterTripleWin expected;
  } cases[] = {
      {90, false, AfterTripleWin::Wait},
      {99, false, AfterTripleWin::Wait},
      {3 * 40, false, AfterTripleWin::CollectAtOnce},  // 40 tripled
      {101, false, AfterTripleWin::CollectAtOnce},
      {90, true, AfterTripleWin::Wait},
      {3 * 40, true, AfterTripleWin::WaitAsCheater},
      {3 * 900, true, AfterTripleWin::WaitAsCheater},
  };
  for (const auto& c : cases)
    EXPECT_EQ(afterTripleWin(c.pendingWin, c.unlimited), c.expected)
        << c.pendingWin << (c.unlimited ? " unlimited" : "");
}

TEST(Tarno2Cheats, CodesComparedExactlyInOrder) {
  EXPECT_EQ(matchCheat("xir"), CheatCode::Preview);
  EXPECT_EQ(matchCheat("wuf"), CheatCode::Stake);
  EXPECT_EQ(matchCheat("jyx"), CheatCode::Throws);
  EXPECT_EQ(matchCheat("zev"), CheatCode::Credit);
  EXPECT_EQ(matchCheat("qox"), CheatCode::Unlimited);
  // The explicit length 3 keeps the string that begins with a zero character; without it the text
  // would end there and be empty.
  const std::string others[] = {"XIR", "Wuf", "abc", "xi", std::string("\0Hx", 3)};
  for (const std::string& typed : others) EXPECT_EQ(matchCheat(typed), CheatCode::None) << typed;
}

// The state a code can change, with typing reduced to matching and applying. An unknown text goes
// through the same path as None and must leave everything as it was.
struct CheatState {
  Wallet wallet{50, 0, 5};
  int throwsPerTurn = 1;
  shell::GameFlags flags;
  void type(std::string_view code) { applyCheat(matchCheat(code), wallet, throwsPerTurn, flags); }
};

// Each "jyx" adds 5 throws, so two take 1 to 11. The flag is checked before "wuf" is typed,
// because that code sets it in the same game.
TEST(Tarno2Cheats, MoneyAndStakeSetTheCheatFlagThrowsDoNot) {
  CheatState game;
  game.type("jyx");
  game.type("jyx");
  EXPECT_EQ(game.throwsPerTurn, 11);
  EXPECT_FALSE(game.flags.cheatFlag);

  game.type("wuf");
  EXPECT_EQ(game.wallet.stake, 10);
  EXPECT_TRUE(game.flags.cheatFlag);

  CheatState other;
  other.type("zev");
  EXPECT_EQ(other.wallet.credit, 150);
  EXPECT_TRUE(other.flags.cheatFlag);

  CheatState none;
  none.type("abc");
  EXPECT_EQ(none.wallet.credit, 50);
  EXPECT_EQ(none.wallet.stake, 5);
  EXPECT_FALSE(none.flags.cheatFlag);
}

TEST(Tarno2Cheats, TogglesFlagTheCheatOnlyWhenSwitchedOn) {
  const struct {
    const char* code;
    // A pointer to member lets one loop check a different flag for each code.
    bool shell::GameFlags::*flag;
  } toggles[] = {{"qox", &shell::GameFlags::unlimitedFlag},
                 {"xir", &shell::GameFlags::showDiceFlag}};
  for (const auto& t : toggles) {
    SCOPED_TRACE(t.code);
    CheatState game;
    game.type(t.code);
    EXPECT_TRUE(game.flags.*t.flag);
    EXPECT_TRUE(game.flags.cheatFlag);
    game.type(t.code);
    EXPECT_FALSE(game.flags.*t.flag);
    EXPECT_TRUE(game.flags.cheatFlag);  // switching off does not clear it
  }
}

TEST(Tarno2ForceKeys, TwoDigitsSixesAndThreeThreeFourEachACheat) {
  struct Case {
    std::string typed;
    bool forced;
    std::array<int, 3> dice;
  };
  const Case cases[] = {
      {"1", true, {6, 6, 6}},
      {"3", true, {3, 3, 4}},
      {"", false, {2, 5, 1}},
      {"2", false, {2, 5, 1}},
      {"a", false, {2, 5, 1}},
      {"11", false, {2, 5, 1}},
      {std::string{'\0', '1'}, false, {2, 5, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.size());
    // Unforced cases must leave 2-5-1 and a clear cheat flag behind.
    std::array<int, 3> dice = {2, 5, 1};
    shell::GameFlags flags;
    EXPECT_EQ(shell::applyForceKey(c.typed, forceKeys(), dice, flags), c.forced);
    EXPECT_EQ(dice, c.dice);
    EXPECT_EQ(flags.cheatFlag, c.forced);
  }
}

// The stake plays no part: 40 + 30 - 50 = 20, and losing everything gives the start money as a
// negative result.
TEST(Tarno2Result, CreditAndWinningsLessTheStartMoney) {
  EXPECT_EQ(resultOf({40, 30, 1}, 50), 20);
  EXPECT_EQ(resultOf({0, 0, 1}, 50), -50);
  EXPECT_EQ(resultOf({50, 0, 1}, 50), 0);
}

}  // namespace
}  // namespace tarno2
