// The dice and the title logo, checked pixel by pixel on a graphics screen.
#include "shell/dice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct Point {
  int x = 0;
  int y = 0;
};

platform::Screen graphicsScreen() {
  platform::Screen screen;
  screen.setMode(platform::ScreenMode::Graphics);
  return screen;
}

// Starts inverted, with the minimums one past the last pixel and the maximums at -1, so the first
// lit pixel sets all four limits. A blank screen leaves it inverted, which cannot equal the box
// expected of a drawn die.
struct Extent {
  int minX = platform::Screen::kWidth, maxX = -1, minY = platform::Screen::kHeight, maxY = -1;
};

// Scans the whole screen and widens the extent at each pixel that is not 0. Something drawn in
// colour 0 on the blank background is therefore not noticed.
Extent drawnExtent(const platform::Screen& screen) {
  Extent e;
  for (int y = 0; y < platform::Screen::kHeight; ++y)
    for (int x = 0; x < platform::Screen::kWidth; ++x)
      if (screen.pixel(x, y) != 0) {
        e.minX = std::min(e.minX, x);
        e.maxX = std::max(e.maxX, x);
        e.minY = std::min(e.minY, y);
        e.maxY = std::max(e.maxY, y);
      }
  return e;
}

// The seven places a pip can take, relative to the front face's corner.
constexpr std::array<Point, 7> kPipPlaces = {
    {{15, 15}, {35, 15}, {55, 15}, {35, 30}, {15, 45}, {35, 45}, {55, 45}}};

// The expected pip centres of one die value, relative to the front face's corner. The list must
// not be empty, because the radius check takes its first entry.
struct PipCase {
  int value = 0;
  std::vector<Point> pips;
};

const std::vector<PipCase> kPipCases = {
    {1, {{35, 30}}},
    {2, {{15, 15}, {55, 45}}},
    {3, {{15, 15}, {35, 30}, {55, 45}}},
    {4, {{15, 15}, {55, 15}, {15, 45}, {55, 45}}},
    {5, {{15, 15}, {55, 15}, {15, 45}, {55, 45}, {35, 30}}},
    {6, {{15, 15}, {35, 15}, {55, 15}, {15, 45}, {35, 45}, {55, 45}}},
};

// Compares the coordinates one by one, since Point has no equality operator of its own.
bool hasPip(const PipCase& c, Point place) {
  return std::any_of(c.pips.begin(), c.pips.end(),
                     [&](Point p) { return p.x == place.x && p.y == place.y; });
}

// The position given to drawDie is the front face's upper left corner, not that of the whole
// picture: the top face rises 10 pixels above it and the right face reaches 15 past the front's
// 70. For the corner (10, 11) the picture must span x 10 to 95 and y 1 to 71.
TEST(DieTest, CoversExactlyItsBox) {
  const std::array<Point, 3> corners = {{{100, 70}, {300, 230}, {10, 11}}};
  for (const Point at : corners) {
    platform::Screen screen = graphicsScreen();
    shell::drawDie(screen, at.x, at.y, 6, {4, 12});
    const Extent e = drawnExtent(screen);
    EXPECT_EQ(e.minX, at.x) << at.x << "," << at.y;
    EXPECT_EQ(e.maxX, at.x + 85) << at.x << "," << at.y;
    EXPECT_EQ(e.minY, at.y - 10) << at.x << "," << at.y;
    EXPECT_EQ(e.maxY, at.y + 60) << at.x << "," << at.y;
  }
}

