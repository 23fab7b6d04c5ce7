// tarno1's main screen: its menu by mode, its status line and its frame.
#include "shell/main_screen.h"

#include <gtest/gtest.h>

#include <set>

#include "games/tarno1/values.h"
#include "platform/cp437.h"
#include "tests/shell/glyph_reader.h"

namespace tarno1 {
namespace {

using namespace shell;

// What coloursIn must find where a command belongs: Lit is colour 13 alone, Unlit colour 8 alone,
// NotDrawn no colour at all.
enum class MenuShow { Lit, Unlit, NotDrawn };

using platform::Screen;

using shell::fakes::coloursIn;
using shell::fakes::graphicsScreen;

TEST(MainScreenMenu, LitCommandsByMode) {
  using enum PanelMode;
  using enum MenuShow;
  // play stands for two places, row 21 column 3 and row 22 column 23, and collect for row 23
  // column 23 and row 21 column 23, so the commands of a pair must change state together.
  struct Case {
    PanelMode mode;
    MenuShow play, quit, collect;
  } const cases[] = {
      {Idle, Lit, Lit, Unlit},          {Throwing, Lit, Lit, Unlit},
      {NoWin, Lit, Lit, Unlit},         {DoubleLost, Lit, Lit, Unlit},
      {WinShown, Unlit, NotDrawn, Lit}, {Closed, Unlit, Lit, NotDrawn},
      {Doubling, Unlit, Unlit, Unlit},  {DoubleDecided, NotDrawn, NotDrawn, NotDrawn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));

    // On screen: the start command (row 21 column 3), quit (row 23 column 3)
    // and the double-up command (row 23 column 23).
    Screen screen = graphicsScreen();
    const Wallet wallet{50, 0, 1};
    drawPanel(screen, mainScreen(), c.mode, wallet, 1);
    const auto expectShown = [&](MenuShow show, int row, int col) {
      // The set over these ten cells must match exactly, so a second colour among them fails as
      // surely as a wrong one. In Doubling, for example, quit must give {8}.
      const std::set<int> colours = coloursIn(screen, row, col, 10);
      if (show == NotDrawn)
        EXPECT_TRUE(colours.empty()) << "row " << row << " col " << col;
      else
        EXPECT_EQ(colours, std::set<int>{show == Lit ? 13 : 8}) << "row " << row << " col " << col;
    };
    expectShown(c.play, 21, 3);
    expectShown(c.play, 22, 23);
    expectShown(c.quit, 23, 3);
    expectShown(c.collect, 23, 23);
    expectShown(c.collect, 21, 23);
  }
}

TEST(MainScreenTexts, StatusLineAndThrows) {
  Screen screen = graphicsScreen();
  drawPanel(screen, mainScreen(), PanelMode::Idle, Wallet{50, 7, 3}, 3);
  EXPECT_EQ(coloursIn(screen, 2, 30, 5), std::set<int>{9});    // "PANOS"
  EXPECT_EQ(coloursIn(screen, 2, 38, 3), std::set<int>{14});   // the stake
  EXPECT_EQ(coloursIn(screen, 2, 58, 6), std::set<int>{12});   // "VOITOT"
  EXPECT_EQ(coloursIn(screen, 2, 68, 3), std::set<int>{12});   // the winnings
  EXPECT_EQ(coloursIn(screen, 2, 5, 5), std::set<int>{12});    // "PELIT"
  EXPECT_EQ(coloursIn(screen, 2, 15, 4), std::set<int>{12});   // the credit
  EXPECT_EQ(coloursIn(screen, 19, 63, 13), std::set<int>{5});  // "Heittoja :  3 "
  // Number text: a blank before and after the digits.
  EXPECT_TRUE(coloursIn(screen, 2, 15, 1).empty());
  // The credit 50 is four cells from column 15: digits in columns 16 and 17, blanks in 15 and 18.
  EXPECT_FALSE(coloursIn(screen, 2, 16, 2).empty());
  EXPECT_TRUE(coloursIn(screen, 2, 18, 1).empty());
}

TEST(MainScreenFrame, LinesAndBoxesInTheStyleColours) {
  // Normal is the only style here whose lines and boxes differ, 8 against 7, so it alone tells a
  // line point from a box point.
  struct Case {
    FrameStyle style;
    int lines, boxes;
  } const cases[] = {
      {FrameStyle::Normal, 8, 7}, {FrameStyle::BigWin, 5, 5}, {FrameStyle::Closed, 8, 8}};
  for (const Case& c : cases) {
    Screen screen = graphicsScreen();
    drawFrame(screen, mainScreen().frame, c.style);
    const int lines = c.lines, boxes = c.boxes;
    // Built inside the loop because the expected colours follow the style. Points with a literal
    // colour must look the same in every style tested; 205,41 lies one pixel below the height of
    // the line at 320,40 and must stay 0.
    const struct {
      int x, y, colour;
    } points[] = {
        {0, 0, lines},     {639, 349, lines}, {320, 40, lines},  {320, 275, lines},
        {205, 20, lines},  {434, 20, lines},  {160, 300, lines}, {330, 300, lines},
        {2, 2, boxes},     {203, 38, boxes},  {300, 2, boxes},   {436, 20, boxes},
        {2, 150, boxes},   {637, 273, boxes}, {80, 277, boxes},  {162, 347, boxes},
        {637, 300, boxes}, {110, 10, 1},      {111, 11, 9},      {595, 32, 1},
        {594, 31, 9},      {325, 21, 14},     {326, 21, 14},     {308, 21, 0},
        {100, 150, 0},     {205, 41, 0},
    };
    for (const auto& p : points)
      EXPECT_EQ(screen.pixel(p.x, p.y), p.colour) << p.x << "," << p.y << " style " << lines;
  }
}

// Reads the set kWinTableModes itself and draws nothing. The two lists together name the eight
// modes of the menu test; a mode added later is covered only once it is put in one of them.
TEST(MainScreenTexts, WinTableOnlyInTheModesThatShowIt) {
  using enum PanelMode;
  for (PanelMode mode : {Idle, Throwing, WinShown, NoWin})
    EXPECT_TRUE(kWinTableModes.has(mode)) << static_cast<int>(mode);
  for (PanelMode mode : {DoubleLost, Closed, Doubling, DoubleDecided})
    EXPECT_FALSE(kWinTableModes.has(mode)) << static_cast<int>(mode);
}

}  // namespace
}  // namespace tarno1
