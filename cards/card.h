// Cards of one 52-card pack and how they are drawn on the text screen.
#pragma once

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
// The CP437 symbol of the suit: 3 hearts, 4 diamonds, 5 clubs, 6 spades.
constexpr char suitSymbol(Card card) { return static_cast<char>(suitOf(card) + 2); }
// Red for hearts and diamonds, black for clubs and spades.
constexpr int suitColour(Card card) { return suitOf(card) <= 2 ? 4 : 0; }
// "A", "2".."10", "J", "Q", "K".
std::string_view rankText(Card card);

// A card drawn from a fresh random number r in [0, 1): 1 + INT(52 r).
Card cardFromRandom(double r);

// Draws the face of `card` with its top-left corner at row r + 1, column c
// (r is the row above the card): 7 rows of 7 cells.
void drawCardFace(platform::Screen& screen, int r, int c, Card card);

// Draws the card back in rows r + 1 .. r + 8 from column c, its top and bottom
// rows on `background`. Nothing is drawn when c is above 74.
void drawCardBack(platform::Screen& screen, int r, int c, int background);

}  // namespace cards
