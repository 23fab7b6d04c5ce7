/*
 * Paints the game screen by printing at fixed rows and columns, and keeps no state of its own:
 * what to show comes in with each call. The order of calls matters, since later prints cover
 * earlier ones. A new board goes first because it clears the table area, then the keys bar and
 * table, then the cursor over a card's border.
 */
#include "games/kivo/screen.h"

#include "cards/game_screen.h"
#include "cards/text_fill.h"
#include "games/kivo/values.h"
#include "platform/cp437.h"

namespace kivo {

using namespace platform::literals;

namespace {

// The labels that are white in each situation.
cards::LabelSet usable(KeysBar keys) {
  // Labels not returned here are drawn in the unusable colour; this choice affects only the look,
  // as the loops in round.cpp decide which keys act.
  switch (keys) {
    case KeysBar::None:
      return {};
    case KeysBar::Selection:
      return {BarLabel::Select, BarLabel::Cancel, BarLabel::Stake, BarLabel::Deal};
    case KeysBar::AfterRound:
      return {BarLabel::Cancel, BarLabel::Stake, BarLabel::Deal};
    case KeysBar::WinPending:
      return {BarLabel::Double, BarLabel::Collect};
    case KeysBar::Guessing:
      return {BarLabel::Big, BarLabel::Small};
  }
  return {};
}

}  // namespace

void drawKeysBar(platform::Screen& screen, KeysBar keys, const shell::Wallet& wallet) {
  cards::drawKeysBar(screen, kKeysBar, usable(keys), wallet);
  screen.print(4, 62, "OSUMAT", 14, 0);
  screen.print(4, 72, "VOITOT", 14, 0);
}

void drawPayoutTable(platform::Screen& screen, int marks, shell::Money stake) {
  // With 3 marks the lines for 3, 2 and 1 hits go to rows 6, 7 and 8. Old rows are not cleared
  // here: marks only grow until a new board, which clears the area.
  for (int hits = marks; hits >= 1; --hits)
    screen.print(tableRow(marks, hits), kTableCol, tableLine(marks, hits, stake), 14, 0);
}

void drawKeysBarAndTable(platform::Screen& screen, KeysBar keys, const Game& game) {
  drawKeysBar(screen, keys, game.wallet);
  drawPayoutTable(screen, game.marks.count(), game.wallet.stake);
}

void drawFace(platform::Screen& screen, int rowAbove, int col, Card card) {
  cards::drawCardFace(screen, rowAbove, col, card, kSuits);
}

void drawBoard(platform::Screen& screen) {
  cards::clearArea(screen, 5, 20, 1, 80);
  cards::clearArea(screen, 5, 10, 65, 78);
  // The faces overlap, so ascending order is needed: each card leaves the rank column of the one
  // before it visible, and each fan the top rows of the fan above.
  for (Card card = 1; card <= cards::kPackSize; ++card) {
    const FacePlace place = boardFacePlace(card);
    drawFace(screen, place.rowAbove, place.col, card);
  }
}

void paintCursor(platform::Screen& screen, CursorPlace cursor, bool on) {
  screen.print(cursor.row, cursor.col, "██"_cp, on ? 9 : 15, 0);
}

void showMark(platform::Screen& screen, CursorPlace cursor) {
  screen.print(cursor.row, rankCol(cursor), cards::rankText(numberAt(cursor)), 27, 7);
}

// Card 1 starts at column 12 and card 5 at column 52.
void drawMarkedCard(platform::Screen& screen, int k, Card card) {
  drawFace(screen, 4, 2 + 10 * k, card);
}

void drawHitStamp(platform::Screen& screen, int k) {
  const int col = 14 + 10 * (k - 1);
  screen.print(7, col, "░▒░"_cp, 11, 3);
  screen.print(8, col, "▒ ▒"_cp, 15, 3);
  screen.print(9, col, "░▒░"_cp, 11, 3);
  // Printed last, because the letter fills the blank in the middle of row 8's pattern.
  screen.print(8, col + 1, kHitLetter, 30, 6);
}

}  // namespace kivo
