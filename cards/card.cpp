/*
 * Picks cards from random numbers and paints their faces and backs as coloured CP437 characters. A
 * card is a bare number whose rank and suit are worked out when needed, so nothing is stored
 * between calls. Both drawing functions take the row above the card, which is why their row
 * offsets start at 1. A face is built in layers, with later prints covering cells of earlier ones,
 * so the order of the prints matters.
 */
#include "cards/card.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/numtext.h"

namespace cards {

using namespace platform::literals;

namespace {

constexpr int kWhite = 15;
constexpr int kGrey = 7;

struct Pip {
  int rowOffset = 0;
  int colOffset = 0;
};

// The pips of the number cards, as (row, column) offsets from the corner.
std::vector<Pip> numberPips(int rank) {
  // Row offsets 2-6 and column offsets 1-5 keep the pips on the grey field of the face. Rank 7,
  // for example, gets two columns of three on rows 2, 4 and 6, and its seventh pip at (3,3).
  std::vector<Pip> pips;
  auto pair = [&](int row) {
    pips.push_back({row, 1});
    pips.push_back({row, 5});
  };
  auto inner = [&](int row) {
    pips.push_back({row, 2});
    pips.push_back({row, 4});
  };
  auto centre = [&](int row) { pips.push_back({row, 3}); };
  switch (rank) {
    case 1:
      centre(4);
      break;
    case 2:
      centre(2);
      centre(6);
      break;
    case 3:
      centre(2);
      centre(4);
      centre(6);
      break;
    case 4:
      pair(2);
      pair(6);
      break;
    case 5:
      pair(2);
      pair(6);
      centre(4);
      break;
    case 6:
      pair(2);
      pair(4);
      pair(6);
      break;
    case 7:
      pair(2);
      pair(4);
      pair(6);
      centre(3);
      break;
    case 8:
      pair(2);
      pair(4);
      pair(6);
      centre(3);
      centre(5);
      break;
    case 9:
      pair(2);
      pair(3);
      pair(5);
      pair(6);
      centre(4);
      break;
    case 10:
      pair(2);
      pair(4);
      pair(6);
      inner(3);
      inner(5);
      break;
    // Ranks outside 1-10 get no pips; drawCardFace takes ranks above 10 to courtLook instead.
    default:
      break;
  }
  return pips;
}

struct ColourPair {
  int fg = 0;
  int bg = 0;
};

struct CourtLook {
  char upperOrnament = 0;  // at (2,5)
  char lowerOrnament = 0;  // at (6,1)
  char head = 0;           // at (2,3) and (6,3)
  int headColour = 0;
  std::array<ColourPair, 3> body{};  // rows 3, 4, 5
  ColourPair centre{};               // (4,3)
};

CourtLook courtLook(int rank) {
  switch (rank) {
    case 11:
      return {.upperOrnament = 24,
              .lowerOrnament = 25,
              .head = 2,
              .headColour = 4,
              .body = {{{.fg = 1, .bg = 8}, {.fg = 9, .bg = 1}, {.fg = 1, .bg = 8}}},
              .centre = {.fg = 9, .bg = 3}};
    case 12:
      return {.upperOrnament = 14,
              .lowerOrnament = 14,
              .head = 1,
              .headColour = 12,
              .body = {{{.fg = 12, .bg = 5}, {.fg = 13, .bg = 4}, {.fg = 12, .bg = 5}}},
              .centre = {.fg = 15, .bg = 1}};
    // The king, rank 13, lands here: drawCardFace asks only for ranks above 10, and rankOf gives
    // at most 13.
    default:
      return {.upperOrnament = 127,
              .lowerOrnament = 127,
              .head = 2,
              .headColour = 14,
              .body = {{{.fg = 2, .bg = 8}, {.fg = 10, .bg = 2}, {.fg = 2, .bg = 8}}},
              .centre = {.fg = 14, .bg = 2}};
  }
}

}  // namespace

std::string_view rankText(Card card) {
  static constexpr std::array<std::string_view, 13> kTexts = {"A", "2", "3",  "4", "5", "6", "7",
                                                              "8", "9", "10", "J", "Q", "K"};
  // The card must be 1 or more for the index to stay in 0-12. Card 23 has rank 22 % 13 + 1 = 10
  // and so takes entry 9, "10".
  return kTexts[static_cast<std::size_t>(rankOf(card) - 1)];
}

Card cardFromRandom(double r) { return 1 + static_cast<Card>(platform::basicInt(kPackSize * r)); }

Card drawDistinct(std::span<const Card> earlier, const std::function<double()>& random) {
  // A repeated card costs another random number. The loop ends only on a new card, so the earlier
  // cards must not make up the whole pack; with none, the first card is taken.
  for (;;) {
    const Card card = cardFromRandom(random());
    if (std::find(earlier.begin(), earlier.end(), card) == earlier.end()) return card;
  }
}

void drawCardFace(platform::Screen& screen, int r, int c, Card card, const SuitSymbols& suits) {
  for (int row = r + 1; row <= r + 7; ++row) screen.print(row, c, "███████"_cp, kWhite, 0);
  // The grey field is 5 by 5 inside the 7 by 7 white block, which leaves a white edge one cell
  // wide.
  for (int row = r + 2; row <= r + 6; ++row) screen.print(row, c + 1, "█████"_cp, kGrey, 0);

  const int colour = suitColour(card);
  const std::string_view rank = rankText(card);
  screen.print(r + 1, c, rank, colour, kGrey);
  // Right-aligned to the last column, c + 6: "10" starts at c + 5, a single character at c + 6.
  screen.print(r + 7, c + 7 - static_cast<int>(rank.size()), rank, colour, kGrey);

  const std::string symbol(1, suitSymbol(card, suits));
  const int value = rankOf(card);
  if (value <= 10) {
    for (const Pip& pip : numberPips(value))
      screen.print(r + pip.rowOffset, c + pip.colOffset, symbol, colour, kGrey);
    return;
  }

  const CourtLook look = courtLook(value);
  screen.print(r + 2, c + 1, symbol, colour, kGrey);
  screen.print(r + 6, c + 5, symbol, colour, kGrey);
  screen.print(r + 2, c + 5, std::string(1, look.upperOrnament), 14, kGrey);
  screen.print(r + 6, c + 1, std::string(1, look.lowerOrnament), 14, kGrey);
  for (int i = 0; i < 3; ++i)
    screen.print(r + 3 + i, c + 1, "▒▓▓▓▒"_cp, look.body[static_cast<std::size_t>(i)].fg,
                 look.body[static_cast<std::size_t>(i)].bg);
  // Recolours the middle cell of the figure, so it must follow the loop that paints the whole of
  // row r + 4.
  screen.print(r + 4, c + 3, "▓"_cp, look.centre.fg, look.centre.bg);
  // The heads go on last: they sit on rows 2 and 6, outside the figure.
  screen.print(r + 2, c + 3, std::string(1, look.head), look.headColour, kGrey);
  screen.print(r + 6, c + 3, std::string(1, look.head), look.headColour, kGrey);
}

void drawCardBack(platform::Screen& screen, int r, int c, int background) {
  // A back is 7 columns wide: from column 74 it ends on column 80, from 75 it would pass the end
  // of the row.
  if (c > 74) return;
  static constexpr std::array<std::string_view, 6> kMiddle = {
      "▒▒▒▒▒▒▒"_cp, "▒░░░░░▒"_cp, "▒▓▓V▓▓▒"_cp, "▒▓▓S▓▓▒"_cp, "▒░░░░░▒"_cp, "▒▒▒▒▒▒▒"_cp};
  // Half blocks fill only the lower half of their cells; the upper half shows the background, so
  // it should match what surrounds the card.
  screen.print(r + 1, c, "▄▄▄▄▄▄▄"_cp, 11, background);
  for (std::size_t i = 0; i < kMiddle.size(); ++i)
    screen.print(r + 2 + static_cast<int>(i), c, kMiddle[i], 15, 4);
  screen.print(r + 8, c, "▀▀▀▀▀▀▀"_cp, 11, background);
}

}  // namespace cards
