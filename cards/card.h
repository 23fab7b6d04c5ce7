// Cards of one 52-card pack and how they are drawn on the text screen.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "platform/screen.h"

namespace cards {

// A card is 1-52: hearts 1-13, diamonds 14-26, clubs 27-39, spades 40-52.
using Card = int;

inline constexpr int kPackSize = 52;
inline constexpr int kFaceWidth = 7;
inline constexpr int kFaceHeight = 7;

// 1-4 (hearts, diamonds, clubs, spades).
constexpr int suitOf(Card card) { return (card - 1) / 13 + 1; }
// 1-13 (ace to king).
constexpr int rankOf(Card card) { return (card - 1) % 13 + 1; }
// The CP437 symbols a game shows for suits 1-4.
using SuitSymbols = std::array<char, 4>;
// The pack's own: 3 hearts, 4 diamonds, 5 clubs, 6 spades.
inline constexpr SuitSymbols kPackSuits = {3, 4, 5, 6};
// The CP437 symbol of the card's suit.
constexpr char suitSymbol(Card card, const SuitSymbols& suits = kPackSuits) {
  return suits[static_cast<std::size_t>(suitOf(card) - 1)];
}
// Red for hearts and diamonds, black for clubs and spades.
constexpr int suitColour(Card card) { return suitOf(card) <= 2 ? 4 : 0; }
// "A", "2".."10", "J", "Q", "K".
std::string_view rankText(Card card);

// A card drawn from a fresh random number r in [0, 1): 1 + INT(52 r).
Card cardFromRandom(double r);

// A card drawn as above, again and again until it differs from every earlier
// one.
Card drawDistinct(std::span<const Card> earlier, const std::function<double()>& random);

// Draws the face of `card` with its top-left corner at row r + 1, column c
// (r is the row above the card): 7 rows of 7 cells, the pips in the game's
// suit symbols.
void drawCardFace(platform::Screen& screen, int r, int c, Card card,
                  const SuitSymbols& suits = kPackSuits);

// Draws the card back in rows r + 1 .. r + 8 from column c, its top and bottom
// rows on `background`. Nothing is drawn when c is above 74.
void drawCardBack(platform::Screen& screen, int r, int c, int background);

}  // namespace cards