// Samples each face away from its edges and away from the pips of a three, then points on the
// outline. The two background samples lie inside the bounding box but outside the slanted faces,
// so a die drawn as a plain rectangle fails.
TEST(DieTest, FacesAndFrameInTheirColours) {
  const std::array<shell::DieColours, 3> colourCases = {{{4, 12}, {1, 9}, {2, 10}}};
  constexpr int x = 200, y = 120;
  for (const shell::DieColours colours : colourCases) {
    platform::Screen screen = graphicsScreen();
    shell::drawDie(screen, x, y, 3, colours);
    struct Sample {
      Point at;
      int colour = 0;
    };
    const std::array<Sample, 14> samples = {{
        {{x + 5, y + 5}, colours.fill},    // front face
        {{x + 65, y + 55}, colours.fill},  // front face
        {{x + 50, y - 5}, colours.fill},   // top face
        {{x + 25, y - 5}, colours.fill},   // top face
        {{x + 80, y + 30}, colours.fill},  // right face
        {{x + 75, y + 5}, colours.fill},   // right face
        {{x, y}, colours.frame},
        {{x + 70, y + 60}, colours.frame},
        {{x + 35, y + 60}, colours.frame},
        {{x + 85, y - 10}, colours.frame},
        {{x + 85, y + 40}, colours.frame},
        {{x + 50, y - 10}, colours.frame},
        {{x + 2, y - 8}, 0},    // left of the top face
        {{x + 84, y + 55}, 0},  // below the right face
    }};
    for (const Sample& s : samples)
      EXPECT_EQ(screen.pixel(s.at.x, s.at.y), s.colour)
          << "at " << s.at.x - x << "," << s.at.y - y << " fill " << colours.fill;
  }
}

// Checks all seven places for each value, not just the expected ones: a place without a pip must
// show the fill colour 4, so a surplus pip fails as surely as a missing one.
TEST(DieTest, PipsOfEachValue) {
  constexpr int x = 300, y = 200;
  for (const PipCase& c : kPipCases) {
    platform::Screen screen = graphicsScreen();
    shell::drawDie(screen, x, y, c.value, {4, 12});
    for (const Point place : kPipPlaces) {
      const int want = hasPip(c, place) ? 15 : 4;
      // The centre and two pixels either side: a pip is a filled disc.
      for (const int dx : {-2, 0, 2})
        EXPECT_EQ(screen.pixel(x + place.x + dx, y + place.y), want)
            << "value " << c.value << " place " << place.x << "," << place.y << " dx " << dx;
    }
    // The pip's own circle: radius 5 across, nothing white beyond it.
    const Point first = c.pips.front();
    // For a one the centre is at (335, 230): x 330 and 340 must be white, 329 and 341 already the
    // fill. Probing both sides also catches a disc that is off centre by a pixel.
    EXPECT_EQ(screen.pixel(x + first.x + 5, y + first.y), 15) << c.value;
    EXPECT_EQ(screen.pixel(x + first.x - 5, y + first.y), 15) << c.value;
    EXPECT_EQ(screen.pixel(x + first.x + 6, y + first.y), 4) << c.value;
    EXPECT_EQ(screen.pixel(x + first.x - 6, y + first.y), 4) << c.value;
  }
}

// Adds the comparison's result, 1 or 0, for each pixel of the screen.
int countColour(const platform::Screen& screen, int colour) {
  int n = 0;
  for (int y = 0; y < platform::Screen::kHeight; ++y)
    for (int x = 0; x < platform::Screen::kWidth; ++x) n += screen.pixel(x, y) == colour;
  return n;
}

// A die is redrawn in place, so its body has to cover the old pips. Comparing with a one drawn on
// a fresh screen finds leftovers of the six anywhere in the die's box.
TEST(DieTest, OneOverASixLeavesOnlyTheCentrePip) {
  constexpr int x = 250, y = 70;
  platform::Screen over = graphicsScreen();
  shell::drawDie(over, x, y, 6, {4, 12});
  shell::drawDie(over, x, y, 1, {4, 12});
  platform::Screen fresh = graphicsScreen();
  shell::drawDie(fresh, x, y, 1, {4, 12});
  for (int py = y - 10; py <= y + 60; ++py)
    for (int px = x; px <= x + 85; ++px)
      ASSERT_EQ(over.pixel(px, py), fresh.pixel(px, py)) << px - x << "," << py - y;
  // Two equal screens would also result if no pips were drawn at all, so the centre pip is checked
  // on its own.
  EXPECT_EQ(over.pixel(x + 35, y + 30), 15);
  EXPECT_GT(countColour(over, 15), 0);
}

// The sampled points are the centre pip's place on the front face, then the top face and the right
// face. All three must be filled although the value has no pips.
TEST(DieTest, ValuesOutsideOneToSixDrawTheBodyWithoutPips) {
  for (const int value : {0, 7, -1, 10}) {
    platform::Screen screen = graphicsScreen();
    shell::drawDie(screen, 100, 100, value, {4, 12});
    EXPECT_EQ(countColour(screen, 15), 0) << value;
    EXPECT_EQ(screen.pixel(135, 130), 4) << value;
    EXPECT_EQ(screen.pixel(150, 95), 4) << value;
    EXPECT_EQ(screen.pixel(180, 130), 4) << value;
  }
}

