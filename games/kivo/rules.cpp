/*
 * Turns the positions, counts and money passed in into new values, without touching the screen.
 * Marks holds the one lasting state here; its numbers are compared with the drawn ones by
 * countHits, and the hits together with the mark count pick the payout. The table and win lines
 * take their amounts from that same payout, so the figures shown follow any change to the
 * multipliers.
 */
#include "games/kivo/rules.h"

#include <algorithm>

#include "platform/numtext.h"

namespace kivo {

namespace {

// One step along a row or a column of the board, wrapping round from one edge
// to the other.
int stepWrapped(int value, int step, int first, int last) {
  // An overshoot lands on the opposite edge itself: row 14 plus 3 is 17, which gives row 5. This
  // keeps the cursor on the grid that numberAt relies on.
  value += step;
  if (value < first) return last;
  if (value > last) return first;
  return value;
}

}  // namespace

CursorPlace moveCursor(CursorPlace cursor, platform::Arrow arrow) {
  switch (arrow) {
    case platform::Arrow::Up:
    case platform::Arrow::Down: {
      const int step = arrow == platform::Arrow::Up ? -kCursorRowStep : kCursorRowStep;
      cursor.row = stepWrapped(cursor.row, step, kCursorTopRow, kCursorBottomRow);
      break;
    }
    case platform::Arrow::Left:
    case platform::Arrow::Right: {
      const int step = arrow == platform::Arrow::Left ? -kCursorColStep : kCursorColStep;
      cursor.col = stepWrapped(cursor.col, step, kCursorLeftCol, kCursorRightCol);
      break;
    }
  }
  return cursor;
}

bool Marks::mark(Card number) {
  // The count check keeps the write below inside the array.
  if (count_ >= kMaxMarks || contains(number)) return false;
  numbers_[static_cast<std::size_t>(count_)] = number;
  ++count_;
  return true;
}

// Searches only the first count_ slots, because clear() leaves the old numbers in the array.
bool Marks::contains(Card number) const {
  const std::span<const Card> marked = numbers();
  return std::find(marked.begin(), marked.end(), number) != marked.end();
}

int payoutMultiplier(int marks, int hits) {
  // Rows: marks 1-5; columns: hits 1-5. Three hits of four marks pay 12, the
  // table shows the same.
  static constexpr int kTable[5][5] = {
      {4, 0, 0, 0, 0}, {2, 5, 0, 0, 0}, {0, 8, 18, 0, 0}, {0, 4, 12, 30, 0}, {0, 2, 9, 18, 40},
  };
  // Zero hits and counts outside the table end here, before the lookup. Four marks with three hits
  // read kTable[3][2], which is 12, so a stake of 2 pays 24.
  if (marks < 1 || marks > kMaxMarks || hits < 1 || hits > marks) return 0;
  return kTable[marks - 1][hits - 1];
}

shell::Money payout(int marks, int hits, shell::Money stake) {
  return payoutMultiplier(marks, hits) * stake;
}

namespace {

constexpr std::size_t kLabelWidth = 10;

std::string withAmount(std::string label, int marks, int hits, shell::Money stake) {
  // Sets the label to exactly ten characters, even when it is empty, so the amounts start in one
  // column.
  label.resize(kLabelWidth, ' ');
  const shell::Money amount = payout(marks, hits, stake);
  return label + (amount > 0 ? platform::numText(amount) : std::string(" -"));
}

}  // namespace

std::string tableLine(int marks, int hits, shell::Money stake) {
  return withAmount(std::to_string(hits), marks, hits, stake);
}

std::string winLine(int marks, int hits, shell::Money stake) {
  return withAmount(marks == 1 ? std::string() : std::to_string(hits), marks, hits, stake);
}

DrawnNumbers drawNumbers(const std::function<double()>& random) {
  DrawnNumbers drawn{};
  // Passes only the k numbers drawn so far, so that unfilled slots are not taken for drawn ones.
  for (std::size_t k = 0; k < drawn.size(); ++k)
    drawn[k] = cards::drawDistinct(std::span<const Card>(drawn.data(), k), random);
  return drawn;
}

int countHits(std::span<const Card> marked, std::span<const Card> drawn) {
  int hits = 0;
  for (Card number : marked)
    if (std::find(drawn.begin(), drawn.end(), number) != drawn.end()) ++hits;
  return hits;
}

shell::Money startMoneyAfter(shell::Money money, platform::Arrow arrow) {
  if (arrow == platform::Arrow::Right) return std::min(money + kStartMoneyStep, kStartMoneyMax);
  if (arrow == platform::Arrow::Left) return std::max(money - kStartMoneyStep, kStartMoneyMin);
  return money;
}

}  // namespace kivo
