// The flood fill by spans against the plain pixel-by-pixel fill it replaced,
// on the shapes the games draw, and at its edges: a gap in the border, a
// seed on the border, a region already partly painted.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace {

using platform::Screen;
using platform::ScreenMode;

// The fill as it was: every 4-connected pixel that is not the border colour,
// found one pixel at a time, each looked at once.
void referencePaint(Screen::Frame& pixels, int x, int y, int paintColour, int borderColour) {
  if (paintColour < 0 || paintColour > 15) return;
  if (borderColour < 0) borderColour = paintColour;
  if (borderColour > 15) return;
  if (x < 0 || x >= Screen::kWidth || y < 0 || y >= Screen::kHeight) return;
  const auto border = static_cast<std::uint8_t>(borderColour);
  if (pixels[static_cast<std::size_t>(y * Screen::kWidth + x)] == border) return;
  std::vector<bool> seen(pixels.size(), false);
  std::vector<int> stack{y * Screen::kWidth + x};
  seen[static_cast<std::size_t>(stack.back())] = true;
  while (!stack.empty()) {
    const int p = stack.back();
    stack.pop_back();
    pixels[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(paintColour);
    const int px = p % Screen::kWidth, py = p / Screen::kWidth;
    auto visit = [&](int nx, int ny) {
      if (nx < 0 || nx >= Screen::kWidth || ny < 0 || ny >= Screen::kHeight) return;
      const int n = ny * Screen::kWidth + nx;
      if (seen[static_cast<std::size_t>(n)]) return;
      seen[static_cast<std::size_t>(n)] = true;
      if (pixels[static_cast<std::size_t>(n)] != border) stack.push_back(n);
    };
    visit(px - 1, py);
    visit(px + 1, py);
    visit(px, py - 1);
    visit(px, py + 1);
  }
}

Screen::Frame frameOf(const Screen& screen) {
  Screen::Frame frame{};
  screen.render(frame, true);
  return frame;
}

struct Fill {
  int x, y, paint, border;
};

// Draws `outline`, then fills with the new fill and, on a copy of the frame
// taken just before, with the reference; the two frames must be equal.
void expectSameFill(const std::string& what, const std::function<void(Screen&)>& outline,
                    const std::vector<Fill>& fills) {
  SCOPED_TRACE(what);
  Screen screen;
  screen.setMode(ScreenMode::Graphics);
  outline(screen);
  for (const Fill& f : fills) {
    Screen::Frame expected = frameOf(screen);
    referencePaint(expected, f.x, f.y, f.paint, f.border);
    screen.paint(f.x, f.y, f.paint, f.border);
    const Screen::Frame got = frameOf(screen);
    int differing = 0;
    for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != expected[i];
    EXPECT_EQ(differing, 0) << "fill from " << f.x << "," << f.y;
  }
}

// A die as the dice games draw it: the front face, its top and right side
// (filled up to the frame) and the pips (filled up to themselves).
void dieOutline(Screen& s, int x, int y, int frame) {
  s.box(x, y, x + 70, y + 60, frame);
  s.line(x, y, x + 20, y - 10, frame);
  s.line(x + 20, y - 10, x + 85, y - 10, frame);
  s.line(x + 85, y - 10, x + 70, y, frame);
  s.line(x + 85, y - 10, x + 85, y + 40, frame);
  s.line(x + 70, y + 60, x + 85, y + 40, frame);
  s.fillBox(x + 1, y + 1, x + 69, y + 59, 4);
}

TEST(ScreenFill, DiceFacesAndTopsAsTheOldFill) {
  const int pips[][2] = {{15, 15}, {35, 15}, {55, 15}, {35, 30}, {15, 45}, {35, 45}, {55, 45}};
  for (const int x : {210, 310, 410}) {
    std::vector<Fill> fills = {{x + 50, 110 - 5, 4, 15}, {x + 80, 110 + 30, 4, 15}};
    for (const auto& pip : pips) fills.push_back({x + pip[0], 110 + pip[1], 15, 15});
    expectSameFill(
        "die at " + std::to_string(x),
        [x, &pips](Screen& s) {
          dieOutline(s, x, 110, 15);
          for (const auto& pip : pips) s.circle(x + pip[0], 110 + pip[1], 5, 15);
        },
        fills);
  }
  // A die drawn over another: the region already holds the paint colour in places.
  expectSameFill("die over a die",
                 [](Screen& s) {
                   dieOutline(s, 230, 110, 14);
                   s.fillBox(240, 95, 300, 105, 4);
                   dieOutline(s, 232, 112, 14);
                 },
                 {{282, 107, 4, 14}, {312, 142, 4, 14}});
}

TEST(ScreenFill, TheCupAsTheOldFill) {
  for (const int dx : {10, 20, 15, 5, -10, -30}) {
    expectSameFill("cup at " + std::to_string(dx),
                   [dx](Screen& s) {
                     s.fillBox(210, 95, 495, 185, 4);  // dice under the cup
                     s.line(400 + dx, 100, 450 + dx, 230, 14);
                     s.line(450 + dx, 230, 550 + dx, 210, 14);
                     s.line(550 + dx, 210, 530 + dx, 75, 14);
                     s.line(530 + dx, 75, 400 + dx, 100, 14);
                   },
                   {{500 + dx, 200, 6, 14}});
  }
}

TEST(ScreenFill, TheFlagAndTheSettingsBoxAsTheOldFill) {
  expectSameFill("flag",
                 [](Screen& s) {
                   s.box(200, 100, 440, 250, 15);
                   s.fillBox(280, 101, 310, 249, 1);
                   s.fillBox(201, 160, 439, 190, 1);
                   s.circle(420, 120, 8, 15);  // a pole knob touching nothing
                 },
                 {{230, 130, 15, 1},
                  {380, 130, 15, 1},
                  {230, 220, 15, 1},
                  {380, 220, 15, 1},
                  {295, 175, 9, 15},
                  {420, 120, 12, 15}});
  expectSameFill("settings box",
                 [](Screen& s) {
                   s.print(10, 30, "TARNON ASETUKSET", 12);
                   s.box(150, 100, 450, 250, 1);
                   s.box(151, 101, 449, 249, 9);
                   s.box(152, 102, 448, 248, 3);
                   s.box(153, 103, 447, 247, 11);
                   s.box(154, 104, 446, 246, 15);
                   s.line(154, 130, 447, 130, 15);
                   s.line(154, 215, 447, 215, 15);
                 },
                 {{300, 170, 8, 15}, {300, 120, 7, 15}, {160, 240, 2, 15}, {10, 10, 5, 15}});
}

TEST(ScreenFill, LeaksThroughAOnePixelGap) {
  Screen s;
  s.setMode(ScreenMode::Graphics);
  s.box(100, 100, 200, 200, 14);
  s.pset(150, 100, 0);  // one pixel missing in the top edge
  s.paint(150, 150, 6, 14);
  EXPECT_EQ(s.pixel(150, 150), 6);
  EXPECT_EQ(s.pixel(150, 100), 6);  // through the gap
  EXPECT_EQ(s.pixel(0, 0), 6);      // and over the whole screen outside
  EXPECT_EQ(s.pixel(639, 349), 6);
  EXPECT_EQ(s.pixel(100, 150), 14);  // the border stays
  // The reference agrees pixel for pixel.
  expectSameFill("gap",
                 [](Screen& r) {
                   r.box(100, 100, 200, 200, 14);
                   r.pset(150, 100, 0);
                 },
                 {{150, 150, 6, 14}});
}

TEST(ScreenFill, ASeedOnTheBorderFillsNothing) {
  Screen s;
  s.setMode(ScreenMode::Graphics);
  s.box(100, 100, 200, 200, 14);
  const Screen::Frame before = frameOf(s);
  const std::uint64_t version = s.version();
  s.paint(100, 150, 6, 14);  // on the left edge
  s.paint(150, 150, 14);     // the border defaults to the paint colour: fills inside
  EXPECT_EQ(s.pixel(150, 150), 14);
  s.paint(150, 150, 14);  // now the seed is on that border: nothing
  const Screen::Frame after = frameOf(s);
  int changed = 0;
  for (std::size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
  EXPECT_EQ(changed, 99 * 99);  // only the inside, by the second fill
  EXPECT_GT(s.version(), version);
}

TEST(ScreenFill, AFillThatChangesNothingLeavesTheVersion) {
  Screen s;
  s.setMode(ScreenMode::Graphics);
  s.box(100, 100, 200, 200, 14);
  s.paint(150, 150, 6, 14);
  const std::uint64_t version = s.version();
  s.paint(150, 150, 6, 14);
  s.print(1, 1, "   ", 7);  // blanks over blanks
  s.fillBox(150, 150, 160, 160, 6);
  EXPECT_EQ(s.version(), version);
  s.pset(150, 150, 2);
  EXPECT_GT(s.version(), version);
}

}  // namespace
