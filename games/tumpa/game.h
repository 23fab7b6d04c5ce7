// tumpa, twenty-one against the machine's dealer on the text screen: the state
// of a program run and of one game, and the routines of its screens.
#pragma once

#include <string_view>

#include "cards/double_up.h"
#include "games/tumpa/rules.h"
#include "platform/machine.h"
#include "shell/types.h"

namespace tumpa {

// The settings of the bar on row 22; they live for one program run.
struct Settings {
  int countSpeed = 2;  // 1-5
  bool sounds = true;  // "ÄÄNET"
  bool music = true;   // "MUSAT"
};

// Lives for the whole program run.
struct Session {
  Settings settings;
  shell::Money startMoney = 50;  // "ALKURAHAT", 5-200 in steps of 5
  int remarkColourStep = 0;      // 1-9 once the first collection step has run
};

// Lives for one game.
struct Game {
  shell::Wallet wallet;
  shell::Money pendingWin = 0;  // "VOITIT": won and not yet collected
  bool limitReached = false;    // a double-up win took the pending win above 100
};

// Which keys the keys bar on row 23 shows as usable.
enum class KeysBar { BeforeDeal, PlayerTurn, WinPending, Guessing };

// The whole program: title, game, exit.
void run(platform::Machine& machine);

// The title screen until Enter; "o" shows the instructions page.
void titleScreen(platform::Machine& machine, Session& session);
// The instructions page of the shared instructions file.
void showInstructions(platform::Machine& machine);

// A game from the before-a-deal situation until "q" or game over.
void playGame(platform::Machine& machine, Session& session, Game& game);

// Counts the pending win into the winnings, mark by mark; with the double-up
// limit reached a remark flashes on row 19 meanwhile.
void collectWin(platform::Machine& machine, Session& session, Game& game);

// The settings bar on row 22, until Enter.
void settingsBar(platform::Machine& machine, Settings& settings);
// Applies one key of the settings bar to the settings and the cursor column
// (31, 46 or 61); returns true when the values must be printed again.
bool settingsKey(int key, Settings& settings, int& cursorCol);

// --- the game screen ---------------------------------------------------------
void drawGameScreen(platform::Screen& screen);
void drawKeysBar(platform::Screen& screen, KeysBar keys, const shell::Wallet& wallet);
void drawPayoutTable(platform::Screen& screen, int stake);
// One line of the payout table at its row, column 50.
void drawTableLine(platform::Screen& screen, int stake, WinType type, int fg, int bg);
void printTotals(platform::Screen& screen, int dealerTotal, int playerTotal);
// Fills columns fromCol..toCol of a row with blanks on a background.
void fillRow(platform::Screen& screen, int row, int bg, int fromCol = 1, int toCol = 80);
// Clears rows fromRow..toRow, columns fromCol..toCol to black.
void clearArea(platform::Screen& screen, int fromRow, int toRow, int fromCol, int toCol);

// The block-letter art of the title word, six rows (CP437).
extern const std::string_view kTitleArt[6];

// The remark of a forced collection: its text (CP437) and column.
struct Remark {
  std::string_view text;
  int col = 0;
};
// Remark 1-5.
Remark remarkFor(int number);
// The colour of the remark at a colour step 1-9.
int remarkColour(int step);

inline constexpr cards::CardPlace kTumpaCardPlace{10, 35};

}  // namespace tumpa
