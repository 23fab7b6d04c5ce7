#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/font.h"

namespace platform {

namespace {

// Drawing coordinates are held to the range of the original 16-bit integers,
// so a wild argument costs at most a bounded amount of clipped work.
constexpr int kCoordLimit = 32767;

int clampCoord(int v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }
bool validColour(int colour) { return colour >= 0 && colour <= 15; }

}  // namespace

std::uint32_t egaRgb(int paletteValue) {
  const int v = paletteValue & 63;
  auto channel = [v](int highBit, int lowBit) -> std::uint32_t {
    return ((v >> highBit) & 1 ? 0xAAu : 0u) + ((v >> lowBit) & 1 ? 0x55u : 0u);
  };
  const std::uint32_t r = channel(2, 5), g = channel(1, 4), b = channel(0, 3);
  return (r << 16) | (g << 8) | b;
}

Screen::Screen() { setMode(ScreenMode::Text); }

void Screen::setMode(ScreenMode mode) {
  mode_ = mode;
  clear(0);
}

void Screen::clear(int bg) {
  if (mode_ == ScreenMode::Text) {
    const TextCell blank{' ', 7, static_cast<std::uint8_t>(bg & 15), false};
    cells_.fill(blank);
  } else {
    pixels_.fill(0);
    changed(0, kHeight - 1);
  }
  cursorRow_ = 1;
  cursorCol_ = 1;
  ++version_;
}

void Screen::setBackground(int paletteValue) {
  if (paletteValue < 0 || paletteValue > 63) return;
  background_ = paletteValue;
  ++version_;
}

void Screen::locate(int row, int col) {
  cursorRow_ = std::clamp(row, 1, kRows);
  cursorCol_ = std::clamp(col, 1, kCols);
}

void Screen::print(int row, int col, std::string_view text, int fg, int bg) {
  if (row < 1 || row > kRows) return;
  col = std::clamp(col, 1, kCols);
  int pos = (row - 1) * kCols + (col - 1);
  const bool blink = (fg & 31) >= 16;
  const auto fgColour = static_cast<std::uint8_t>(fg & 15);
  const auto bgColour = static_cast<std::uint8_t>(bg & 15);
  for (char ch : text) {
    if (pos >= kRows * kCols) break;  // nothing below the last row: no scrolling
    const auto code = static_cast<std::uint8_t>(ch);
    if (mode_ == ScreenMode::Text) {
      cells_[static_cast<std::size_t>(pos)] = TextCell{code, fgColour, bgColour, blink};
    } else {
      const GlyphRows& shape = glyphs()[code];
      const int x0 = (pos % kCols) * kCellWidth;
      const int y0 = (pos / kCols) * kCellHeight;
      changed(y0, y0 + kCellHeight - 1);
      for (int r = 0; r < kCellHeight; ++r) {
        std::uint8_t* out = &pixels_[static_cast<std::size_t>((y0 + r) * kWidth + x0)];
        for (int c = 0; c < kCellWidth; ++c)
          out[c] = (shape[static_cast<std::size_t>(r)] & (0x80 >> c)) ? fgColour : 0;
      }
    }
    ++pos;
  }
  // The cursor stays on the screen: after the very last cell it rests there.
  const int next = std::min(pos, kRows * kCols - 1);
  cursorRow_ = next / kCols + 1;
  cursorCol_ = next % kCols + 1;
  ++version_;
}

// Graphics primitives do nothing on the text screen, and colours outside
// 0-15 draw nothing.
void Screen::pset(int x, int y, int colour) {
  if (mode_ != ScreenMode::Graphics || !validColour(colour)) return;
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
  pixels_[static_cast<std::size_t>(y * kWidth + x)] = static_cast<std::uint8_t>(colour);
  changed(y, y);
  ++version_;
}

void Screen::line(int x1, int y1, int x2, int y2, int colour) {
  if (mode_ != ScreenMode::Graphics || !validColour(colour)) return;
  x1 = clampCoord(x1);
  y1 = clampCoord(y1);
  x2 = clampCoord(x2);
  y2 = clampCoord(y2);
  // Bresenham, both endpoints drawn.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  for (;;) {
    pset(x, y, colour);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  ++version_;
}

void Screen::box(int x1, int y1, int x2, int y2, int colour) {
  line(x1, y1, x2, y1, colour);
  line(x2, y1, x2, y2, colour);
  line(x2, y2, x1, y2, colour);
  line(x1, y2, x1, y1, colour);
}

void Screen::fillBox(int x1, int y1, int x2, int y2, int colour) {
  if (mode_ != ScreenMode::Graphics || !validColour(colour)) return;
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), kWidth - 1);
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), kHeight - 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      pixels_[static_cast<std::size_t>(y * kWidth + x)] = static_cast<std::uint8_t>(colour);
  if (top <= bottom) changed(top, bottom);
  ++version_;
}

