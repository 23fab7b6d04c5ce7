// The emulated EGA: an 80x25 colour text screen and a 640x350 16-colour
// graphics screen, both rendered to one 640x350 frame of colour indices.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

enum class ScreenMode { Text, Graphics };

// One text cell: a CP437 code, foreground 0-15, background 0-15, blink.
struct TextCell {
  std::uint8_t code = ' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool blink = false;
  bool operator==(const TextCell&) const = default;
};

// The pixels of a rectangle, as saved by Screen::save.
struct SavedRect {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  std::vector<std::uint8_t> pixels;
};

// The 64-colour EGA palette value -> 0xRRGGBB.
std::uint32_t egaRgb(int paletteValue);
// The default map of the 16 attributes to palette values.
inline constexpr std::array<int, 16> kDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                        56, 57, 58, 59, 60, 61, 62, 63};

class Screen {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 350;
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;
  static constexpr int kCellWidth = 8;
  static constexpr int kCellHeight = 14;
  // The vertical radius of a circle is radius x this (a 640x350 pixel shown at 4:3).
  static constexpr double kCircleAspect = (4.0 / 3.0) * (350.0 / 640.0);

  using Frame = std::array<std::uint8_t, kWidth * kHeight>;

  Screen();

  // Switching mode clears the screen. Text mode starts light grey on black;
  // graphics mode keeps its background palette value.
  void setMode(ScreenMode mode);
  ScreenMode mode() const { return mode_; }

  // Text mode: every cell becomes a blank in light grey on `bg`.
  // Graphics mode: every pixel becomes colour 0 (`bg` is ignored).
  void clear(int bg = 0);

  // Graphics mode: the palette value (0-63) that colour 0 shows. Takes effect
  // at once on every pixel of colour 0. Ignored values outside 0-63.
  void setBackground(int paletteValue);
  int background() const { return background_; }

  // Writes CP437 text at row/column (1-based). Text mode: fg 0-31 (16-31 blink),
  // bg 0-15. Graphics mode: the whole 8x14 cell is drawn, glyph pixels in fg
  // (0-15), the others in colour 0; bg is ignored. Text running past column 80
  // goes on at column 1 of the next row; nothing is written below row 25.
  void print(int row, int col, std::string_view text, int fg, int bg = 0);
  // The text cursor: where print left off (row, column of the next character).
  int cursorRow() const { return cursorRow_; }
  int cursorCol() const { return cursorCol_; }
  void locate(int row, int col);

  // Graphics primitives; coordinates outside the screen are clipped.
  void pset(int x, int y, int colour);
  void line(int x1, int y1, int x2, int y2, int colour);
  void box(int x1, int y1, int x2, int y2, int colour);      // outline
  void fillBox(int x1, int y1, int x2, int y2, int colour);  // solid
  // Circle outline: radius is horizontal, the vertical radius is radius x aspect.
  void circle(int cx, int cy, int radius, int colour, double aspect = kCircleAspect);
  // Flood fill from the seed with paintColour up to pixels of borderColour
  // (borderColour < 0: the paint colour). A seed on the border fills nothing.
  void paint(int x, int y, int paintColour, int borderColour = -1);
  SavedRect save(int x1, int y1, int x2, int y2) const;
  void restore(const SavedRect& rect);

  // Read back.
  std::uint8_t pixel(int x, int y) const;
  // Graphics mode: the kWidth pixels of row y (0 <= y < kHeight), left to right.
  const std::uint8_t* pixelRow(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * kWidth;
  }
  const TextCell& cell(int row, int col) const;  // text mode, 1-based
  bool hasBlinkingCells() const;

  // Renders the current screen into colour indices 0-15. In text mode blinking
  // foregrounds are drawn only when blinkVisible is true.
  void render(Frame& frame, bool blinkVisible) const { render(frame, blinkVisible, 1, kRows); }
  // The same for the pixels of text rows firstRow-lastRow (1-based) only.
  void render(Frame& frame, bool blinkVisible, int firstRow, int lastRow) const;
  // The RGB of each of the 16 colour indices as rendered now.
  std::array<std::uint32_t, 16> paletteRgb() const;

  // Grows with every change of what the screen shows (writing what is there
  // already is none), so a back-end knows when to present again.
  std::uint64_t version() const { return version_; }

  // For a back-end that keeps one copy of the screen as last displayed: makes
  // `copy` equal to this screen, copying only the pixel rows changed since the
  // previous call (all of them for a copy that is new or was changed).
  void updateCopy(Screen& copy);
  // No copy is kept any more: the rows changed are no longer noted (the next
  // updateCopy copies the whole screen).
  void stopCopies();

  // For a replay whose screen no output can ask for any more: from now on no
  // pixel is drawn (lines, boxes, circles, fills, graphics text, restores and
  // clears of the graphics screen do nothing to the pixels), and no copy is
  // kept. The mode, the background, the text cells and the cursor are kept as
  // ever. A game decides nothing by the pixels it reads back (the flood fill
  // reads them only to draw), so what it does stays the same; pixel() and
  // save() then read the pixels as they were when drawing stopped.
  void stopDrawing();
  bool drawing() const { return drawing_; }

 private:
  ScreenMode mode_ = ScreenMode::Text;
  int background_ = 0;
  int cursorRow_ = 1;
  int cursorCol_ = 1;
  std::uint64_t version_ = 1;
  std::array<TextCell, kRows * kCols> cells_{};
  Frame pixels_{};
  // The band of pixel rows written since the last updateCopy, and the copy
  // it went to, with the version it was given.
  int changedTop_ = 0;
  int changedBottom_ = kHeight - 1;
  // In each row of that band, the columns written (left > right: none).
  std::array<std::int16_t, kHeight> changedLeft_ = fullRows(0);
  std::array<std::int16_t, kHeight> changedRight_ = fullRows(kWidth - 1);
  bool cellsChanged_ = true;  // a text cell was written since the last updateCopy
  bool copying_ = true;       // the rows changed are noted for a copy
  bool drawing_ = true;       // pixels are drawn (see stopDrawing)
  const Screen* lastCopy_ = nullptr;
  std::uint64_t lastCopyVersion_ = 0;
  // The flood fill's stack of spans still to look at, kept from one fill to
  // the next: a row, its columns and the direction it was reached in.
  struct FillSpan {
    int x1, x2, y, dy;
  };
  std::vector<FillSpan> fillSpans_;
  std::vector<FillSpan> fillRuns_;  // the runs of pixels marked, to be painted
  // Writes one pixel when it is on the screen and differs.
  void put(int x, int y, std::uint8_t colour);
  static constexpr std::array<std::int16_t, kHeight> fullRows(int value) {
    std::array<std::int16_t, kHeight> rows{};
    rows.fill(static_cast<std::int16_t>(value));
    return rows;
  }
  void changed(int top, int bottom, int left = 0, int right = kWidth - 1) {
    if (!copying_) return;
    changedTop_ = top < changedTop_ ? top : changedTop_;
    changedBottom_ = bottom > changedBottom_ ? bottom : changedBottom_;
    for (int y = top; y <= bottom; ++y) {
      if (left < changedLeft_[y]) changedLeft_[y] = static_cast<std::int16_t>(left);
      if (right > changedRight_[y]) changedRight_[y] = static_cast<std::int16_t>(right);
    }
  }
};

}  // namespace platform
