/*
 * Closes a finished game: it works out the result, draws the summary, records the game and then
 * reacts to keys until the player picks a new game or the farewell. One EndState, built in
 * endOfGame, goes by reference through the drawing helpers. The result is set first, because the
 * summary, the list entry, the log record and the own-line highlight read it. Several helpers
 * clear the whole screen, so whatever should stay visible beside them is drawn again afterwards.
 */
#include "games/tarno1/end.h"

#include <algorithm>

#include "games/tarno1/stats.h"
#include "games/tarno1/turn.h"
#include "games/tarno1/values.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "shell/dice.h"
#include "shell/farewell.h"
#include "shell/game_log.h"

namespace tarno1 {

using namespace platform::literals;

namespace {

// Lives for one call of endOfGame. The references point to the caller's objects, so the list entry
// and the statistics outlast it, while the view state below starts afresh after each game.
struct EndState {
  platform::Machine& machine;
  Session& session;
  Game& game;
  shell::RecordList& records;
  // Final credit and winnings minus the start money, so a loss is negative: 35 left of 50 gives
  // -15.
  shell::Money result = 0;
  bool listOn = false;
  // The first shown place minus 1, kept within 0-45 by moveListOffset.
  int listOffset = 0;
};

// Clears the screen, so it has to come before drawLowerPart and drawMenu.
void drawSummary(EndState& s) {
  auto& screen = s.machine.screen();
  screen.setBackground(32);
  screen.clear();
  const int frame[] = {4, 5, 13, 15};
  // Each pass moves the frame one pixel inwards: i = 3 draws from 3,3 to 636,346.
  for (int i = 0; i < 4; ++i) screen.box(i, i, 639 - i, 349 - i, frame[i]);
  const int box[] = {4, 5, 13, 12};
  for (int i = 0; i < 4; ++i) screen.box(170 + i, 10 + i, 460 - i, 120 - i, box[i]);

  screen.print(2, 25, "Teille jäi rahaa yht"_cp, 9);
  screen.print(2, 48, platform::numText(s.game.wallet.total()), 9);
  screen.print(3, 25, "Te aloititte", 9);
  screen.print(3, 48, platform::numText(s.session.startMoney), 9);
  screen.print(4, 24, "----------------------------------", 9);
  screen.print(6, 25, "Viimeinen voitto", 9);
  screen.print(6, 48, platform::numText(s.game.lastWin), 9);
  // Only a gain takes colour 10; breaking even takes 12 like a loss.
  const int resultColour = s.result > 0 ? 10 : 12;
  screen.print(5, 25, "Ja Teidän saldonne"_cp, resultColour);
  screen.print(5, 48, platform::numText(s.result), resultColour);
  screen.print(8, 25, "Aloita äkkiä uusi peli !"_cp, 11);
}

// Must run once per game, since it adds the play time to the running total. A cheated game stays
// out of the list but still counts in the play times and is logged with its cheat mark.
void recordGame(EndState& s) {
  if (!s.game.flags.cheatFlag) s.records.insert(s.game.playerName, s.result);
  const std::int64_t seconds = shell::playSecondsBetween(s.game.startTime, s.machine.timer());
  s.session.stats.lastPlaySeconds = seconds;
  s.session.stats.totalPlaySeconds += seconds;
  // A log that cannot be written is skipped; the game goes on.
  shell::appendGameLog({.playerName = s.game.playerName,
                        .playSeconds = seconds,
                        .timeOfDay = s.machine.timeOfDay(),
                        .date = s.machine.date(),
                        .result = s.result,
                        .cheated = s.game.flags.cheatFlag,
                        .tag = kLogTag});
}

// Drawn after the summary and again after the list frame, as both clear the screen.
void drawLowerPart(EndState& s) {
  auto& screen = s.machine.screen();
  // Before the first throw the dice hold 0 and show the body without pips.
  shell::drawDie(screen, 40, 40, s.game.dice[0], kDieColours);
  shell::drawDie(screen, 500, 40, s.game.dice[1], kDieColours);
  screen.box(165, 234, 462, 254, 3);
  screen.box(166, 235, 461, 253, 15);
  screen.box(167, 236, 460, 252, 11);
  screen.print(18, 23, "SINÄ:"_cp, 13);
  screen.print(18, 28, s.game.playerName, 15);
  screen.print(18, 52, platform::numText(s.result), s.result < 0 ? 12 : 10);
}

void drawMenu(EndState& s) {
  auto& screen = s.machine.screen();
  const int box[] = {11, 3, 9, 1};
  for (int i = 0; i < 4; ++i) screen.box(150 + i, 260 + i, 478 - i, 325 - i, box[i]);
  screen.print(20, 23, "Haluatko [l] Vilasta Tarnon listaa", 11);
  screen.print(21, 32, "[t] Katsella tilastoja", 11);
  screen.print(22, 32, "[q] Lopettaa Tarno-pelin", 11);
  screen.print(23, 32, "[k] Ottaa ihka uuden pelin", 11);
  // Each redraw of the menu puts the list view back to place 1, so "l" pressed while places 11-15
  // are shown returns to 1-5.
  s.listOffset = 0;
}

void drawListFrame(EndState& s) {
  auto& screen = s.machine.screen();
  screen.setBackground(8);
  screen.clear();
  screen.box(0, 0, 639, 349, 8);
  screen.box(1, 1, 638, 348, 7);
  screen.box(2, 2, 637, 347, 15);
  screen.print(2, 25, "TARNON LISTA 50 KÄRKI ja TILASTOT"_cp, 15);
  // Rows 4-8 are left empty here for the five lines of drawListLines.
  for (int row = 4; row <= 8; ++row) {
    screen.print(row, 20, "│"_cp, 1);
    screen.print(row, 60, "│"_cp, 1);
  }
  screen.print(3, 20, "┌───────────────────────────────────────┐"_cp, 1);
  screen.print(9, 20, "└───────────────────────────────────────┘"_cp, 1);
  screen.print(11, 22, "Jos  haluat  että  kone hakee  nimesi"_cp, 1);
  screen.print(12, 22, "listalta paina  [h].  Listaa voit se-", 1);
  screen.print(13, 22, "lailla ylös  ja alas  numeronuolista."_cp, 1);
  screen.print(14, 22, "Tilastoista näkee kaiken tarpeellisen"_cp, 1);
}

void drawListLines(EndState& s) {
  auto& screen = s.machine.screen();
  for (int i = 1; i <= 5; ++i) {
    // Places count from 1: offset 45 shows places 46-50.
    const int place = s.listOffset + i;
    const auto& entry = s.records.at(place);
    // The own entry is known by score and name together, so an older entry equal in both is
    // highlighted as well.
    const bool own = entry.score == s.result && entry.name == s.game.playerName;
    const int colour = own ? 14 : 11;
    // Blanks out the previous line first, or a shorter name would leave the end of a longer one
    // standing. The place number is printed last because, from column 22, its second digit reaches
    // into these blanks.
    screen.print(3 + i, 23, std::string(36, ' '), colour);
    screen.print(3 + i, 26, entry.name, colour);
    screen.print(3 + i, 53, platform::numText(entry.score), colour);
    screen.print(3 + i, 22, platform::numText(static_cast<std::int64_t>(place)), 9);
  }
}

}  // namespace

// The limit 45 keeps five lines within 50 places. With "h", own place 48 gives 47, cut to 45, so
// it shows as the third line; own place 0 gives -1, raised to 0. Other keys change nothing within
// the range.
int moveListOffset(int offset, char key, int ownPlace) {
  if (key == '2') offset += 1;
  if (key == '8') offset -= 1;
  if (key == 'h') offset = ownPlace - 1;
  return std::clamp(offset, 0, 45);
}

EndChoice endOfGame(platform::Machine& machine, Session& session, Game& game,
                        shell::RecordList& records) {
  EndState s{machine, session, game, records};
  s.result = game.wallet.total() - session.startMoney;
  drawSummary(s);
  recordGame(s);
  drawLowerPart(s);
  drawMenu(s);
  while (true) {
    // Printed before each wait, so an offset changed by the last key shows up at once.
    if (s.listOn) drawListLines(s);
    // Lower-cased: the cursor-block left arrow's scan code "K" reads as "k"
    // here and starts a new game. Deliberate, as the player knew it.
    const char key = static_cast<char>(platform::lowerKey(machine.waitKey()));
    switch (key) {
      case 'l':
        // The frame clears the screen, hence the dice, the result line and the menu are drawn anew
        // after it.
        drawListFrame(s);
        s.listOn = true;
        drawLowerPart(s);
        drawMenu(s);
        break;
      case 'q':
        return EndChoice::Farewell;
      case 'k':
        return EndChoice::NewGame;
      case 'a':
        openSettingsBox(machine, session, game);
        break;
      case 't':
        // The list must be off here: its lines on rows 4-8 would overwrite the statistics.
        // showStatistics returns without waiting, so the figures stay in view under the menu while
        // the loop waits.
        s.listOn = false;
        showStatistics(machine, session.stats);
        drawMenu(s);
        break;
      case 'h':
      case '2':
      case '8':
        s.listOffset = moveListOffset(s.listOffset, key, records.ownPlace());
        break;
      default:
        break;
    }
  }
}

void showFarewell(platform::Machine& machine, const Session& session,
                  const shell::RecordList& records) {
  shell::showFarewell(machine, farewellLook(), session.settings);
  // A list that cannot be written is skipped: the old file stays whole.
  shell::saveRecordList(records, kRecordsFile);
  // The list is saved before this last wait, not after it.
  machine.waitKey();
}

}  // namespace tarno1
