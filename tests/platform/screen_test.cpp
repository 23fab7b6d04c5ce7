/*
 * Drives platform::Screen through its public calls and checks what a viewer would see: pixel
 * colours, text cells, cursor, palette and rendered frames. Most tests start from a fresh screen
 * in graphics mode, draw with one colour, then read the result back pixel by pixel or as the
 * bounding box and count of that colour. Pixel coordinates start at 0 and cover 640 x 350, while
 * text rows and columns start at 1 and cover 25 x 80. The last test keeps a second screen in step
 * through updateCopy and compares the two after each drawing step, so there the order of the steps
 * matters.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/cp437.h"
#include "platform/font.h"

namespace {

using platform::Screen;
using platform::ScreenMode;

// The starting values lie outside the screen on the wrong side, so the first match replaces them
// all. With no match, count stays 0 and left stays greater than right.
struct Bounds {
  int left = 9999, right = -1, top = 9999, bottom = -1;
  int count = 0;
};

// Scans the whole screen for one colour index. The edges are inclusive: columns 40 to 50 give left
// 40 and right 50, which is 11 columns. Shapes sharing a colour are measured as one, so a test
// needs a colour of its own for what it measures.
Bounds boundsOf(const Screen& s, int colour) {
  Bounds b;
  for (int y = 0; y < Screen::kHeight; ++y)
    for (int x = 0; x < Screen::kWidth; ++x)
      if (s.pixel(x, y) == colour) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
        ++b.count;
      }
  return b;
}

Screen graphicsScreen() {
  Screen s;
  s.setMode(ScreenMode::Graphics);
  return s;
}

TEST(ScreenCircle, ExtremePixelsFollowTheAspect) {
  // The vertical radius is radius x (4/3)(350/640) rounded: 5 -> 3.65 -> 4,
  // 17 -> 12.40 -> 12, 18 -> 13.13 -> 13, 35 -> 25.52 -> 26, 45 -> 32.81 -> 33.
  struct Case {
    int radius;
    int yRadius;
  };
  for (const Case c : {Case{5, 4}, Case{17, 12}, Case{18, 13}, Case{35, 26}, Case{45, 33}}) {
    Screen s = graphicsScreen();
    // The centre leaves room for the largest case: radius 45 spans columns 263 to 353 and rows 137
    // to 203, so no extreme is lost to clipping.
    s.circle(308, 170, c.radius, 14);
    const Bounds b = boundsOf(s, 14);
    SCOPED_TRACE(c.radius);
    EXPECT_EQ(b.left, 308 - c.radius);
    EXPECT_EQ(b.right, 308 + c.radius);
    EXPECT_EQ(b.top, 170 - c.yRadius);
    EXPECT_EQ(b.bottom, 170 + c.yRadius);
    EXPECT_EQ(s.pixel(308, 170 - c.yRadius), 14);  // top
    EXPECT_EQ(s.pixel(308, 170 + c.yRadius), 14);  // bottom
    EXPECT_EQ(s.pixel(308 - c.radius, 170), 14);   // left
    EXPECT_EQ(s.pixel(308 + c.radius, 170), 14);   // right
    // The centre keeps colour 0, as circle draws an outline and no filling.
    EXPECT_EQ(s.pixel(308, 170), 0);
  }
}

TEST(ScreenCircle, AspectOneIsRoundAndClipsAtTheEdge) {
  Screen s = graphicsScreen();
  // The explicit aspect makes both radii 10. Centred on the corner pixel, only the quarter to the
  // right and below is on the screen.
  s.circle(0, 0, 10, 3, 1.0);
  EXPECT_EQ(s.pixel(10, 0), 3);
  EXPECT_EQ(s.pixel(0, 10), 3);
  EXPECT_EQ(boundsOf(s, 3).right, 10);
  s.circle(320, 175, 100000, 2);  // far off the screen: nothing drawn, no crash
  s.circle(320, 175, -4, 2);
  EXPECT_EQ(boundsOf(s, 2).count, 0);
}

TEST(ScreenPaint, FillsInsideTheCircleOnly) {
  for (int radius : {5, 17, 45}) {
    Screen s = graphicsScreen();
    s.circle(300, 170, radius, 15);
    // Counted before painting, because the paint uses the outline's own colour and the two can't
    // be told apart afterwards.
    const int outline = boundsOf(s, 15).count;
    s.paint(300, 170, 15);
    const Bounds b = boundsOf(s, 15);
    SCOPED_TRACE(radius);
    EXPECT_GT(b.count, outline);
    // Unchanged edges show that nothing leaked: paint that got through the outline would pull left
    // down towards 0.
    EXPECT_EQ(b.left, 300 - radius);
    EXPECT_EQ(b.right, 300 + radius);
    EXPECT_EQ(s.pixel(300 - radius - 1, 170), 0);
    EXPECT_EQ(s.pixel(0, 0), 0);
  }
}

TEST(ScreenPaint, StopsAtTheBorderAndLeaksThroughAGap) {
  struct Case {
    bool gap;
    int seedX, seedY;
    bool insideFilled, outsideFilled;
  };
  const Case cases[] = {
      {false, 20, 20, true, false},   // closed box: only the inside
      {true, 20, 20, true, true},     // one missing border pixel: the paint escapes
      {false, 10, 15, false, false},  // seed on the border: nothing
  };
  for (const Case& c : cases) {
    Screen s = graphicsScreen();
    s.box(10, 10, 30, 30, 4);
    // Opens the right side of the box at row 20, the seed's own row.
    if (c.gap) s.pset(30, 20, 0);
    s.paint(c.seedX, c.seedY, 2, 4);
    EXPECT_EQ(s.pixel(20, 20) == 2, c.insideFilled);
    EXPECT_EQ(s.pixel(100, 100) == 2, c.outsideFilled);
    // The far corner shows that escaped paint floods on to the edge of the screen, not just around
    // the box.
    EXPECT_EQ(s.pixel(639, 349) == 2, c.outsideFilled);
    EXPECT_EQ(s.pixel(10, 10), 4);  // the border itself is never painted
  }
}

TEST(ScreenPaint, EndsInARegionAlreadyPartlyPainted) {
  Screen s = graphicsScreen();
  s.box(10, 10, 60, 40, 4);
  s.fillBox(20, 15, 30, 25, 2);  // paint colour already inside, not the border
  // This line spans the inside from wall to wall and cuts it into rows 11 to 29 and 31 to 39. The
  // seed at row 20 is above it, so a fill that took its own colour for a wall would leave the
  // lower part black.
  s.line(11, 30, 59, 30, 2);
  s.paint(40, 20, 2, 4);
  for (int y = 11; y <= 39; ++y)
    for (int x = 11; x <= 59; ++x) ASSERT_EQ(s.pixel(x, y), 2) << x << "," << y;
  EXPECT_EQ(s.pixel(9, 9), 0);
  // Without a border colour the paint colour is the border.
  Screen t = graphicsScreen();
  t.box(10, 10, 60, 40, 5);
  t.paint(30, 30, 5);
  EXPECT_EQ(t.pixel(30, 30), 5);
  EXPECT_EQ(t.pixel(100, 100), 0);
  t.paint(-5, 700, 5);  // off the screen: ignored
}

TEST(ScreenSaveRestore, PutsBackExactlyTheRectangle) {
  Screen s = graphicsScreen();
  // Each column gets colour x % 16, so pixels put back in a neighbouring column show up as a wrong
  // colour.
  for (int x = 0; x < Screen::kWidth; ++x) s.line(x, 0, x, Screen::kHeight - 1, x % 16);
  const platform::SavedRect saved = s.save(120, 90, 100, 50);  // corners in any order
  // Both ends count: columns 100 to 120 are 21 and rows 50 to 90 are 41.
  EXPECT_EQ(saved.pixels.size(), 21u * 41u);
  s.fillBox(0, 0, 639, 349, 9);
  s.restore(saved);
  // Looks two pixels beyond the rectangle on each side, to catch a restore that writes too much.
  for (int y = 48; y <= 92; ++y)
    for (int x = 98; x <= 122; ++x) {
      const bool inside = x >= 100 && x <= 120 && y >= 50 && y <= 90;
      ASSERT_EQ(s.pixel(x, y), inside ? x % 16 : 9) << x << "," << y;
    }
  // A rectangle over the edge keeps only its on-screen part.
  const platform::SavedRect edge = s.save(630, 340, 700, 400);
  // Columns 630 to 639 and rows 340 to 349 remain.
  EXPECT_EQ(edge.pixels.size(), 10u * 10u);
}

TEST(ScreenGraphicsText, PrintDrawsTheWholeCellAndABlankErases) {
  using namespace platform::literals;
  Screen s = graphicsScreen();
  s.fillBox(0, 0, 639, 349, 15);
  // Cells are 8 x 14 pixels, so row 2, column 3 has its top left corner at x = (3 - 1) * 8 = 16, y
  // = (2 - 1) * 14 = 14.
  s.print(2, 3, "Ä"_cp, 14);
  // 142 is the code of Ä in code page 437. The top bit of each glyph row is the leftmost pixel.
  const auto& shape = platform::glyphs()[142];
  for (int r = 0; r < 14; ++r)
    for (int c = 0; c < 8; ++c)
      ASSERT_EQ(s.pixel(16 + c, 14 + r), (shape[r] & (0x80 >> c)) ? 14 : 0);
  EXPECT_EQ(s.pixel(24, 14), 15);  // the next cell is untouched
  s.print(2, 3, " ", 14);
  EXPECT_EQ(boundsOf(s, 14).count, 0);
  EXPECT_EQ(s.pixel(16, 14), 0);
}

// A replay whose screen nobody can see any more stops drawing: no pixel
// changes, but the mode, background, text cells and cursor go on as ever.
TEST(ScreenDrawing, StoppedDrawingKeepsEverythingButThePixels) {
  Screen s = graphicsScreen();
  s.fillBox(10, 10, 20, 20, 4);
  // The reference frame has to be taken before stopDrawing, with the filled box already on it.
  const Screen::Frame before = [&] {
    Screen::Frame frame{};
    s.render(frame, true);
    return frame;
  }();
  EXPECT_TRUE(s.drawing());
  s.stopDrawing();
  EXPECT_FALSE(s.drawing());
  s.fillBox(0, 0, 639, 349, 9);
  s.line(0, 0, 639, 349, 3);
  s.line(5, 0, 5, 349, 3);
  s.box(30, 30, 60, 60, 2);
  s.circle(320, 175, 50, 14);
  s.pset(1, 1, 6);
  s.paint(15, 15, 12);
  // "a" and "b" take columns 79 and 80 of row 3, and "c" goes to row 4, column 1, which leaves the
  // cursor at column 2.
  s.print(3, 79, "abc", 15);
  EXPECT_EQ(s.cursorRow(), 4);  // the text ran on into the next row
  EXPECT_EQ(s.cursorCol(), 2);
  s.restore(s.save(0, 0, 100, 100));
  s.clear();
  s.setBackground(5);
  EXPECT_EQ(s.background(), 5);
  Screen::Frame after{};
  s.render(after, true);
  // The frame holds colour indices, so the new background doesn't show in it; that reaches the
  // viewer through paletteRgb.
  EXPECT_EQ(after, before);
  s.setMode(platform::ScreenMode::Text);
  s.print(2, 2, "ok", 14, 1);
  EXPECT_EQ(s.cell(2, 2).code, 'o');
  EXPECT_EQ(s.cell(2, 3).fg, 14);
  EXPECT_EQ(s.cursorCol(), 4);
}

TEST(ScreenText, WrapsAtColumn80AndStopsAtRow25) {
  Screen s;
  s.print(1, 78, "abcde", 2, 1);
  const std::string expected = "abcde";
  const int cells[5][2] = {{1, 78}, {1, 79}, {1, 80}, {2, 1}, {2, 2}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(s.cell(cells[i][0], cells[i][1]).code, expected[i]);
    EXPECT_EQ(s.cell(cells[i][0], cells[i][1]).fg, 2);
    EXPECT_EQ(s.cell(cells[i][0], cells[i][1]).bg, 1);
  }
  EXPECT_EQ(s.cursorRow(), 2);
  EXPECT_EQ(s.cursorCol(), 3);
  // Only two cells are left on the last row: "w" and "x" fit, "y" and "z" are dropped.
  s.print(25, 79, "wxyz", 7);
  EXPECT_EQ(s.cell(25, 79).code, 'w');
  EXPECT_EQ(s.cell(25, 80).code, 'x');
  EXPECT_EQ(s.cell(1, 1).code, ' ');  // no scrolling, no wrap to the top
  EXPECT_EQ(s.cell(2, 1).code, 'd');
  s.print(26, 1, "q", 7);
  s.print(0, 1, "q", 7);
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) ASSERT_NE(s.cell(row, col).code, 'q');
}

TEST(ScreenText, BlinkingForegroundAndClear) {
  Screen s;
  s.clear(8);
  EXPECT_EQ(s.cell(10, 10), (platform::TextCell{' ', 7, 8, false}));
  EXPECT_FALSE(s.hasBlinkingCells());
  // Adding 16 to a foreground makes it blink: 28 is stored as colour 12 with the blink flag set.
  s.print(1, 1, "A", 28, 8);
  EXPECT_EQ(s.cell(1, 1), (platform::TextCell{'A', 12, 8, true}));
  EXPECT_TRUE(s.hasBlinkingCells());
  Screen::Frame on{}, off{};
  s.render(on, true);
  s.render(off, false);
  const auto& shape = platform::glyphs()['A'];
  int lit = 0;
  for (int r = 0; r < 14; ++r)
    for (int c = 0; c < 8; ++c) {
      const bool bit = shape[r] & (0x80 >> c);
      lit += bit;
      EXPECT_EQ(on[r * 640 + c], bit ? 12 : 8);
      // In the off phase a blinking cell shows its background alone, here 8.
      EXPECT_EQ(off[r * 640 + c], 8);
    }
  // Guards the loop above, which would also pass with an empty glyph.
  EXPECT_GT(lit, 10);
}

TEST(ScreenPalette, EgaValues) {
  // The low three bits add 0xAA to blue, green and red, the next three add 0x55 in the same order.
  // So 20 = 16 + 4 gives red 0xAA and green 0x55.
  struct Case {
    int value;
    std::uint32_t rgb;
  };
  for (const Case c :
       {Case{0, 0x000000}, Case{1, 0x0000AA}, Case{8, 0x000055}, Case{20, 0xAA5500},
        Case{32, 0x550000}, Case{56, 0x555555}, Case{7, 0xAAAAAA}, Case{63, 0xFFFFFF}})
    EXPECT_EQ(platform::egaRgb(c.value), c.rgb) << c.value;
}

TEST(ScreenPalette, BackgroundShowsInColourZeroOfGraphicsOnly) {
  Screen s = graphicsScreen();
  const std::uint64_t before = s.version();
  s.setBackground(8);
  EXPECT_GT(s.version(), before);
  auto rgb = s.paletteRgb();
  // The background is a palette value from 0 to 63, not a colour index: value 8 is dark blue,
  // while index 8 below is still grey.
  EXPECT_EQ(rgb[0], 0x000055u);
  EXPECT_EQ(rgb[6], 0xAA5500u);
  EXPECT_EQ(rgb[8], 0x555555u);
  s.setBackground(64);  // out of range: ignored
  EXPECT_EQ(s.background(), 8);
  s.setMode(ScreenMode::Text);
  EXPECT_EQ(s.paletteRgb()[0], 0x000000u);
  s.setMode(ScreenMode::Graphics);
  EXPECT_EQ(s.paletteRgb()[0], 0x000055u);  // the graphics screen keeps its background
}

TEST(ScreenPrimitives, LinesBoxesAndFillsIncludeTheirCorners) {
  Screen s = graphicsScreen();
  s.line(5, 5, 15, 9, 3);
  EXPECT_EQ(s.pixel(5, 5), 3);
  EXPECT_EQ(s.pixel(15, 9), 3);
  EXPECT_EQ(boundsOf(s, 3).count, 11);  // one pixel per column
  // The corners come in reverse order and still give columns 40 to 50 and rows 30 to 40.
  s.fillBox(50, 40, 40, 30, 6);
  const Bounds f = boundsOf(s, 6);
  EXPECT_EQ(f.count, 11 * 11);
  EXPECT_EQ(f.left, 40);
  EXPECT_EQ(f.bottom, 40);
  // All four sides lie off the screen. Clipping drops them and doesn't move them to the screen's
  // edge.
  s.box(-10, -10, 700, 400, 7);  // outside the screen: clipped away
  EXPECT_EQ(boundsOf(s, 7).count, 0);
  s.fillBox(-10, -10, 700, 400, 1);
  EXPECT_EQ(boundsOf(s, 1).count, 640 * 350);
}

}  // namespace

namespace {

// Everything a copy shows: the frame in both blink phases, its colours, the cells.
bool sameScreen(const Screen& a, const Screen& b) {
  // A frame has 640 x 350 entries, so the two are kept on the heap.
  auto frameA = std::make_unique<Screen::Frame>(), frameB = std::make_unique<Screen::Frame>();
  for (bool blink : {false, true}) {
    a.render(*frameA, blink);
    b.render(*frameB, blink);
    if (*frameA != *frameB) return false;
  }
  for (int row = 1; row <= Screen::kRows; ++row)
    for (int col = 1; col <= Screen::kCols; ++col)
      if (!(a.cell(row, col) == b.cell(row, col))) return false;
  return a.mode() == b.mode() && a.paletteRgb() == b.paletteRgb() &&
         a.cursorRow() == b.cursorRow() && a.cursorCol() == b.cursorCol();
}

TEST(ScreenCopy, AnUpdatedCopyShowsWhatTheScreenShowsAfterEveryKindOfDrawing) {
  using Step = std::function<void(Screen&)>;
  // Made on a screen of its own. The saved area is wider than the box in it, so restoring also
  // writes a black margin.
  const platform::SavedRect saved = [] {
    Screen s = graphicsScreen();
    s.fillBox(100, 200, 140, 230, 6);
    return s.save(90, 190, 150, 240);
  }();
  // The steps build on each other: the paint, for one, is held in by the circle drawn in colour 14
  // before it.
  const std::pair<const char*, Step> steps[] = {
      {"graphics mode", [](Screen& s) { s.setMode(ScreenMode::Graphics); }},
      {"pixel", [](Screen& s) { s.pset(5, 340, 9); }},
      {"line", [](Screen& s) { s.line(0, 0, 639, 349, 4); }},
      {"box", [](Screen& s) { s.box(10, 100, 600, 110, 2); }},
      {"filled box", [](Screen& s) { s.fillBox(300, 20, 320, 300, 5); }},
      {"circle", [](Screen& s) { s.circle(320, 175, 200, 14); }},
      {"text", [](Screen& s) { s.print(25, 70, "Loppu", 15); }},
      {"paint", [](Screen& s) { s.paint(320, 175, 3, 14); }},
      {"restore", [saved](Screen& s) { s.restore(saved); }},
      {"background", [](Screen& s) { s.setBackground(32); }},
      {"clear", [](Screen& s) { s.clear(); }},
      {"text mode", [](Screen& s) { s.setMode(ScreenMode::Text); }},
      {"text cells", [](Screen& s) { s.print(12, 30, "PELIT", 28, 8); }},
      {"graphics again", [](Screen& s) { s.setMode(ScreenMode::Graphics); }},
      {"text over graphics", [](Screen& s) { s.print(1, 1, "x", 7); }},
  };
  Screen screen;
  Screen copy;
  for (const auto& [what, step] : steps) {
    step(screen);
    // Updating after each step leaves only that step's change to carry over, so a failure names
    // the kind of drawing that was missed.
    screen.updateCopy(copy);
    EXPECT_TRUE(sameScreen(screen, copy)) << "after " << what;
  }
  // A copy drawn on by someone else is copied whole again.
  copy.fillBox(0, 0, 639, 349, 1);
  // One pixel changes on the source. Carrying over just that pixel would leave the rest of the
  // copy in colour 1.
  screen.pset(0, 0, 2);
  screen.updateCopy(copy);
  EXPECT_TRUE(sameScreen(screen, copy));
  // As is another copy.
  Screen other;
  // This copy has received none of the earlier updates, so it needs the whole content at once.
  screen.updateCopy(other);
  EXPECT_TRUE(sameScreen(screen, other));
}

}  // namespace
