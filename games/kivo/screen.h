// The game screen: keys bar with the payout table, the board and its cursor,
// the marked and drawn cards and the hit stamps.
#pragma once

#include "games/kivo/state.h"
#include "platform/screen.h"

namespace kivo {

// Which keys the keys bar on row 23 shows as usable.
enum class KeysBar { None, Selection, AfterRound, WinPending, Guessing };

// The keys bar, the money in its boxes and the table's header.
void drawKeysBar(platform::Screen& screen, KeysBar keys, const shell::Wallet& wallet);
// The payout table for the marks made (nothing with none) at the stake.
void drawPayoutTable(platform::Screen& screen, int marks, shell::Money stake);
// Both of the above.
void drawKeysBarAndTable(platform::Screen& screen, KeysBar keys, const Game& game);

// A face with kivo's suit symbols.
void drawFace(platform::Screen& screen, int rowAbove, int col, Card card);

// Rows 5-20 and the table area cleared, the 52 cards in four fans.
void drawBoard(platform::Screen& screen);
// The cursor "██" at its place: light blue, or white where it was.
void paintCursor(platform::Screen& screen, CursorPlace cursor, bool on);
// The rank of the number under the cursor blinking light cyan on grey.
void showMark(platform::Screen& screen, CursorPlace cursor);

// The k-th (1-5) marked number's face at rows 5-11.
void drawMarkedCard(platform::Screen& screen, int k, Card card);
// The hit stamp on the k-th marked card.
void drawHitStamp(platform::Screen& screen, int k);

}  // namespace kivo