// The outline is the midpoint ellipse with a horizontal radius of `radius`
// and a vertical radius of radius x aspect rounded to whole pixels. The
// default aspect (4/3)·(350/640) ≈ 0.729 is what makes a circle look round
// on a 4:3 monitor showing 640x350 pixels. The outline is 8-connected, so a
// 4-connected paint from inside never leaks through it.
void Screen::circle(int cx, int cy, int radius, int colour, double aspect) {
  if (mode_ != ScreenMode::Graphics || !validColour(colour) || radius < 0) return;
  if (!std::isfinite(aspect) || aspect < 0) return;
  cx = clampCoord(cx);
  cy = clampCoord(cy);
  const long long a = std::min(radius, kCoordLimit);
  const long long b = std::llround(std::min(static_cast<double>(a) * aspect, double{kCoordLimit}));
  auto plot4 = [&](long long x, long long y) {
    pset(static_cast<int>(cx + x), static_cast<int>(cy + y), colour);
    pset(static_cast<int>(cx - x), static_cast<int>(cy + y), colour);
    pset(static_cast<int>(cx + x), static_cast<int>(cy - y), colour);
    pset(static_cast<int>(cx - x), static_cast<int>(cy - y), colour);
  };
  if (a == 0 || b == 0) {  // a flat ellipse is a line
    line(static_cast<int>(cx - a), static_cast<int>(cy - b), static_cast<int>(cx + a),
         static_cast<int>(cy + b), colour);
    ++version_;
    return;
  }
  const long long a2 = a * a, b2 = b * b;
  long long x = 0, y = b;
  // Decision values are kept four times larger to stay in whole numbers.
  long long d1 = 4 * b2 - 4 * a2 * b + a2;
  while (b2 * x < a2 * y) {  // region 1: slope above -1
    plot4(x, y);
    if (d1 < 0) {
      d1 += 4 * b2 * (2 * x + 3);
    } else {
      d1 += 4 * b2 * (2 * x + 3) + 4 * a2 * (2 - 2 * y);
      --y;
    }
    ++x;
  }
  long long d2 = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y >= 0) {  // region 2
    plot4(x, y);
    if (d2 > 0) {
      d2 += 4 * a2 * (3 - 2 * y);
    } else {
      d2 += 4 * b2 * (2 * x + 2) + 4 * a2 * (3 - 2 * y);
      ++x;
    }
    --y;
  }
  ++version_;
}

