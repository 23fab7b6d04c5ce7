// The win display, the triple-up and the collect of tarno2.
#include "games/tarno2/triple.h"

#include <string>

#include "games/tarno2/screen.h"
#include "games/tarno2/turn.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/numtext.h"
#include "shell/counting.h"
#include "shell/main_screen.h"
#include "shell/remark.h"
#include "shell/tone_sweep.h"

namespace tarno2 {

using namespace platform::literals;
using shell::PanelMode;

namespace {

constexpr int kWinRow = 19;
constexpr int kLabelColour = 11, kAmountColour = 15;

constexpr shell::Piece kWinBoxes[] = {
    shell::Piece::box(160, 245, 490, 270, 12), shell::Piece::box(161, 246, 489, 269, 14),
    shell::Piece::box(159, 244, 491, 271, 6),  shell::Piece::box(228, 248, 280, 268, 1),
    shell::Piece::box(229, 249, 279, 267, 9),  shell::Piece::box(230, 250, 278, 266, 11),
};
constexpr shell::Piece kGuessBoxes[] = {shell::Piece::box(208, 175, 308, 200, 6),
                                        shell::Piece::box(345, 175, 445, 200, 6)};
constexpr shell::Piece kBigChosen[] = {shell::Piece::box(345, 175, 445, 200, 12),
                                       shell::Piece::box(346, 176, 444, 199, 14)};
constexpr shell::Piece kSmallChosen[] = {shell::Piece::box(208, 175, 308, 200, 12),
                                         shell::Piece::box(209, 176, 307, 199, 14)};

// Holds references to what every step of a win needs. presentWin makes one and passes it down; it
// owns nothing.
struct WinRun {
  platform::Machine& machine;
  Session& session;
  Game& game;
  platform::Screen& screen() { return machine.screen(); }
  // Is handed pendingWin as it stands at the call, so each count makes its own step before it
  // begins to change the amount.
  shell::CountStep countStep() {
    return shell::CountStep(machine, kCounting, game.pendingWin, session.settings);
  }
  void settingsBox() { openSettingsBox(machine, session, game); }
  // The label at column 22 and "MK" at column 38 of the win row.
  void labels(std::string_view label) {
    screen().print(kWinRow, 22, label, kLabelColour);
    screen().print(kWinRow, 38, "MK", kLabelColour);
  }
  void amount(Money value) { screen().print(kWinRow, 30, platform::numText(value), kAmountColour); }
};

// The loops below compare with small letters only, so the key is lowered here once for all of
// them.
int waitLowered(platform::Machine& machine) { return platform::lowerKey(machine.waitKey()); }

// Moves the win into the winnings one mark at a time; credit is not touched, and pendingWin plus
// winnings stays the same throughout. With 40 pending and winnings of 7 it ends at 0 and 47.
WinEnd collect(WinRun& w) {
  platform::Screen& screen = w.screen();
  Game& game = w.game;
  const shell::CountStep step = w.countStep();
  // Tested before the count, which brings pendingWin down to 0.
  if (game.pendingWin > kTripleLimit)
    shell::drawFrame(screen, mainScreen().frame, shell::FrameStyle::BigWin);
  // The remark is always chosen; only a collection the game forced shows it.
  const shell::Remark remark = shell::pickRemark(w.machine, remarkLook());
  w.labels("VOITIT");
  // Fixed before the loop because each pass lowers pendingWin. Compared with the live value, a win
  // of 10 would stop after 5 marks.
  const Money steps = game.pendingWin;
  for (Money i = 0; i < steps; ++i) {
    game.wallet.winnings += 1;
    // Moves on with each mark even when no remark is shown, and it lives in Session, so the next
    // forced collect goes on from here.
    w.session.remarkStep = shell::nextRemarkStep(w.session.remarkStep);
    game.pendingWin -= 1;
    step.tick();
    if (game.forcedCollect) shell::showRemark(screen, remarkLook(), remark, w.session.remarkStep);
    screen.print(2, 58, "VOITOT", 15);
    screen.print(2, 68, platform::numText(game.wallet.winnings), 15);
    w.amount(game.pendingWin);
    step.pause();
  }
  // These two boxes cover the outermost of kWinBoxes and both guess boxes; the guess boxes are
  // there only after a triple-up.
  screen.fillBox(159, 244, 492, 271, 0);
  screen.fillBox(208, 175, 445, 200, 0);
  shell::wipeRemark(screen, remarkLook(), remark);
  return WinEnd::Collected;
}

// The guess: the dice are thrown again before every key until "s" or "p";
// the dice that count are those thrown just before it.
Guess readGuess(WinRun& w, Dice& dice) {
  for (;;) {
    // Any key but "s" and "p", the settings key included, leads back here to a new throw. The
    // caller's dice are overwritten each time, so on return they hold the last throw.
    dice = throwDice(w.machine);
    if (w.game.flags.showDiceFlag) {
      // Deliberate: the preview shows the first, the third, then the second die.
      const std::string preview = platform::numText(std::int64_t{dice[0]}) +
                                  platform::numText(std::int64_t{dice[2]}) +
                                  platform::numText(std::int64_t{dice[1]});
      w.screen().print(7, 2, preview, 8);
    }
    const int key = waitLowered(w.machine);
    if (key == 's') return Guess::Big;
    if (key == 'p') return Guess::Small;
    if (key == 'a') w.settingsBox();
  }
}

enum class AfterWin { TripleAgain, Collect };

// After a won triple-up that the game does not collect by itself.
AfterWin waitAfterWin(WinRun& w) {
  // There is no quit key in this wait: the player either risks the win again or collects it.
  for (;;) {
    const int key = waitLowered(w.machine);
    if (key == 't') return AfterWin::TripleAgain;
    if (key == 'v') return AfterWin::Collect;
    if (key == 'a') w.settingsBox();
  }
}

// Clears the win from the screen and reports the loss. The amount is already 0 by then, and
// winShown decides from the wallet whether the machine closes.
WinEnd lost(WinRun& w) {
  platform::Screen& screen = w.screen();
  shell::playSweep(w.machine, w.session.settings, kTripleLostSweep);
  screen.fillBox(208, 175, 445, 200, 0);
  screen.fillBox(159, 244, 492, 271, 0);
  screen.fillBox(200, 175, 450, 200, 0);
  return WinEnd::Lost;
}

// Each pass is one triple-up: the win is counted up to three times its size, the player guesses,
// and the dice decide. Since the tripling comes before the guess, a won round needs no more
// counting and a lost one only sets the amount to 0. The loop goes round again when the player
// picks "t" after a win.
WinEnd tripleUp(WinRun& w) {
  platform::Screen& screen = w.screen();
  Game& game = w.game;
  for (;;) {
    const shell::CountStep step = w.countStep();
    shell::drawFrame(screen, mainScreen().frame, shell::FrameStyle::Normal);
    // Counted before the guess, so lost attempts are included; the settings box receives this
    // number.
    game.tripleCount += 1;
    drawMainPanel(screen, PanelMode::Tripling, game, w.session.target);
    screen.fillBox(240, 52, 370, 75, 0);
    screen.fillBox(180, 95, 470, 175, 0);
    screen.fillBox(208, 175, 445, 200, 0);
    w.labels("PANOS ");
    // Two marks are added for each mark of the old win: 40 takes 40 passes and ends at 120. The
    // old win must be kept apart, for pendingWin grows faster than i and the loop would not end
    // against it.
    const Money steps = game.pendingWin;
    for (Money i = 0; i < steps; ++i) {
      game.pendingWin += 2;
      w.amount(game.pendingWin);
      step();
    }
    screen.print(6, 28, "PIENI (3-10) vai SUURI (11-18)", 14);
    shell::drawPieces(screen, kGuessBoxes);
    shell::playSweep(w.machine, w.session.settings, kTripleStartSweep);
    screen.print(14, 46, "SUURI  [s]", 14);
    screen.print(14, 29, "PIENI  [p]", 14);

    Dice dice{};
    const Guess guess = readGuess(w, dice);
    drawDice(screen, dice);
    // Thirty spaces, the exact length of the question printed there.
    screen.print(6, 28, std::string(30, ' '), 0);
    drawMainPanel(screen, PanelMode::Tripling, game, w.session.target);
    if (!tripleWins(guess, diceSum(dice))) {
      game.pendingWin = 0;
      return lost(w);
    }
    screen.print(kWinRow, 22, "VOITIT", kLabelColour);
    shell::drawPieces(screen, guess == Guess::Big ? std::span<const shell::Piece>(kBigChosen)
                                                  : std::span<const shell::Piece>(kSmallChosen));
    shell::playSweep(w.machine, w.session.settings, kTripleWonSweep);
    // The tripled amount is what counts against kTripleLimit. A win of 33 becomes 99 and may wait;
    // 34 becomes 102 and is collected at once unless the unlimited flag is on.
    switch (afterTripleWin(game.pendingWin, game.flags.unlimitedFlag)) {
      case AfterTripleWin::CollectAtOnce:
        // Must be set before collect, which reads it to show the remark; playTurn clears it at the
        // next turn.
        game.forcedCollect = true;
        return collect(w);
      case AfterTripleWin::WaitAsCheater:
        screen.print(18, 30, "HUIJARI HUIJARI HUIJARI", 15);
        break;
      case AfterTripleWin::Wait:
        break;
    }
    if (waitAfterWin(w) == AfterWin::Collect) return collect(w);
  }
}

}  // namespace

WinEnd presentWin(platform::Machine& machine, Session& session, Game& game) {
  WinRun w{machine, session, game};
  platform::Screen& screen = machine.screen();
  const shell::CountStep step = w.countStep();
  drawMainPanel(screen, PanelMode::WinShown, game, session.target);
  w.labels("VOITIT");
  shell::drawPieces(screen, kWinBoxes);
  // Counts on the screen only: pendingWin keeps its value until collect or tripleUp changes it.
  for (Money n = 1; n <= game.pendingWin; ++n) {
    w.amount(n);
    step();
  }
  screen.print(kWinRow, 45, "TRIPLAATKO ?", 13);
  if (!tripleOffered(game.pendingWin, game.flags.unlimitedFlag)) return collect(w);
  for (;;) {
    const int key = waitLowered(machine);
    if (key == 't') return tripleUp(w);
    if (key == 'v') return collect(w);
    // Deliberate: "q" ends the game without the win waiting here.
    if (key == 'q') return WinEnd::Quit;
    if (key == 'a') w.settingsBox();
  }
}

}  // namespace tarno2
