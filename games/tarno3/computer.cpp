/*
 * Plays the computer's part on screen and in the Duel's shared state. chooseStake sets the stake
 * at a turn start; computerTurn then shows the turn win and may double it, throw after throw;
 * computerCollects moves what is left into the winnings. The last two meet in
 * game.computerTurnWin: a lost throw sets it to 0, so nothing remains to collect.
 */
#include "games/tarno3/computer.h"

#include "games/tarno3/screen.h"
#include "games/tarno3/values.h"
#include "shell/remark.h"
#include "shell/tone_sweep.h"

namespace tarno3 {

namespace {

constexpr int kRemarkRow = 15, kRemarkCol = 32;

std::string_view drawnRemark(Duel& duel, RemarkList list) {
  return shell::pickRemark(duel.machine, remarkLook(list)).text;
}

// One double-up throw; true when it was won.
bool computerDoubleThrow(Duel& duel) {
  auto& machine = duel.machine;
  auto& screen = machine.screen();
  const auto& settings = duel.session.settings;
  // A reference into the game, so the doubling and the loss are seen by the caller's loop and
  // later by computerCollects.
  Money& win = duel.game.computerTurnWin;
  setPacing(duel);
  screen.fillBox(100, 216, 395, 300, 0);
  screen.print(23, 20, "PIENI", 6);
  screen.print(23, 35, "SUURI", 6);
  screen.box(130, 305, 200, 325, 6);
  screen.box(250, 305, 330, 325, 6);
  screen.print(15, 13, "PANOS ", 11);
  // n keeps the old stake while win grows, so the count ends at twice the start: 6 runs n from 6
  // down to 1 and leaves 12.
  for (Money n = win; n > 0; --n) {
    win += 1;
    writeNumber(screen, 15, 21, win, 14);
    computerStep(duel);
  }
  shell::playSweep(machine, settings, kDoubleStartSweep);
  // At tempo 60 an eighth rest lasts half a second; the sounds setting is not asked, so the pause
  // stays without them.
  machine.play("mft60 p8");
  const ComputerDoubleThrow t = drawComputerDoubleThrow([&machine] { return machine.rnd(); });
  const bool big = t.guess == Guess::Big;
  auto showGuess = [&](int colour) {
    if (big) {
      screen.print(23, 35, "SUURI", colour);
      screen.box(250, 305, 330, 325, colour);
    } else {
      screen.print(23, 20, "PIENI", colour);
      screen.box(130, 305, 200, 325, colour);
    }
  };
  showGuess(12);
  machine.play("mft60 p16");
  shell::drawDie(screen, 150, 230, t.first, kComputerDie);
  shell::drawDie(screen, 250, 230, t.second, kComputerDie);
  if (guessWins(t.guess, t.first, t.second)) {
    screen.print(15, 13, "VOITIN", 11);
    showGuess(14);
    shell::playSweep(machine, settings, kDoubleWonSweep);
    machine.pause(1.0);
    machine.play("mft60p4");
    return true;
  }
  win = 0;
  shell::playSweep(machine, settings, kComputerDoubleLostSweep);
  machine.pause(1.0);
  screen.fillBox(130, 305, 330, 325, 0);
  screen.fillBox(90, 191, 400, 215, 0);
  return false;
}

}  // namespace

void chooseStake(Duel& duel) {
  Wallet& computer = duel.game.computer;
  const Money target = chosenStake(duel.series.type, duel.game.player, computer.total());
  // The steps are worked out once, before the loop changes the stake they start from.
  for (const Money stake : stakeSteps(computer.stake, target)) {
    computer.stake = stake;
    if (duel.session.settings.sounds) duel.machine.play(computerStakeTone(stake));
    writeNumber(duel.machine.screen(), 15, 75, stake, 14);
  }
}

void computerTurn(Duel& duel) {
  auto& machine = duel.machine;
  auto& screen = machine.screen();
  const Money win = duel.game.computerTurnWin;
  setPacing(duel);
  screen.box(90, 191, 400, 215, 2);
  screen.box(91, 192, 399, 214, 10);
  screen.box(92, 193, 398, 213, 14);
  screen.box(155, 194, 210, 212, 4);
  screen.box(156, 195, 209, 211, 12);
  screen.print(15, 13, "VOITIN", 11);
  screen.print(15, 28, "MK", 11);
  const Wallet& computer = duel.game.computer;
  // Drawn once for the turn, so one threshold decides about the first throw and each further one.
  const Money threshold =
      doublingThreshold(duel.series.type, computer.credit, computer.winnings, machine.rnd());
  for (Money n = 1; n <= win; ++n) {
    writeNumber(screen, 15, 21, n, 14);
    computerStep(duel);
  }
  screen.print(kRemarkRow, kRemarkCol, drawnRemark(duel, RemarkList::Pondering), 9);
  machine.pause(1.0);
  writeBlanks(screen, kRemarkRow, kRemarkCol, 17);
  if (!computerDoubles(duel.game.computerTurnWin, threshold)) {
    screen.print(kRemarkRow, kRemarkCol, drawnRemark(duel, RemarkList::Declines), 5);
    return;
  }
  screen.print(kRemarkRow, kRemarkCol, drawnRemark(duel, RemarkList::Doubles), 3);
  screen.fillBox(100, 216, 395, 300, 0);
  // The throw comes first in the condition: a lost one ends the loop at once, and a won one goes
  // on only if the doubled win still satisfies the threshold test.
  while (computerDoubleThrow(duel) && computerDoubles(duel.game.computerTurnWin, threshold)) {
  }
  screen.fillBox(130, 305, 330, 325, 0);
}

void computerCollects(Duel& duel) {
  Money& win = duel.game.computerTurnWin;
  if (win <= 0) return;
  auto& screen = duel.machine.screen();
  setComputerPacing(duel, win);
  Wallet& computer = duel.game.computer;
  // Each pass moves one mark, so a win of 3 on winnings of 10 shows 11, 12 and 13 and ends at 0; a
  // second call then returns at once.
  for (; win > 0; --win) {
    computer.winnings += 1;
    screen.print(19, 58, "VOITOT", 11);
    writeNumber(screen, 19, 67, computer.winnings, 15);
    computerStep(duel);
  }
}

}  // namespace tarno3
