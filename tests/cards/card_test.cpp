/*
 * Draws cards on a fresh Screen and compares the cells with written-out expectations, and checks
 * the values derived from a card number. glyphsAt gathers the characters of a face, while colours
 * are read from the cells directly, so a failure points at either shape or colour. The draw
 * functions take a row one less than that of the card's top line, and the tests add that 1 when
 * they read back. Card numbers run 13 to a suit in the order hearts, diamonds, clubs, spades.
 */
#include "cards/card.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace cards {
namespace {

using Grid = std::array<std::string, 7>;

// The glyphs of the 7x7 cells with the corner at row r + 1, column c, as UTF-8.
Grid glyphsAt(const platform::Screen& screen, int r, int c) {
  Grid grid;
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 7; ++col)
      grid[static_cast<std::size_t>(row)] +=
          platform::utf8Of(screen.cell(r + 1 + row, c + col).code);
  return grid;
}

struct FaceCase {
  Card card;
  Grid glyphs;
};

// Number cards: the white border, the grey middle, the rank in two corners and
// the pips, all suit cells in the suit colour on grey.
TEST(CardFace, NumberCardsCellByCell) {
  // Ranks 1-10 are spread over all four suits: 29 is 26 + 3, the three of clubs. The "10" takes
  // two cells, so its rows have one border block less.
  const std::vector<FaceCase> cases = {
      {1, {"A██████", "███████", "███████", "███♥███", "███████", "███████", "██████A"}},
      {15, {"2██████", "███♦███", "███████", "███████", "███████", "███♦███", "██████2"}},
      {29, {"3██████", "███♣███", "███████", "███♣███", "███████", "███♣███", "██████3"}},
      {43, {"4██████", "█♠███♠█", "███████", "███████", "███████", "█♠███♠█", "██████4"}},
      {5, {"5██████", "█♥███♥█", "███████", "███♥███", "███████", "█♥███♥█", "██████5"}},
      {19, {"6██████", "█♦███♦█", "███████", "█♦███♦█", "███████", "█♦███♦█", "██████6"}},
      {33, {"7██████", "█♣███♣█", "███♣███", "█♣███♣█", "███████", "█♣███♣█", "██████7"}},
      {47, {"8██████", "█♠███♠█", "███♠███", "█♠███♠█", "███♠███", "█♠███♠█", "██████8"}},
      {9, {"9██████", "█♥███♥█", "█♥███♥█", "███♥███", "█♥███♥█", "█♥███♥█", "██████9"}},
      {23, {"10█████", "█♦███♦█", "██♦█♦██", "█♦███♦█", "██♦█♦██", "█♦███♦█", "█████10"}},
  };
  for (const FaceCase& c : cases) {
    platform::Screen screen;
    drawCardFace(screen, 12, 3, c.card);
    EXPECT_EQ(glyphsAt(screen, 12, 3), c.glyphs) << "card " << c.card;
    const int suitColourExpected = c.card <= 26 ? 4 : 0;
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 7; ++col) {
        const platform::TextCell& cell = screen.cell(13 + row, 3 + col);
        const bool border = row == 0 || row == 6 || col == 0 || col == 6;
        // 0xDB is the full block, which shows only its foreground, so its background goes
        // unchecked. The corners with the rank lie on the border yet take this first branch and
        // are expected on grey.
        if (cell.code != 0xDB) {  // a rank character or a pip
          EXPECT_EQ(cell.fg, suitColourExpected) << c.card << " at " << row << "," << col;
          EXPECT_EQ(cell.bg, 7) << c.card << " at " << row << "," << col;
        } else {
          EXPECT_EQ(cell.fg, border ? 15 : 7) << c.card << " at " << row << "," << col;
        }
      }
  }
}

struct CourtCase {
  Card card;
  Grid glyphs;
  int headColour;
  std::array<std::array<int, 2>, 3> body;  // fg, bg of rows 3-5
  std::array<int, 2> centre;
};

