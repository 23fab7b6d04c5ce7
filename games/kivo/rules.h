// The rules of the numbers game: the board and its cursor, the marks, the
// payout table by marks and hits, the draw of ten different numbers and the
// start money of the title screen.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "cards/card.h"
#include "platform/keyboard.h"
#include "shell/money.h"

namespace kivo {

// The numbers are the cards 1-52 of one pack.
using cards::Card;

inline constexpr int kMaxMarks = 5;
inline constexpr int kDrawCount = 10;

// kivo shows suit 3 with the spade and suit 4 with the club (CP437 6 and 5):
// hearts, diamonds, spades, clubs. Both black suits stay black.
inline constexpr cards::SuitSymbols kSuits = {3, 4, 6, 5};
constexpr char suitSymbol(Card card) { return cards::suitSymbol(card, kSuits); }

// --- the board ---------------------------------------------------------------
// Four fans, one per suit, each from A to K: card 13 i + j + 1 (i 0-3, j 0-12)
// has the row above its face at 4 + 3 i and its left column at 3 + 4 j.
struct FacePlace {
  int rowAbove = 0;
  int col = 0;
};
constexpr FacePlace boardFacePlace(Card card) {
  const int i = (card - 1) / 13;
  const int j = (card - 1) % 13;
  return {.rowAbove = 4 + 3 * i, .col = 3 + 4 * j};
}

// The cursor stands on the top border of a card, two columns right of its
// rank: rows 5, 8, 11, 14 and columns 5, 9, ..., 53.
struct CursorPlace {
  int row = 5;
  int col = 5;
  bool operator==(const CursorPlace&) const = default;
};
inline constexpr int kCursorTopRow = 5;
inline constexpr int kCursorBottomRow = 14;
inline constexpr int kCursorLeftCol = 5;
inline constexpr int kCursorRightCol = 53;
inline constexpr int kCursorRowStep = 3;
inline constexpr int kCursorColStep = 4;
inline constexpr CursorPlace kCursorStart{.row = kCursorTopRow, .col = kCursorLeftCol};

// The number under the cursor: 13 (row - 5) / 3 + (column - 5) / 4 + 1.
constexpr Card numberAt(CursorPlace cursor) {
  return 13 * (cursor.row - kCursorTopRow) / kCursorRowStep +
         (cursor.col - kCursorLeftCol) / kCursorColStep + 1;
}

// The column of the rank in the card's corner, two left of the cursor.
constexpr int rankCol(CursorPlace cursor) { return cursor.col - 2; }

// One arrow key: up and down 3 rows, left and right 4 columns, wrapping round
// at the edges of the board.
CursorPlace moveCursor(CursorPlace cursor, platform::Arrow arrow);

// --- the marks ---------------------------------------------------------------
// The marked numbers in the order they were marked; they stay for the next
// round until cancelled.
class Marks {
 public:
  // Appends the number; false, changing nothing, when five are marked
  // already or the number is marked.
  bool mark(Card number);
  bool contains(Card number) const;
  int count() const { return count_; }
  std::span<const Card> numbers() const {
    return std::span<const Card>(numbers_.data(), static_cast<std::size_t>(count_));
  }
  void clear() { count_ = 0; }

 private:
  std::array<Card, kMaxMarks> numbers_{};
  int count_ = 0;
};

// --- the payout --------------------------------------------------------------
// The win as a multiple of the stake for a count of marks (1-5) and of hits;
// 0 when the table has no win for it.
int payoutMultiplier(int marks, int hits);
shell::Money payout(int marks, int hits, shell::Money stake);

// The payout table shows one line per hit count from `marks` hits down to 1,
// at rows 6, 7, ... from column 65.
inline constexpr int kTableTopRow = 6;
inline constexpr int kTableCol = 65;
constexpr int tableRow(int marks, int hits) { return kTableTopRow + marks - hits; }

// A line of the table: the hit count padded to 10 characters, then the amount
// as a number, or " -" when that count wins nothing.
std::string tableLine(int marks, int hits, shell::Money stake);
// The line shown again for the win; with one mark its label is blank.
std::string winLine(int marks, int hits, shell::Money stake);

// --- the draw ----------------------------------------------------------------
using DrawnNumbers = std::array<Card, kDrawCount>;
// The ten numbers of a round, one after another: 1 + INT(52 r) from a new
// random number r, drawn again until it differs from every number drawn
// before it in the round.
DrawnNumbers drawNumbers(const std::function<double()>& random);

// How many marked numbers are among the drawn ones.
int countHits(std::span<const Card> marked, std::span<const Card> drawn);

// --- the start money ---------------------------------------------------------
inline constexpr shell::Money kStartMoneyDefault = 50;
inline constexpr shell::Money kStartMoneyMin = 5;
inline constexpr shell::Money kStartMoneyMax = 200;
inline constexpr shell::Money kStartMoneyStep = 5;

// An arrow key on the title: right 5 more (at most 200), left 5 less (at
// least 5); up and down change nothing.
shell::Money startMoneyAfter(shell::Money money, platform::Arrow arrow);

}  // namespace kivo
