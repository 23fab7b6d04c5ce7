#include "platform/screen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/font.h"

namespace platform {

namespace {

// Drawing coordinates are held to the range of the original 16-bit integers,
// so a wild argument costs at most a bounded amount of clipped work.
constexpr int kCoordLimit = 32767;

int clampCoord(int v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }
bool validColour(int colour) { return colour >= 0 && colour <= 15; }

// What a pixel holds while the flood fill has filled it: no colour has it
// (the high bit of the byte).
constexpr std::uint8_t kFillMark = 0x80;

constexpr int kScreenWidth = Screen::kWidth;

// The open run of a row marked a pixel at a time: from `px` on (right) or
// ending just before `px` (left), as markRunRight and markRunLeft below.
int markRightPixels(std::uint8_t* row, int px, std::uint8_t border, std::uint8_t colour,
                    bool& differs) {
  for (; px < kScreenWidth && row[px] != border && row[px] < kFillMark; ++px) {
    differs = differs || row[px] != colour;
    row[px] = kFillMark;
  }
  return px;
}

int markLeftPixels(std::uint8_t* row, int px, std::uint8_t border, std::uint8_t colour,
                   bool& differs) {
  for (; px > 0 && row[px - 1] != border && row[px - 1] < kFillMark; --px) {
    differs = differs || row[px - 1] != colour;
    row[px - 1] = kFillMark;
  }
  return px;
}

// The runs of open pixels of a row for the flood fill: not the border and
// not marked. markRunRight marks the open run from `from` on and gives the
// first pixel after it that is not open (kWidth at the end of the row);
// markRunLeft marks the open run that ends just before `to` and gives its
// leftmost pixel (`to` when the pixel before it is not open). Both note
// whether a pixel marked was not the paint colour. Sixteen pixels are looked
// at and marked at a time where the processor can.
#if defined(__SSE2__)
int markRunRight(std::uint8_t* row, int from, std::uint8_t border, std::uint8_t colour,
                 bool& differs) {
  const __m128i borders = _mm_set1_epi8(static_cast<char>(border));
  const __m128i colours = _mm_set1_epi8(static_cast<char>(colour));
  const __m128i marks = _mm_set1_epi8(static_cast<char>(kFillMark));
  const __m128i lanes = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  int px = from;
  for (; px + 16 <= kScreenWidth; px += 16) {
    auto* at = reinterpret_cast<__m128i*>(row + px);
    const __m128i v = _mm_loadu_si128(at);
    const unsigned closed =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, borders)) | _mm_movemask_epi8(v));
    const unsigned painted = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, colours)));
    if (closed != 0) {
      const int open = __builtin_ctz(closed);  // the open lanes before the first closed one
      const unsigned before = (1u << open) - 1;
      differs = differs || (painted & before) != before;
      // The open lanes take the mark, the others keep what they hold.
      const __m128i marked = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(open)), lanes);
      _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(marked, marks), _mm_andnot_si128(marked, v)));
      return px + open;
    }
    differs = differs || painted != 0xFFFF;
    _mm_storeu_si128(at, marks);
  }
  return markRightPixels(row, px, border, colour, differs);
}

int markRunLeft(std::uint8_t* row, int to, std::uint8_t border, std::uint8_t colour,
                bool& differs) {
  const __m128i borders = _mm_set1_epi8(static_cast<char>(border));
  const __m128i colours = _mm_set1_epi8(static_cast<char>(colour));
  const __m128i marks = _mm_set1_epi8(static_cast<char>(kFillMark));
  const __m128i lanes = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  int px = to;
  for (; px - 16 >= 0; px -= 16) {
    auto* at = reinterpret_cast<__m128i*>(row + px - 16);
    const __m128i v = _mm_loadu_si128(at);
    const unsigned closed =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, borders)) | _mm_movemask_epi8(v));
    const unsigned painted = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, colours)));
    if (closed != 0) {
      const int last = 31 - __builtin_clz(closed);  // the closed lane nearest `px`
      const unsigned after = 0xFFFFu & ~((2u << last) - 1);
      differs = differs || (painted & after) != after;
      const __m128i marked = _mm_cmpgt_epi8(lanes, _mm_set1_epi8(static_cast<char>(last)));
      _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(marked, marks), _mm_andnot_si128(marked, v)));
      return px - 16 + last + 1;
    }
    differs = differs || painted != 0xFFFF;
    _mm_storeu_si128(at, marks);
  }
  return markLeftPixels(row, px, border, colour, differs);
}
#else
int markRunRight(std::uint8_t* row, int from, std::uint8_t border, std::uint8_t colour,
                 bool& differs) {
  return markRightPixels(row, from, border, colour, differs);
}

