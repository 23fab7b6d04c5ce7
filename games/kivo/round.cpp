#include "games/kivo/round.h"

#include <vector>

#include "cards/double_up.h"
#include "cards/game_screen.h"
#include "cards/text_fill.h"
#include "games/kivo/delays.h"
#include "games/kivo/screen.h"
#include "games/kivo/settings_bar.h"
#include "games/kivo/values.h"
#include "shell/wallet.h"

namespace kivo {

using cards::clearArea;

namespace {

// Where a game goes from a wait.
enum class Next { AfterRound, Draw, NewBoard, Quit, GameOver };

void waitUnits(platform::Machine& machine, std::int64_t units) {
  machine.pause(delaySeconds(units));
}

void tone(platform::Machine& machine, const Session& session, double frequency) {
  if (session.sounds) machine.sound(frequency, kToneTicks);
}

// The stake key: one more, its note, and the keys bar of the situation with
// the table.
void stakeKey(platform::Machine& machine, const Session& session, Game& game, KeysBar keys) {
  shell::stakeKey(game.wallet);
  shell::playStakeNote(machine, session.sounds, kStakeNotes, game.wallet.stake);
  drawKeysBarAndTable(machine.screen(), keys, game);
}

// A new board: the 52 cards, no marks, the cursor at its start; the arrows
// move it from now on.
void newBoard(platform::Machine& machine, Game& game) {
  platform::Screen& screen = machine.screen();
  drawBoard(screen);
  game.marks.clear();
  drawKeysBarAndTable(screen, KeysBar::Selection, game);
  game.cursor = kCursorStart;
  paintCursor(screen, game.cursor, true);
  machine.setArrowEvents(true);
}

void markNumber(platform::Machine& machine, const Session& session, Game& game) {
  if (!game.marks.mark(numberAt(game.cursor))) return;
  platform::Screen& screen = machine.screen();
  showMark(screen, game.cursor);
  drawKeysBarAndTable(screen, KeysBar::Selection, game);
  for (double frequency : kMarkTones) tone(machine, session, frequency);
}

// The selection: arrows move the cursor at once; the keys act as typed.
// Returns when Enter is pressed with a number marked.
void selection(platform::Machine& machine, Session& session, Game& game) {
  platform::Screen& screen = machine.screen();
  for (;;) {
    while (const auto arrow = machine.takeArrow()) {
      paintCursor(screen, game.cursor, false);
      game.cursor = moveCursor(game.cursor, *arrow);
      paintCursor(screen, game.cursor, true);
    }
    const int key = machine.waitKey();
    if (key == 'v') markNumber(machine, session, game);
    if (key == 'r') newBoard(machine, game);
    if (key == 'p') stakeKey(machine, session, game, KeysBar::Selection);
    if (key == 13 && game.marks.count() > 0) return;
    if (key == 'a') settingsBar(machine, session);
  }
}

// What Enter after a round clears before the next draw.
void clearBeforeDraw(platform::Machine& machine, const Session& session, const Game& game) {
  platform::Screen& screen = machine.screen();
  switch (game.roundEnd) {
    case RoundEnd::LostRound:
      // The collecting sweep: a card back moves from right to left.
      for (int x = 72; x >= 2; x -= 5) {
        cards::drawCardBack(screen, 12, x, 0);
        waitUnits(machine, session.drawDelay);
        clearArea(screen, 12, 20, x, x + 8);
      }
      break;
    case RoundEnd::CollectedRoundWin:
      clearArea(screen, 13, 20, 1, 80);
      clearArea(screen, 5, 10, 65, 78);
      break;
    case RoundEnd::DoubleUpEnded:
      clearArea(screen, 11, 17, 34, 40);
      break;
  }
}

// The draw of ten numbers and the hits; the pending win is their payout.
void draw(platform::Machine& machine, const Session& session, Game& game) {
  platform::Screen& screen = machine.screen();
  shell::takeStakeAtLeastOne(game.wallet);
  const std::span<const Card> marked = game.marks.numbers();
  for (std::size_t k = 0; k < marked.size(); ++k)
    drawMarkedCard(screen, static_cast<int>(k) + 1, marked[k]);
  clearArea(screen, 13, 20, 1, 80);
  clearArea(screen, 5, 10, 65, 78);
  game.hits = 0;
  drawKeysBarAndTable(screen, KeysBar::None, game);

  std::vector<Card> drawn;
  for (int k = 1; k <= kDrawCount; ++k) {
    const int col = 8 * k - 6;
    cards::drawCardBack(screen, 12, col, 0);
    waitUnits(machine, drawWaitUnits(session.drawDelay, k));
    tone(machine, session, kDrawTone);
    cards::fillRow(screen, 20, 0, col, col + 6);
    drawn.push_back(cards::drawDistinct(drawn, [&machine] { return machine.rnd(); }));
    drawFace(screen, 12, col, drawn.back());
  }

  for (std::size_t k = 0; k < marked.size(); ++k)
    if (countHits(marked.subspan(k, 1), drawn) == 1) {
      ++game.hits;
      drawHitStamp(screen, static_cast<int>(k) + 1);
    }
  game.pendingWin = payout(game.marks.count(), game.hits, game.wallet.stake);
}

// The double-up's view of the game: its money, settings, counts and keys bar.
cards::CardGame cardGameOf(platform::Machine& machine, Session& session, Game& game) {
  return {
      .machine = machine,
      .money = game,
      .switches = session,
      .remarkColourStep = nullptr,
      .countStep =
          [&machine, &session](cards::Count kind, shell::Money amount) {
            const int perAmount =
                kind == cards::Count::DoubleUp ? kDoubleUpPerAmount : kCountPerAmount;
            const std::int64_t units = countStepUnits(session.countDelay, perAmount, amount);
            return cards::CountStep{[&machine] { machine.sound(kCountTone, kToneTicks); },
                                    [&machine, units] { waitUnits(machine, units); }};
          },
      .drawKeysBar =
          [&machine, &game](cards::DoubleUpKeys keys) {
            platform::Screen& screen = machine.screen();
            if (keys == cards::DoubleUpKeys::Guessing)
              drawKeysBar(screen, KeysBar::Guessing, game.wallet);
            if (keys == cards::DoubleUpKeys::CardTurned)
              drawKeysBar(screen, KeysBar::WinPending, game.wallet);
            if (keys == cards::DoubleUpKeys::Lost)
              drawKeysBarAndTable(screen, KeysBar::AfterRound, game);
          },
      .openSettings = [&machine, &session] { settingsBar(machine, session); },
      .slidePause = [&machine, &session] { waitUnits(machine, session.countDelay); },
  };
}

void collect(platform::Machine& machine, Session& session, Game& game) {
  cards::CardGame cardGame = cardGameOf(machine, session, game);
  cards::collectWin(kDoubleUpStyle, cardGame);
}

// A pending win: "v" collects, "t" doubles, "a" settings; until the win is
// collected or lost. Returns the game over when a lost double-up left no
// money.
Next winPending(platform::Machine& machine, Session& session, Game& game) {
  game.roundEnd = RoundEnd::CollectedRoundWin;
  for (;;) {
    const int key = platform::lowerKey(machine.waitKey());
    if (key == 'v') {
      collect(machine, session, game);
      return Next::AfterRound;
    }
    if (key == 'a') settingsBar(machine, session);
    if (key != 't') continue;
    cards::CardGame cardGame = cardGameOf(machine, session, game);
    const cards::DoubleUpResult result = cards::doubleUp(kDoubleUpStyle, cardGame);
    game.roundEnd = RoundEnd::DoubleUpEnded;
    if (result == cards::DoubleUpResult::Collected) return Next::AfterRound;
    if (result == cards::DoubleUpResult::Lost)
      return game.wallet.total() == 0 ? Next::GameOver : Next::AfterRound;
  }
}

// A round's result on screen: a win counted up and collected at once above
// the limit or offered for the double-up, or no win.
Next afterDraw(platform::Machine& machine, Session& session, Game& game) {
  platform::Screen& screen = machine.screen();
  const int marks = game.marks.count();
  if (game.pendingWin == 0) {
    drawKeysBarAndTable(screen, KeysBar::AfterRound, game);
    game.roundEnd = RoundEnd::LostRound;
    return game.wallet.total() == 0 ? Next::GameOver : Next::AfterRound;
  }
  screen.print(tableRow(marks, game.hits), kTableCol, winLine(marks, game.hits, game.wallet.stake),
               12, 2);
  drawKeysBar(screen, KeysBar::WinPending, game.wallet);
  cards::CardGame cardGame = cardGameOf(machine, session, game);
  cards::countWinUp(cardGame);
  if (game.pendingWin > cards::kDoubleUpLimit) {
    collect(machine, session, game);
    game.roundEnd = RoundEnd::CollectedRoundWin;
    return Next::AfterRound;
  }
  cards::offerDoubleUp(screen);
  return winPending(machine, session, game);
}

// After a round: Enter draws again with the same marks, "r" a new board,
// "p" stake, "a" settings, "q" quits.
Next afterRound(platform::Machine& machine, Session& session, Game& game) {
  for (;;) {
    const int key = platform::lowerKey(machine.waitKey());
    if (key == 13) {
      clearBeforeDraw(machine, session, game);
      return Next::Draw;
    }
    if (key == 'r') return Next::NewBoard;
    if (key == 'p') stakeKey(machine, session, game, KeysBar::AfterRound);
    if (key == 'a') settingsBar(machine, session);
    if (key == 'q') return Next::Quit;
  }
}

void gameOver(platform::Machine& machine) {
  platform::Screen& screen = machine.screen();
  cards::drawGameFrame(screen, 8);
  screen.print(21, 5, "AUTOMAATTI SULJETTU - Rahat loppuivat... Paina jotain...", 12, 8);
  machine.play(kGameOverTune);
  machine.waitKey();
}

}  // namespace

void playGame(platform::Machine& machine, Session& session, Game& game) {
  platform::Screen& screen = machine.screen();
  cards::drawGameFrame(screen, 7);
  drawKeysBar(screen, KeysBar::None, game.wallet);
  for (bool board = true;;) {
    if (board) {
      newBoard(machine, game);
      selection(machine, session, game);
      machine.setArrowEvents(false);
      clearArea(screen, 5, 20, 1, 80);
    }
    draw(machine, session, game);
    Next next = afterDraw(machine, session, game);
    if (next == Next::AfterRound) next = afterRound(machine, session, game);
    if (next == Next::GameOver) {
      gameOver(machine);
      return;
    }
    if (next == Next::Quit) return;
    board = next == Next::NewBoard;
  }
}

}  // namespace kivo
