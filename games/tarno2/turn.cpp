// The main loop of tarno2: the Idle, NoWin and TripleLost waits, the three
// setting keys, the cheat codes, a turn of throws and the closed machine.
#include "games/tarno2/turn.h"

#include <string>

#include "games/tarno2/screen.h"
#include "games/tarno2/triple.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/numtext.h"
#include "shell/cheats.h"
#include "shell/dice.h"
#include "shell/main_screen.h"
#include "shell/settings_overlay.h"
#include "shell/tone_sweep.h"
#include "shell/wallet.h"

namespace tarno2 {

using namespace platform::literals;
using shell::PanelMode;

namespace {

// What a wait or a turn leads to.
enum class Next { Idle, IdleKeys, NoWin, TripleLost, Turn, WinShown, Closed, End, Title, NewGame };

// References shared by the steps of one game; playGame makes one for each call, and it owns
// nothing.
struct GameRun {
  platform::Machine& machine;
  Session& session;
  Game& game;
  platform::Screen& screen() { return machine.screen(); }
};

// The commands of the waits; each wait tests its keys in its own order.
enum class Command { Turn, Stake, Quit, Plus, Cheat, Throws, Settings, Target };
// Ties a key code to a command. Letters must be given in lower case, since commandKeys lowers the
// key before it compares.
struct KeyCommand {
  int key;
  Command command;
};
// The three tables hold the same eight keys and differ only in order; 13 is Enter. A key added to
// one wait has to be added to the others by hand if it should work there too.
constexpr KeyCommand kIdleKeys[] = {
    {.key = 13, .command = Command::Turn},
    {.key = 'p', .command = Command::Stake},
    {.key = 'q', .command = Command::Quit},
    {.key = '+', .command = Command::Plus},
    {.key = shell::kCheatEntryKey, .command = Command::Cheat},
    {.key = 'h', .command = Command::Throws},
    {.key = 'a', .command = Command::Settings},
    {.key = 't', .command = Command::Target},
};
constexpr KeyCommand kNoWinKeys[] = {
    {.key = 13, .command = Command::Turn},
    {.key = '+', .command = Command::Plus},
    {.key = 'q', .command = Command::Quit},
    {.key = 'h', .command = Command::Throws},
    {.key = 'p', .command = Command::Stake},
    {.key = shell::kCheatEntryKey, .command = Command::Cheat},
    {.key = 'a', .command = Command::Settings},
    {.key = 't', .command = Command::Target},
};
constexpr KeyCommand kTripleLostKeys[] = {
    {.key = 13, .command = Command::Turn},
    {.key = '+', .command = Command::Plus},
    {.key = 'q', .command = Command::Quit},
    {.key = 'h', .command = Command::Throws},
    {.key = shell::kCheatEntryKey, .command = Command::Cheat},
    {.key = 'p', .command = Command::Stake},
    {.key = 'a', .command = Command::Settings},
    {.key = 't', .command = Command::Target},
};

// The number belongs to Game and playGame sets it back to 1, so a choice made here lasts for one
// game.
void throwsKey(GameRun& r) {
  r.game.throwsPerTurn = nextThrowsPerTurn(r.game.throwsPerTurn);
  shell::drawThrows(r.screen(), mainScreen(), r.game.throwsPerTurn);
  if (r.session.settings.sounds) r.machine.sound(40, 0.05);
}

// The target belongs to Session, so unlike the number of throws it outlives the game. Pressed at
// 18, the key goes on to 3.
void targetKey(GameRun& r) {
  r.session.target = nextTarget(r.session.target);
  drawTarget(r.screen(), r.session.target);
  if (r.session.settings.sounds) {
    r.machine.sound(100, 0.25);
    r.machine.sound(50, 300.0 / 2200.0);
  }
}

// Three keystrokes as typed. A wrong code throws away every key typed ahead.
void cheatEntry(GameRun& r) {
  const CheatCode code = matchCheat(shell::readCode(r.machine, 3));
  if (code == CheatCode::None) {
    while (!r.machine.inkey().empty()) {
    }
    return;
  }
  // Read before applyCheat, which may toggle the flag; only a change from on to off needs the
  // digits wiped.
  const bool previewWasOn = r.game.flags.showDiceFlag;
  applyCheat(code, r.game.wallet, r.game.throwsPerTurn, r.game.flags);
  // Switching the preview off erases its digits.
  if (previewWasOn && !r.game.flags.showDiceFlag) r.screen().print(7, 2, std::string(11, ' '), 0);
}

// The key loop of a wait; the settings box leaves it waiting again. The
// setting keys hand over to the Idle wait's keys (without drawing it: the same
// items are lit); "+" leads where `plus` says.
Next commandKeys(GameRun& r, std::span<const KeyCommand> keys, Next plus) {
  for (;;) {
    const int key = platform::lowerKey(r.machine.waitKey());
    for (const KeyCommand& k : keys) {
      // A key that is in no entry falls through the whole table, and the outer loop waits for the
      // next one.
      if (k.key != key) continue;
      switch (k.command) {
        case Command::Turn:
          return Next::Turn;
        case Command::Quit:
          return Next::End;
        case Command::Plus:
          return plus;
        case Command::Cheat:
          cheatEntry(r);
          // Idle rather than IdleKeys: a code can change credit, stake or throws, and Idle draws
          // the whole panel again.
          return Next::Idle;
        case Command::Settings:
          openSettingsBox(r.machine, r.session, r.game);
          // Leaves only the switch. No other entry has this key, so the scan runs out and the same
          // wait goes on with its own table.
          break;
        case Command::Stake:
          shell::pressStakeKey(r.machine, r.session.settings.sounds, mainScreen(), r.game.wallet);
          // After a setting key the Idle table holds, also for "+": from the NoWin wait it would
          // have started a new game directly, but from here it leads to the title.
          return Next::IdleKeys;
        case Command::Throws:
          throwsKey(r);
          return Next::IdleKeys;
        case Command::Target:
          targetKey(r);
          return Next::IdleKeys;
      }
    }
  }
}

// Reached when the money is gone: before a throw, at the NoWin wait or after a lost triple-up. Any
// key then ends the game, and playGame reports EndOfGame.
Next machineCloses(GameRun& r) {
  platform::Screen& screen = r.screen();
  screen.setBackground(0);
  shell::drawFrame(screen, mainScreen().frame, shell::FrameStyle::Closed);
  drawMainPanel(screen, PanelMode::Closed, r.game, r.session.target);
  screen.fillBox(335, 280, 634, 344, 0);
  screen.print(22, 50, "AUTOMAATTI SULJETTU", 12);
  screen.print(23, 44, "Rahat loppuivat.  Paina jotain", 8);
  if (r.session.settings.music) r.machine.play("mnmbt200o2l16b>e<b>e<b>e<l2b..l2gl4f+el2dl1e");
  r.machine.waitKey();
  return Next::End;
}

void cupShake(GameRun& r) {
  static constexpr int kOffsets[6] = {10, 20, 15, 5, -10, -30};
  // Each frame stays for a display frame or two, so that the shake is seen:
  // the first two a little longer.
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  for (int frame = 0; frame < 6; ++frame) {
    // The random number is drawn even with sounds off, so the shake uses six of them whatever the
    // setting. A draw of 0.5 gives 150 + 100 = 250 Hz.
    const double hz = 100 + static_cast<double>(platform::basicInt(300 * r.machine.rnd()));
    if (r.session.settings.sounds) r.machine.sound(hz, 0.1);
    shell::showCupFrame(r.machine, kOffsets[frame], (frame < 2 ? 2 : 1) * kFrameSeconds);
  }
}

// Payouts of a turn add up in pendingWin, while lastPayout keeps just the newest. The wallet gets
// nothing until the win is collected.
void payTarget(GameRun& r, Money payout) {
  r.screen().print(15, 20, "Tavoite osui. Voitit " + platform::numText(payout), 9);
  r.game.pendingWin += payout;
  r.game.lastPayout = payout;
  if (r.session.settings.sounds) {
    r.machine.sound(400, 0.5);
    r.machine.sound(800, 0.5);
  }
}

// Works on the same two fields as payTarget: with a stake of 2 the payout is 20, which is added to
// pendingWin and replaces lastPayout.
void payThreeEqual(GameRun& r, Money payout) {
  r.screen().print(15, 20, "Sait kolme samaa !!  Voitit " + platform::numText(payout), 12);
  r.game.pendingWin += payout;
  r.game.lastPayout = payout;
  shell::playSweep(r.machine, r.session.settings, kThreeEqualSweep);
}

// Plays one turn of up to throwsPerTurn throws, each paid with a stake of its own. Payouts gather
// in pendingWin, and its value at the end chooses between the triple-up offer and the NoWin wait.
// If the money runs out with nothing pending, the turn stops with Closed.
Next playTurn(GameRun& r) {
  platform::Machine& machine = r.machine;
  platform::Screen& screen = r.screen();
  Game& game = r.game;
  shell::Wallet& wallet = game.wallet;

  shell::drawFrame(screen, mainScreen().frame, shell::FrameStyle::Normal);
  // Left on by a forced collect in an earlier turn; kept, it would show the remark at an ordinary
  // collect.
  game.forcedCollect = false;
  drawMainPanel(screen, PanelMode::Throwing, game, r.session.target);
  screen.print(21, 65, std::string(11, ' '), 0);
  screen.print(22, 65, std::string(12, ' '), 0);
  screen.print(23, 64, std::string(15, ' '), 0);
  screen.fillBox(180, 95, 470, 175, 0);
  game.pendingWin = 0;
  int throwNumber = 0;

  cupShake(r);

  const int throws = game.throwsPerTurn;
  for (int i = 0; i < throws; ++i) {
    // Asked before every throw, since the stake of the one before may have used up the money.
    // OfferPendingWin just leaves the loop: the win is above 0 then, so the last line returns
    // WinShown.
    const BeforeThrow before = beforeThrow(wallet, game.pendingWin);
    if (before == BeforeThrow::OfferPendingWin) break;
    if (before == BeforeThrow::MachineCloses) return Next::Closed;
    shell::takeStakeAtLeastOne(wallet);
    Dice dice = throwDice(machine);
    shell::drawWallet(screen, mainScreen().wallet, wallet);
    drawTarget(screen, r.session.target, false);

    // Does not wait: a key pressed by now acts on this throw. It is applied before the dice are
    // drawn and evaluated, so the picture and the payout agree with any change to the dice.
    const std::string key = machine.inkey();
    shell::applyForceKey(key, forceKeys(), dice, game.flags);
    if (key == "a") openSettingsBox(machine, r.session, game);

    drawDice(screen, dice);
    const ThrowPayout payout = evaluateThrow(dice, r.session.target, wallet.stake);
    // The target is paid first so that lastPayout ends on the three-equal amount, as in
    // ThrowPayout::last. Payouts of 30 and 10 add 40 to pendingWin and leave lastPayout at 10.
    if (payout.target > 0) payTarget(r, payout.target);
    // Both on one throw: the second message is written over the first.
    if (payout.threeEqual > 0) payThreeEqual(r, payout.threeEqual);

    throwNumber += 1;
    screen.print(19, 3, platform::numText(std::int64_t{throwNumber}) + ". heitto ", 1);
    // The setting is in tenths of a second, so 5 waits for half a second. The payout message stays
    // up during this pause and is wiped after it.
    machine.pause(r.session.settings.pauseTenths / 10.0);
    screen.print(15, 20, std::string(43, ' '), 0);
    // A throw without a payout leaves lastPayout as it was. lastWin is thus the newest single
    // payout, not the turn's sum: after 6 and then 10 it is 10, while pendingWin is 16.
    if (game.lastPayout > 0) game.lastWin = game.lastPayout;
  }
  return game.pendingWin > 0 ? Next::WinShown : Next::NoWin;
}

// Only a lost triple-up needs the money check: a collected win was above 0, so there are winnings
// to play with.
Next winShown(GameRun& r) {
  switch (presentWin(r.machine, r.session, r.game)) {
    case WinEnd::Collected:
      return Next::Idle;
    case WinEnd::Lost:
      return moneyLeft(r.game.wallet) ? Next::TripleLost : Next::Closed;
    case WinEnd::Quit:
      break;
  }
  return Next::End;
}

// Performs one state and returns the one that follows; playGame calls it in a loop. A wait draws
// its panel first and then reads keys, except IdleKeys, which draws nothing. End, Title and
// NewGame come back unchanged, for playGame to turn into its result.
Next step(GameRun& r, Next next) {
  platform::Screen& screen = r.screen();
  switch (next) {
    case Next::Idle:
      shell::drawFrame(screen, mainScreen().frame, shell::FrameStyle::Normal);
      drawMainPanel(screen, PanelMode::Idle, r.game, r.session.target);
      return commandKeys(r, kIdleKeys, Next::Title);
    case Next::IdleKeys:
      return commandKeys(r, kIdleKeys, Next::Title);
    case Next::NoWin:
      drawMainPanel(screen, PanelMode::NoWin, r.game, r.session.target);
      // Checked after the panel is drawn and before any key is read, so a player without money
      // cannot start another turn.
      if (!moneyLeft(r.game.wallet)) return Next::Closed;
      return commandKeys(r, kNoWinKeys, Next::NewGame);
    case Next::TripleLost:
      drawMainPanel(screen, PanelMode::TripleLost, r.game, r.session.target);
      return commandKeys(r, kTripleLostKeys, Next::Title);
    case Next::Turn:
      return playTurn(r);
    case Next::WinShown:
      return winShown(r);
    case Next::Closed:
      return machineCloses(r);
    case Next::End:
    case Next::Title:
    case Next::NewGame:
      break;
  }
  return next;
}

}  // namespace

// Game is const here: the box gets the last win and the triple-up count as figures, and only the
// session's settings are open to change.
void openSettingsBox(platform::Machine& machine, Session& session, const Game& game) {
  shell::openSettings(machine, session.settings, settingsLook(),
                      {.lastWin = game.lastWin, .count = game.tripleCount});
}

// Sets up the wallet, throws and pending win, then steps from state to state until one ends the
// game. Flags, last win and triple-up count are not reset here, so they carry over into a new game
// started without the title screen.
GameEnd playGame(platform::Machine& machine, Session& session, Game& game) {
  game.wallet = shell::Wallet{.credit = session.startMoney, .winnings = 0, .stake = 1};
  game.throwsPerTurn = 1;
  game.pendingWin = 0;
  // machineCloses sets the background to 0, so each game puts the chosen one back.
  machine.screen().setBackground(session.settings.background);
  machine.screen().clear();
  machine.sound(40, 40.0 / 15.0);

  GameRun r{machine, session, game};
  Next next = Next::Idle;
  for (;;) {
    next = step(r, next);
    if (next == Next::End) return GameEnd::EndOfGame;
    if (next == Next::Title) return GameEnd::NewGameTitle;
    if (next == Next::NewGame) return GameEnd::NewGameNow;
  }
}

}  // namespace tarno2