// --- the title logo ---------------------------------------------------------

struct Band {
  // A range of x with both ends included.
  int x1 = 0, x2 = 0;
};
// The last two bands overlap from x 420 to 425. Those letters have different colours in each case
// below, so a pixel there still counts for one letter only.
constexpr std::array<Band, 5> kLetterBands = {
    {{100, 160}, {175, 265}, {270, 345}, {350, 425}, {420, 530}}};
// Lies clear of the letter bands, which end at 530, so digit pixels can be judged apart from the
// letters.
constexpr Band kDigitBand = {550, 620};

// The three dice games' digits and letter colours, as the games give them.
using shell::Piece;
// The two lines and the stem's left side enclose the flag, and the paint point (580, 35) lies
// inside it. The outline comes before the paint, which needs a closed area to fill.
constexpr Piece kDigitOne[] = {
    Piece::filledBox(590, 20, 600, 110, 11),
    Piece::line(590, 20, 570, 40, 11),
    Piece::line(570, 40, 600, 40, 11),
    Piece::paint(580, 35, 11, 11),
};
constexpr Piece kDigitTwo[] = {
    Piece::filledBox(550, 20, 620, 30, 11),   Piece::filledBox(610, 30, 620, 60, 11),
    Piece::filledBox(550, 60, 620, 70, 11),   Piece::filledBox(550, 70, 560, 110, 11),
    Piece::filledBox(550, 100, 620, 110, 11),
};
// The right-hand box runs the full height and joins the three bars, which overlap it in the same
// colour.
constexpr Piece kDigitThree[] = {
    Piece::filledBox(550, 20, 620, 30, 11),
    Piece::filledBox(610, 20, 620, 110, 11),
    Piece::filledBox(550, 60, 620, 70, 11),
    Piece::filledBox(550, 100, 620, 110, 11),
};
// In game order, because drawLogo picks entry game - 1.
const shell::LogoLook kLogos[] = {
    {{4, 12, 4, 12, 4}, kDigitOne},
    {{1, 9, 1, 9, 1}, kDigitTwo},
    {{4, 12, 4, 12, 4}, kDigitThree},
};

struct LogoCase {
  int game = 0;
  std::array<int, 5> letterColours{};
};
// Repeats the letter colours of kLogos as the expected values, so a colour changed in one table
// must be changed in the other.
constexpr std::array<LogoCase, 3> kLogoCases = {{
    {1, {4, 12, 4, 12, 4}},
    {2, {1, 9, 1, 9, 1}},
    {3, {4, 12, 4, 12, 4}},
}};

// Takes a game number from 1 to 3 and does not check it; another number would index outside
// kLogos.
void drawLogo(platform::Screen& screen, int game) {
  shell::drawTitleLogo(screen, kLogos[game - 1]);
}

// Sorts each lit pixel into a band by position and colour together. A pixel outside rows 20 to
// 110, between the bands or in a neighbour's colour fails at once, and the rest are counted per
// letter.
TEST(TitleLogoTest, LettersInTheirBandsAndColoursOnly) {
  for (const LogoCase& c : kLogoCases) {
    platform::Screen screen = graphicsScreen();
    drawLogo(screen, c.game);
    std::array<int, 5> letterPixels{};
    for (int y = 0; y < platform::Screen::kHeight; ++y)
      for (int x = 0; x < platform::Screen::kWidth; ++x) {
        const int colour = screen.pixel(x, y);
        if (colour == 0) continue;
        ASSERT_TRUE(y >= 20 && y <= 110) << "game " << c.game << " at " << x << "," << y;
        // The digit has to be allowed for first, since its band is not among the letter bands.
        bool allowed = x >= kDigitBand.x1 && x <= kDigitBand.x2 && colour == 11;
        for (std::size_t i = 0; i < kLetterBands.size(); ++i)
          if (x >= kLetterBands[i].x1 && x <= kLetterBands[i].x2 && colour == c.letterColours[i]) {
            allowed = true;
            ++letterPixels[i];
          }
        ASSERT_TRUE(allowed) << "game " << c.game << " colour " << colour << " at " << x << ","
                             << y;
      }
    // Every letter is a solid shape of strokes, not a few stray pixels.
    for (std::size_t i = 0; i < letterPixels.size(); ++i)
      EXPECT_GT(letterPixels[i], 1000) << "game " << c.game << " letter " << i + 1;
  }
}

