/*
 * Takes a finished game from its result screen through name entry, the record list and the log to
 * the end menu, and returns what the player chose there. endOfGame works out the result once and
 * hands the same value to each step. The name is stored in the session before the list and the log
 * are written, because both use it. The farewell is a separate call for the caller to make.
 */
#include "games/tarno2/end.h"

#include <string>

#include "games/tarno2/screen.h"
#include "games/tarno2/turn.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/numtext.h"
#include "shell/dice.h"
#include "shell/farewell.h"
#include "shell/game_log.h"
#include "shell/short_name_entry.h"
#include "shell/ten_best.h"

namespace tarno2 {

using namespace platform::literals;
using shell::Piece;

namespace {

constexpr Piece kResultFrame[] = {Piece::box(0, 0, 639, 349, 8), Piece::box(1, 1, 638, 348, 7),
                                  Piece::box(2, 2, 637, 347, 15)};
constexpr Piece kResultBoxes[] = {
    Piece::box(150, 10, 440, 130, 3), Piece::box(151, 11, 439, 129, 11),
    Piece::box(152, 12, 438, 128, 10), Piece::box(153, 13, 437, 127, 14)};
// The first four outlines surround the three menu rows, the last three the line with the best
// result.
constexpr Piece kMenuBoxes[] = {
    Piece::box(100, 270, 500, 335, 2),  Piece::box(101, 271, 499, 334, 10),
    Piece::box(102, 272, 498, 333, 11), Piece::box(103, 273, 497, 332, 14),
    Piece::box(150, 220, 440, 245, 1),  Piece::box(151, 221, 439, 244, 3),
    Piece::box(152, 222, 438, 243, 9),
};

std::string num(Money value) { return platform::numText(value); }

// Three dice of random values at their places on the result screen and the end menu.
void looseDice(platform::Machine& machine) {
  // Thrown afresh at each call, so these dice are decoration and not the dice of the game's last
  // throw. They change whenever the end menu is redrawn.
  const Dice dice = throwDice(machine);
  // The loop runs over the dice, so kLooseDiceX and kLooseDiceY need at least as many entries.
  for (std::size_t i = 0; i < dice.size(); ++i)
    shell::drawDie(machine.screen(), kLooseDiceX[i], kLooseDiceY[i], dice[i], kDieColours);
}

void showResult(platform::Machine& machine, const Session& session, const Game& game,
                Money result) {
  platform::Screen& screen = machine.screen();
  screen.setMode(platform::ScreenMode::Graphics);
  screen.setBackground(32);
  screen.clear();
  shell::drawPieces(screen, kResultFrame);
  looseDice(machine);
  shell::drawPieces(screen, kResultBoxes);
  screen.print(2, 21, std::string(" Peleihin jäi "_cp) + num(game.wallet.credit) + " mk. ", 10);
  screen.print(3, 21, std::string(" Voittoihin jäi "_cp) + num(game.wallet.winnings) + " mk.", 10);
  screen.print(4, 21, std::string(" Sinä aloitit "_cp) + num(session.startMoney) + " markalla.",
               10);
  screen.print(5, 21, " Viimeinen voitto oli " + num(game.lastWin) + " mk.", 2);
  screen.print(6, 21, " SALDO on " + num(result), 6);
  screen.print(8, 21, " Pelataan taas... ", 14);
  // Holds the result on the screen until a key is pressed; the key itself is not used.
  machine.waitKey();
}

// The preset is made from the previous name and the count as it stood before this entry. The count
// goes up only afterwards, so a first nameless entry raises it from 0 to 1 and the next preset
// sees the 1.
void enterName(platform::Machine& machine, Session& session) {
  const std::string start =
      shell::presetName(namePreset(), session.playerName, session.namelessEntries);
  session.playerName = shell::enterShortName(machine, nameLook(), start);
  if (session.playerName == nameLook().nameless) session.namelessEntries += 1;
}

// The list as the file holds it, the player's result entered (once a game,
// never after a cheat), and the file rewritten whole at once; a file that
// cannot be written leaves the old one and the game goes on.
void updateList(Session& session, Game& game, Money result) {
  // Gives the read below a file to open when no list exists yet.
  if (!platform::fileExists(kRecordsFile)) platform::createEmpty(kRecordsFile);
  shell::readPlainRecords(session.records, kRecordsFile, kRecordNameChars);
  // The entered flag belongs to the game, so a second call for the same game inserts nothing. The
  // file is still rewritten below in that case, with the entries just read.
  if (!game.flags.cheatFlag && !game.entered) {
    session.records.insert(session.playerName, result);
    game.entered = true;
  }
  shell::savePlainRecords(session.records, kRecordsFile);
}

// Unlike the list, the log also takes games with a cheat and marks them. The timer is read here,
// so the playing time includes the wait at the result screen and the typing of the name.
void appendLog(platform::Machine& machine, const Session& session, const Game& game, Money result) {
  shell::appendGameLog({.playerName = session.playerName,
                        .playSeconds = shell::playSecondsBetween(game.startTime, machine.timer()),
                        .timeOfDay = machine.timeOfDay(),
                        .date = machine.date(),
                        .result = result,
                        .cheated = game.flags.cheatFlag,
                        .tag = kLogTag});
}

void drawEndMenu(platform::Machine& machine, const Session& session) {
  platform::Screen& screen = machine.screen();
  // Blanks columns 5 to 64 before the boxes are drawn. Done afterwards, it would rub out the sides
  // of the menu box, which cross these rows.
  for (int row = 21; row <= 23; ++row) screen.print(row, 5, std::string(60, ' '), 0);
  shell::drawPieces(screen, kMenuBoxes);
  screen.print(17, 21, "PARAS TULOS ON: ", 13);
  // Place 1 is the best. updateList has already run, so a result entered a moment ago can appear
  // here at once.
  const shell::RecordEntry& best = session.records.at(1);
  screen.print(17, 38, best.name, 15);
  screen.print(17, 50, num(best.score), 15);
  screen.print(21, 20, " Haluatko [l] nähdä LISTAN"_cp, 11);
  screen.print(22, 20, "          [q] Lopettaa TARNON ", 11);
  screen.print(23, 20, "          [k] Aloittaa uuden pelin", 11);
  looseDice(machine);
}

// The outer loop draws the menu and the inner one reads keys; only showing the list sets again and
// causes a redraw. Unknown keys are ignored, and lowerKey lets capitals work too.
EndChoice endMenu(platform::Machine& machine, Session& session, const Game& game, Money result) {
  for (;;) {
    drawEndMenu(machine, session);
    for (bool again = false; !again;) {
      const int key = platform::lowerKey(machine.waitKey());
      if (key == 'l') {
        shell::showListScreen(machine.screen(), listScreenLook(), session.records,
                              session.playerName, result);
        // No key is awaited between the list and the menu: the next round draws the menu over what
        // the list left on the screen.
        again = true;
      } else if (key == 'q') {
        return EndChoice::Farewell;
      } else if (key == 'k') {
        return EndChoice::Title;
      } else if (key == 'a') {
        openSettingsBox(machine, session, game);
      }
    }
  }
}

}  // namespace

EndChoice endOfGame(platform::Machine& machine, Session& session, Game& game) {
  const Money result = resultOf(game.wallet, session.startMoney);
  showResult(machine, session, game, result);
  enterName(machine, session);
  updateList(session, game, result);
  appendLog(machine, session, game, result);
  return endMenu(machine, session, game, result);
}

// The wait for a key keeps the farewell visible before control returns to the caller.
void showFarewell(platform::Machine& machine, const Session& session) {
  shell::showFarewell(machine, farewellLook(), session.settings);
  machine.waitKey();
}

}  // namespace tarno2
