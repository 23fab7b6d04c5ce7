/*
 * Checks the rules of the dice game by calling them directly, with no screen and no replay. The
 * tests follow a turn: stakes, combinations and scoring, the checks around a throw, then the
 * double-up guess and its hidden dice, and last the final balance. Most walk a table of cases and
 * name the failing one through a trace. Random rules get their numbers from outside, either a
 * short list that forces one branch or a long seeded run that measures a rate. No state passes
 * from one test to another.
 */
#include "games/tarno3/rules.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "tests/tarno3/draws.h"

namespace tarno3 {
namespace {

using namespace platform::literals;

// Only the player's colour is a column, because the computer's is expected to be 10 for each case,
// even without a combination.
struct CombinationCase {
  Dice dice;
  shell::DicePattern expected;
  std::string_view playerText;    // CP437
  std::string_view computerText;  // at computer stake 2
  int playerColour;
  Money paysAtStake2;
};

// A throw may fit several patterns and the first match counts: 6-6-6 is also three equal and also
// ends in a six, yet must pay as SixSixSix. The order of the dice matters too: 5-6-6 is only "? -
// ? - 6", 6-1-1 is nothing because its six is not third, and 1-3-2 is not a straight.
TEST(Combinations, FirstMatchForBothSides) {
  const CombinationCase cases[] = {
      {{6, 6, 6}, shell::DicePattern::SixSixSix, "6 - 6 - 6 "_cp, "6 - 6 - 6 "_cp, 12, 80},
      {{3, 3, 3}, shell::DicePattern::ThreeEqual, "KOLME SAMAA "_cp, "KOLME SAMAA "_cp, 12, 24},
      {{6, 6, 2}, shell::DicePattern::SixSixAny, "6 - 6 - ? "_cp, "6 - 6 - ? "_cp, 9, 10},
      {{1, 2, 3}, shell::DicePattern::Straight, "SUORA "_cp, "SUORA "_cp, 9, 6},
      {{4, 5, 6}, shell::DicePattern::Straight, "SUORA "_cp, "SUORA "_cp, 9, 6},  // not "? - ? - 6"
      // The computer's descending straights print the amount after the text.
      {{6, 5, 4}, shell::DicePattern::Straight, "SUORA "_cp, "SUORA  6 "_cp, 9, 6},
      {{3, 2, 1}, shell::DicePattern::Straight, "SUORA "_cp, "SUORA  6 "_cp, 9, 6},
      {{2, 4, 6}, shell::DicePattern::AnyAnySix, "? - ? - 6 "_cp, "? - ? - 6 "_cp, 9, 2},
      {{5, 6, 6}, shell::DicePattern::AnyAnySix, "? - ? - 6 "_cp, "? - ? - 6 "_cp, 9, 2},
      {{1, 3, 2}, shell::DicePattern::None, "", "", 9, 0},
      {{6, 1, 1}, shell::DicePattern::None, "", "", 9, 0},
      {{6, 5, 3}, shell::DicePattern::None, "", "", 9, 0},
  };
  for (const CombinationCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dice[0] << "-" << c.dice[1] << "-" << c.dice[2]);
    EXPECT_EQ(findCombination(c.dice), c.expected);
    EXPECT_EQ(combinationText(Side::Player, c.dice, 2), c.playerText);
    EXPECT_EQ(combinationText(Side::Computer, c.dice, 2), c.computerText);
    EXPECT_EQ(combinationColour(Side::Player, c.expected), c.playerColour);
    EXPECT_EQ(combinationColour(Side::Computer, c.expected), 10);
    const auto line = combinationLineOf(c.expected);
    // No combination gives no line, which counts as paying 0. Otherwise the payout is the
    // multiplier times the stake: 80 at stake 2 means a multiplier of 40, and a straight's 6 means
    // 3.
    EXPECT_EQ(line ? line->multiplier * 2 : 0, c.paysAtStake2);
  }
}

// The amount is three times the stake, 15 at stake 5 and 3 at stake 1. The rising 3-4-5 at stake 5
// shows that direction, not stake, decides whether it is printed.
TEST(Combinations, DescendingStraightAmountFollowsTheStake) {
  EXPECT_EQ(combinationText(Side::Computer, {5, 4, 3}, 5), "SUORA  15 "_cp);
  EXPECT_EQ(combinationText(Side::Computer, {4, 3, 2}, 1), "SUORA  3 "_cp);
  EXPECT_EQ(combinationText(Side::Computer, {3, 4, 5}, 5), "SUORA "_cp);
}

struct ScoreCase {
  const char* what;
  Dice player, computer;
  Money playerStake, computerStake;
  SumWinner winner;
  Money playerWin, computerWin;
};

// A higher sum pays the side's own stake, and a combination pays by its multiplier even under a
// lower sum: 1-2-3 against 5-5-4 gives the player 3 * 3 = 9 and the computer its 2. The two never
// add up for one side: 5-4-6 at stake 3 pays 3, not 6, and 6-6-6 at stake 5 pays 200, not 205.
TEST(Scoring, HigherSumOrCombination) {
  const ScoreCase cases[] = {
      {"player's sum", {5, 5, 4}, {1, 2, 4}, 3, 2, SumWinner::Player, 3, 0},
      {"computer's sum", {1, 1, 2}, {5, 5, 4}, 3, 2, SumWinner::Computer, 0, 2},
      {"tie pays nobody", {2, 2, 5}, {1, 3, 5}, 3, 2, SumWinner::Tie, 0, 0},
      {"player's straight under a higher sum",
       {1, 2, 3},
       {5, 5, 4},
       3,
       2,
       SumWinner::Computer,
       9,
       2},
      {"computer's three equal under a higher sum",
       {5, 5, 4},
       {1, 1, 1},
       3,
       2,
       SumWinner::Player,
       3,
       24},
      {"third die 6 replaces the sum win", {5, 4, 6}, {1, 1, 2}, 3, 2, SumWinner::Player, 3, 0},
      {"tie with both straights", {6, 5, 4}, {4, 5, 6}, 3, 2, SumWinner::Tie, 9, 6},
      {"six six six", {6, 6, 6}, {6, 6, 5}, 5, 4, SumWinner::Player, 200, 20},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ThrowScore score = scoreThrow(c.player, c.computer, c.playerStake, c.computerStake);
    EXPECT_EQ(score.sumWinner, c.winner);
    EXPECT_EQ(score.playerWin, c.playerWin);
    EXPECT_EQ(score.computerWin, c.computerWin);
  }
}

struct StakeCase {
  Wallet before, after;
};

// When credit is short, the stake is measured against the winnings, not the total. {3, 2, 5} holds
// 5 in all, yet its stake drops to 2 and comes wholly from credit. With {2, 3, 5} the stake
// becomes 3: 2 from credit and 1 from winnings.
TEST(Stakes, TakenFromCreditFirstAndLoweredWhenShort) {
  const StakeCase cases[] = {
      {{50, 0, 1}, {49, 0, 1}},
      {{3, 2, 5}, {1, 2, 2}},   // the stake falls to the winnings and stays 2
      {{2, 3, 5}, {0, 2, 3}},   // stake 3: the shortfall comes from the winnings
      {{2, 10, 5}, {0, 7, 5}},  // the winnings cover the stake: it stays 5
      {{0, 4, 5}, {0, 0, 4}},   // no credit: the stake falls to the winnings
      {{0, 10, 3}, {0, 7, 3}},  // no credit: all from the winnings
      {{3, 0, 5}, {0, 0, 3}},   // only credit: the stake falls to it
      {{0, 0, 3}, {0, 0, 1}},   // nothing left: stake 1, nothing taken
  };
  for (const StakeCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.before.credit << "/" << c.before.winnings << "/" << c.before.stake);
    Wallet wallet = c.before;
    // Rich enough to pay its stake of 1; this test checks only the player's wallet.
    Wallet computer{50, 0, 1};
    takeStakes(wallet, computer);
    EXPECT_EQ(wallet.credit, c.after.credit);
    EXPECT_EQ(wallet.winnings, c.after.winnings);
    EXPECT_EQ(wallet.stake, c.after.stake);
  }
}

