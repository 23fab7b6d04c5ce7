// The game screen: money boxes, keys bar, payout table and totals.
#pragma once

#include "games/tumpa/rules.h"
#include "platform/screen.h"
#include "shell/wallet.h"

namespace tumpa {

// Which keys the keys bar on row 23 shows as usable.
enum class KeysBar { BeforeDeal, PlayerTurn, WinPending, Guessing };

void drawGameScreen(platform::Screen& screen);
// The keys bar, and credit, winnings and stake in their boxes.
void drawKeysBar(platform::Screen& screen, KeysBar keys, const shell::Wallet& wallet);
void drawPayoutTable(platform::Screen& screen, int stake);
// One line of the payout table at its row, column 50.
void drawTableLine(platform::Screen& screen, int stake, WinType type, int fg, int bg);
void printTotals(platform::Screen& screen, int dealerTotal, int playerTotal);

}  // namespace tumpa
