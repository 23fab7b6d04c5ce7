/*
 * Checks the rules of a round without a screen or a machine: hand totals, the choice of win, the
 * payout table with its labels, and the shuffle. Hands are built from card numbers, and the win
 * tests pass them through handTotal first, so a wrong total also shows up there. The shuffle takes
 * its random source as an argument, which lets one test script the draws exactly and another run
 * it on a long pseudo-random stream. The tests share no state and can run in any order.
 */
#include "games/tumpa/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace tumpa {
namespace {

// Cards by suit and rank: hearts 1-13, diamonds 14-26, clubs 27-39, spades 40-52.
constexpr cards::Card hearts(int rank) { return rank; }
// Ranks are not checked, so spades(14) would give 53, beyond the deck. Diamonds have no helper;
// the bare 14 in the hands below is the ace of diamonds.
constexpr cards::Card spades(int rank) { return 39 + rank; }
constexpr cards::Card clubs(int rank) { return 26 + rank; }

struct TotalCase {
  std::vector<cards::Card> hand;
  int total;
};

// The choice is made once for the whole hand, so all aces change together. A+7 sums to 8 with the
// ace as 1, so it becomes 21, but A+A+6 also sums to 8 and becomes 14 + 14 + 6 = 34. Court cards
// count 11 to 13.
TEST(HandTotal, AcesCountFourteenOnlyWhenTheAllOnesSumIsAtMostEight) {
  const std::vector<TotalCase> cases = {
      {{hearts(1), spades(1)}, 28},             // A+A bust
      {{hearts(1), spades(1), clubs(6)}, 34},   // A+A+6 bust
      {{hearts(1), spades(7)}, 21},             // A+7
      {{hearts(1), spades(8)}, 9},              // A+8
      {{hearts(1), spades(9)}, 10},             // A+9
      {{hearts(11), spades(12)}, 23},           // J+Q
      {{hearts(13), clubs(5), spades(2)}, 20},  // K+5+2
      {{hearts(10), spades(1), clubs(1)}, 12},  // aces 1 above an all-ones 8
      {{clubs(3), hearts(2), spades(2), hearts(1)}, 21},
      {{hearts(1)}, 14},
      {{clubs(8)}, 8},
  };
  for (const TotalCase& c : cases)
    EXPECT_EQ(handTotal(c.hand), c.total) << "hand of " << c.hand.size();
}

struct EvaluateCase {
  const char* name;
  std::vector<cards::Card> hand;
  int dealerTotal;
  WinType expected;
};

// The special wins come before any comparison with the dealer, so they hold against a dealer's 21.
// Three sevens are also a three-card 21, so that rule must be tested first. A two-card 21 has no
// special win and must beat the dealer on points. The player's bust has to be ruled out before the
// dealer's, or 23 against 25 would pay.
TEST(Evaluate, FirstRuleThatHoldsDecides) {
  const std::vector<EvaluateCase> cases = {
      {"three sevens pay 7-7-7, not twenty-one",
       {hearts(7), spades(7), clubs(7)},
       21,
       WinType::Sevens},
      {"seven cards of 21 pay seven cards",
       {hearts(1), spades(1), clubs(1), 14, hearts(2), spades(2), hearts(13)},
       21,
       WinType::SevenCards},
      {"seven cards below 21 pay seven cards",
       {hearts(1), spades(1), clubs(1), 14, hearts(2), spades(2), clubs(2)},
       21,
       WinType::SevenCards},
      {"21 with 6 cards beats a dealer's 21",
       {hearts(1), spades(1), clubs(1), 14, hearts(4), hearts(13)},
       21,
       WinType::TwentyOne6},
      {"21 with 5 cards",
       {hearts(2), spades(2), clubs(2), hearts(3), hearts(12)},
       21,
       WinType::TwentyOne5},
      {"21 with 4 cards", {hearts(2), spades(3), clubs(3), hearts(13)}, 21, WinType::TwentyOne4},
      {"21 with 3 cards", {hearts(10), spades(10), clubs(1)}, 21, WinType::TwentyOne3},
      {"two-card 21 is a points win", {hearts(1), spades(7)}, 20, WinType::Points},
      {"two-card 21 ties a dealer's 21", {hearts(1), spades(7)}, 21, WinType::None},
      {"higher points win", {hearts(10), spades(9)}, 18, WinType::Points},
      {"dealer bust", {hearts(10), spades(2)}, 25, WinType::Points},
      {"equal totals are the dealer's", {hearts(10), spades(8)}, 18, WinType::None},
      {"lower total loses", {hearts(10), spades(6)}, 19, WinType::None},
      {"bust never wins against a bust dealer", {hearts(10), spades(13)}, 25, WinType::None},
      {"bust never wins against a low dealer", {hearts(10), spades(13)}, 5, WinType::None},
      {"two sevens stood are a points win", {hearts(7), spades(7)}, 13, WinType::Points},
      {"six cards stood below 21 are a points win",
       {hearts(1), spades(1), clubs(1), 14, hearts(2), spades(3)},
       7,
       WinType::Points},
  };
  for (const EvaluateCase& c : cases)
    EXPECT_EQ(evaluate(c.hand, handTotal(c.hand), c.dealerTotal), c.expected) << c.name;
}

TEST(Payout, TableForEveryStakeAndWinType) {
  // Rows are the numeric WinType values 1 to 7 and columns the stakes 1 to 5, so renumbering the
  // enum breaks the cast below. The amounts are not one multiple of the stake: the third row pays
  // 3 for a stake of 1 but 40 for 2.
  const int expected[7][5] = {
      {40, 80, 120, 160, 200}, {40, 80, 120, 160, 200}, {3, 40, 80, 120, 150}, {3, 20, 40, 60, 75},
      {3, 10, 16, 20, 24},     {3, 6, 9, 12, 15},       {2, 3, 4, 5, 7},
  };
  for (int type = 1; type <= 7; ++type)
    for (int stake = 1; stake <= 5; ++stake)
      EXPECT_EQ(payout(stake, static_cast<WinType>(type)), expected[type - 1][stake - 1])
          << "type " << type << " stake " << stake;
  for (int stake = 1; stake <= 5; ++stake) EXPECT_EQ(payout(stake, WinType::None), 0);
}

TEST(Payout, LabelsAndRows) {
  const std::vector<std::pair<WinType, std::string_view>> labels = {
      {WinType::Sevens, "7 - 7 - 7"},
      {WinType::SevenCards, "7 KORTTIA"},
      {WinType::TwentyOne6, "TUMPA 6:LLA KORTILLA"},
      {WinType::TwentyOne5, "TUMPA 5:LLA KORTILLA"},
      {WinType::TwentyOne4, "TUMPA 4:LLA KORTILLA"},
      {WinType::TwentyOne3, "TUMPA 3:LLA KORTILLA"},
      {WinType::Points, "PISTEVOITTO"},
  };
  // The list is in table order, from row 5 down to row 11. The increment inside the macro is sound
  // because EXPECT_EQ evaluates each argument once.
  int row = 5;
  for (const auto& [type, label] : labels) {
    EXPECT_EQ(winLabel(type), label);
    EXPECT_EQ(tableRow(type), row++);
  }
}

TEST(Shuffle, TwentyDistinctCardsAndRepeatsDrawnAgain) {
  // 0.0 gives card 1 and 51/52 gives card 52: the repeats of card 1 are drawn again.
  std::vector<double> sequence = {0.0, 0.0, 0.0, 51.0 / 52.0};
  // The small addition keeps rounding from dropping 52 * r just below a whole number, which would
  // give card i - 1 instead of i.
  for (int i = 2; i <= 19; ++i) sequence.push_back((i - 1) / 52.0 + 1e-9);
  std::size_t next = 0;
  // at() throws if the shuffle draws too often, and the check on next catches too few draws: 20
  // cards and 2 repeats use all 22 values.
  const RoundCards round = shuffle([&] { return sequence.at(next++); });
  EXPECT_EQ(next, sequence.size());
  EXPECT_EQ(round[0], 1);
  EXPECT_EQ(round[1], 52);
  for (int i = 2; i < kRoundCards; ++i) EXPECT_EQ(round[static_cast<std::size_t>(i)], i);
}

TEST(Shuffle, AnyRandomSourceGivesDistinctCards) {
  std::uint64_t state = 12345;
  auto lcg = [&] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The shift leaves 53 bits, which a double holds exactly, and dividing by 2 to the power 53
    // keeps the result below 1, so card 53 cannot come up. The unsigned state simply wraps on
    // overflow.
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  };
  for (int trial = 0; trial < 50; ++trial) {
    // The generator's state runs on between trials, so each shuffle gets a new stretch of numbers.
    const RoundCards round = shuffle(lcg);
    const std::set<cards::Card> distinct(round.begin(), round.end());
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kRoundCards));
    EXPECT_TRUE(std::all_of(round.begin(), round.end(), [](int c) { return c >= 1 && c <= 52; }));
  }
}

}  // namespace
}  // namespace tumpa