int markRunLeft(std::uint8_t* row, int to, std::uint8_t border, std::uint8_t colour,
                bool& differs) {
  return markLeftPixels(row, to, border, colour, differs);
}
#endif

// Sets n pixels (n > 0) of a row to one value; with `compare`, returns
// whether any was different. Short runs are the rule here, which the
// processor's string instructions start slowly on: sixteen pixels are
// written at a time where the processor can, the last sixteen (or eight, or
// four) overlapping those before them. Every pixel is read before any is
// written, so that no read waits for a write it overlaps.
template <bool compare>
bool setRunOf(std::uint8_t* row, int n, std::uint8_t value) {
#if defined(__SSE2__)
  if (n >= 16) {
    const __m128i values = _mm_set1_epi8(static_cast<char>(value));
    auto* last = reinterpret_cast<__m128i*>(row + n - 16);
    unsigned same = 0xFFFF;
    if (compare)
      same =
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(last), values)));
    for (int i = 0; i < n - 16; i += 16) {
      auto* at = reinterpret_cast<__m128i*>(row + i);
      if (compare)
        same &=
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(at), values)));
      _mm_storeu_si128(at, values);
    }
    _mm_storeu_si128(last, values);
    return same != 0xFFFF;
  }
#endif
  // Two pieces of `Unit`, the second ending at the end of the run.
  const auto pieces = [&](auto unit, int first, int second) {
    using Unit = decltype(unit);
    Unit pattern;
    std::memset(&pattern, value, sizeof pattern);
    bool differs = false;
    if (compare) {
      Unit a, b;
      std::memcpy(&a, row + first, sizeof a);
      std::memcpy(&b, row + second, sizeof b);
      differs = ((a ^ pattern) | (b ^ pattern)) != 0;
    }
    std::memcpy(row + first, &pattern, sizeof pattern);
    std::memcpy(row + second, &pattern, sizeof pattern);
    return differs;
  };
  if (n >= 8) {
    bool differs = false;
    int i = 0;
    for (; i + 16 <= n; i += 8) differs = pieces(std::uint64_t{}, i, i) || differs;
    return pieces(std::uint64_t{}, i, n - 8) || differs;
  }
  if (n >= 4) return pieces(std::uint32_t{}, 0, n - 4);
  bool differs = false;
  for (int i = 0; i < n; ++i) {
    differs = differs || row[i] != value;
    row[i] = value;
  }
  return differs;
}

// Sets n pixels of a row to one value; true when any was different.
bool setRun(std::uint8_t* row, int n, std::uint8_t value) {
  return n > 0 && setRunOf<true>(row, n, value);
}

// The eight bits of a glyph row as eight bytes of 0 or 1, the leftmost
// pixel (the high bit) first in memory.
constexpr std::array<std::uint64_t, 256> kGlyphRowBytes = [] {
  std::array<std::uint64_t, 256> table{};
  for (int bits = 0; bits < 256; ++bits) {
    std::uint64_t bytes = 0;
    for (int c = 0; c < 8; ++c) {
      // The byte of pixel c is the c-th in memory, whatever the byte order.
      const int shift = std::endian::native == std::endian::little ? 8 * c : 8 * (7 - c);
      if (bits & (0x80 >> c)) bytes |= std::uint64_t{1} << shift;
    }
    table[static_cast<std::size_t>(bits)] = bytes;
  }
  return table;
}();

std::uint64_t glyphRowBytes(std::uint8_t bits) { return kGlyphRowBytes[bits]; }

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
  if (mode != mode_) ++version_;
  mode_ = mode;
  clear(0);
}

