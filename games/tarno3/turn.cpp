/*
 * Plays one game as a state machine: each stage function draws its screen, waits for keys or
 * throws dice, and returns the stage that follows. A turn gathers both sides' wins in the Game
 * without crediting them; the payout, double-up and collecting steps settle them afterwards. The
 * work is done on the Duel's own Game, which playGame hands back when a stage ends the loop.
 * Flags, last win and win bonus go to the Series, and the last dice to the Session, so they
 * outlive the game.
 */
#include "games/tarno3/turn.h"

#include "games/tarno3/analysis.h"
#include "games/tarno3/computer.h"
#include "games/tarno3/double_up.h"
#include "games/tarno3/screen.h"
#include "games/tarno3/values.h"
#include "platform/numtext.h"
#include "shell/cheats.h"
#include "shell/dice.h"
#include "shell/tone_sweep.h"

namespace tarno3 {

namespace {

using shell::PanelMode;

constexpr int kEnter = 13;

// Idle redraws the screen before waiting, while IdleWait takes the same keys and leaves the screen
// as it is. End, NewGame and NewSeries have no screen here; they make playGame return.
enum class Stage {
  Idle,
  IdleWait,
  Turn,
  WinShown,
  NoWin,
  DoubleLost,
  Won,
  Lost,
  End,
  NewGame,
  NewSeries
};

// A state's wait: each key is handled by `handle`, which returns the next
// stage, or nothing to stay. A key that stays is followed by the check of
// the waiting keys against the state's letters, and a match handles it
// again; `noCheck` keys stay without that check.
template <typename Handle>
Stage waitInState(Duel& duel, bool lowerCase, std::string_view letters, Handle handle,
                  int noCheck = -1) {
  // Lower-casing is chosen by each state: without it, a capital letter does not match the
  // lower-case cases of the handler.
  auto readKey = [&] {
    const int key = duel.machine.waitKey();
    return lowerCase ? platform::lowerKey(key) : key;
  };
  int key = readKey();
  for (;;) {
    if (const std::optional<Stage> next = handle(key)) return *next;
    // A match repeats the key handled last, not the letter that matched. Holding p down in the
    // idle wait shows it: with "kplah" the first waiting p fails against k, the second matches p,
    // and the stake key is handled again without a new read. For the noCheck key the test is
    // skipped and the buffer left as it is.
    if (key == noCheck || !repeatWaiting(duel.machine, letters)) key = readKey();
  }
}

// Key 245: three keys typed and compared with the codes.
void cheatEntry(Duel& duel) {
  auto& machine = duel.machine;
  shell::GameFlags& flags = duel.series.flags;
  Wallet& player = duel.game.player;
  const int found = shell::findCode(shell::readCode(machine), codes());
  // A result that fits no case falls out of the switch to the loop that empties the key buffer.
  switch (static_cast<Code>(found)) {
    case Code::ShowDice:
      flags.showDiceFlag = !flags.showDiceFlag;
      if (flags.showDiceFlag) {
        showHiddenDice(duel);
        // cheatFlag is only ever set in this function, so switching the dice display off again
        // does not clear it.
        flags.cheatFlag = true;
      } else {
        writeBlanks(machine.screen(), 7, 2, 11);
      }
      return;
    case Code::Stake:
      // Goes past the usual top stake of 5 on purpose of the code: 3 becomes 8.
      player.stake += 5;
      flags.cheatFlag = true;
      return;
    case Code::Throws:
      duel.game.throwsPerTurn += 5;
      return;
    case Code::TopUp:
      player.credit += 100;
      duel.game.computer.credit += 50;
      flags.cheatFlag = true;
      return;
    case Code::NoCap:
      flags.unlimitedFlag = !flags.unlimitedFlag;
      if (flags.unlimitedFlag) flags.cheatFlag = true;
      return;
  }
  // No code: every key still waiting is thrown away.
  while (!machine.inkey().empty()) {
  }
}

void enterIdle(Duel& duel) {
  auto& screen = duel.machine.screen();
  // The same row as at the start of a series, restored each time the idle screen is entered.
  duel.session.settings.cursorRow = 11;
  drawGameFrame(duel, shell::FrameStyle::Normal);
  drawPanel(duel, PanelMode::Idle);
  screen.fillBox(90, 191, 400, 215, 0);
  // The same rectangle that winShown frames, so the last win disappears here.
  screen.fillBox(90, 147, 400, 174, 0);
  writeBlanks(screen, 3, 14, 30);
}

Stage idleWait(Duel& duel) {
  return waitInState(
      duel, false, "kplah",
      [&](int key) -> std::optional<Stage> {
        switch (key) {
          case kEnter:
            return Stage::Turn;
          case 'p':
            stakeKey(duel);
            return std::nullopt;
          case 'h':
            throwsKey(duel);
            return std::nullopt;
          case 'q':
            return Stage::End;
          case shell::kCheatEntryKey:
            cheatEntry(duel);
            // Going through Idle redraws the panel, which is needed because a code may have
            // changed the money, the stake or the throws.
            return Stage::Idle;
          case 'a':
            openSettings(duel);
            return std::nullopt;
          default:
            return std::nullopt;
        }
      },
      'h');
}

// One throw of both sides, from the stakes to the pause after it.
void throwOnce(Duel& duel, int& counter) {
  auto& machine = duel.machine;
  auto& screen = machine.screen();
  Game& game = duel.game;
  // Must come before the scoring: a stake the wallet cannot cover is lowered here, and scoreThrow
  // pays by the lowered stake.
  takeStakes(game.player, game.computer);
  Dice player{}, computer{};
  for (int& die : player) die = shell::throwDie(machine);
  for (int& die : computer) die = shell::throwDie(machine);
  drawPanel(duel, PanelMode::Throwing);
  // One waiting key is read after the dice are thrown but before they are stored, drawn and
  // scored, so a force key affects all three. The computer's force keys are tried only if the
  // player's did not apply.
  const std::string typed = machine.inkey();
  if (!shell::applyForceKey(typed, playerForceKeys(), player, duel.series.flags))
    shell::applyForceKey(typed, computerForceKeys(), computer, duel.series.flags);
  if (typed == "a") openSettings(duel);
  // Kept in the Session because the end screens draw the last throw after this duel is gone.
  duel.session.playerDice = player;
  duel.session.computerDice = computer;
  drawDice(screen, player, kPlayerDiceY, kPlayerDie);
  drawDice(screen, computer, kComputerDiceY, kComputerDie);

  const ThrowScore score = scoreThrow(player, computer, game.player.stake, game.computer.stake);
  switch (score.sumWinner) {
    case SumWinner::Player:
      screen.fillBox(7, 162, 47, 180, 12);
      break;
    case SumWinner::Computer:
      screen.fillBox(7, 194, 47, 212, 10);
      break;
    case SumWinner::Tie:
      screen.fillBox(7, 162, 47, 180, 1);
      screen.fillBox(7, 194, 47, 212, 1);
      break;
  }
  if (score.playerCombination != shell::DicePattern::None) {
    // The player's combination sounds before its text.
    shell::playPatternSound(machine, duel.session.settings, kPatternSounds,
                            score.playerCombination);
    screen.print(4, 25, combinationText(Side::Player, player, game.player.stake),
                 combinationColour(Side::Player, score.playerCombination));
  }
  if (score.computerCombination != shell::DicePattern::None) {
    screen.print(15, 25, combinationText(Side::Computer, computer, game.computer.stake),
                 combinationColour(Side::Computer, score.computerCombination));
    if (duel.session.settings.sounds) {
      machine.sound(200, 0.1);
      machine.sound(400, 0.1);
    }
  }
  counter += 1;
  // Wins only add up here; the wallets change through the stakes now and through collecting after
  // the turn.
  game.playerTurnWin += score.playerWin;
  game.computerTurnWin += score.computerWin;
  screen.print(2, 40, platform::numText(std::int64_t{counter}) + ". heitto ", 1);
  // The setting counts tenths: 5 gives a pause of 0.5. The texts and the win markers stay visible
  // for that time and are wiped right after it.
  machine.pause(duel.session.settings.pauseTenths / 10.0);
  // Fifteen blanks cover the longest table text, "KOLME SAMAA " with 12 characters, and leave room
  // for an amount after "SUORA ".
  writeBlanks(screen, 15, 25, 15);
  writeBlanks(screen, 4, 25, 15);
  // A throw without a win keeps the earlier value, which the settings box uses for its tips.
  if (score.playerWin > 0) duel.series.lastWin = score.playerWin;
  screen.fillBox(7, 162, 47, 180, 0);
  screen.fillBox(7, 194, 47, 212, 0);
}

Stage turn(Duel& duel) {
  auto& screen = duel.machine.screen();
  Game& game = duel.game;
  drawGameFrame(duel, shell::FrameStyle::Normal);
  drawPanel(duel, PanelMode::Throwing);
  game.doubled = false;
  screen.fillBox(100, 55, 395, 130, 0);
  screen.fillBox(100, 215, 395, 300, 0);
  screen.fillBox(90, 191, 400, 215, 0);
  screen.fillBox(90, 147, 400, 174, 0);
  // Both wins have to be zero before the first check, since checkBeforeThrow reads them; whatever
  // was not collected from the previous turn is dropped.
  game.playerTurnWin = 0;
  game.computerTurnWin = 0;
  int counter = 0;
  chooseStake(duel);
  const int throws = game.throwsPerTurn;
  for (int i = 0; i < throws; ++i) {
    // Money may run out in the middle of a turn. With three throws, stake 5 and 10 in the wallet,
    // the third check finds the player broke: without a turn win the game is lost, with one the
    // win is shown. No check follows the last throw; the stages after the turn deal with an empty
    // wallet.
    switch (checkBeforeThrow(game.player.total(), game.playerTurnWin, game.computer.total(),
                             game.computerTurnWin)) {
      case ThrowCheck::GameLost:
        return Stage::Lost;
      case ThrowCheck::ShowWin:
        return Stage::WinShown;
      case ThrowCheck::NoWin:
        return Stage::NoWin;
      case ThrowCheck::Throw:
        break;
    }
    throwOnce(duel, counter);
  }
  return game.playerTurnWin > 0 ? Stage::WinShown : Stage::NoWin;
}

Stage afterDoubleUp(Duel& duel) {
  // A collected double-up returns to the idle screen, and any other end goes to DoubleLost, where
  // the computer still collects its own win.
  return playerDoubleUp(duel) == DoubleUpEnd::Collected ? Stage::Idle : Stage::DoubleLost;
}

Stage winShown(Duel& duel) {
  auto& screen = duel.machine.screen();
  Game& game = duel.game;
  drawPanel(duel, PanelMode::WinShown);
  // Needed before the counting loop, because playerStep works from the step set up here for this
  // turn's win.
  setPacing(duel);
  screen.box(90, 147, 400, 174, 6);
  screen.box(91, 148, 399, 173, 12);
  screen.box(92, 149, 398, 172, 14);
  screen.box(155, 151, 210, 170, 1);
  screen.box(156, 152, 209, 169, 9);
  screen.box(157, 153, 208, 168, 11);
  screen.print(12, 13, "VOITIT", 11);
  screen.print(12, 28, "MK", 11);
  for (Money n = 1; n <= game.playerTurnWin; ++n) {
    writeNumber(screen, 12, 21, n, 15);
    playerStep(duel);
  }
  // The computer settles its doubling before the player is asked, and only if it has won
  // something.
  if (game.computerTurnWin > 0) computerTurn(duel);
  screen.print(12, 35, "TUPLAATKO ?", 13);
  // A win of exactly 100 still gives the choice; from 101 on it is paid without asking, unless the
  // flag lifts the limit.
  if (game.playerTurnWin > kPayoutLimit && !duel.series.flags.unlimitedFlag) {
    payout(duel);
    return Stage::Idle;
  }
  return waitInState(duel, true, "tqv", [&](int key) -> std::optional<Stage> {
    switch (key) {
      case 't':
        return afterDoubleUp(duel);
      case 'v':
        payout(duel);
        return Stage::Idle;
      case 'q':
        // Leaves without calling payout, so the shown win is not added to the wallet.
        return Stage::End;
      case 'a':
        openSettings(duel);
        return std::nullopt;
      default:
        return std::nullopt;
    }
  });
}

std::optional<Stage> brokeCheck(Duel& duel) {
  // Used only after the computer has collected, because its turn win can lift it from zero and
  // keep the game going. An empty result means that both sides can play on.
  switch (checkAfterTurn(duel.game.player.total(), duel.game.computer.total())) {
    case TurnEnd::GameLost:
      return Stage::Lost;
    case TurnEnd::GameWon:
      return Stage::Won;
    case TurnEnd::Play:
      return std::nullopt;
  }
  return std::nullopt;
}

// The keys the no-win and lost double-up waits share.
std::optional<Stage> afterTurnKey(Duel& duel, int key) {
  switch (key) {
    case kEnter:
      // Enter starts the next turn directly, without passing the idle screen.
      return Stage::Turn;
    case 'q':
      return Stage::End;
    case 'h':
      throwsKey(duel);
      // The wait changes as well as the throws: from here on the idle keys apply, so + no longer
      // starts a new game or series. The screen is not redrawn.
      return Stage::IdleWait;
    case 'p':
      stakeKey(duel);
      return std::nullopt;
    case shell::kCheatEntryKey:
      cheatEntry(duel);
      return Stage::Idle;
    case 'a':
      openSettings(duel);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

Stage noWin(Duel& duel) {
  Game& game = duel.game;
  // Done before the panel is drawn, so the panel shows the lowered stake; the note sounds only if
  // the stake changed.
  if (lowerStakeToMoney(game.player)) playStakeTone(duel);
  drawPanel(duel, PanelMode::NoWin);
  if (game.computerTurnWin > 0) {
    computerTurn(duel);
    computerCollects(duel);
  }
  if (const auto broke = brokeCheck(duel)) return *broke;
  return waitInState(duel, true, "kqhp", [&](int key) -> std::optional<Stage> {
    // NewGame makes the caller play again with the same Series, so the opponent's type and the
    // flags remain.
    if (key == '+') return Stage::NewGame;
    return afterTurnKey(duel, key);
  });
}

Stage doubleLost(Duel& duel) {
  auto& screen = duel.machine.screen();
  drawPanel(duel, PanelMode::DoubleLost);
  shell::playSweep(duel.machine, duel.session.settings, kPlayerDoubleLostSweep);
  writeBlanks(screen, 3, 14, 30);
  // Removes the box and the amount left by winShown, since that win is now lost.
  screen.fillBox(90, 147, 400, 174, 0);
  computerCollects(duel);
  if (const auto broke = brokeCheck(duel)) return *broke;
  return waitInState(duel, false, "klp", [&](int key) -> std::optional<Stage> {
    // Unlike + after a turn without a win, this leads back to the title, where a new Series resets
    // the flags and draws another opponent type.
    if (key == '+') return Stage::NewSeries;
    return afterTurnKey(duel, key);
  });
}

void gameOver(Duel& duel, shell::FrameStyle style, std::string_view tune) {
  duel.machine.screen().setBackground(0);
  drawGameFrame(duel, style);
  drawPanel(duel, PanelMode::Closed);
  if (duel.session.settings.music) duel.machine.play(tune);
  // Waits for a key whether or not music is on, so the closing screen is not passed over at once.
  duel.machine.waitKey();
}

}  // namespace

GameEnd playGame(platform::Machine& machine, Session& session, Series& series, Game& game) {
  // Starts from a fresh Game and not from the caller's, which is only written to when the loop
  // ends; a replay carries over no money or turn wins.
  Duel duel{machine, session, series, Game{}, {}};
  // Both sides begin with the same start money from the title and stake 1: at 50, there are 100 in
  // play.
  duel.game.player = Wallet{.credit = session.startMoney, .winnings = 0, .stake = 1};
  duel.game.computer = Wallet{.credit = session.startMoney, .winnings = 0, .stake = 1};
  auto& screen = machine.screen();
  screen.setBackground(session.settings.background);
  screen.clear();
  drawGameFrame(duel, shell::FrameStyle::Normal);
  drawPanel(duel, PanelMode::Start);
  showAnalysis(machine, series.type);

  Stage stage = Stage::Idle;
  for (;;) {
    switch (stage) {
      case Stage::Idle:
        enterIdle(duel);
        stage = idleWait(duel);
        break;
      case Stage::IdleWait:
        stage = idleWait(duel);
        break;
      case Stage::Turn:
        stage = turn(duel);
        break;
      case Stage::WinShown:
        stage = winShown(duel);
        break;
      case Stage::NoWin:
        stage = noWin(duel);
        break;
      case Stage::DoubleLost:
        stage = doubleLost(duel);
        break;
      case Stage::Won:
        gameOver(duel, shell::FrameStyle::Won, "o4t250msmb l8fp8l8ccdp8cp8p4ep8fp8");
        // Beating the computer adds the start money once more as a bonus. It is kept in the
        // Series, which the caller passes on to the end screens.
        series.winBonus = session.startMoney;
        stage = Stage::End;
        break;
      case Stage::Lost:
        gameOver(duel, shell::FrameStyle::Closed, "mnmbt200o2l16b>e<b>e<b>e<l2b..l2gl4f+el2dl1e");
        stage = Stage::End;
        break;
      case Stage::End:
        // The copy is needed at each of the three exits, because the Duel and its Game vanish on
        // return and the caller's Game would otherwise keep its old contents.
        game = duel.game;
        return GameEnd::EndOfGame;
      case Stage::NewGame:
        game = duel.game;
        return GameEnd::NewGame;
      case Stage::NewSeries:
        game = duel.game;
        return GameEnd::NewSeries;
    }
  }
}

}  // namespace tarno3