// Both corners belong to the box: {550, 20, 620, 30} holds 71 by 11 pixels.
struct Box {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The scan starts at x 545, right of the last letter's band, and covers every row out to the
// screen's edge. A pixel must be 11 inside one of the boxes and 0 elsewhere, so gaps and strays
// both fail.
TEST(TitleLogoTest, DigitsTwoAndThreeAreExactlyTheirBoxes) {
  struct DigitCase {
    int game = 0;
    std::vector<Box> boxes;
  };
  const std::vector<DigitCase> cases = {
      {2,
       {{550, 20, 620, 30},
        {610, 30, 620, 60},
        {550, 60, 620, 70},
        {550, 70, 560, 110},
        {550, 100, 620, 110}}},
      {3, {{550, 20, 620, 30}, {610, 20, 620, 110}, {550, 60, 620, 70}, {550, 100, 620, 110}}},
  };
  for (const DigitCase& c : cases) {
    platform::Screen screen = graphicsScreen();
    drawLogo(screen, c.game);
    for (int y = 0; y < platform::Screen::kHeight; ++y)
      for (int x = kDigitBand.x1 - 5; x < platform::Screen::kWidth; ++x) {
        const bool inBox = std::any_of(c.boxes.begin(), c.boxes.end(),
                                       [&](const Box& b) { return b.contains(x, y); });
        ASSERT_EQ(screen.pixel(x, y), inBox ? 11 : 0) << "game " << c.game << " " << x << "," << y;
      }
  }
}

// The stem is checked exactly, and so is the blank area around the digit. Pixels beside the stem
// in x 570 to 589, y 20 to 40 are left to the samples below, because the slanted edge crosses that
// area.
TEST(TitleLogoTest, DigitOneIsAStemWithAFlag) {
  platform::Screen screen = graphicsScreen();
  drawLogo(screen, 1);
  const Box stem = {590, 20, 600, 110};
  for (int y = 0; y < platform::Screen::kHeight; ++y)
    for (int x = kDigitBand.x1 - 5; x < platform::Screen::kWidth; ++x) {
      if (stem.contains(x, y)) {
        ASSERT_EQ(screen.pixel(x, y), 11) << x << "," << y;
      } else if (y > 40 || y < 20 || x > 600 || x < 570) {
        ASSERT_EQ(screen.pixel(x, y), 0) << x << "," << y;
      }
    }
  // The flag: the triangle (590,20), (570,40), (600,40), filled.
  struct Sample {
    Point at;
    int colour = 0;
  };
  // The slanted edge runs where x + y = 610. (588, 25) adds up to 613 and is inside, (580, 27) to
  // 607 and is outside. (569, 40) is one pixel left of the flag's tip.
  const std::array<Sample, 8> flag = {{
      {{580, 35}, 11},
      {{588, 25}, 11},
      {{573, 39}, 11},
      {{585, 40}, 11},
      {{575, 25}, 0},
      {{570, 30}, 0},
      {{580, 27}, 0},
      {{569, 40}, 0},
  }};
  for (const Sample& s : flag)
    EXPECT_EQ(screen.pixel(s.at.x, s.at.y), s.colour) << s.at.x << "," << s.at.y;
}

// The draws sit at the edges of the steps: just below 1/6 the product stays under 1 and gives a
// one, while 1/6 itself reaches 1 and gives a two. 0.9999999 gives 5.9999994, whose whole part 5
// makes a six.
TEST(ThrowDie, OnePlusTheWholePartOfSixTimesTheDraw) {
  EXPECT_EQ(shell::dieOfDraw(0.0), 1);
  EXPECT_EQ(shell::dieOfDraw(1.0 / 6 - 1e-12), 1);
  EXPECT_EQ(shell::dieOfDraw(1.0 / 6), 2);
  EXPECT_EQ(shell::dieOfDraw(0.5), 4);
  EXPECT_EQ(shell::dieOfDraw(0.9999999), 6);
}

}  // namespace
