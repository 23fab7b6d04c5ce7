/*
 * Binds the shared drawing, counting and key routines to the layout and the state of this duel.
 * Most functions take the whole Duel and pick out the machine, the wallets or the settings they
 * need. Count steps are kept in duel.pacing, so a setup call has to come before the steps that use
 * it.
 */
#include "games/tarno3/screen.h"

#include <string>

#include "games/tarno3/values.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "shell/settings_overlay.h"
#include "shell/wallet.h"

namespace tarno3 {

void drawGameFrame(Duel& duel, shell::FrameStyle style) {
  shell::drawFrame(duel.machine.screen(), mainScreen().frame, style);
}

void drawPanel(Duel& duel, shell::PanelMode mode) {
  auto& screen = duel.machine.screen();
  shell::drawPanel(screen, mainScreen(), mode, duel.game.player, duel.game.throwsPerTurn);
  shell::drawWallet(screen, computerWallet(), duel.game.computer);
  screen.print(15, 58, "TIETOKONE", 10);
}

void drawDice(platform::Screen& screen, const Dice& dice, int y, shell::DieColours colours) {
  for (std::size_t i = 0; i < dice.size(); ++i)
    shell::drawDie(screen, kDiceX[i], y, dice[i], colours);
}

void writeBlanks(platform::Screen& screen, int row, int col, int count) {
  screen.print(row, col, std::string(static_cast<std::size_t>(count), ' '), 0);
}

void writeNumber(platform::Screen& screen, int row, int col, Money value, int colour) {
  screen.print(row, col, platform::numText(value), colour);
}

void showHiddenDice(Duel& duel) {
  const HiddenDice& dice = duel.session.hidden;
  duel.machine.screen().print(
      7, 2,
      platform::numText(std::int64_t{dice.first}) + platform::numText(std::int64_t{dice.second}),
      8);
}

void setPacing(Duel& duel) {
  // The count step is built from the turn win of this moment and replaces the earlier one; a win
  // that changes later needs a new setup.
  duel.pacing.player.emplace(duel.machine, kPlayerCounting, duel.game.playerTurnWin,
                             duel.session.settings);
  setComputerPacing(duel, duel.game.computerTurnWin);
}

void setComputerPacing(Duel& duel, Money amount) {
  duel.pacing.computer.emplace(duel.machine, kComputerCounting, amount, duel.session.settings);
}

void playerStep(Duel& duel) {
  // Before the first setup the optional is empty and the step does nothing.
  if (duel.pacing.player) (*duel.pacing.player)();
}

void computerStep(Duel& duel) {
  if (duel.pacing.computer) (*duel.pacing.computer)();
}

void playStakeTone(Duel& duel) {
  shell::playStakeNote(duel.machine, duel.session.settings.sounds, mainScreen().stakeNotes,
                       duel.game.player.stake);
}

void stakeKey(Duel& duel) {
  shell::pressStakeKey(duel.machine, duel.session.settings.sounds, mainScreen(), duel.game.player);
}

void throwsKey(Duel& duel) {
  int& throws = duel.game.throwsPerTurn;
  // Testing for 5 or more, not just 5, also brings a count raised by a code back into range: 8
  // becomes 1.
  throws = throws >= 5 ? 1 : throws + 1;
  shell::drawThrows(duel.machine.screen(), mainScreen(), throws);
  if (duel.session.settings.sounds) duel.machine.sound(40, 0.05);
}

void openSettingsBox(platform::Machine& machine, Session& session, const Series& series) {
  shell::openSettings(machine, session.settings, settingsLook(),
                      {.lastWin = series.lastWin, .count = series.doubleUps});
}

void openSettings(Duel& duel) { openSettingsBox(duel.machine, duel.session, duel.series); }

bool repeatWaiting(platform::Machine& machine, std::string_view letters) {
  // Each waiting key is taken out of the buffer and tested against one letter only. A key that
  // fails is lost, and the next one is tested against the next letter: with the letters "tqv" and
  // x, q waiting, x fails against t and q then matches. At most as many keys are read as there are
  // letters.
  for (const char letter : letters) {
    const std::string key = machine.inkey();
    if (key.empty()) return false;
    if (key.size() == 1 && key[0] == letter) return true;
  }
  return false;
}

}  // namespace tarno3
