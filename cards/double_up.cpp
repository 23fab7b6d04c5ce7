/*
 * Plays the gamble on a pending win and moves won money to the winnings. doubleUp counts the win
 * up to twice its size, shows a back, draws a card, takes a guess and turns the card; a loss
 * clears the win, and a win above the limit goes straight to collectWin. The functions share the
 * money in CardGame, so the pending win must be set before any count starts. Pacing, sounds and
 * the keys bar come from the game's callbacks, of which countStep and drawKeysBar are called
 * without a check and must be set.
 */
#include "cards/double_up.h"

#include <algorithm>
#include <string>

#include "cards/text_fill.h"
#include "platform/keyboard.h"
#include "platform/numtext.h"

namespace cards {

namespace {

// The places of the win line on row 21.
constexpr int kLineRow = 21;
constexpr int kAmountCol = 15;
constexpr int kWinningsRow = 2;
constexpr int kWinningsCol = 72;

// Rising tones as the double-up card is dealt, when music is on.
constexpr shell::ToneSweep kDealTones{.from = 100, .to = 1000, .step = 200, .divisor = 1000.0};

void printAmount(platform::Screen& screen, shell::Money amount) {
  screen.print(kLineRow, kAmountCol, platform::numText(amount), 15, 1);
}

// Both parts are optional: an empty function is skipped, and switching sounds off leaves the
// pause, so the count keeps its pauses.
void playStep(const CardGame& game, const CountStep& step) {
  if (game.switches.sounds && step.sound) step.sound();
  if (step.pause) step.pause();
}

// The back slides in place by place; each earlier back is cleared before the
// next is drawn.
void showBack(const DoubleUpStyle& style, CardGame& game) {
  platform::Screen& screen = game.machine.screen();
  if (style.backSlide.empty()) {
    showDoubleUpBack(screen, style.card);
    return;
  }
  // Points into the style's own list of places. The last back is left standing, and since the face
  // is later drawn at style.card, the slide should end at that same place.
  const CardPlace* previous = nullptr;
  for (const CardPlace& place : style.backSlide) {
    if (previous != nullptr)
      clearArea(screen, previous->rowAbove + 1, previous->rowAbove + 9, previous->col,
                previous->col + kFaceWidth - 1);
    showDoubleUpBack(screen, place);
    if (game.slidePause) game.slidePause();
    previous = &place;
  }
}

// The animated prompt until "p" or "s"; "a" opens the settings and the
// prompt goes on.
Guess scrolledGuess(const GuessScroll& scroll, CardGame& game) {
  platform::Machine& machine = game.machine;
  platform::Screen& screen = machine.screen();
  int position = scroll.start;
  int blink = 0;
  for (;;) {
    const std::string keyText = machine.pollKey();
    // Moved on before printing, so the first tick shows the text from start + 1.
    position += 1;
    blink += 1;
    // Runs 1 to 10 and round again, which gives each of the two words five ticks.
    if (blink > 10) blink = 1;
    // Positions count from 1, string offsets from 0. The offset is capped at the text's length
    // because substr throws beyond it, while at exactly the length it gives an empty string.
    const std::size_t from = std::min(static_cast<std::size_t>(position - 1), scroll.text.size());
    screen.print(scroll.row, scroll.col,
                 scroll.text.substr(from, static_cast<std::size_t>(scroll.width)), scroll.fg,
                 scroll.bg);
    printPlaced(screen, blink <= 5 ? scroll.blinkFirst : scroll.blinkSecond);
    // An empty poll, or a key reported as more than one character, is no guess and the tick simply
    // goes on.
    if (keyText.size() == 1) {
      const int key = platform::lowerKey(keyText);
      if (const auto guess = guessFromKey(key)) return *guess;
      if (key == 'a' && game.openSettings) game.openSettings();
    }
    machine.play(scroll.tickPause);
    // The check follows the print, so with wrapAbove 40 position 41 is still shown; then 0 is set
    // and the next tick raises it to 1.
    if (position > scroll.wrapAbove) position = 0;
  }
}

// A wait for "p" or "s"; "a" opens the settings and the wait goes on.
Guess waitedGuess(CardGame& game) {
  for (;;) {
    const int key = platform::lowerKey(game.machine.waitKey());
    if (const auto guess = guessFromKey(key)) return *guess;
    if (key == 'a' && game.openSettings) game.openSettings();
  }
}

void playTune(platform::Machine& machine, const Tune& tune) {
  if (!tune.music.empty())
    machine.play(tune.music);
  else
    shell::playSweep(machine, tune.sweep);
}

void fillSpan(platform::Screen& screen, const RowSpan& span) {
  // Row 0 marks a span the style does not use.
  if (span.row != 0) fillRow(screen, span.row, span.bg, span.fromCol, span.toCol);
}

}  // namespace

std::optional<Guess> guessFromKey(int key) {
  if (key == 'p') return Guess::Small;
  if (key == 's') return Guess::Big;
  return std::nullopt;
}

// Each guess wins on six ranks in four suits, 24 cards of 52.
bool guessWins(Card card, Guess guess) {
  const int rank = rankOf(card);
  if (guess == Guess::Small) return rank >= 1 && rank <= 6;
  return rank >= 8 && rank <= 13;
}

void showDoubleUpBack(platform::Screen& screen, const CardPlace& place) {
  drawCardBack(screen, place.rowAbove, place.col, 0);
}

void turnDoubleUpCard(platform::Screen& screen, const CardPlace& place, Card card,
                      const SuitSymbols& suits) {
  // The back is 8 rows high and the face 7, so without this the back's last row would stay below
  // the turned card.
  screen.print(place.rowAbove + 8, place.col, std::string(kFaceWidth, ' '), 7, 0);
  drawCardFace(screen, place.rowAbove, place.col, card, suits);
}

void printPlaced(platform::Screen& screen, const PlacedText& text) {
  if (!text.text.empty()) screen.print(text.row, text.col, text.text, text.fg, text.bg);
}

void countWinUp(CardGame& game) {
  platform::Screen& screen = game.machine.screen();
  fillRow(screen, kLineRow, 5);
  screen.print(kLineRow, 5, "VOITIT", 11, 5);
  fillRow(screen, kLineRow, 1, 14, 20);
  screen.print(kLineRow, 23, "MK", 11, 5);
  // Built once, from the full win, so the game can set the pace by the size of the count. The loop
  // below only displays the numbers; the pending win itself stays as it was.
  const CountStep step = game.countStep(Count::Win, game.money.pendingWin);
  for (shell::Money i = 1; i <= game.money.pendingWin; ++i) {
    printAmount(screen, i);
    playStep(game, step);
  }
}

void offerDoubleUp(platform::Screen& screen) { screen.print(kLineRow, 30, "TUPLAATKO ?", 13, 5); }

DoubleUpResult doubleUp(const DoubleUpStyle& style, CardGame& game) {
  platform::Machine& machine = game.machine;
  platform::Screen& screen = machine.screen();
  // collectWin shows a remark when this is set, so a value left from an earlier round must go
  // first.
  game.money.limitReached = false;
  clearArea(screen, 4, 20, 1, 80);
  fillRow(screen, kLineRow, 5, 30, 77);
  screen.print(kLineRow, 5, "PANOS ", 11, 5);
  screen.print(kLineRow, 23, "MK", 11, 5);
  // Kept apart because the loop raises pendingWin itself. A win of 30 is counted from 31 to 60,
  // and the doubled sum is already in place before the guess.
  const shell::Money amount = game.money.pendingWin;
  const CountStep step = game.countStep(Count::DoubleUp, amount);
  for (shell::Money i = 0; i < amount; ++i) {
    game.money.pendingWin += 1;
    printAmount(screen, game.money.pendingWin);
    playStep(game, step);
  }
  showBack(style, game);
  printPlaced(screen, style.afterBack);
  // The card is settled before the guess is asked for, so the time or key of the guess has no
  // effect on it.
  const Card card = cardFromRandom(machine.rnd());
  if (game.switches.music) shell::playSweep(machine, kDealTones);
  game.drawKeysBar(DoubleUpKeys::Guessing);

  const Guess guess = style.scroll ? scrolledGuess(*style.scroll, game) : waitedGuess(game);
  game.drawKeysBar(DoubleUpKeys::CardTurned);
  fillSpan(screen, style.clearOnTurn);
  turnDoubleUpCard(screen, style.card, card, style.suits);

  if (guessWins(card, guess)) {
    screen.print(kLineRow, 5, "VOITIT", 11, 5);
    printPlaced(screen, guess == Guess::Small ? style.wonSmall : style.wonBig);
    if (game.switches.music) playTune(machine, style.wonTune);
    // The limit itself still passes: 50 doubled to 100 returns Won, 51 doubled to 102 is collected
    // at once.
    if (game.money.pendingWin > kDoubleUpLimit) {
      // Must be set before collectWin, which reads it to decide on the remark.
      game.money.limitReached = true;
      collectWin(style, game);
      return DoubleUpResult::Collected;
    }
    return DoubleUpResult::Won;
  }
  // Cleared before the keys bar is redrawn, so a callback that reads the money already finds 0.
  game.money.pendingWin = 0;
  game.drawKeysBar(DoubleUpKeys::Lost);
  if (game.switches.music) playTune(machine, style.lostTune);
  fillRow(screen, kLineRow, 7);
  return DoubleUpResult::Lost;
}

void collectWin(const DoubleUpStyle& style, CardGame& game) {
  platform::Machine& machine = game.machine;
  platform::Screen& screen = machine.screen();
  const shell::RemarkLook& look = style.remarks.look;
  const CountStep step = game.countStep(Count::Collection, game.money.pendingWin);
  screen.print(kLineRow, 5, "VOITIT", 11, 5);
  screen.print(kLineRow, 23, "MK", 11, 5);
  shell::Remark remark;
  if (game.money.limitReached) remark = shell::pickRemark(machine, look);
  // Needs both texts in the look and a colour step from the game; lacking either, the money moves
  // without a flashing remark.
  const bool flashes = !look.texts.empty() && game.remarkColourStep != nullptr;
  // Fixed before the loop, which lowers pendingWin as it goes.
  const shell::Money steps = game.money.pendingWin;
  for (shell::Money i = 0; i < steps; ++i) {
    // One mark leaves the win as one enters the winnings, so their sum is the same after each
    // pass.
    game.money.pendingWin -= 1;
    game.money.wallet.winnings += 1;
    printAmount(screen, game.money.pendingWin);
    screen.print(kWinningsRow, kWinningsCol, platform::numText(game.money.wallet.winnings), 15, 1);
    if (game.switches.sounds && step.sound) step.sound();
    if (flashes) {
      *game.remarkColourStep = shell::nextRemarkStep(*game.remarkColourStep);
      shell::showRemark(screen, look, remark, *game.remarkColourStep);
    }
    if (step.pause) step.pause();
  }
  fillRow(screen, kLineRow, 7);
  fillSpan(screen, style.remarks.erase);
  // Deliberate: the keys bar is not redrawn here; it keeps the keys of the
  // win until the game redraws it.
}

}  // namespace cards
