/*
 * Checks how the computer opponent decides: its type, its stake, whether it doubles a win, how its
 * double-up dice fall and which remark it prints. Random draws go in as plain numbers from 0 up to
 * 1, so a table row can expect one exact result. The limit from doublingThreshold is what
 * computerDoubles then judges a win by. Seeded runs check the odds that single draws cannot show.
 */
#include "games/tarno3/opponent.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "tests/tarno3/draws.h"

namespace tarno3 {
namespace {

using namespace platform::literals;

// The draw is cut into four equal quarters: 0.2499 and 0.25 lie on either side of the first
// boundary, and 4 * 0.6 = 2.4 falls in the third.
TEST(OpponentType, DrawnFromOneToFour) {
  EXPECT_EQ(drawOpponentType(0.0), OpponentType::Gambler);
  EXPECT_EQ(drawOpponentType(0.2499), OpponentType::Gambler);
  EXPECT_EQ(drawOpponentType(0.25), OpponentType::Miser);
  EXPECT_EQ(drawOpponentType(0.6), OpponentType::BigStakes);
  EXPECT_EQ(drawOpponentType(0.9999), OpponentType::Casino);
  EXPECT_EQ(opponentLabels(OpponentType::Miser).name, "Pihtari"_cp);
  EXPECT_EQ(opponentLabels(OpponentType::Casino).stakes, "Kuin Suomi v. 89"_cp);
}

struct StakeBaseCase {
  OpponentType type;
  Money credit, winnings;
  Money base;
};

TEST(Stake, BaseOfEachType) {
  // Credit and winnings have separate weights. Miser counts 0.75 of the credit and the winnings
  // whole, so 40/38 makes 30 + 38 = 68, and 68 / 38 is cut to 1. A base may be 0 or above 5 here.
  const StakeBaseCase cases[] = {
      {OpponentType::Miser, 50, 0, 0},          // INT(37.5 / 38)
      {OpponentType::BigStakes, 50, 0, 3},      // INT(100 / 30)
      {OpponentType::Gambler, 50, 0, 1},        // INT(40 / 38)
      {OpponentType::Casino, 50, 0, 3},         // INT(80 / 26)
      {OpponentType::Gambler, 95, 0, 2},        // exactly 76 / 38
      {OpponentType::Miser, 40, 38, 1},         // INT(68 / 38)
      {OpponentType::BigStakes, 100, 100, 11},  // 330 / 30, before clamping
      {OpponentType::Casino, 0, 13, 1},         // INT(28.6 / 26)
      {OpponentType::Casino, 200, 100, 20},     // INT(540 / 26)
  };
  for (const StakeBaseCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.type) << " at " << c.credit << "/" << c.winnings);
    EXPECT_EQ(stakeBase(c.type, c.credit, c.winnings), c.base);
  }
}

// The lower bound wins over the money: Miser's base 0 becomes 1, and the stake is still 1 with no
// money at all. Casino's base 20 ends at 5.
TEST(Stake, ClampedToTheComputersMoneyAndOneToFive) {
  const Wallet startMoney{50, 0, 1};
  EXPECT_EQ(chosenStake(OpponentType::Miser, startMoney, 50), 1);
  EXPECT_EQ(chosenStake(OpponentType::BigStakes, startMoney, 50), 3);
  EXPECT_EQ(chosenStake(OpponentType::BigStakes, startMoney, 2), 2);
  EXPECT_EQ(chosenStake(OpponentType::BigStakes, startMoney, 0), 1);
  EXPECT_EQ(chosenStake(OpponentType::Casino, {200, 100, 1}, 300), 5);
}

// The steps go up by one and wrap from 5 to 1, leaving out the starting stake and ending on the
// target.
TEST(Stake, StepsRoundUpwards) {
  EXPECT_EQ(stakeSteps(4, 2), (std::vector<Money>{5, 1, 2}));
  EXPECT_EQ(stakeSteps(1, 3), (std::vector<Money>{2, 3}));
  EXPECT_EQ(stakeSteps(5, 1), (std::vector<Money>{1}));
  EXPECT_TRUE(stakeSteps(3, 3).empty());
}

struct ThresholdCase {
  OpponentType type;
  Money credit, winnings;
  double rnd;
  Money threshold;
};

// Two roundings meet here: INT cuts the random part before it is added, then CINT rounds the sum,
// so 1.5 becomes 2 but 4.5 becomes 4. A Miser with little credit gets a negative limit, which
// rules out doubling.
TEST(Doubling, ThresholdOfEachType) {
  const ThresholdCase cases[] = {
      {OpponentType::Miser, 48, 0, 0.0, 31},       // 36 + 0 - 5
      {OpponentType::Miser, 48, 0, 0.999999, 46},  // 36 + INT(15.99...) - 5
      {OpponentType::Miser, 40, 10, 0.0, 34},      // 30 + 9 - 5
      {OpponentType::Miser, 2, 0, 0.0, -4},        // CINT(-3.5): halves to even
      {OpponentType::Miser, 6, 0, 0.0, 0},         // CINT(-0.5)
      {OpponentType::Gambler, 50, 0, 0.5, 125},    // 75 + INT(50)
      {OpponentType::Gambler, 1, 0, 0.0, 2},       // CINT(1.5)
      {OpponentType::Gambler, 3, 0, 0.0, 4},       // CINT(4.5)
      {OpponentType::BigStakes, 40, 0, 0.5, 37},   // 32 + INT(8) - 3
      {OpponentType::BigStakes, 40, 0, 0.99, 44},  // 32 + INT(15.84) - 3
      {OpponentType::Casino, 50, 0, 0.5, 125},     // 80 + INT(45)
      {OpponentType::Casino, 10, 10, 0.0, 44},     // 16 + 28
  };
  for (const ThresholdCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at " << c.credit << "/"
                                    << c.winnings << " rnd " << c.rnd);
    EXPECT_EQ(doublingThreshold(c.type, c.credit, c.winnings, c.rnd), c.threshold);
  }
}