// The player's stake falls to 2, so 5 marks become 3, while the computer pays its full 4 out of
// 10. One side's shortage must not change the other's stake.
TEST(Stakes, BothSidesPay) {
  Wallet player{3, 2, 5};
  Wallet computer{10, 0, 4};
  takeStakes(player, computer);
  EXPECT_EQ(player.total(), 3);
  EXPECT_EQ(player.stake, 2);
  EXPECT_EQ(computer.total(), 6);
  EXPECT_EQ(computer.stake, 4);
}

struct CheckCase {
  const char* what;
  Money playerMoney, playerTurnWin, computerMoney, computerTurnWin;
  ThrowCheck expected;
};

// The order shows where cases overlap: a player with 0 and no turn win has lost even if the
// computer won 5. Here only exactly 0 counts as broke for the player, since -1 with nothing won
// gives NoWin.
TEST(Checks, BeforeEachThrowInOrder) {
  const CheckCase cases[] = {
      {"both have money", 10, 0, 10, 0, ThrowCheck::Throw},
      {"player broke, nothing won", 0, 0, 50, 0, ThrowCheck::GameLost},
      {"player broke, nothing won, computer won", 0, 0, 50, 5, ThrowCheck::GameLost},
      {"player broke with a turn win", 0, 4, 50, 0, ThrowCheck::ShowWin},
      {"computer broke, both won", 10, 4, 0, 3, ThrowCheck::ShowWin},
      {"player in debt, nobody won", -1, 0, 50, 0, ThrowCheck::NoWin},
      {"computer broke, nothing won", 10, 0, 0, 0, ThrowCheck::NoWin},
      {"computer broke, only the player won", 10, 4, 0, 0, ThrowCheck::NoWin},
      {"computer broke, only the computer won", 10, 0, 0, 3, ThrowCheck::Throw},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(checkBeforeThrow(c.playerMoney, c.playerTurnWin, c.computerMoney, c.computerTurnWin),
              c.expected);
  }
}

