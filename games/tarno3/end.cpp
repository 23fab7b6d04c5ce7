/*
 * Carries a finished game from its result to the player's choice of what follows. endOfGame works
 * out the balance once and uses that figure for the end screen, the record list and the log, then
 * stays in the end menu until q or k. The name has to be entered before the list and the log are
 * written, as both take it from the session. showFarewell stands apart: endOfGame only returns the
 * choice that asks for it.
 */
#include "games/tarno3/end.h"

#include <string>

#include "games/tarno3/screen.h"
#include "games/tarno3/values.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "shell/dice.h"
#include "shell/farewell.h"
#include "shell/game_log.h"
#include "shell/records.h"
#include "shell/short_name_entry.h"
#include "shell/ten_best.h"

namespace tarno3 {

namespace {

using namespace platform::literals;

// Labels have 21 columns before the amounts begin; the longest one with an amount, "Viimeinen
// voitto", takes 16.
constexpr int kTextCol = 22, kAmountCol = 43;

void drawLastDice(platform::Screen& screen, const Session& session, int firstColour) {
  const Dice& dice = session.playerDice;
  // The frame is the fill's bright partner, 8 higher in the 16-colour set, as 9 is to 1;
  // firstColour must therefore be 7 or less.
  shell::drawDie(screen, 60, 20, dice[0], {.fill = firstColour, .frame = firstColour + 8});
  shell::drawDie(screen, 460, 30, dice[1], kComputerDie);
  shell::drawDie(screen, 40, 170, dice[2], kPlayerDie);
}

void showEndScreen(platform::Machine& machine, const Session& session, const Series& series,
                   const Game& game, Money result) {
  auto& screen = machine.screen();
  screen.setMode(platform::ScreenMode::Graphics);
  screen.clear();
  screen.setBackground(32);
  screen.box(0, 0, 639, 349, 8);
  screen.box(1, 1, 638, 348, 7);
  screen.box(2, 2, 637, 347, 15);
  drawLastDice(screen, session, kPlayerDie.fill);
  screen.box(150, 10, 440, 130, 2);
  screen.box(151, 11, 439, 129, 3);
  screen.box(152, 12, 438, 128, 10);
  screen.box(153, 13, 437, 127, 14);
  auto line = [&](int row, std::string_view text, int colour, std::string amount) {
    screen.print(row, kTextCol, text, colour);
    if (!amount.empty()) screen.print(row, kAmountCol, amount, colour);
  };
  const std::string mk = " mk.";
  line(2, "Sinulle jäi"_cp, 9, platform::numText(game.player.total()) + mk);
  line(3, "Koneelle jäi"_cp, 9, platform::numText(game.computer.total()) + mk);
  line(4, "Voittoboonus", 9, platform::numText(series.winBonus));
  line(5, std::string(30, '-'), 9, "");
  // A result of exactly 0 counts as good and is shown in 10; only a negative one gets 12.
  line(6, "Eli saldosi on", result >= 0 ? 10 : 12, platform::numText(result) + mk);
  line(7, "Viimeinen voitto", 1, platform::numText(series.lastWin) + mk);
  line(8, "         Pelataan taas... ", 14, "");
  machine.waitKey();
}

void drawEndMenu(platform::Machine& machine, const Session& session,
                 const shell::RecordList& list) {
  auto& screen = machine.screen();
  // The 74 blanks from column 5 reach column 78. Only these three rows are cleared; the rest is
  // drawn over what the screen holds.
  for (int row = 21; row <= 23; ++row) screen.print(row, 5, std::string(74, ' '), 9);
  screen.box(100, 270, 500, 335, 5);
  screen.box(101, 271, 499, 334, 4);
  screen.box(102, 272, 498, 333, 12);
  screen.box(103, 273, 497, 332, 13);
  screen.box(150, 220, 440, 245, 15);
  screen.box(151, 221, 439, 244, 7);
  screen.box(152, 222, 438, 243, 8);
  screen.print(17, 21, "PARAS TULOS ON: ", 12);
  // Places count from 1, and the list starts out filled with defaults, so place 1 can be read even
  // with no saved result.
  screen.print(17, 38, list.at(1).name, 14);
  writeNumber(screen, 17, 49, list.at(1).score, 14);
  screen.print(21, 20, " Haluatko [l] nähdä LISTAN"_cp, 11);
  screen.print(22, 20, "          [q] LOPETTAA", 11);
  screen.print(23, 20, "          [k] Aloittaa alusta", 11);
  drawLastDice(screen, session, kComputerDie.fill);
}

}  // namespace

EndChoice endOfGame(platform::Machine& machine, Session& session, Series& series,
                    const Game& game) {
  const Money result = balance(game.player, series.winBonus, game.computer);
  showEndScreen(machine, session, series, game, result);

  // The session's earlier name goes into the preset, and the new one stays there for the next
  // game.
  session.name =
      shell::enterShortName(machine, nameLook(), shell::presetName(namePreset(), session.name, 0));

  // The list starts from its defaults at every reading, so a second game of
  // the series does not read the file's places in twice.
  shell::RecordList list(kRecordPlaces, std::string(kDefaultName));
  shell::readPlainRecords(list, kRecordsFile, kRecordNameChars);
  // A game with the cheat flag set stays out of the list, yet the list is saved and the log
  // written all the same, with cheated set.
  if (!series.flags.cheatFlag) list.insert(session.name, result);
  // A list that cannot be written is skipped: the old file stays whole.
  shell::savePlainRecords(list, kRecordsFile);

  // The timer is read here, after the name entry, so the seconds include the end screen and the
  // typing.
  shell::appendGameLog({.playerName = session.name,
                        .playSeconds = shell::playSecondsBetween(series.clock, machine.timer()),
                        .timeOfDay = machine.timeOfDay(),
                        .date = machine.date(),
                        .result = result,
                        .cheated = series.flags.cheatFlag,
                        .tag = kLogTag});

  drawEndMenu(machine, session, list);
  for (;;) {
    const int key = platform::lowerKey(machine.waitKey());
    if (key == 'q') return EndChoice::Farewell;
    if (key == 'k') return EndChoice::NewSeries;
    if (key == 'l') {
      shell::showListScreen(machine.screen(), listLook(), list, session.name, result);
      // The list screen has drawn over the menu, so the menu is drawn again before the next key is
      // awaited.
      drawEndMenu(machine, session, list);
      continue;
    }
    // Neither the settings box nor an unknown key leaves the loop; both go on to the redraw below.
    if (key == 'a') openSettingsBox(machine, session, series);
    while (repeatWaiting(machine, "lqk")) drawEndMenu(machine, session, list);
  }
}

void showFarewell(platform::Machine& machine, const Session& session) {
  shell::showFarewell(machine, farewellLook(), session.settings);
}

}  // namespace tarno3
