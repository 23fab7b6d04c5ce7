/*
 * Runs the player's side of a win: doubling it on two hidden dice and counting it into the
 * winnings. playerDoubleUp repeats oneDoubleUp until a guess is lost, the win passes the payout
 * limit or the player collects. All of them work on game.playerTurnWin in place. payout empties it
 * and then lets the computer collect, so a lost guess, which skips payout, skips that too.
 */
#include "games/tarno3/double_up.h"

#include <string>

#include "games/tarno3/computer.h"
#include "games/tarno3/screen.h"
#include "games/tarno3/values.h"
#include "platform/numtext.h"
#include "shell/marquee.h"
#include "shell/remark.h"
#include "shell/tone_sweep.h"

namespace tarno3 {

namespace {

// Strictly above the limit: with the 100 that double_up.h names, a win of 50 doubled to 100 may go
// on, but 60 doubled to 120 is paid out at once unless the flag lifts the limit.
bool payoutForced(const Duel& duel) {
  return duel.game.playerTurnWin > kPayoutLimit && !duel.series.flags.unlimitedFlag;
}

void drawHidden(Duel& duel) {
  duel.session.hidden = drawHiddenDice([&duel] { return duel.machine.rnd(); });
  if (duel.series.flags.showDiceFlag) showHiddenDice(duel);
}

// The double-up's start, the doubled stake counted and the guess; true
// when the guess won.
bool oneDoubleUp(Duel& duel) {
  auto& machine = duel.machine;
  auto& screen = machine.screen();
  Money& win = duel.game.playerTurnWin;
  setPacing(duel);
  drawGameFrame(duel, shell::FrameStyle::Normal);
  // payout reads this flag to decide whether its remark is shown.
  duel.game.doubled = true;
  duel.series.doubleUps += 1;
  drawPanel(duel, shell::PanelMode::Doubling);
  screen.fillBox(100, 216, 395, 300, 0);
  screen.fillBox(130, 70, 300, 130, 0);
  screen.fillBox(100, 55, 395, 130, 0);
  writeBlanks(screen, 2, 5, 48);
  writeBlanks(screen, 3, 14, 30);
  writeBlanks(screen, 12, 35, 13);
  screen.print(12, 13, "PANOS ", 11);
  // n holds the old win while win itself grows, so 8 becomes 16.
  for (Money n = win; n > 0; --n) {
    win += 1;
    writeNumber(screen, 12, 21, win, 15);
    playerStep(duel);
    machine.inkey();  // a key typed during the count is no guess
  }
  shell::playSweep(machine, duel.session.settings, kDoubleStartSweep);
  drawHidden(duel);

  int position = 10, colourIndex = 0;
  auto marqueeStep = [&] {
    static constexpr int kColours[] = {9, 11, 15, 11, 13};
    // Both counters wrap to 1, not 0. colourIndex starts at 0, so the first step makes it 1 and
    // reads kColours[0]; from then on it stays in 1 to 5 and the subscript in 0 to 4.
    position = position >= 60 ? 1 : position + 1;
    colourIndex = colourIndex >= 5 ? 1 : colourIndex + 1;
    screen.print(3, 16, shell::marqueeSlice(kMarquee, position),
                 kColours[static_cast<std::size_t>(colourIndex - 1)]);
    // This dotted 64th rest, about 0.09 seconds at tempo 60, sets the pace of the key loop.
    machine.play("mft60p64.");
  };
  Guess guess = Guess::Big;
  for (;;) {
    const int key = platform::lowerKey(machine.pollKey());
    if (key == 's' || key == 'p') {
      guess = key == 's' ? Guess::Big : Guess::Small;
      break;
    }
    // New dice are drawn and the marquee restarts; the stake stays the same and the guess is still
    // open.
    if (key == 't') {
      drawHidden(duel);
      position = 10;
      colourIndex = 0;
      continue;
    }
    if (key == 'a') openSettings(duel);
    marqueeStep();
  }

  const HiddenDice& dice = duel.session.hidden;
  shell::drawDie(screen, 130, 70, dice.first, kPlayerDie);
  shell::drawDie(screen, 230, 70, dice.second, kPlayerDie);
  screen.print(12, 13, "PANOS ", 11);
  if (!guessWins(guess, dice.first, dice.second)) {
    win = 0;
    return false;
  }
  screen.print(12, 13, "VOITIT", 11);
  shell::playSweep(machine, duel.session.settings, kDoubleWonSweep);
  return true;
}

}  // namespace

DoubleUpEnd playerDoubleUp(Duel& duel) {
  for (;;) {
    if (!oneDoubleUp(duel)) return DoubleUpEnd::Lost;
    if (payoutForced(duel)) {
      payout(duel);
      return DoubleUpEnd::Collected;
    }
    if (!duel.series.flags.unlimitedFlag) {
      drawPanel(duel, shell::PanelMode::DoubleDecided);
      writeBlanks(duel.machine.screen(), 3, 14, 30);
    }
    for (;;) {
      const int key = platform::lowerKey(duel.machine.waitKey());
      // Leaves only the inner loop; the outer one then doubles the win again.
      if (key == 't') break;
      if (key == 'v') {
        payout(duel);
        return DoubleUpEnd::Collected;
      }
      if (key == 'a') openSettings(duel);
    }
  }
}

void payout(Duel& duel) {
  auto& machine = duel.machine;
  auto& screen = machine.screen();
  Money& win = duel.game.playerTurnWin;
  Wallet& player = duel.game.player;
  setPacing(duel);
  const shell::RemarkLook& look = remarkLook(RemarkList::PlayerCollects);
  // One remark is drawn at every payout, shown or not.
  const shell::Remark remark = shell::pickRemark(machine, look);
  screen.print(2, 58, "VOITOT", 15);
  auto writeAmounts = [&] {
    writeNumber(screen, 2, 68, player.winnings, 15);
    writeNumber(screen, 12, 21, win, 15);
  };
  if (win <= kPayoutLimit) {
    for (; win > 0; playerStep(duel)) {
      player.winnings += 1;
      win -= 1;
      writeAmounts();
    }
  } else {
    drawGameFrame(duel, shell::FrameStyle::BigWin);
    // Built from the full win, before the countdown changes it.
    const shell::CountingTune tune =
        shell::buildCountingTune(kPlayerCounting, win, duel.session.settings.countSpeed);
    const bool sounds = duel.session.settings.sounds;
    // Kept in the session, so a remark takes up its colours where the last big payout stopped; the
    // step advances even when no remark is shown.
    int& step = duel.session.remarkStep;
    while (win > 0) {
      player.winnings += 1;
      win -= 1;
      if (sounds) machine.play(tune.tick);
      step = shell::nextRemarkStep(step);
      if (duel.game.doubled) shell::showRemark(screen, look, remark, step);
      writeAmounts();
      // The pause plays with the sounds off too, and so keeps the count's pace.
      machine.play(tune.pause);
    }
  }
  if (duel.game.doubled) writeBlanks(screen, 17, 20, 30);
  computerCollects(duel);
}

}  // namespace tarno3