// With both at 0 the player loses, so the player's money must be tested first. Unlike the check
// before a throw, a debt counts as lost here.
TEST(Checks, AfterTurnThePlayerFirst) {
  EXPECT_EQ(checkAfterTurn(0, 0), TurnEnd::GameLost);
  EXPECT_EQ(checkAfterTurn(-2, 10), TurnEnd::GameLost);
  EXPECT_EQ(checkAfterTurn(5, 0), TurnEnd::GameWon);
  EXPECT_EQ(checkAfterTurn(5, 5), TurnEnd::Play);
}

// The limit is credit plus winnings, 2 + 1 = 3. The result tells whether the stake changed, so a
// stake equal to the money returns false.
TEST(Checks, NoWinLowersTheStakeToTheMoney) {
  Wallet short_{2, 1, 5};
  EXPECT_TRUE(lowerStakeToMoney(short_));
  EXPECT_EQ(short_.stake, 3);
  Wallet enough{2, 1, 3};
  EXPECT_FALSE(lowerStakeToMoney(enough));
  EXPECT_EQ(enough.stake, 3);
}

// The cases sit on the edges: 6 + 2 = 8 is the lowest sum that wins for Big, 3 + 3 = 6 the highest
// for Small.
TEST(Guesses, SevenLosesBoth) {
  EXPECT_TRUE(guessWins(Guess::Big, 6, 2));
  EXPECT_TRUE(guessWins(Guess::Big, 6, 6));
  EXPECT_FALSE(guessWins(Guess::Big, 3, 4));
  EXPECT_FALSE(guessWins(Guess::Big, 3, 3));
  EXPECT_TRUE(guessWins(Guess::Small, 1, 1));
  EXPECT_TRUE(guessWins(Guess::Small, 3, 3));
  EXPECT_FALSE(guessWins(Guess::Small, 1, 6));
  EXPECT_FALSE(guessWins(Guess::Small, 4, 4));
}

struct HiddenCase {
  const char* what;
  std::vector<double> draws;
  int first, second;
};

// A draw u gives the die 1 + int(6u), so 0.0 and 0.9 make 1 and 6. A seven takes a third draw that
// picks one of three: 0.0 picks the first and keeps it, while 0.34 is just past a third and throws
// both dice again.
TEST(HiddenDice, SevenKeptOnlyOnTheFirstOfThree) {
  const HiddenCase cases[] = {
      {"no seven: two draws", {0.2, 0.2}, 2, 2},
      {"seven kept", {0.0, 0.9, 0.0}, 1, 6},
      {"seven thrown again (2)", {0.0, 0.9, 0.34, 0.5, 0.5}, 4, 4},
      {"seven thrown again (3)", {0.5, 0.4, 0.9, 0.9, 0.9}, 6, 6},
  };
  for (const HiddenCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The function from rnd() points back into this object, so it must outlive the call.
    FixedDraws draws{c.draws};
    const HiddenDice dice = drawHiddenDice(draws.rnd());
    EXPECT_EQ(dice.first, c.first);
    EXPECT_EQ(dice.second, c.second);
    // Surplus reads already throw; this catches draws left unused, such as a seven kept without
    // its third draw.
    EXPECT_EQ(draws.used, c.draws.size());
  }
}

TEST(HiddenDice, AGuessWinsFifteenTimesInThirtyTwo) {
  // The fixed seed makes the measured rate the same on each run. The allowed error at 200000
  // throws is about 0.0033, tight enough to tell 15/32 from the 0.463 that a single rethrow would
  // give.
  SeededDraws draws(12345);
  constexpr int kThrows = 200000;
  int bigWins = 0, smallWins = 0;
  for (int i = 0; i < kThrows; ++i) {
    const HiddenDice dice = drawHiddenDice(draws.rnd());
    bigWins += guessWins(Guess::Big, dice.first, dice.second) ? 1 : 0;
    smallWins += guessWins(Guess::Small, dice.first, dice.second) ? 1 : 0;
  }
  // 15 of 36 outcomes, scaled by 9/8 as two 7s in three are thrown again.
  expectRate(bigWins, kThrows, 15.0 / 32.0);
  expectRate(smallWins, kThrows, 15.0 / 32.0);
}

// Stakes do not count: 10 + 5 + 50 - 20 = 45. The result may go below zero and is not cut off
// there.
TEST(Balance, MoneyAndBonusLessTheComputersMoney) {
  EXPECT_EQ(balance({10, 5, 1}, 50, {20, 0, 3}), 45);
  EXPECT_EQ(balance({0, 0, 1}, 0, {70, 30, 3}), -100);
}

}  // namespace
}  // namespace tarno3
