/*
 * Checks the rules of a card-number game with plain calls: cursor places map to the numbers 1 to
 * 52, up to five of them are marked, ten are drawn, and the hits set the payout. Most tests walk a
 * table of cases with hand-worked results and print the failing case. The draw takes its random
 * source as a callable, so some tests feed it a fixed sequence and can tell exactly how many
 * values it used, while another runs a seeded generator. The test of marks depends on the order of
 * its steps, since it carries one set of marks through them.
 */
#include "games/kivo/rules.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/random.h"

namespace kivo {
namespace {

using platform::Arrow;

// The fans: fan i (0-3) holds the suit i + 1 from A (j = 0) to K (j = 12); the
// cursor of card 13 i + j + 1 stands at row 5 + 3 i, column 5 + 4 j, on the
// card's top border two columns right of its rank, whose corner is at the
// row below the face's row above and at the face's left column.
TEST(KivoBoard, TheNumberUnderTheCursorAtEveryPlace) {
  // Gathers the number of every place; 52 distinct values at the end mean that no two places share
  // one.
  std::set<Card> seen;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 13; ++j) {
      // The fans lie three rows apart and the cards four columns apart: i = 1 and j = 2 give row
      // 8, column 13 and the number 16.
      const CursorPlace cursor{5 + 3 * i, 5 + 4 * j};
      const Card expected = 13 * i + j + 1;
      EXPECT_EQ(numberAt(cursor), expected) << "row " << cursor.row << " col " << cursor.col;
      EXPECT_EQ(cards::suitOf(expected), i + 1);
      EXPECT_EQ(cards::rankOf(expected), j + 1);
      const FacePlace face = boardFacePlace(expected);
      EXPECT_EQ(face.rowAbove + 1, cursor.row) << expected;
      EXPECT_EQ(face.col, rankCol(cursor)) << expected;
      seen.insert(numberAt(cursor));
    }
  EXPECT_EQ(seen.size(), 52u);
}

TEST(KivoBoard, CornersOfTheBoard) {
  struct Case {
    CursorPlace cursor;
    Card number;
  };
  // The place {11, 29} is fan 2 and j = 6, so its number is 13 * 2 + 6 + 1 = 33.
  const std::vector<Case> cases = {
      {{5, 5}, 1},     // ace of hearts, where the cursor starts
      {{5, 53}, 13},   // king of hearts
      {{8, 5}, 14},    // ace of diamonds
      {{11, 29}, 33},  // seven of the third fan
      {{14, 5}, 40},   // ace of the fourth fan
      {{14, 53}, 52},  // its king
  };
  for (const Case& c : cases) EXPECT_EQ(numberAt(c.cursor), c.number);
  EXPECT_EQ(numberAt(kCursorStart), 1);
  EXPECT_EQ(boardFacePlace(52).rowAbove, 13);  // the bottom fan ends on row 20
  EXPECT_EQ(boardFacePlace(52).col, 51);
}

// The numbers tested are at the ends of the suits, where an error of one would show. The third
// suit has code 6 and the fourth 5, so the code is not simply the suit plus 2.
TEST(KivoBoard, SuitsAreHeartsDiamondsSpadesClubs) {
  EXPECT_EQ(suitSymbol(1), 3);   // ♥
  EXPECT_EQ(suitSymbol(26), 4);  // ♦
  EXPECT_EQ(suitSymbol(27), 6);  // ♠
  EXPECT_EQ(suitSymbol(39), 6);
  EXPECT_EQ(suitSymbol(40), 5);  // ♣
  EXPECT_EQ(suitSymbol(52), 5);
}

TEST(KivoCursor, MovesAndWrapsAtTheEdges) {
  struct Case {
    CursorPlace from;
    Arrow arrow;
    CursorPlace to;
  };
  // A move changes one coordinate and keeps the other. At an edge it goes to the far side in the
  // same row or column, so Down from row 14 gives row 5, not 17.
  const std::vector<Case> cases = {
      {{5, 5}, Arrow::Down, {8, 5}},     {{8, 5}, Arrow::Down, {11, 5}},
      {{11, 5}, Arrow::Down, {14, 5}},   {{14, 5}, Arrow::Down, {5, 5}},  // bottom fan to top
      {{14, 29}, Arrow::Down, {5, 29}},  {{5, 5}, Arrow::Up, {14, 5}},    // top fan to bottom
      {{8, 17}, Arrow::Up, {5, 17}},     {{5, 5}, Arrow::Right, {5, 9}},
      {{5, 49}, Arrow::Right, {5, 53}},  {{5, 53}, Arrow::Right, {5, 5}},  // king to ace
      {{14, 53}, Arrow::Right, {14, 5}}, {{5, 5}, Arrow::Left, {5, 53}},   // ace to king
      {{11, 5}, Arrow::Left, {11, 53}},  {{11, 9}, Arrow::Left, {11, 5}},
  };
  for (const Case& c : cases) {
    const CursorPlace to = moveCursor(c.from, c.arrow);
    EXPECT_EQ(to, c.to) << "from " << c.from.row << "," << c.from.col << " arrow "
                        << static_cast<int>(c.arrow) << " gave " << to.row << "," << to.col;
  }
}

// A full lap must end where it began. From column 21 the steps right reach 53, wrap to 5 and climb
// back to 21; the vertical lap passes rows 5, 14 and 11 before 8.
TEST(KivoCursor, ThirteenStepsRightOrFourDownComeBack) {
  CursorPlace cursor{8, 21};
  for (int i = 0; i < 13; ++i) cursor = moveCursor(cursor, Arrow::Right);
  EXPECT_EQ(cursor, (CursorPlace{8, 21}));
  for (int i = 0; i < 4; ++i) cursor = moveCursor(cursor, Arrow::Up);
  EXPECT_EQ(cursor, (CursorPlace{8, 21}));
}

TEST(KivoMarks, AtMostFiveDifferentNumbersInTheOrderMarked) {
  Marks marks;
  EXPECT_TRUE(marks.mark(7));
  EXPECT_FALSE(marks.mark(7));  // a repeated mark counts once
  EXPECT_EQ(marks.count(), 1);
  for (Card n : {52, 1, 30, 14}) EXPECT_TRUE(marks.mark(n));
  EXPECT_FALSE(marks.mark(20));  // a sixth mark changes nothing
  EXPECT_EQ(marks.count(), 5);
  // The numbers come back unsorted, and neither the repeated 7 nor the refused 20 has left a
  // trace.
  EXPECT_EQ(std::vector<Card>(marks.numbers().begin(), marks.numbers().end()),
            (std::vector<Card>{7, 52, 1, 30, 14}));
  EXPECT_FALSE(marks.contains(20));
  marks.clear();
  EXPECT_EQ(marks.count(), 0);
  EXPECT_FALSE(marks.contains(7));
  // Clearing must forget the numbers as well as the count, or 7 would still be refused as a
  // repeat.
  EXPECT_TRUE(marks.mark(7));
}

TEST(KivoPayout, EveryCountOfMarksAndHits) {
  // Multiples of the stake; rows marks 1-5, columns hits 0-5.
  const int expected[5][6] = {
      {0, 4, 0, 0, 0, 0},   {0, 2, 5, 0, 0, 0},   {0, 0, 8, 18, 0, 0},
      {0, 0, 4, 12, 30, 0}, {0, 0, 2, 9, 18, 40},
  };
  // The loops also cover more hits than marks, which must pay 0. For four marks and three hits the
  // multiple is 12, so a stake of 5 pays 60.
  for (int marks = 1; marks <= 5; ++marks)
    for (int hits = 0; hits <= 5; ++hits) {
      const int multiple = expected[marks - 1][hits];
      EXPECT_EQ(payoutMultiplier(marks, hits), multiple) << marks << " marks " << hits << " hits";
      for (shell::Money stake = 1; stake <= 5; ++stake)
        EXPECT_EQ(payout(marks, hits, stake), multiple * stake)
            << marks << " marks " << hits << " hits stake " << stake;
    }
}

TEST(KivoPayout, EdgeCases) {
  EXPECT_EQ(payout(3, 1, 5), 0);    // three marks and one hit pay nothing
  EXPECT_EQ(payout(1, 1, 1), 4);    // one mark and one hit pay 4 x stake
  EXPECT_EQ(payout(5, 5, 5), 200);  // above 100: collected at once
  EXPECT_EQ(payout(4, 4, 4), 120);
  EXPECT_EQ(payout(5, 4, 5), 90);
  EXPECT_EQ(payout(4, 3, 1), 12);  // the table line shows what is paid
  EXPECT_EQ(payout(0, 0, 1), 0);
}

// The best result stands on row 6 and each hit fewer is one row lower: five marks with one hit
// give 6 + 5 - 1 = 10.
TEST(KivoPayoutTable, LinesFromTheTopRowDown) {
  struct Case {
    int marks, hits;
    int row;
  };
  for (const Case& c : std::vector<Case>{
           {1, 1, 6}, {2, 2, 6}, {2, 1, 7}, {3, 1, 8}, {4, 3, 7}, {5, 5, 6}, {5, 1, 10}})
    EXPECT_EQ(tableRow(c.marks, c.hits), c.row) << c.marks << " " << c.hits;
}

TEST(KivoPayoutTable, LineTexts) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  // Spaces count in these comparisons: an amount is followed by one, a dash is not. The amount is
  // already multiplied by the stake, so four marks with three hits at stake 2 show 12 * 2 = 24.
  const std::vector<Case> cases = {
      {"one mark, stake 1", tableLine(1, 1, 1), "1          4 "},
      {"no win is a dash", tableLine(3, 1, 5), "1          -"},
      {"four marks, three hits", tableLine(4, 3, 2), "3          24 "},
      {"five of five at stake 5", tableLine(5, 5, 5), "5          200 "},
      {"win line of one mark has a blank label", winLine(1, 1, 2), "           8 "},
      {"win line with the hit count", winLine(5, 2, 3), "2          6 "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
}

// r for the number n: 1 + INT(52 r) = n.
double randomFor(Card n) { return (n - 1 + 0.5) / 52.0; }

// Six of the sixteen values repeat a number already drawn and must be skipped without taking a
// place, which leaves ten in the order first drawn.
TEST(KivoDraw, RepeatsAreDrawnAgain) {
  const std::vector<Card> sequence = {5, 5, 52, 5, 52, 1, 1, 17, 5, 30, 31, 32, 30, 33, 34, 35};
  std::size_t next = 0;
  const DrawnNumbers drawn = drawNumbers([&] { return randomFor(sequence.at(next++)); });
  EXPECT_EQ(std::vector<Card>(drawn.begin(), drawn.end()),
            (std::vector<Card>{5, 52, 1, 17, 30, 31, 32, 33, 34, 35}));
  // Every value was used and the draw stopped at the tenth different number; asking for one more
  // would have made at() throw.
  EXPECT_EQ(next, sequence.size());
}

TEST(KivoDraw, EdgesOfTheRandomRange) {
  // 0.0 gives 1, the lowest number, and 0.999999 gives 1 + INT(51.99...) = 52, the highest. The
  // second 0.0 repeats 1 and is skipped, so 2 to 9 fill the other eight places.
  std::vector<double> sequence = {0.0, 0.999999, 0.0};
  for (Card n = 2; n <= 9; ++n) sequence.push_back(randomFor(n));
  std::size_t next = 0;
  const DrawnNumbers drawn = drawNumbers([&] { return sequence.at(next++); });
  EXPECT_EQ(std::vector<Card>(drawn.begin(), drawn.end()),
            (std::vector<Card>{1, 52, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(KivoDraw, TenDifferentNumbersOverManySeeds) {
  std::set<Card> everSeen;
  for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
    platform::Random random(seed);
    const DrawnNumbers drawn = drawNumbers([&] { return random.next(); });
    const std::set<Card> distinct(drawn.begin(), drawn.end());
    // A set drops duplicates, so a size of 10 means no repeats. It is also sorted, so its first
    // and last elements are the lowest and highest numbers drawn.
    ASSERT_EQ(distinct.size(), 10u) << "seed " << seed;
    ASSERT_GE(*distinct.begin(), 1) << "seed " << seed;
    ASSERT_LE(*distinct.rbegin(), 52) << "seed " << seed;
    everSeen.insert(drawn.begin(), drawn.end());
  }
  // Over 3000 draws each number must turn up at least once, which would expose a number that can
  // never be drawn.
  EXPECT_EQ(everSeen.size(), 52u);
}

TEST(KivoDraw, HitsAreTheMarkedNumbersDrawn) {
  const std::vector<Card> drawn = {3, 9, 12, 27, 33, 40, 41, 44, 50, 52};
  struct Case {
    std::vector<Card> marked;
    int hits;
  };
  // The marks include the first and last drawn numbers, 3 and 52, as well as near misses such as 2
  // and 51. In the last case 9 and 27 are the two hits.
  const std::vector<Case> cases = {
      {{}, 0},
      {{1}, 0},
      {{52}, 1},
      {{3, 4}, 1},
      {{1, 2, 13}, 0},
      {{3, 9, 12, 27}, 4},
      {{3, 9, 12, 27, 33}, 5},
      {{2, 9, 14, 27, 51}, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(countHits(c.marked, drawn), c.hits) << c.marked.size() << " marks";
}

TEST(KivoStartMoney, ArrowsInStepsOfFiveWithinFiveAndTwoHundred) {
  struct Case {
    shell::Money from;
    Arrow arrow;
    shell::Money to;
  };
  // At the limits the amount stays put: Left from 5 gives 5 and Right from 200 gives 200. Up and
  // Down leave it unchanged.
  const std::vector<Case> cases = {
      {50, Arrow::Right, 55}, {50, Arrow::Left, 45},    {5, Arrow::Left, 5},
      {10, Arrow::Left, 5},   {200, Arrow::Right, 200}, {195, Arrow::Right, 200},
      {50, Arrow::Up, 50},    {50, Arrow::Down, 50},
  };
  for (const Case& c : cases)
    EXPECT_EQ(startMoneyAfter(c.from, c.arrow), c.to)
        << c.from << " arrow " << static_cast<int>(c.arrow);
  EXPECT_EQ(kStartMoneyDefault, 50);
}

}  // namespace
}  // namespace kivo