// Twice the win must fit in the threshold, equality included. The cap of 100 applies before
// doubling, so 100 may still become 200.
TEST(Doubling, OnlyWinsUpToAHundredAndHalfTheThreshold) {
  EXPECT_TRUE(computerDoubles(6, 12));
  EXPECT_FALSE(computerDoubles(6, 11));
  EXPECT_TRUE(computerDoubles(100, 200));
  EXPECT_FALSE(computerDoubles(101, 1000));
  EXPECT_FALSE(computerDoubles(60, 119));
  EXPECT_TRUE(computerDoubles(60, 120));
}

// Type 2 with PELIT 48 and VOITOT 0 and a turn win of 6: whatever the draw, T
// is 31-46, so the computer doubles to 12 and (winning) to 24, and stops.
TEST(Doubling, MiserAtFortyEightDoublesTwiceThenStops) {
  for (double rnd : {0.0, 0.3, 0.999999}) {
    SCOPED_TRACE(rnd);
    const Money threshold = doublingThreshold(OpponentType::Miser, 48, 0, rnd);
    EXPECT_GE(threshold, 31);
    EXPECT_LE(threshold, 46);
    std::vector<Money> doubled;
    // The threshold stays fixed through the loop. 24 fits under even the lowest limit, 31, and 48
    // exceeds even the highest, 46.
    for (Money win = 6; computerDoubles(win, threshold);) {
      win *= 2;
      doubled.push_back(win);
    }
    EXPECT_EQ(doubled, (std::vector<Money>{12, 24}));
  }
}

struct DoubleThrowCase {
  const char* what;
  std::vector<double> draws;
  int first, second;
  Guess guess;
};

// Each round takes four draws: two dice, the check on a 7, and the guess. The check is drawn even
// without a 7. In the last row 1 + 6 meets 0.6, which gives 1 + INT(2.4) = 3, so all four are
// drawn afresh; the second 0.6 does nothing because 12 is no 7.
TEST(ComputerDoubleThrow, SevenThrownAgainOnlyOnAThree) {
  const DoubleThrowCase cases[] = {
      {"no seven", {0.2, 0.2, 0.1, 0.8}, 2, 2, Guess::Small},
      {"seven kept", {0.0, 0.9, 0.1, 0.5}, 1, 6, Guess::Small},
      {"seven again", {0.0, 0.9, 0.6, 0.8, 0.9, 0.9, 0.6, 0.0}, 6, 6, Guess::Big},
  };
  for (const DoubleThrowCase& c : cases) {
    SCOPED_TRACE(c.what);
    FixedDraws draws{c.draws};
    const ComputerDoubleThrow t = drawComputerDoubleThrow(draws.rnd());
    EXPECT_EQ(t.first, c.first);
    EXPECT_EQ(t.second, c.second);
    EXPECT_EQ(t.guess, c.guess);
    EXPECT_EQ(draws.used, c.draws.size());
  }
}

TEST(ComputerDoubleThrow, SevenRarerOnlyByAQuarter) {
  SeededDraws draws(777);
  constexpr int kThrows = 200000;
  int sevens = 0, wins = 0;
  for (int i = 0; i < kThrows; ++i) {
    const ComputerDoubleThrow t = drawComputerDoubleThrow(draws.rnd());
    sevens += t.first + t.second == 7 ? 1 : 0;
    wins += guessWins(t.guess, t.first, t.second) ? 1 : 0;
  }
  // A 7 (6 of 36) stays three times in four: 3/23 of the throws; a guess wins
  // with 15/36 scaled by 24/23.
  expectRate(sevens, kThrows, 3.0 / 23.0);
  // The tolerance is about 0.0033, while the player's rate of 15/32 lies 0.034 away, so mixing up
  // the two rules for a 7 would show.
  expectRate(wins, kThrows, 10.0 / 23.0);
}

TEST(Remarks, FourListsDrawnUniformly) {
  EXPECT_EQ(remarks(RemarkList::Pondering).size(), 7u);
  EXPECT_EQ(remarks(RemarkList::Doubles).size(), 11u);
  EXPECT_EQ(remarks(RemarkList::Declines).size(), 9u);
  EXPECT_EQ(remarks(RemarkList::PlayerCollects).size(), 15u);
  // The draw picks index INT(count * draw): 0.5 of 11 gives 5, the sixth remark, and 0.9999 of 15
  // gives 14, the last.
  auto drawRemark = [](RemarkList list, double draw) {
    return shell::remarkOfDraw(remarkLook(list), draw).text;
  };
  EXPECT_EQ(drawRemark(RemarkList::PlayerCollects, 0.0), "USKOMATONTA"_cp);
  EXPECT_EQ(drawRemark(RemarkList::PlayerCollects, 0.9999), "TÄMÄ ON SÄÄDYTÖNTÄ"_cp);
  EXPECT_EQ(drawRemark(RemarkList::Doubles, 0.5), "AAH, TUPLAUS, UUH"_cp);
  EXPECT_EQ(drawRemark(RemarkList::Pondering, 0.99), "VAARALLISTAKO ?"_cp);
  EXPECT_EQ(drawRemark(RemarkList::Declines, 0.0), "EI PYSTY TUPLATA"_cp);
  // The player-collects remark is centred on column 30: 30 - INT(length / 2).
  EXPECT_EQ(shell::remarkOfDraw(remarkLook(RemarkList::PlayerCollects), 0.0).col, 30 - 11 / 2);
}

}  // namespace
}  // namespace tarno3