// The version grows only where a pixel, a cell or a colour really changes,
// so a loop that writes the same text over and over costs the window nothing.
void Screen::clear(int bg) {
  if (mode_ == ScreenMode::Text) {
    const TextCell blank{' ', 7, static_cast<std::uint8_t>(bg & 15), false};
    if (std::any_of(cells_.begin(), cells_.end(), [&](const TextCell& c) { return c != blank; })) {
      cells_.fill(blank);
      cellsChanged_ = true;
      ++version_;
    }
  } else if (drawing_) {
    const auto first = std::find_if(pixels_.begin(), pixels_.end(), [](auto p) { return p != 0; });
    if (first != pixels_.end()) {
      const auto last =
          std::find_if(pixels_.rbegin(), pixels_.rend(), [](auto p) { return p != 0; });
      const int top = static_cast<int>(first - pixels_.begin()) / kWidth;
      const int bottom = static_cast<int>(pixels_.rend() - last - 1) / kWidth;
      std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(top) * kWidth,
                pixels_.begin() + static_cast<std::ptrdiff_t>(bottom + 1) * kWidth, 0);
      changed(top, bottom);
      ++version_;
    }
  }
  cursorRow_ = 1;
  cursorCol_ = 1;
}

void Screen::setBackground(int paletteValue) {
  if (paletteValue < 0 || paletteValue > 63 || paletteValue == background_) return;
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
  int firstChanged = -1, lastChanged = -1;  // the cells whose pixels changed
  const auto& shapes = glyphs();
  if (mode_ == ScreenMode::Graphics && !drawing_) {
    // Nothing is drawn: only the cursor moves on.
    pos += static_cast<int>(std::min<std::size_t>(text.size(), kRows * kCols));
    text = {};
  }
  for (char ch : text) {
    if (pos >= kRows * kCols) break;  // nothing below the last row: no scrolling
    const auto code = static_cast<std::uint8_t>(ch);
    if (mode_ == ScreenMode::Text) {
      const TextCell cell{code, fgColour, bgColour, blink};
      TextCell& old = cells_[static_cast<std::size_t>(pos)];
      if (old != cell) {
        old = cell;
        cellsChanged_ = true;
        ++version_;
      }
    } else {
      const GlyphRows& shape = shapes[code];
      const int x0 = (pos % kCols) * kCellWidth;
      const int y0 = (pos / kCols) * kCellHeight;
      // Eight pixels of a glyph row at once: a byte of 1 where a bit is set,
      // times the colour.
      std::uint64_t differs = 0;
      for (int r = 0; r < kCellHeight; ++r) {
        std::uint8_t* out = &pixels_[static_cast<std::size_t>((y0 + r) * kWidth + x0)];
        const std::uint64_t value = glyphRowBytes(shape[static_cast<std::size_t>(r)]) * fgColour;
        std::uint64_t old;
        std::memcpy(&old, out, 8);
        differs |= old ^ value;
        std::memcpy(out, &value, 8);
      }
      if (differs != 0) {
        if (firstChanged < 0) firstChanged = pos;
        lastChanged = pos;
      }
    }
    ++pos;
  }
  if (firstChanged >= 0) {
    // The cells changed in each text row, as one band of pixels.
    for (int cellRow = firstChanged / kCols; cellRow <= lastChanged / kCols; ++cellRow) {
      const int from = std::max(firstChanged, cellRow * kCols) % kCols;
      const int to = std::min(lastChanged, cellRow * kCols + kCols - 1) % kCols;
      changed(cellRow * kCellHeight, cellRow * kCellHeight + kCellHeight - 1, from * kCellWidth,
              to * kCellWidth + kCellWidth - 1);
    }
    ++version_;
  }
  // The cursor stays on the screen: after the very last cell it rests there.
  const int next = std::min(pos, kRows * kCols - 1);
  cursorRow_ = next / kCols + 1;
  cursorCol_ = next % kCols + 1;
}

// Graphics primitives do nothing on the text screen, and colours outside
// 0-15 draw nothing.
void Screen::pset(int x, int y, int colour) {
  if (mode_ != ScreenMode::Graphics || !validColour(colour) || !drawing_) return;
  put(x, y, static_cast<std::uint8_t>(colour));
}

