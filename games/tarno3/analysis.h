// The opponent analysis screen shown at every game start: its growing box,
// and the dial whose needle sweeps while a bar blinks.
#pragma once

#include <array>

#include "games/tarno3/opponent.h"
#include "platform/machine.h"

namespace tarno3 {

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
struct Rect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Rect&) const = default;
};

// The growing filled box: for s = 1, 1.5, ... 10 the half-width grows by s and
// the box spans the half-width on either side of x 220 and half of it on
// either side of y 260 (fractions rounded to the nearest pixel, halves to even).
inline constexpr int kGrowingBoxSteps = 19;
Rect growingBox(int step);  // step 0 ... kGrowingBoxSteps - 1

// The needle turns clockwise about (130, 310): angle t = 1, 1.2, ... 13.2
// radians, end (130 + 19 sin t, 310 - 15 cos t); the sweep then starts again.
inline constexpr Point kDialCentre{.x = 130, .y = 310};
inline constexpr int kNeedleSteps = 62;
Point needleEnd(int step);  // step 0 ... kNeedleSteps - 1

// The bar's colour for the blink counter 1-7.
int dialBarColour(int blink);
// The counter after `blink`: 1-7 round (it starts at 0 when the screen opens).
int nextBlink(int blink);

// The analysis screen over the game screen: the growing box, the frame with
// the type's labels and the dial, until Enter, Esc or Space (other keys are
// read and ignored); then its place is cleared.
void showAnalysis(platform::Machine& machine, OpponentType type);

}  // namespace tarno3
