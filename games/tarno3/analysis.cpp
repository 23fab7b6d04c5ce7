/*
 * Shows the opponent analysis screen and computes its animation. The small functions turn a step
 * or blink counter into a box, a needle end or a colour and keep no state of their own.
 * showAnalysis runs them in order: the growing box, the fixed frame and labels, then the needle
 * and bar in an endless loop that only a closing key leaves.
 */
#include "games/tarno3/analysis.h"

#include <cmath>

#include "platform/numtext.h"

namespace tarno3 {

namespace {
int pixel(double value) { return static_cast<int>(platform::cint(value)); }
}  // namespace

// The half-width is summed afresh for each step. Step 0 gives 1, so x runs from 219 to 221; step
// 18 gives 19 + 85.5 = 104.5, so x runs from 116 to 324, still inside the frame drawn afterwards.
Rect growingBox(int step) {
  double halfWidth = 0;
  for (int k = 0; k <= step; ++k) halfWidth += 1 + 0.5 * k;
  return {pixel(220 - halfWidth), pixel(260 - halfWidth / 2), pixel(220 + halfWidth),
          pixel(260 + halfWidth / 2)};
}

// Screen y grows downwards, so the cosine is subtracted to start the angle at the top and turn
// clockwise.
Point needleEnd(int step) {
  const double t = 1 + 0.2 * step;
  return {pixel(kDialCentre.x + 19 * std::sin(t)), pixel(kDialCentre.y - 15 * std::cos(t))};
}

int dialBarColour(int blink) {
  static constexpr std::array<int, 7> kColours = {0, 0, 4, 12, 4, 0, 0};
  // Covers the counter's starting value 0 and keeps the array index within 0 to 6.
  if (blink < 1 || blink > 7) return 0;
  return kColours[static_cast<std::size_t>(blink - 1)];
}

int nextBlink(int blink) { return blink >= 7 ? 1 : blink + 1; }

void showAnalysis(platform::Machine& machine, OpponentType type) {
  auto& screen = machine.screen();
  for (int step = 0; step < kGrowingBoxSteps; ++step) {
    const Rect box = growingBox(step);
    screen.fillBox(box.x1, box.y1, box.x2, box.y2, 1);
    machine.play("mf t120p64");
  }
  screen.fillBox(90, 200, 370, 340, 1);
  screen.box(90, 200, 370, 340, 13);
  screen.box(91, 201, 369, 339, 12);
  screen.fillBox(100, 205, 350, 227, 0);
  screen.box(100, 205, 350, 227, 9);
  screen.box(101, 205, 349, 226, 11);
  screen.fillBox(100, 235, 350, 285, 0);
  screen.box(100, 235, 350, 285, 9);
  screen.box(101, 236, 349, 284, 11);
  screen.circle(kDialCentre.x, kDialCentre.y, 25, 8);
  screen.circle(kDialCentre.x, kDialCentre.y, 24, 7);
  // The fill spreads until it meets colour 7, so the circle of radius 24 in that colour must
  // already be closed around the centre.
  screen.paint(kDialCentre.x, kDialCentre.y, 0, 7);
  screen.box(160, 309, 350, 327, 8);

  const OpponentLabels& labels = opponentLabels(type);
  screen.print(16, 15, "TARNO 3 VASTUSTAJA-ANALYYSI", 10);
  screen.print(18, 15, "NIMI:", 12);
  screen.print(19, 15, "TUPLAUS:", 12);
  screen.print(20, 15, "PANOKSET:", 12);
  screen.print(18, 25, labels.name, 14);
  screen.print(19, 25, labels.doubling, 14);
  screen.print(20, 25, labels.stakes, 14);

  int blink = 0;
  for (;;) {
    for (int step = 0; step < kNeedleSteps; ++step) {
      const Point end = needleEnd(step);
      // The key is polled before the needle is drawn, so on leaving, the previous needle is
      // already erased.
      const std::string key = machine.pollKey();
      if (key == "\r" || key == "\x1b" || key == " ") {
        screen.fillBox(90, 200, 370, 340, 0);
        return;
      }
      screen.line(kDialCentre.x, kDialCentre.y, end.x, end.y, 15);
      // The rest sets the pace and is played whatever the sound settings are: a 64th at tempo 60
      // is 4 s / 64, about 62 ms a step.
      machine.play("mft60p64");
      blink = nextBlink(blink);
      screen.fillBox(161, 310, 349, 326, dialBarColour(blink));
      // Drawing the same line in colour 0 removes the needle before the next angle.
      screen.line(kDialCentre.x, kDialCentre.y, end.x, end.y, 0);
    }
  }
}

}  // namespace tarno3