void Screen::put(int x, int y, std::uint8_t colour) {
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
  std::uint8_t& pixel = pixels_[static_cast<std::size_t>(y * kWidth + x)];
  if (pixel == colour) return;
  pixel = colour;
  changed(y, y, x, x);
  ++version_;
}

void Screen::line(int x1, int y1, int x2, int y2, int colour) {
  if (mode_ != ScreenMode::Graphics || !validColour(colour) || !drawing_) return;
  x1 = clampCoord(x1);
  y1 = clampCoord(y1);
  x2 = clampCoord(x2);
  y2 = clampCoord(y2);
  if (y1 == y2) {  // a row of pixels: drawn as a filled box one pixel high
    if (y1 >= 0 && y1 < kHeight) fillBox(x1, y1, x2, y2, colour);
    return;
  }
  if (x1 == x2) {  // a column of pixels
    if (x1 < 0 || x1 >= kWidth) return;
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), kHeight - 1);
    const auto c = static_cast<std::uint8_t>(colour);
    int first = kHeight, last = -1;
    for (int y = top; y <= bottom; ++y) {
      std::uint8_t& pixel = pixels_[static_cast<std::size_t>(y * kWidth + x1)];
      if (pixel == c) continue;
      pixel = c;
      first = std::min(first, y);
      last = y;
    }
    if (last >= 0) {
      changed(first, last, x1, x1);
      ++version_;
    }
    return;
  }
  // Bresenham, both endpoints drawn. The axis that changes more steps at
  // every pixel, the other where the error term says.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  const auto c = static_cast<std::uint8_t>(colour);
  const auto onScreen = [](int px, int py) {
    return static_cast<unsigned>(px) < static_cast<unsigned>(kWidth) &&
           static_cast<unsigned>(py) < static_cast<unsigned>(kHeight);
  };
  bool drawn = false;  // a pixel changed
  if (dx <= -dy) {     // steep: one pixel a row
    for (;;) {
      if (onScreen(x, y)) {
        std::uint8_t& pixel = pixels_[static_cast<std::size_t>(y * kWidth + x)];
        if (pixel != c) {
          pixel = c;
          changed(y, y, x, x);
          drawn = true;
        }
      }
      if (y == y2) break;  // and x == x2
      const bool stepX = 2 * err >= dy;
      err += dx + (stepX ? dy : 0);
      x += stepX ? sx : 0;
      y += sy;
    }
  } else {  // shallow: a run of pixels a row, told to the copy a row at a time
    int rowLeft = kWidth, rowRight = -1;
    const auto flushRow = [&] {
      if (rowRight < 0) return;
      changed(y, y, rowLeft, rowRight);
      drawn = true;
      rowLeft = kWidth;
      rowRight = -1;
    };
    for (;;) {
      if (onScreen(x, y)) {
        std::uint8_t& pixel = pixels_[static_cast<std::size_t>(y * kWidth + x)];
        if (pixel != c) {
          pixel = c;
          rowLeft = std::min(rowLeft, x);
          rowRight = std::max(rowRight, x);
        }
      }
      if (x == x2) {  // and y == y2
        flushRow();
        break;
      }
      if (2 * err <= dx) {
        err += dx;
        flushRow();
        y += sy;
      }
      err += dy;
      x += sx;
    }
  }
  if (drawn) ++version_;
}

void Screen::box(int x1, int y1, int x2, int y2, int colour) {
  line(x1, y1, x2, y1, colour);
  line(x2, y1, x2, y2, colour);
  line(x2, y2, x1, y2, colour);
  line(x1, y2, x1, y1, colour);
}

void Screen::fillBox(int x1, int y1, int x2, int y2, int colour) {
  if (mode_ != ScreenMode::Graphics || !validColour(colour) || !drawing_) return;
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), kWidth - 1);
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), kHeight - 1);
  if (left > right) return;
  const auto c = static_cast<std::uint8_t>(colour);
  for (int y = top; y <= bottom; ++y) {
    if (!setRun(&pixels_[static_cast<std::size_t>(y * kWidth + left)], right - left + 1, c))
      continue;
    changed(y, y, left, right);
    ++version_;
  }
}

