/*
 * Runs a win from its count on screen to its end: paid, lost or left by quitting. presentWin shows
 * the amount and either pays at once or hands over to doubleUp, which doubles the stake, takes a
 * guess on two hidden dice and repeats while the player chains rounds. Both pay through payout,
 * which moves the win into the wallet. The amount lives in the shared WinContext, so each step
 * starts from what the last one left there.
 */
#include "shell/double_up.h"

#include <string>

#include "platform/numtext.h"
#include "shell/marquee.h"

namespace shell {

namespace {

std::string num(Money value) { return platform::numText(value); }

char waitLower(platform::Machine& machine) {
  return static_cast<char>(platform::lowerKey(machine.waitKey()));
}

// The dice are settled before the guess is made, and a second call simply replaces them. The
// reveal later draws these same stored values, so what the flag shows is what the guess is judged
// by.
void throwHidden(WinContext& c) {
  c.win.hiddenDice[0] = throwDie(c.machine);
  c.win.hiddenDice[1] = throwDie(c.machine);
  if (c.flags.showDiceFlag)
    c.machine.screen().print(c.look.shownDice.row, c.look.shownDice.col,
                             num(c.win.hiddenDice[0]) + num(c.win.hiddenDice[1]),
                             c.look.shownDice.colour);
}

void writeGuesses(platform::Screen& screen, const DoubleUpLook& look, int bigColour,
                  int smallColour) {
  screen.print(look.big.row, look.big.col, look.big.text, bigColour);
  screen.print(look.small.row, look.small.col, look.small.text, smallColour);
}

void writeLabel(platform::Screen& screen, const DoubleUpLook& look, std::string_view label) {
  screen.print(look.winRow, look.labelCol, label, look.labelColour);
}

void writeUnit(platform::Screen& screen, const DoubleUpLook& look) {
  screen.print(look.winRow, look.unitCol, look.unit, look.labelColour);
}

void writeAmount(platform::Screen& screen, const DoubleUpLook& look, Money amount) {
  screen.print(look.winRow, look.amountCol, num(amount), look.amountColour);
}

// The chosen guess: its box and inner box, the other's box and text cleared.
void markChosen(platform::Screen& screen, const DoubleUpLook& look, Guess guess) {
  const GuessLook& chosen = guess == Guess::Big ? look.big : look.small;
  const GuessLook& other = guess == Guess::Big ? look.small : look.big;
  drawPiece(screen, chosen.box);
  drawPiece(screen, chosen.innerBox);
  drawPiece(screen, Piece::filledBox(other.box.x1, other.box.y1, other.box.x2, other.box.y2, 0));
  // As many blanks as the text has characters, so exactly the rejected guess is wiped, whatever
  // its length.
  screen.print(other.row, other.col, std::string(other.text.size(), ' '), 0);
  screen.print(chosen.row, chosen.col, chosen.text, look.guessColour);
}

}  // namespace

bool guessWins(Guess guess, int firstDie, int secondDie) {
  const int sum = firstDie + secondDie;
  // Deliberate: 7 is neither small nor big, so it loses both guesses.
  return guess == Guess::Big ? sum >= 8 : sum <= 6;
}

bool offerAllowed(Money turnWin, bool unlimitedFlag, const DoubleUpLook& look) {
  return unlimitedFlag || turnWin <= look.offerLimit;
}

// The unlimited flag lifts only the lower limit. With limits of, say, 500 and 5000, a doubled win
// of 600 is forced out without the flag but may go on with it, while 6000 is forced out either
// way.
bool payoutForced(Money turnWin, bool unlimitedFlag, const DoubleUpLook& look) {
  if (!unlimitedFlag && turnWin > look.offerLimit) return true;
  return turnWin > look.absoluteLimit;
}

WinOutcome presentWin(WinContext& c) {
  platform::Screen& screen = c.machine.screen();
  const DoubleUpLook& look = c.look;
  // Built once from the whole win, so the pace stays even through the count. With a numerator of
  // 90 and count speed 0, a win of 10 gets 9 extra rests a step and a win of 30 gets 3.
  const CountStep count(c.machine, look.counting, c.win.turnWin, c.settings);
  c.host.drawTexts(PanelMode::WinShown);
  c.host.winShown(c.win.turnWin);

  writeLabel(screen, look, look.winShownText);
  drawPieces(screen, look.winBoxes);
  // Counts with a local number and leaves turnWin alone, because the payout or the double-up still
  // needs the full amount.
  for (Money shown = 1; shown <= c.win.turnWin; ++shown) {
    writeAmount(screen, look, shown);
    count();
  }

  if (!offerAllowed(c.win.turnWin, c.flags.unlimitedFlag, look)) {
    payout(c);
    return WinOutcome::Collected;
  }
  // Any key without an action, and a return from the settings, comes round to print the offer
  // again in its open colour.
  for (;;) {
    screen.print(look.offer.row, look.offer.col, look.offerText, look.offer.colour);
    const char key = waitLower(c.machine);
    screen.print(look.offer.row, look.offer.col, look.offerText, look.offerAnsweredColour);
    switch (key) {
      case 't':
        return doubleUp(c, true);
      case 'v':
        payout(c);
        return WinOutcome::Collected;
      case 'q':
        return WinOutcome::Quit;
      case 'a':
        c.host.openSettings();
        break;
      default:
        break;
    }
  }
}

WinOutcome doubleUp(WinContext& c, bool fromOffer) {
  platform::Machine& machine = c.machine;
  platform::Screen& screen = machine.screen();
  const DoubleUpLook& look = c.look;
  for (;;) {
    // Made anew each round: the stake has doubled since the last one, and the settings may have
    // been changed in between.
    const CountStep count(machine, look.counting, c.win.turnWin, c.settings);
    c.host.drawFrame(FrameStyle::Normal);
    c.win.doubled = true;
    c.host.doubleUpStarted();
    c.host.drawTexts(PanelMode::Doubling);

    drawPieces(screen, look.clearAtStart);
    if (fromOffer) drawPieces(screen, look.clearFromOffer);
    writeBlanks(screen, look.blanksAtStart);

    writeLabel(screen, look, look.stakeLabel);
    writeUnit(screen, look);
    // The number of steps is fixed first because the loop raises turnWin itself; tested against
    // turnWin, it would not end. A stake of 5 counts on to 10. The doubling comes before the
    // guess, so a won round has nothing more to add.
    const Money steps = c.win.turnWin;
    for (Money i = 0; i < steps; ++i) {
      c.win.turnWin += 1;
      writeAmount(screen, look, c.win.turnWin);
      count();
    }

    writeGuesses(screen, look, look.guessColour, look.guessColour);
    drawPiece(screen, look.big.box);
    drawPiece(screen, look.small.box);
    playSweep(machine, c.settings, look.startSweep);

    int marqueePosition = look.marqueeStart;
    int blink = 0;
    throwHidden(c);
    Guess guess = Guess::Big;
    for (;;) {
      const char key = static_cast<char>(platform::lowerKey(machine.pollKey()));
      marqueePosition += 1;
      blink += 1;
      screen.print(look.marqueePlace.row, look.marqueePlace.col,
                   marqueeSlice(look.marquee, marqueePosition), look.marqueePlace.colour);
      // The counter runs from 1 to twice blinkHalf. With 10, passes 1-10 light the big guess,
      // 11-20 the small one, and 21 turns back into 1.
      if (blink > 2 * look.blinkHalf) blink = 1;
      if (blink <= look.blinkHalf)
        writeGuesses(screen, look, look.guessColour, look.guessDimColour);
      else
        writeGuesses(screen, look, look.guessDimColour, look.guessColour);
      if (key == 's' || key == 'p') {
        guess = key == 's' ? Guess::Big : Guess::Small;
        break;
      }
      if (key == 'a') c.host.openSettings();
      machine.play(look.loopPause);
      if (key == 't') {
        // Deliberate: a new throw skips the marquee's wrap for this pass; past
        // its end the marquee simply shows nothing until it wraps.
        throwHidden(c);
        continue;
      }
      // Zero is never shown, as the next pass adds 1 before it takes the slice.
      if (marqueePosition > static_cast<int>(look.marquee.size())) marqueePosition = 0;
    }

    const bool won = guessWins(guess, c.win.hiddenDice[0], c.win.hiddenDice[1]);
    drawPieces(screen, look.dieBacks);
    for (std::size_t i = 0; i < 2; ++i)
      drawDie(screen, look.dieX[i], look.dieY[i], c.win.hiddenDice[i], look.dieColours);
    if (won) writeLabel(screen, look, look.wonLabel);
    markChosen(screen, look, guess);

    if (!won) {
      // Nothing has reached the wallet yet, so clearing the win is the whole loss and earlier
      // winnings stay as they are.
      c.win.turnWin = 0;
      playSweep(machine, c.settings, look.lostSweep);
      drawPiece(screen, look.clearOnLoss);
      return WinOutcome::Lost;
    }

    playSweep(machine, c.settings, look.wonSweep);
    c.host.doubleUpWon();
    if (c.flags.unlimitedFlag) {
      screen.print(look.cheater.row, look.cheater.col, look.cheaterText, look.cheater.colour);
    } else if (c.win.turnWin <= look.offerLimit) {
      c.host.drawTexts(PanelMode::DoubleDecided);
    }
    if (payoutForced(c.win.turnWin, c.flags.unlimitedFlag, look)) {
      payout(c);
      return WinOutcome::Collected;
    }
    // Only three keys count here. Leaving this loop with "t" starts the next round with the
    // doubled win as its stake, and quitting is not among the choices.
    for (;;) {
      const char key = waitLower(machine);
      if (key == 't') break;
      if (key == 'v') {
        payout(c);
        return WinOutcome::Collected;
      }
      if (key == 'a') c.host.openSettings();
    }
    // Later rounds do not come from the offer screen, so its extra clearing is done in the first
    // round at most.
    fromOffer = false;
  }
}

// Each step moves one unit from the win to the winnings, so their sum stays the same throughout:
// 20 and 3 end as 23 and 0. A win exactly at the offer limit still takes the plain branch.
void payout(WinContext& c) {
  platform::Machine& machine = c.machine;
  platform::Screen& screen = machine.screen();
  const DoubleUpLook& look = c.look;
  // Must come before the loops, which bring turnWin down to 0; the pace belongs to the full win.
  const CountStep count(machine, look.counting, c.win.turnWin, c.settings);
  writeBlanks(screen, {&look.payoutBlank, 1});
  Remark remark;
  auto writeWinnings = [&] {
    screen.print(look.winnings.row, look.winnings.col, num(c.wallet.winnings),
                 look.winnings.colour);
  };
  if (c.win.turnWin <= look.offerLimit) {
    writeLabel(screen, look, look.wonLabel);
    writeUnit(screen, look);
    screen.print(look.winningsLabel.row, look.winningsLabel.col, look.winningsText,
                 look.winningsLabel.colour);
    // A copy again, since turnWin now falls while i rises: tested against it, the loop would stop
    // about halfway and leave part of the win unpaid.
    const Money steps = c.win.turnWin;
    for (Money i = 0; i < steps; ++i) {
      c.wallet.winnings += 1;
      c.win.turnWin -= 1;
      writeAmount(screen, look, c.win.turnWin);
      writeWinnings();
      count();
    }
  } else {
    c.host.drawFrame(FrameStyle::BigWin);
    if (c.win.doubled) remark = pickRemark(machine, look.remark);
    screen.print(look.winningsLabel.row, look.winningsLabel.col, look.winningsText,
                 look.winningsLabel.colour);
    writeLabel(screen, look, look.wonLabel);
    writeUnit(screen, look);
    const Money steps = c.win.turnWin;
    for (Money i = 0; i < steps; ++i) {
      c.wallet.winnings += 1;
      // The step advances even when no remark was picked, and it stays in the win state after the
      // payout.
      c.win.remarkStep = nextRemarkStep(c.win.remarkStep);
      c.win.turnWin -= 1;
      count();
      writeWinnings();
      showRemark(screen, look.remark, remark, c.win.remarkStep);
      writeAmount(screen, look, c.win.turnWin);
    }
  }
  drawPieces(screen, look.clearAfterPayout);
  writeBlanks(screen, look.blanksAfterPayout);
  wipeRemark(screen, look.remark, remark);
}

}  // namespace shell
