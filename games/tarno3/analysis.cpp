#include "games/tarno3/analysis.h"

#include <cmath>

#include "platform/numtext.h"

namespace tarno3 {

namespace {
int pixel(double value) { return static_cast<int>(platform::cint(value)); }
}  // namespace

Rect growingBox(int step) {
  double halfWidth = 0;
  for (int k = 0; k <= step; ++k) halfWidth += 1 + 0.5 * k;
  return {pixel(220 - halfWidth), pixel(260 - halfWidth / 2), pixel(220 + halfWidth),
          pixel(260 + halfWidth / 2)};
}

Point needleEnd(int step) {
  const double t = 1 + 0.2 * step;
  return {pixel(kDialCentre.x + 19 * std::sin(t)), pixel(kDialCentre.y - 15 * std::cos(t))};
}

int dialBarColour(int blink) {
  static constexpr std::array<int, 7> kColours = {0, 0, 4, 12, 4, 0, 0};
  if (blink < 1 || blink > 7) return 0;
  return kColours[static_cast<std::size_t>(blink - 1)];
}

int nextBlink(int blink) { return blink >= 7 ? 1 : blink + 1; }

}  // namespace tarno3
