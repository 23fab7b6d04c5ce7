#include "shell/double_up.h"

#include "platform/cp437.h"
#include "platform/numtext.h"
#include "shell/counting.h"
#include "shell/dice.h"

namespace shell {

using namespace platform::literals;

namespace {

// One counted amount: the tick (when sounds are on) and the pause of each step.
class Count {
 public:
  Count(platform::Machine& machine, const Settings& settings, Money amount)
      : machine_(machine),
        sounds_(settings.sounds),
        tune_(buildCountingTune(kTarno1Counting, amount, settings.countSpeed)) {}
  void step() {
    if (sounds_) machine_.play(tune_.tick);
    machine_.play(tune_.pause);
  }

 private:
  platform::Machine& machine_;
  bool sounds_ = true;
  CountingTune tune_;
};

std::string num(Money value) { return platform::numText(value); }

char waitLower(platform::Machine& machine) {
  return static_cast<char>(platform::lowerKey(machine.waitKey()));
}

int throwDie(platform::Machine& machine) {
  return 1 + static_cast<int>(platform::basicInt(6 * machine.rnd()));
}

void throwHidden(WinContext& context, const DoubleUpValues& values) {
  context.hiddenDice[0] = throwDie(context.machine);
  context.hiddenDice[1] = throwDie(context.machine);
  if (context.flags.showDiceFlag)
    context.machine.screen().print(values.shownDiceRow, values.shownDiceCol,
                                   num(context.hiddenDice[0]) + num(context.hiddenDice[1]), 8);
}

void writeGuesses(platform::Screen& screen, int bigColour, int smallColour) {
  screen.print(14, 29, "SUURI  [s]"_cp, bigColour);
  screen.print(14, 46, "PIENI  [p]"_cp, smallColour);
}

// The sweeps of the double-up: from `from` by `step` while not beyond `to`.
void sweep(platform::Machine& machine, int from, int to, int step, double divisor) {
  if (step > 0)
    for (int f = from; f <= to; f += step) machine.sound(f, f / divisor);
  else
    for (int f = from; f >= to; f += step) machine.sound(f, f / divisor);
}

}  // namespace

const DoubleUpValues& tarno1DoubleUp() {
  static const DoubleUpValues values{
      100,
      50000,
      17,
      30,
      10,
      2,
      "                     PIENI 2, 3, 4, 5, 6 VAI SUURI 8, 9, 10, 11, 12 "_cp,
  };
  return values;
}

bool guessWins(Guess guess, int firstDie, int secondDie) {
  const int sum = firstDie + secondDie;
  // Deliberate: 7 is neither small nor big, so it loses both guesses.
  return guess == Guess::Big ? sum >= 8 : sum <= 6;
}

bool offerAllowed(Money turnWin, bool unlimitedFlag, const DoubleUpValues& values) {
  return unlimitedFlag || turnWin <= values.offerLimit;
}

bool payoutForced(Money turnWin, bool unlimitedFlag, const DoubleUpValues& values) {
  if (!unlimitedFlag && turnWin > values.offerLimit) return true;
  return turnWin > values.absoluteLimit;
}

std::string marqueeSlice(std::string_view marquee, int position) {
  if (position < 1 || static_cast<std::size_t>(position) > marquee.size()) return {};
  return std::string(marquee.substr(static_cast<std::size_t>(position - 1), 23));
}

const std::array<std::string_view, 10>& remarkTexts() {
  static const std::array<std::string_view, 10> texts = {
      "USKOMATONTA"_cp,           "PELI EPÄKUNNOSSA"_cp, "OLEN IHMEISSÄNI"_cp,
      "OLET MESTARI-TUPLAAJA"_cp, "MISTÄ TIESIT ??"_cp,  "ONNEKAS ARVAUS"_cp,
      "SAATANAN HUIJARI"_cp,      "JUMANKEKKULI"_cp,     "OOOOOOOH"_cp,
      "NERO TUPLAAJA"_cp,
  };
  return texts;
}

int remarkColumn(std::string_view text) {
  return static_cast<int>(platform::cint(40.0 - static_cast<double>(text.size()) / 2.0));
}

int nextRemarkStep(int step) { return step >= 9 ? 1 : step + 1; }

int remarkColour(int step) {
  switch (step) {
    case 1:
    case 9:
      return 0;
    case 2:
    case 8:
      return 4;
    case 3:
    case 7:
      return 6;
    case 4:
    case 6:
      return 12;
    case 5:
      return 14;
    default:
      return 0;
  }
}

WinOutcome presentWin(WinContext& context, const DoubleUpValues& values) {
  platform::Machine& machine = context.machine;
  platform::Screen& screen = machine.screen();
  Count count(machine, context.settings, context.turnWin);
  context.drawTexts(PanelMode::WinShown);
  context.stats.marksWon += context.turnWin;

  screen.print(19, 22, "VOITIT          MK"_cp, 11);
  screen.box(159, 244, 491, 271, 6);
  screen.box(160, 245, 490, 270, 12);
  screen.box(161, 246, 489, 269, 14);
  screen.box(228, 248, 280, 268, 1);
  screen.box(229, 249, 279, 267, 9);
  screen.box(230, 250, 278, 266, 11);
  for (Money shown = 1; shown <= context.turnWin; ++shown) {
    screen.print(19, 30, num(shown), 15);
    count.step();
  }

  if (!offerAllowed(context.turnWin, context.flags.unlimitedFlag, values)) {
    payout(context);
    return WinOutcome::Collected;
  }
  for (;;) {
    screen.print(19, 46, "TUPLAATKO ?"_cp, 13);
    const char key = waitLower(machine);
    screen.print(19, 46, "TUPLAATKO ?"_cp, 9);
    switch (key) {
      case 't':
        return doubleUp(context, values, true);
      case 'v':
        payout(context);
        return WinOutcome::Collected;
      case 'q':
        return WinOutcome::Quit;
      case 'a':
        context.openSettings();
        break;
      default:
        break;
    }
  }
}

WinOutcome doubleUp(WinContext& context, const DoubleUpValues& values, bool fromOffer) {
  platform::Machine& machine = context.machine;
  platform::Screen& screen = machine.screen();
  for (;;) {
    Count count(machine, context.settings, context.turnWin);
    drawFrame(screen, kFrameNormal);
    context.doubled = true;
    context.stats.doubleUpsStarted += 1;
    context.drawTexts(PanelMode::Doubling);

    screen.fillBox(210, 95, 495, 170, 0);
    screen.fillBox(208, 175, 445, 200, 0);
    if (fromOffer) screen.fillBox(210, 100, 495, 180, 0);
    for (int row = 5; row <= 9; ++row) screen.print(row, 5, std::string(30, ' '), 0);
    screen.print(6, 28, std::string(30, ' '), 0);
    screen.print(19, 46, std::string(15, ' '), 0);

    screen.print(19, 22, "PANOS "_cp, 11);
    screen.print(19, 38, "MK"_cp, 11);
    const Money steps = context.turnWin;
    for (Money i = 0; i < steps; ++i) {
      context.turnWin += 1;
      screen.print(19, 30, num(context.turnWin), 15);
      count.step();
    }

    writeGuesses(screen, 14, 14);
    screen.box(208, 175, 308, 200, 12);
    screen.box(345, 175, 445, 200, 12);
    if (context.settings.music) sweep(machine, 100, 900, 200, 1000.0);

    int marqueePosition = 20;
    int blink = 0;
    throwHidden(context, values);
    Guess guess = Guess::Big;
    for (;;) {
      const char key = static_cast<char>(platform::lowerKey(machine.pollKey()));
      marqueePosition += 1;
      blink += 1;
      screen.print(6, 30, marqueeSlice(values.marquee, marqueePosition), 14);
      if (blink > 20) blink = 1;
      if (blink <= 10)
        writeGuesses(screen, 14, 6);
      else
        writeGuesses(screen, 6, 14);
      if (key == 's' || key == 'p') {
        guess = key == 's' ? Guess::Big : Guess::Small;
        break;
      }
      if (key == 'a') context.openSettings();
      machine.play("mft80p32");
      if (key == 't') {
        // Deliberate: a new throw skips the marquee's wrap for this pass; past
        // its end the marquee simply shows nothing until it wraps.
        throwHidden(context, values);
        continue;
      }
      if (marqueePosition > static_cast<int>(values.marquee.size())) marqueePosition = 0;
    }

    const bool won = guessWins(guess, context.hiddenDice[0], context.hiddenDice[1]);
    screen.fillBox(230, 110, 300, 170, 4);
    screen.fillBox(330, 110, 400, 170, 4);
    drawDie(screen, 230, 110, context.hiddenDice[0], DieColours{4, 12});
    drawDie(screen, 330, 110, context.hiddenDice[1], DieColours{4, 12});
    if (won) screen.print(19, 22, "VOITIT"_cp, 11);
    if (guess == Guess::Big) {
      screen.box(208, 175, 308, 200, 12);
      screen.box(209, 176, 307, 199, 14);
      screen.fillBox(345, 175, 445, 200, 0);
      screen.print(14, 46, std::string(10, ' '), 0);
      screen.print(14, 29, "SUURI  [s]"_cp, 14);
    } else {
      screen.box(345, 175, 445, 200, 12);
      screen.box(346, 176, 444, 199, 14);
      screen.fillBox(208, 175, 308, 200, 0);
      screen.print(14, 29, std::string(10, ' '), 0);
      screen.print(14, 46, "PIENI  [p]"_cp, 14);
    }

    if (!won) {
      context.turnWin = 0;
      if (context.settings.music) sweep(machine, 80, 40, -1, 400.0);
      screen.fillBox(159, 243, 492, 272, 0);
      return WinOutcome::Lost;
    }

    if (context.settings.music) sweep(machine, 400, 3500, 400, 5000.0);
    context.stats.doubleUpsWon += 1;
    if (context.flags.unlimitedFlag) {
      screen.print(values.cheaterRow, values.cheaterCol, "HUIJARI HUIJARI HUIJARI"_cp, 15);
    } else if (context.turnWin <= values.offerLimit) {
      context.drawTexts(PanelMode::DoubleDecided);
    }
    if (payoutForced(context.turnWin, context.flags.unlimitedFlag, values)) {
      payout(context);
      return WinOutcome::Collected;
    }
    for (;;) {
      const char key = waitLower(machine);
      if (key == 't') break;
      if (key == 'v') {
        payout(context);
        return WinOutcome::Collected;
      }
      if (key == 'a') context.openSettings();
    }
    fromOffer = false;
  }
}

void payout(WinContext& context) {
  platform::Machine& machine = context.machine;
  platform::Screen& screen = machine.screen();
  Count count(machine, context.settings, context.turnWin);
  screen.print(17, 30, std::string(24, ' '), 0);
  std::string_view remark;
  int remarkCol = 0;
  if (context.turnWin <= 100) {
    screen.print(19, 22, "VOITIT"_cp, 11);
    screen.print(19, 38, "MK"_cp, 11);
    screen.print(2, 58, "VOITOT"_cp, 15);
    const Money steps = context.turnWin;
    for (Money i = 0; i < steps; ++i) {
      context.wallet.winnings += 1;
      context.turnWin -= 1;
      screen.print(19, 30, num(context.turnWin), 15);
      screen.print(2, 68, num(context.wallet.winnings), 15);
      count.step();
    }
  } else {
    drawFrame(screen, kFrameBigWin);
    if (context.doubled) {
      const auto n = static_cast<std::size_t>(platform::basicInt(10 * machine.rnd()));
      remark = remarkTexts()[n];
      remarkCol = remarkColumn(remark);
    }
    screen.print(2, 58, "VOITOT"_cp, 15);
    screen.print(19, 22, "VOITIT"_cp, 11);
    screen.print(19, 38, "MK"_cp, 11);
    const Money steps = context.turnWin;
    for (Money i = 0; i < steps; ++i) {
      context.wallet.winnings += 1;
      context.remarkColourStep = nextRemarkStep(context.remarkColourStep);
      context.turnWin -= 1;
      count.step();
      screen.print(2, 68, num(context.wallet.winnings), 15);
      if (!remark.empty())
        screen.print(17, remarkCol, remark, remarkColour(context.remarkColourStep));
      screen.print(19, 30, num(context.turnWin), 15);
    }
  }
  screen.fillBox(208, 175, 445, 200, 0);
  screen.fillBox(159, 243, 492, 272, 0);
  screen.print(6, 28, std::string(30, ' '), 0);
  screen.print(19, 46, std::string(15, ' '), 0);
  if (!remark.empty()) screen.print(17, remarkCol, std::string(remark.size(), ' '), 0);
}

}  // namespace shell
