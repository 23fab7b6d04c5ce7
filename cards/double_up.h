// The card double-up: the whole pending win on one card, small or big
// (8-K); a seven loses either guess.
#pragma once

#include <optional>

#include "cards/card.h"
#include "platform/screen.h"
#include "shell/types.h"

namespace cards {

enum class Guess { Small, Big };

// A double-up win that takes the pending win above this forces the collection.
inline constexpr shell::Money kDoubleUpLimit = 100;

// "p" guesses small, "s" big (the key already lower-cased); other keys nothing.
std::optional<Guess> guessFromKey(int key);

// Whether the guess is right for the card: small takes ranks 1-6, big 8-13.
// Deliberate: a seven is neither, so it loses both guesses.
bool guessWins(Card card, Guess guess);

// Where a game shows the double-up card: the row above it and its column.
struct CardPlace {
  int rowAbove = 10;
  int col = 35;
};

// The card back at the card place, its top and bottom rows on black.
void showDoubleUpBack(platform::Screen& screen, const CardPlace& place);

// Turns the card: the bottom row of the back is cleared and the face drawn.
void turnDoubleUpCard(platform::Screen& screen, const CardPlace& place, Card card);

}  // namespace cards