TEST(CardFace, CourtCardsCellByCell) {
  const std::vector<CourtCase> cases = {
      {50,
       {"J██████", "█♠█☻█↑█", "█▒▓▓▓▒█", "█▒▓▓▓▒█", "█▒▓▓▓▒█", "█↓█☻█♠█", "██████J"},
       4,
       {{{1, 8}, {9, 1}, {1, 8}}},
       {9, 3}},
      {12,
       {"Q██████", "█♥█☺█♫█", "█▒▓▓▓▒█", "█▒▓▓▓▒█", "█▒▓▓▓▒█", "█♫█☺█♥█", "██████Q"},
       12,
       {{{12, 5}, {13, 4}, {12, 5}}},
       {15, 1}},
      {39,
       {"K██████", "█♣█☻█⌂█", "█▒▓▓▓▒█", "█▒▓▓▓▒█", "█▒▓▓▓▒█", "█⌂█☻█♣█", "██████K"},
       14,
       {{{2, 8}, {10, 2}, {2, 8}}},
       {14, 2}},
  };
  for (const CourtCase& c : cases) {
    platform::Screen screen;
    drawCardFace(screen, 4, 11, c.card);
    EXPECT_EQ(glyphsAt(screen, 4, 11), c.glyphs) << "card " << c.card;
    const int suit = c.card <= 26 ? 4 : 0;
    // Row offsets run 1-7 and column offsets 0-6, because the drawing starts one row below the row
    // passed in: offset 1,0 is the top left corner.
    auto expectCell = [&](int rowOffset, int colOffset, int fg, int bg) {
      const platform::TextCell& cell = screen.cell(4 + rowOffset, 11 + colOffset);
      EXPECT_EQ(cell.fg, fg) << c.card << " at " << rowOffset << "," << colOffset;
      EXPECT_EQ(cell.bg, bg) << c.card << " at " << rowOffset << "," << colOffset;
    };
    expectCell(1, 0, suit, 7);
    expectCell(7, 6, suit, 7);
    expectCell(2, 1, suit, 7);
    expectCell(6, 5, suit, 7);
    expectCell(2, 5, 14, 7);
    expectCell(6, 1, 14, 7);
    expectCell(2, 3, c.headColour, 7);
    expectCell(6, 3, c.headColour, 7);
    for (int row = 0; row < 3; ++row)
      for (int col = 1; col <= 5; ++col) {
        // The middle cell of the body has its own colour pair, checked after the loops.
        if (row == 1 && col == 3) continue;
        expectCell(3 + row, col, c.body[static_cast<std::size_t>(row)][0],
                   c.body[static_cast<std::size_t>(row)][1]);
      }
    expectCell(4, 3, c.centre[0], c.centre[1]);
  }
}

TEST(CardBack, RowsAndColoursOnTheGivenBackground) {
  platform::Screen screen;
  drawCardBack(screen, 15, 33, 8);
  const std::vector<std::string> expected = {"▄▄▄▄▄▄▄", "▒▒▒▒▒▒▒", "▒░░░░░▒", "▒▓▓V▓▓▒",
                                             "▒▓▓S▓▓▒", "▒░░░░░▒", "▒▒▒▒▒▒▒", "▀▀▀▀▀▀▀"};
  // Eight rows here against seven for a face: row 15 puts them on 16-23. Only the half blocks of
  // the first and last row show the given background 8.
  for (int row = 0; row < 8; ++row) {
    std::string glyphs;
    for (int col = 0; col < 7; ++col) {
      const platform::TextCell& cell = screen.cell(16 + row, 33 + col);
      glyphs += platform::utf8Of(cell.code);
      const bool edge = row == 0 || row == 7;
      EXPECT_EQ(cell.fg, edge ? 11 : 15) << row << "," << col;
      EXPECT_EQ(cell.bg, edge ? 8 : 4) << row << "," << col;
    }
    EXPECT_EQ(glyphs, expected[static_cast<std::size_t>(row)]) << "row " << row;
  }
  // Columns 33-39 hold the back, so its neighbours 32 and 40 have to stay blank.
  EXPECT_EQ(screen.cell(16, 32).code, ' ');
  EXPECT_EQ(screen.cell(16, 40).code, ' ');
}

TEST(CardBack, NotDrawnRightOfColumn74) {
  for (int col : {74, 75}) {
    platform::Screen screen;
    drawCardBack(screen, 15, col, 8);
    // Row 19 is the card's fourth row, whose first cell is a shade and not a blank. A back at 74
    // ends in column 80; at 75 it would need 81.
    EXPECT_EQ(screen.cell(19, col).code == ' ', col > 74) << col;
  }
}

TEST(Card, SuitRankAndText) {
  struct Case {
    Card card;
    int suit;
    int rank;
    std::string_view text;
    char symbol;
    int colour;
  };
  // The symbol is a CP437 code, 3-6 for the four suits, not a digit. Cards 13 and 14 sit on either
  // side of the first suit change.
  const std::vector<Case> cases = {
      {1, 1, 1, "A", 3, 4},    {13, 1, 13, "K", 3, 4}, {14, 2, 1, "A", 4, 4},
      {23, 2, 10, "10", 4, 4}, {37, 3, 11, "J", 5, 0}, {38, 3, 12, "Q", 5, 0},
      {40, 4, 1, "A", 6, 0},   {52, 4, 13, "K", 6, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(suitOf(c.card), c.suit) << c.card;
    EXPECT_EQ(rankOf(c.card), c.rank) << c.card;
    EXPECT_EQ(rankText(c.card), c.text) << c.card;
    EXPECT_EQ(suitSymbol(c.card), c.symbol) << c.card;
    EXPECT_EQ(suitColour(c.card), c.colour) << c.card;
  }
}

}  // namespace
}  // namespace cards