// Fills the 4-connected region of pixels that are not the border colour,
// starting at the seed. Each pixel is visited once, so the fill ends on any
// screen, also where the region already holds the paint colour in places.
void Screen::paint(int x, int y, int paintColour, int borderColour) {
  if (mode_ != ScreenMode::Graphics || !validColour(paintColour)) return;
  if (borderColour < 0) borderColour = paintColour;
  if (borderColour > 15) return;
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
  const auto border = static_cast<std::uint8_t>(borderColour);
  if (pixels_[static_cast<std::size_t>(y * kWidth + x)] == border) return;
  std::vector<bool> seen(static_cast<std::size_t>(kWidth * kHeight), false);
  std::vector<int> stack;
  const int seed = y * kWidth + x;
  stack.push_back(seed);
  seen[static_cast<std::size_t>(seed)] = true;
  while (!stack.empty()) {
    const int p = stack.back();
    stack.pop_back();
    pixels_[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(paintColour);
    const int px = p % kWidth, py = p / kWidth;
    changed(py, py);
    auto visit = [&](int nx, int ny) {
      if (nx < 0 || nx >= kWidth || ny < 0 || ny >= kHeight) return;
      const int n = ny * kWidth + nx;
      if (seen[static_cast<std::size_t>(n)]) return;
      seen[static_cast<std::size_t>(n)] = true;
      if (pixels_[static_cast<std::size_t>(n)] != border) stack.push_back(n);
    };
    visit(px - 1, py);
    visit(px + 1, py);
    visit(px, py - 1);
    visit(px, py + 1);
  }
  ++version_;
}

SavedRect Screen::save(int x1, int y1, int x2, int y2) const {
  SavedRect rect;
  rect.x1 = std::max(std::min(x1, x2), 0);
  rect.x2 = std::min(std::max(x1, x2), kWidth - 1);
  rect.y1 = std::max(std::min(y1, y2), 0);
  rect.y2 = std::min(std::max(y1, y2), kHeight - 1);
  if (rect.x1 > rect.x2 || rect.y1 > rect.y2) return SavedRect{};
  rect.pixels.reserve(static_cast<std::size_t>((rect.x2 - rect.x1 + 1) * (rect.y2 - rect.y1 + 1)));
  for (int y = rect.y1; y <= rect.y2; ++y)
    for (int x = rect.x1; x <= rect.x2; ++x)
      rect.pixels.push_back(pixels_[static_cast<std::size_t>(y * kWidth + x)]);
  return rect;
}

void Screen::restore(const SavedRect& rect) {
  if (mode_ != ScreenMode::Graphics) return;
  if (rect.x1 < 0 || rect.y1 < 0 || rect.x2 >= kWidth || rect.y2 >= kHeight) return;
  if (rect.x1 > rect.x2 || rect.y1 > rect.y2) return;
  const auto w = static_cast<std::size_t>(rect.x2 - rect.x1 + 1);
  const auto h = static_cast<std::size_t>(rect.y2 - rect.y1 + 1);
  if (rect.pixels.size() != w * h) return;
  std::size_t i = 0;
  for (int y = rect.y1; y <= rect.y2; ++y)
    for (int x = rect.x1; x <= rect.x2; ++x)
      pixels_[static_cast<std::size_t>(y * kWidth + x)] = rect.pixels[i++] & 15;
  changed(rect.y1, rect.y2);
  ++version_;
}

void Screen::updateCopy(Screen& copy) {
  if (&copy == this) return;
  if (&copy != lastCopy_ || copy.version_ != lastCopyVersion_) {
    changedTop_ = 0;
    changedBottom_ = kHeight - 1;
  }
  if (changedTop_ <= changedBottom_) {
    const auto from = static_cast<std::ptrdiff_t>(changedTop_) * kWidth;
    const auto to = static_cast<std::ptrdiff_t>(changedBottom_ + 1) * kWidth;
    std::copy(pixels_.begin() + from, pixels_.begin() + to, copy.pixels_.begin() + from);
  }
  copy.cells_ = cells_;
  copy.mode_ = mode_;
  copy.background_ = background_;
  copy.cursorRow_ = cursorRow_;
  copy.cursorCol_ = cursorCol_;
  copy.version_ = version_;
  changedTop_ = kHeight;
  changedBottom_ = -1;
  lastCopy_ = &copy;
  lastCopyVersion_ = version_;
}

std::uint8_t Screen::pixel(int x, int y) const {
  if (mode_ != ScreenMode::Graphics) return 0;
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return 0;
  return pixels_[static_cast<std::size_t>(y * kWidth + x)];
}

const TextCell& Screen::cell(int row, int col) const {
  static const TextCell kOutside{};
  if (row < 1 || row > kRows || col < 1 || col > kCols) return kOutside;
  return cells_[static_cast<std::size_t>((row - 1) * kCols + (col - 1))];
}

bool Screen::hasBlinkingCells() const {
  if (mode_ != ScreenMode::Text) return false;
  return std::any_of(cells_.begin(), cells_.end(), [](const TextCell& c) { return c.blink; });
}

void Screen::render(Frame& frame, bool blinkVisible) const {
  if (mode_ == ScreenMode::Graphics) {
    frame = pixels_;
    return;
  }
  const auto& shapes = glyphs();
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      const TextCell& c = cells_[static_cast<std::size_t>(row * kCols + col)];
      const GlyphRows& shape = shapes[c.code];
      const bool showFg = !c.blink || blinkVisible;
      for (int r = 0; r < kCellHeight; ++r) {
        std::uint8_t* out =
            &frame[static_cast<std::size_t>((row * kCellHeight + r) * kWidth + col * kCellWidth)];
        const std::uint8_t bits = showFg ? shape[static_cast<std::size_t>(r)] : 0;
        for (int x = 0; x < kCellWidth; ++x) out[x] = (bits & (0x80 >> x)) ? c.fg : c.bg;
      }
    }
  }
}

std::array<std::uint32_t, 16> Screen::paletteRgb() const {
  std::array<std::uint32_t, 16> rgb{};
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = egaRgb(kDefaultPalette[i]);
  if (mode_ == ScreenMode::Graphics) rgb[0] = egaRgb(background_);
  return rgb;
}

}  // namespace platform
