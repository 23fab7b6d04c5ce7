// tarno3's game screen: the frame in its four styles and the panel's lit
// items by state.
#include "shell/main_screen.h"

#include <gtest/gtest.h>

#include <set>

#include "games/tarno3/values.h"
#include "tests/shell/glyph_reader.h"

namespace tarno3 {
namespace {

using shell::FrameStyle;
using shell::PanelMode;
using shell::fakes::coloursIn;
using shell::fakes::graphicsScreen;

// A pixel that only one item of the frame covers, and that item's colour in
// the normal, big-payout, lost and won frames (0: not drawn).
struct FramePixel {
  // Printed when a pixel differs, so a failure names the item and not just its coordinates.
  const char* item;
  int x, y;
  // 0 is also what an untouched pixel reads, so an expected 0 fails if the style paints that item
  // in another colour. The big payout's box, for example, must read 0 in the normal frame and 5 in
  // the big-payout one.
  int normal, bigPayout, lost, won;
};

TEST(Tarno3Frame, EachItemInTheColoursOfEachStyle) {
  const FramePixel pixels[] = {
      {"1 outline", 0, 100, 8, 5, 8, 0},
      {"4 box", 500, 63, 7, 5, 8, 0},
      {"8 line", 639 - 1, 95, 8, 5, 8, 0},
      {"10 player's area", 2, 100, 7, 5, 8, 0},
      {"11 computer's area", 2, 300, 7, 5, 8, 0},
      {"12 box", 637, 200, 7, 5, 8, 8},
      {"13 first line", 500, 213, 7, 5, 8, 8},
      {"13 second line", 470, 245, 7, 5, 8, 0},
      {"14 box", 525, 230, 2, 0, 2, 8},
      {"15 box", 526, 260, 10, 0, 10, 8},
      {"16 box", 530, 20, 1, 0, 8, 0},
      {"17 box", 531, 50, 9, 0, 8, 0},
      {"18 line", 500, 278, 8, 5, 8, 0},
      {"19 box", 500, 347, 7, 5, 8, 0},
      {"20 computer's marker, inner", 6, 200, 15, 0, 8, 0},
      {"21 player's marker, outer", 4, 170, 8, 0, 8, 0},
      {"22 line", 535, 200, 7, 5, 8, 8},
      {"23 box", 590, 200, 10, 0, 0, 8},
      {"24 circle", 563 + 18, 78, 14, 0, 8, 0},
      {"the big payout's box", 442, 277, 0, 5, 0, 0},
  };
  // Pairs each style with the column of the pixel table that holds its colours. The member pointer
  // lets one loop check all four styles; a new style needs a new column and a row here.
  const struct {
    FrameStyle style;
    int FramePixel::*colour;
  } styles[] = {
      {FrameStyle::Normal, &FramePixel::normal},
      {FrameStyle::BigWin, &FramePixel::bigPayout},
      {FrameStyle::Closed, &FramePixel::lost},
      {FrameStyle::Won, &FramePixel::won},
  };
  for (const auto& s : styles) {
    SCOPED_TRACE(static_cast<int>(s.style));
    // A fresh screen for each style: pixels left from the style before would break the checks for
    // 0.
    platform::Screen screen = graphicsScreen();
    shell::drawFrame(screen, mainScreen().frame, s.style);
    for (const FramePixel& p : pixels) EXPECT_EQ(screen.pixel(p.x, p.y), p.*s.colour) << p.item;
  }
}

// The values are the colour numbers themselves, which is why they can be cast straight into the
// expected sets below.
enum Shown { Lit = 13, Unlit = 8, Not = 0 };

TEST(Tarno3Panel, ItemsLitByState) {
  const struct {
    PanelMode mode;
    Shown start, quit, pay;  // "Käynnistys", "Lopetus", "Voitonmaksu"
    bool throws;             // "Heittoja:" written
  } cases[] = {
      {PanelMode::Start, Unlit, Unlit, Unlit, false},
      {PanelMode::Idle, Lit, Lit, Unlit, true},
      {PanelMode::Throwing, Lit, Unlit, Unlit, true},
      {PanelMode::WinShown, Unlit, Unlit, Lit, true},
      {PanelMode::NoWin, Lit, Lit, Unlit, true},
      {PanelMode::DoubleLost, Lit, Lit, Unlit, true},
      {PanelMode::Closed, Unlit, Lit, Unlit, false},
      {PanelMode::Doubling, Unlit, Unlit, Unlit, false},
      {PanelMode::DoubleDecided, Unlit, Unlit, Lit, false},
      {PanelMode::StakeKey, Not, Not, Not, false},
  };
  // Sets are compared whole: a lit label must give exactly {13}, so one character left in colour 8
  // fails, and an item not shown must give no colour at all.
  const auto shown = [](Shown s) { return s == Not ? std::set<int>{} : std::set<int>{s}; };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    platform::Screen screen = graphicsScreen();
    // The wallet is the same for each case, so only the mode can change what is lit.
    shell::drawPanel(screen, mainScreen(), c.mode, shell::Wallet{50, 0, 1}, 1);
    EXPECT_EQ(coloursIn(screen, 8, 58, 10), shown(c.start));
    // Three table columns cover six labels: rows 9 and 12 follow the start item on row 8, and row
    // 13 follows the pay item on row 11.
    EXPECT_EQ(coloursIn(screen, 9, 58, 5), shown(c.start));   // "Panos"
    EXPECT_EQ(coloursIn(screen, 12, 58, 6), shown(c.start));  // "Heitot"
    EXPECT_EQ(coloursIn(screen, 10, 58, 7), shown(c.quit));
    EXPECT_EQ(coloursIn(screen, 11, 58, 11), shown(c.pay));
    EXPECT_EQ(coloursIn(screen, 13, 58, 7), shown(c.pay));  // "TUPLAUS"
    EXPECT_EQ(coloursIn(screen, 2, 5, 9), c.throws ? std::set<int>{5} : std::set<int>{});
  }
}

}  // namespace
}  // namespace tarno3
