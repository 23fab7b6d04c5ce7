// The main loop of tarno1: the Idle, NoWin and DoubleLost waits, a turn of
// throws, and the machine closing when the money runs out.
#include "games/tarno1/turn.h"

#include <string>

#include "games/tarno1/cheats.h"
#include "games/tarno1/rules.h"
#include "games/tarno1/values.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "shell/cheats.h"
#include "shell/dice.h"
#include "shell/double_up.h"
#include "shell/main_screen.h"
#include "shell/settings_overlay.h"
#include "shell/tone_sweep.h"
#include "shell/wallet.h"

namespace tarno1 {

using namespace platform::literals;
using shell::PanelMode;

namespace {

constexpr int kTableColour = 14;
constexpr int kHighlightColour = 12;

// What a wait or a turn leads to.
enum class Next { Idle, NoWin, DoubleLost, Turn, End, NewGameTitle, NewGameName };

// A game being played: the machine, the program run and the game. It is
// also what the win routines draw the main screen through.
struct GameRun final : shell::WinHost {
  GameRun(platform::Machine& m, Session& s, Game& g) : machine(m), session(s), game(g) {}
  platform::Machine& machine;
  Session& session;
  Game& game;
  platform::Screen& screen() { return machine.screen(); }

  void drawFrame(shell::FrameStyle style) override;
  void drawTexts(PanelMode mode) override;
  void openSettings() override { openSettingsBox(machine, session, game); }
  void winShown(shell::Money amount) override { session.stats.marksWon += amount; }
  void doubleUpStarted() override { session.stats.doubleUpsStarted += 1; }
  void doubleUpWon() override { session.stats.doubleUpsWon += 1; }
};

void writeWinLine(platform::Screen& screen, const WinLine& line, shell::Money stake, int colour) {
  screen.print(line.row, 5, line.label, colour);
  screen.print(line.row, 23, platform::numText(line.multiplier * stake), colour);
}

void writeWinTable(platform::Screen& screen, shell::Money stake) {
  for (const WinLine& line : winTable()) writeWinLine(screen, line, stake, kTableColour);
}

void GameRun::drawFrame(shell::FrameStyle style) {
  shell::drawFrame(screen(), mainScreen().frame, style);
}

void GameRun::drawTexts(PanelMode mode) {
  shell::drawPanel(screen(), mainScreen(), mode, game.wallet, game.throwsPerTurn);
  if (kWinTableModes.has(mode)) writeWinTable(screen(), game.wallet.stake);
}

void stakeKey(GameRun& t) {
  shell::pressStakeKey(t.machine, t.session.settings.sounds, mainScreen(), t.game.wallet);
  writeWinTable(t.screen(), t.game.wallet.stake);
}

void throwsKey(GameRun& t) {
  t.game.throwsPerTurn = nextThrowsPerTurn(t.game.throwsPerTurn);
  shell::drawThrows(t.screen(), mainScreen(), t.game.throwsPerTurn);
  if (t.session.settings.sounds) t.machine.sound(40, 0.05);
}

void cheatEntry(GameRun& t) {
  CheatTarget target{t.game.wallet, t.game.throwsPerTurn, t.game.flags, t.session.win.hiddenDice};
  enterCheat(t.machine, target);
}

Next machineCloses(GameRun& t) {
  platform::Screen& screen = t.screen();
  screen.setBackground(0);
  t.drawFrame(shell::FrameStyle::Closed);
  screen.print(22, 50, std::string(28, ' '), 0);
  screen.print(22, 50, "AUTOMAATTI SULJETTU"_cp, 12);
  screen.print(23, 44, "Rahat loppuivat.  Paina jotain"_cp, 8);
  t.drawTexts(PanelMode::Closed);
  if (t.session.settings.music) t.machine.play("mnmbt200o2l16b>e<b>e<b>e<l2b..l2gl4f+el2dl1e");
  t.machine.waitKey();
  return Next::End;
}

// The key loop shared by the three waits; keys are compared as typed. `plusKey`
// is where "+" leads from this wait. The stake and throws keys hand over to the
// Idle wait's keys (without drawing it), so "+" then leads to the title screen;
// after a code the Idle wait is drawn again, whichever wait it was typed at.
Next commandKeys(GameRun& t, Next plusKey) {
  for (;;) {
    const int key = t.machine.waitKey();
    switch (key) {
      case 13:
        return Next::Turn;
      case 'p':
        stakeKey(t);
        plusKey = Next::NewGameTitle;
        break;
      case 'h':
        throwsKey(t);
        plusKey = Next::NewGameTitle;
        break;
      case 'q':
        return Next::End;
      case '+':
        return plusKey;
      case shell::kCheatEntryKey:
        cheatEntry(t);
        return Next::Idle;
      case 'a':
        t.openSettings();
        break;
      default:
        break;
    }
  }
}

Next idleWait(GameRun& t) {
  t.drawFrame(shell::FrameStyle::Normal);
  t.drawTexts(PanelMode::Idle);
  const int throws = t.game.throwsPerTurn;
  // Deliberate: the warning is only ever written here; it stays on the screen
  // (also at 30 and more) until the next turn blanks its row.
  if (throws > 20 && throws < 30) {
    t.screen().print(11, 25, "VAROITUS: LIIKAA HEITTOJA"_cp, 12);
    t.machine.sound(80, 5);
  }
  if (throws > 30) t.game.flags.cheatFlag = true;
  return commandKeys(t, Next::NewGameTitle);
}

Next noWinWait(GameRun& t) {
  t.drawTexts(PanelMode::NoWin);
  if (t.game.wallet.credit <= 0 && t.game.wallet.winnings <= 0) return machineCloses(t);
  return commandKeys(t, Next::NewGameName);
}

Next doubleLostWait(GameRun& t) {
  if (t.game.wallet.total() <= 0) return machineCloses(t);
  t.screen().print(6, 28, std::string(28, ' '), 0);
  t.drawTexts(PanelMode::DoubleLost);
  t.screen().fillBox(200, 175, 450, 200, 0);
  return commandKeys(t, Next::NewGameTitle);
}

// Each frame of the cup stays on screen for one display frame before it is
// erased, so that the shake is seen.
void cupAnimation(platform::Machine& machine) {
  static constexpr int kOffsets[6] = {10, 20, 15, 5, -10, -30};
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  for (int dx : kOffsets) shell::showCupFrame(machine, dx, kFrameSeconds);
}

Next presentTurnWin(GameRun& t) {
  shell::WinContext context{t.machine,     doubleUpLook(), t, t.session.settings, t.game.flags,
                            t.game.wallet, t.session.win};
  switch (shell::presentWin(context)) {
    case shell::WinOutcome::Collected:
      return Next::Idle;
    case shell::WinOutcome::Lost:
      return Next::DoubleLost;
    case shell::WinOutcome::Quit:
      break;
  }
  return Next::End;
}

Next playTurn(GameRun& t) {
  platform::Machine& machine = t.machine;
  platform::Screen& screen = t.screen();
  Game& game = t.game;
  shell::Wallet& wallet = game.wallet;
  RunStats& stats = t.session.stats;

  shell::WinState& win = t.session.win;
  t.drawFrame(shell::FrameStyle::Normal);
  win.doubled = false;
  t.drawTexts(PanelMode::Throwing);
  screen.print(21, 65, std::string(10, ' '), 0);
  screen.print(22, 65, std::string(13, ' '), 0);
  screen.print(17, 30, std::string(40, ' '), 0);
  screen.print(23, 45, std::string(25, ' '), 0);
  screen.print(19, 30, std::string(33, ' '), 0);
  screen.print(11, 25, std::string(30, ' '), 0);
  win.turnWin = 0;
  int throwCounter = 0;

  screen.fillBox(210, 95, 495, 185, 0);
  cupAnimation(machine);

  const int throws = game.throwsPerTurn;
  for (int i = 0; i < throws; ++i) {
    writeWinTable(screen, wallet.stake);
    if (wallet.total() > kMachineLimit) return Next::End;
    if (wallet.credit <= 0 && wallet.winnings <= 0) {
      if (win.turnWin > 0) break;
      return machineCloses(t);
    }
    shell::takeStakeCreditFirst(wallet);
    stats.marksStaked += wallet.stake;

    for (int& die : game.dice) die = shell::throwDie(machine);
    shell::drawWallet(screen, mainScreen().wallet, wallet);

    const std::string key = machine.inkey();
    shell::applyForceKey(key, forceKeys(), game.dice, game.flags);
    if (key == "a") t.openSettings();

    shell::drawDie(screen, 210, 110, game.dice[0], kDieColours);
    shell::drawDie(screen, 310, 110, game.dice[1], kDieColours);
    shell::drawDie(screen, 410, 110, game.dice[2], kDieColours);
    stats.throws += 1;

    const shell::DicePattern pattern =
        shell::findDicePattern(game.dice[0], game.dice[1], game.dice[2]);
    const shell::Money throwWon = throwWin(pattern, wallet.stake);
    if (pattern != shell::DicePattern::None) {
      shell::playPatternSound(machine, t.session.settings, kPatternSounds, pattern);
      win.turnWin += throwWon;
      stats.winningThrows += 1;
    }
    throwCounter += 1;
    screen.print(19, 3, platform::numText(std::int64_t{throwCounter}) + std::string(". heitto "_cp),
                 1);
    // The highlight shows for the pause; presenting the win writes the plain table again.
    if (const auto line = winLineOf(pattern))
      writeWinLine(screen, *line, wallet.stake, kHighlightColour);
    machine.pause(t.session.settings.pauseTenths / 10.0);
    if (pattern != shell::DicePattern::None) game.lastWin = throwWon;
  }
  if (win.turnWin > 0) return presentTurnWin(t);
  return Next::NoWin;
}

}  // namespace

void openSettingsBox(platform::Machine& machine, Session& session, const Game& game) {
  shell::openSettings(machine, session.settings, settingsLook(),
                      {.lastWin = game.lastWin, .count = session.stats.doubleUpsStarted});
}

GameEnd playGame(platform::Machine& machine, Session& session, Game& game) {
  game.wallet = shell::Wallet{.credit = session.startMoney, .winnings = 0, .stake = 1};
  game.throwsPerTurn = 1;
  session.win.turnWin = 0;
  session.win.doubled = false;
  machine.sound(40, 40.0 / 15.0);
  machine.screen().clear();
  machine.screen().setBackground(session.settings.background);

  GameRun t{machine, session, game};
  Next next = Next::Idle;
  for (;;) {
    switch (next) {
      case Next::Idle:
        next = idleWait(t);
        break;
      case Next::NoWin:
        next = noWinWait(t);
        break;
      case Next::DoubleLost:
        next = doubleLostWait(t);
        break;
      case Next::Turn:
        next = playTurn(t);
        break;
      case Next::End:
        return GameEnd::EndOfGame;
      case Next::NewGameTitle:
        return GameEnd::NewGameTitle;
      case Next::NewGameName:
        return GameEnd::NewGameName;
    }
  }
}

}  // namespace tarno1
