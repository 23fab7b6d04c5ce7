// The card double-up: the whole pending win on one card, small or big
// (8-K); a seven loses either guess. One mechanism for every card game: a
// game gives its look, sounds and timing as a `DoubleUpStyle` and its money,
// settings and screen routines as a `CardGame`.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "cards/card.h"
#include "cards/state.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "shell/money.h"
#include "shell/remark.h"
#include "shell/tone_sweep.h"
#include "shell/wallet.h"

namespace cards {

enum class Guess { Small, Big };

// A double-up win that takes the pending win above this forces the collection.
inline constexpr shell::Money kDoubleUpLimit = 100;

// "p" guesses small, "s" big (the key already lower-cased); other keys nothing.
std::optional<Guess> guessFromKey(int key);

// Whether the guess is right for the card: small takes ranks 1-6, big 8-13.
// Deliberate: a seven is neither, so it loses both guesses.
bool guessWins(Card card, Guess guess);

// Where a card is shown: the row above it and its column.
struct CardPlace {
  int rowAbove = 0;
  int col = 0;
};

// The card back at a place, its top and bottom rows on black.
void showDoubleUpBack(platform::Screen& screen, const CardPlace& place);

// Turns the card: the bottom row of the back is cleared and the face drawn.
void turnDoubleUpCard(platform::Screen& screen, const CardPlace& place, Card card,
                      const SuitSymbols& suits = kPackSuits);

// A text at its place on the screen (CP437); an empty text prints nothing.
struct PlacedText {
  std::string_view text;
  int row = 0;
  int col = 0;
  int fg = 7;
  int bg = 0;
};

void printPlaced(platform::Screen& screen, const PlacedText& text);

// Columns of one row blanked on a background; `row` 0 blanks nothing.
struct RowSpan {
  int row = 0;
  int fromCol = 1;
  int toCol = 80;
  int bg = 0;
};

// A sound: a music string, or the sweep when the string is empty. Which
// setting it obeys is the double-up's to say.
struct Tune {
  std::string_view music;
  shell::ToneSweep sweep;
};

// The counts of money on the win line. A game may pace them differently.
enum class Count { Win, DoubleUp, Collection };

// One step of a count: `sound` is played when sounds are on, `pause` always
// after it. A game builds it before a count from the kind and the amount.
struct CountStep {
  std::function<void()> sound;
  std::function<void()> pause;
};

// The situations in which the double-up redraws the keys bar.
enum class DoubleUpKeys { Guessing, CardTurned, Lost };

// The animated prompt: a scrolling text and a blinking pair of words, one
// tick per key poll; without it the guess waits for a key.
struct GuessScroll {
  std::string_view text;  // scrolled from `start` + 1 on, wrapping to 1 after `wrapAbove`
  int row = 0;
  int col = 0;
  int width = 0;  // characters shown from the position (fewer near the end)
  int fg = 7;
  int bg = 0;
  int start = 0;
  int wrapAbove = 0;
  PlacedText blinkFirst;       // shown on ticks 1-5 of every ten
  PlacedText blinkSecond;      // shown on ticks 6-10
  std::string_view tickPause;  // played after every tick
};

// The forced collection's remark: one of the look's texts chosen at random,
// flashed through the look's colours as the money moves; the colour step
// lives with the game for the whole program run.
struct CollectionRemarks {
  shell::RemarkLook look;  // no texts: no remark and no colour step
  RowSpan erase;           // blanked when the collection ends
};

// What a card game's double-up looks and sounds like.
struct DoubleUpStyle {
  CardPlace card;
  // The back slides in through these places, cleared (9 rows by 7 columns)
  // before each next one and the game's slide pause after each; empty: the
  // back appears at once at the card place.
  std::span<const CardPlace> backSlide;
  PlacedText afterBack;  // printed once the back is there
  std::optional<GuessScroll> scroll;
  RowSpan clearOnTurn;  // blanked when the card is turned
  PlacedText wonSmall;  // printed on a won "small" guess
  PlacedText wonBig;    // printed on a won "big" guess
  Tune wonTune;         // when music is on
  Tune lostTune;        // when music is on
  CollectionRemarks remarks;
  SuitSymbols suits = kPackSuits;  // of the turned card
};

// The game a double-up or a count is played in, for the length of one call:
// its money and switches, which every card game keeps alike, and its own
// routines.
struct CardGame {
  platform::Machine& machine;
  CardMoney& money;
  const SoundSwitches& switches;
  int* remarkColourStep = nullptr;  // the colour step of the remarks, when the style has them
  std::function<CountStep(Count, shell::Money)> countStep;
  std::function<void(DoubleUpKeys)> drawKeysBar;
  std::function<void()> openSettings;
  std::function<void()> slidePause;  // after each place of a sliding back
};

enum class DoubleUpResult { Won, Collected, Lost };

// The win line on row 21 ("VOITIT", the amount box, "MK") and the count of
// the pending win up from 1.
void countWinUp(CardGame& game);

// "TUPLAATKO ?" on the win line.
void offerDoubleUp(platform::Screen& screen);

// One double-up of the pending win, from the count up to its double to the
// won, collected or lost end. On a loss the pending win is 0 and the win line
// grey again.
DoubleUpResult doubleUp(const DoubleUpStyle& style, CardGame& game);

// Counts the pending win into the winnings, mark by mark; with the limit
// reached the style's remark flashes meanwhile. Row 21 is grey afterwards.
void collectWin(const DoubleUpStyle& style, CardGame& game);

}  // namespace cards