// The outline is the midpoint ellipse with a horizontal radius of `radius`
// and a vertical radius of radius x aspect rounded to whole pixels. The
// default aspect (4/3)·(350/640) ≈ 0.729 is what makes a circle look round
// on a 4:3 monitor showing 640x350 pixels. The outline is 8-connected, so a
// 4-connected paint from inside never leaks through it.
void Screen::circle(int cx, int cy, int radius, int colour, double aspect) {
  if (mode_ != ScreenMode::Graphics || !validColour(colour) || radius < 0 || !drawing_) return;
  if (!std::isfinite(aspect) || aspect < 0) return;
  cx = clampCoord(cx);
  cy = clampCoord(cy);
  const long long a = std::min(radius, kCoordLimit);
  const long long b = std::llround(std::min(static_cast<double>(a) * aspect, double{kCoordLimit}));
  const auto c = static_cast<std::uint8_t>(colour);
  auto plot4 = [&](long long x, long long y) {
    put(static_cast<int>(cx + x), static_cast<int>(cy + y), c);
    put(static_cast<int>(cx - x), static_cast<int>(cy + y), c);
    put(static_cast<int>(cx + x), static_cast<int>(cy - y), c);
    put(static_cast<int>(cx - x), static_cast<int>(cy - y), c);
  };
  if (a == 0 || b == 0) {  // a flat ellipse is a line
    line(static_cast<int>(cx - a), static_cast<int>(cy - b), static_cast<int>(cx + a),
         static_cast<int>(cy + b), colour);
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
}

// Fills the 4-connected region of pixels that are not the border colour,
// starting at the seed, a horizontal span at a time (the span fill that
// looks at each pixel about twice). A filled pixel is first given a mark
// value no colour has, so the fill ends on any screen, also where the region
// already holds the paint colour in places; the marks become the paint
// colour at the end. The stack of spans is kept from call to call: a fill
// allocates nothing once the first has run.
void Screen::paint(int x, int y, int paintColour, int borderColour) {
  if (mode_ != ScreenMode::Graphics || !validColour(paintColour) || !drawing_) return;
  if (borderColour < 0) borderColour = paintColour;
  if (borderColour > 15) return;
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
  const auto border = static_cast<std::uint8_t>(borderColour);
  const auto colour = static_cast<std::uint8_t>(paintColour);
  std::uint8_t* const pixels = pixels_.data();
  if (pixels[y * kWidth + x] == border) return;
  // Open: neither border nor filled yet. A pixel off the screen is closed.
  const auto open = [&](int px, int py) {
    if (px < 0 || px >= kWidth) return false;
    const std::uint8_t p = pixels[py * kWidth + px];
    return p != border && p < kFillMark;
  };
  bool differs = false;  // a pixel filled was not the paint colour
  auto& filled = fillRuns_;
  filled.clear();
  // Marks the open pixels from px on to the right; returns the first one closed.
  const auto fillRight = [&](int px, int py) {
    const int end = markRunRight(pixels + py * kWidth, px, border, colour, differs);
    if (end > px) filled.push_back(FillSpan{px, end - 1, py, 0});
    return end;
  };
  // Marks the open pixels left of px; returns the leftmost one marked (px
  // when none was).
  const auto fillLeft = [&](int px, int py) {
    const int start = markRunLeft(pixels + py * kWidth, px, border, colour, differs);
    if (start < px) filled.push_back(FillSpan{start, px - 1, py, 0});
    return start;
  };
  auto& spans = fillSpans_;
  spans.clear();
  const auto push = [&](int x1, int x2, int py, int dy) {
    if (py >= 0 && py < kHeight) spans.push_back(FillSpan{x1, x2, py, dy});
  };
  push(x, x, y, 1);
  push(x, x, y - 1, -1);
  while (!spans.empty()) {
    const FillSpan span = spans.back();
    spans.pop_back();
    const int py = span.y, dy = span.dy;
    int x1 = span.x1;
    const int x2 = span.x2;
    int px = x1;
    if (open(px, py)) {
      px = fillLeft(px, py);
      if (px < x1) push(px, x1 - 1, py - dy, -dy);
    }
    while (x1 <= x2) {
      x1 = fillRight(x1, py);
      if (x1 > px) push(px, x1 - 1, py + dy, dy);
      if (x1 - 1 > x2) push(x2 + 1, x1 - 1, py - dy, -dy);
      ++x1;
      while (x1 < x2 && !open(x1, py)) ++x1;
      px = x1;
    }
  }
  // The marks become the paint colour.
  for (const FillSpan& run : filled) {
    setRunOf<false>(pixels + run.y * kWidth + run.x1, run.x2 - run.x1 + 1, colour);
    if (differs) changed(run.y, run.y, run.x1, run.x2);
  }
  if (differs) ++version_;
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
  if (mode_ != ScreenMode::Graphics || !drawing_) return;
  if (rect.x1 < 0 || rect.y1 < 0 || rect.x2 >= kWidth || rect.y2 >= kHeight) return;
  if (rect.x1 > rect.x2 || rect.y1 > rect.y2) return;
  const auto w = static_cast<std::size_t>(rect.x2 - rect.x1 + 1);
  const auto h = static_cast<std::size_t>(rect.y2 - rect.y1 + 1);
  if (rect.pixels.size() != w * h) return;
  const std::uint8_t* from = rect.pixels.data();
  for (int y = rect.y1; y <= rect.y2; ++y, from += w) {
    std::uint8_t* to = &pixels_[static_cast<std::size_t>(y * kWidth + rect.x1)];
    bool rowChanged = false;
    for (std::size_t i = 0; i < w; ++i) {
      const auto value = static_cast<std::uint8_t>(from[i] & 15);
      rowChanged = rowChanged || to[i] != value;
      to[i] = value;
    }
    if (rowChanged) {
      changed(y, y, rect.x1, rect.x2);
      ++version_;
    }
  }
}

void Screen::updateCopy(Screen& copy) {
  if (&copy == this) return;
  copying_ = true;
  const bool wholeCopy = &copy != lastCopy_ || copy.version_ != lastCopyVersion_;
  if (wholeCopy) changed(0, kHeight - 1);
  for (int y = changedTop_; y <= changedBottom_; ++y) {
    const int left = changedLeft_[y], right = changedRight_[y];
    if (left > right) continue;
    const auto at = static_cast<std::size_t>(y * kWidth + left);
    std::memcpy(copy.pixels_.data() + at, pixels_.data() + at,
                static_cast<std::size_t>(right - left + 1));
    changedLeft_[y] = kWidth;
    changedRight_[y] = -1;
  }
  if (cellsChanged_ || wholeCopy) copy.cells_ = cells_;
  cellsChanged_ = false;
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

void Screen::stopCopies() {
  copying_ = false;
  lastCopy_ = nullptr;
}

void Screen::stopDrawing() {
  stopCopies();
  drawing_ = false;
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

void Screen::render(Frame& frame, bool blinkVisible, int firstRow, int lastRow) const {
  firstRow = std::max(firstRow, 1);
  lastRow = std::min(lastRow, kRows);
  if (firstRow > lastRow) return;
  if (mode_ == ScreenMode::Graphics) {
    const auto from = static_cast<std::ptrdiff_t>(firstRow - 1) * kCellHeight * kWidth;
    const auto to = static_cast<std::ptrdiff_t>(lastRow) * kCellHeight * kWidth;
    std::copy(pixels_.begin() + from, pixels_.begin() + to, frame.begin() + from);
    return;
  }
  const auto& shapes = glyphs();
  for (int row = firstRow - 1; row < lastRow; ++row) {
    for (int col = 0; col < kCols; ++col) {
      const TextCell& c = cells_[static_cast<std::size_t>(row * kCols + col)];
      const GlyphRows& shape = shapes[c.code];
      const bool showFg = !c.blink || blinkVisible;
      // Eight pixels at once: the glyph's bytes of 1 take the foreground,
      // the others the background.
      constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
      for (int r = 0; r < kCellHeight; ++r) {
        std::uint8_t* out =
            &frame[static_cast<std::size_t>((row * kCellHeight + r) * kWidth + col * kCellWidth)];
        const std::uint64_t ink = glyphRowBytes(showFg ? shape[static_cast<std::size_t>(r)] : 0);
        const std::uint64_t value = ink * c.fg + (kOnes - ink) * c.bg;
        std::memcpy(out, &value, sizeof value);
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
