// Checks a picture read from the page's canvas against a golden screen of the
// native replay (tests/fixtures/<game>/*.golden.txt).
//
//   canvas_check FRAME.rgb GOLDEN.txt [ROWS]
//
// ROWS ("11,12,17") names rows that are not compared: what a real clock
// shows (a playing time) differs from the replay's virtual one.
// FRAME.rgb is the 640x350 frame as the canvas shows it: 3 bytes a pixel,
// rows from the top (each pixel sampled at its centre on the canvas). A
// golden of 50 lines is a graphics screen: the frame is read back into cells
// as the replay reads its own screen and must give the golden's text and
// colours exactly. A golden of 75 lines is a text screen: every cell's pixels
// must be its character in its colours (a blinking cell may show either
// phase). Exit 0 when the picture is the golden screen, 1 with the cells that
// differ, 2 on bad input.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/font.h"
#include "platform/replay/dumps.h"
#include "platform/screen.h"

namespace {

using platform::Screen;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The colour index of an RGB pixel on the default palette; colour 0 (the
// background, whatever its palette value) for any other.
int colourOf(const std::uint8_t* rgb) {
  const std::uint32_t value = (std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2];
  for (int i = 1; i < 16; ++i)
    if (platform::egaRgb(platform::kDefaultPalette[static_cast<std::size_t>(i)]) == value) return i;
  return 0;
}

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The rows left out of the comparison, 1-25.
using Rows = std::array<bool, 26>;

int reportDifferences(const std::vector<std::string>& got, const std::vector<std::string>& want,
                      std::size_t from, std::size_t count, const char* layer, const Rows& skipped) {
  int differences = 0;
  for (std::size_t row = from; row < from + count; ++row) {
    if (got[row] == want[row] || skipped[row - from + 1]) continue;
    if (++differences <= 8)
      std::printf("%s row %zu:\n  golden: %s\n  canvas: %s\n", layer, row - from + 1,
                  want[row].c_str(), got[row].c_str());
  }
  return differences;
}

int checkGraphics(const std::vector<int>& colours, const std::vector<std::string>& golden,
                  const Rows& skipped) {
  Screen screen;
  screen.setMode(platform::ScreenMode::Graphics);
  for (int y = 0; y < Screen::kHeight; ++y)
    for (int x = 0; x < Screen::kWidth; ++x) screen.pset(x, y, colours[y * Screen::kWidth + x]);
  std::vector<std::string> got = lines(platform::replay::textDump(screen));
  const std::vector<std::string> colourRows = lines(platform::replay::colorsDump(screen));
  got.insert(got.end(), colourRows.begin(), colourRows.end());
  if (got.size() != 50) return 2;
  return reportDifferences(got, golden, 0, 25, "text", skipped) +
         reportDifferences(got, golden, 25, 25, "colours", skipped);
}

int checkText(const std::vector<int>& colours, const std::vector<std::string>& golden,
              const Rows& skipped) {
  int differences = 0;
  for (int row = 0; row < Screen::kRows; ++row) {
    if (skipped[static_cast<std::size_t>(row + 1)]) continue;
    const std::string& text = golden[static_cast<std::size_t>(row)];
    const std::string& colourRow = golden[static_cast<std::size_t>(25 + row)];
    const std::string& blinkRow = golden[static_cast<std::size_t>(50 + row)];
    std::size_t at = 0;
    for (int col = 0; col < Screen::kCols; ++col) {
      const int code = platform::cp437FromUnicode(platform::detail::decodeUtf8(text, at));
      const std::size_t c = static_cast<std::size_t>(col);
      const int bg = hex(colourRow[2 * c]), fg = hex(colourRow[2 * c + 1]);
      const bool blinks = blinkRow[c] == '*';
      if (code < 0 || bg < 0 || fg < 0) return 2;
      const platform::GlyphRows& glyph = platform::glyphs()[static_cast<std::size_t>(code)];
      bool shown = true, hidden = true;  // the cell as the golden has it, with and without its ink
      for (int y = 0; y < Screen::kCellHeight; ++y) {
        for (int x = 0; x < Screen::kCellWidth; ++x) {
          const int pixel = colours[(row * Screen::kCellHeight + y) * Screen::kWidth +
                                    col * Screen::kCellWidth + x];
          const bool ink = (glyph[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
          shown = shown && pixel == (ink ? fg : bg);
          hidden = hidden && pixel == bg;
        }
      }
      if (shown || (blinks && hidden)) continue;
      if (++differences <= 12)
        std::printf("cell %d,%d: golden '%s' colours %c%c, the canvas shows something else\n",
                    row + 1, col + 1, platform::utf8Of(static_cast<unsigned char>(code)).c_str(),
                    colourRow[2 * c], colourRow[2 * c + 1]);
    }
  }
  return differences;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: canvas_check FRAME.rgb GOLDEN.txt [ROWS]\n");
    return 2;
  }
  Rows skipped{};
  if (argc == 4) {
    std::istringstream rows(argv[3]);
    for (std::string row; std::getline(rows, row, ',');) {
      const int number = std::atoi(row.c_str());
      if (number < 1 || number > 25) return 2;
      skipped[static_cast<std::size_t>(number)] = true;
    }
  }
  std::ifstream frameFile(argv[1], std::ios::binary);
  const std::string frame((std::istreambuf_iterator<char>(frameFile)), {});
  std::ifstream goldenFile(argv[2], std::ios::binary);
  const std::vector<std::string> golden =
      lines(std::string((std::istreambuf_iterator<char>(goldenFile)), {}));
  if (frame.size() != static_cast<std::size_t>(Screen::kWidth * Screen::kHeight * 3) ||
      (golden.size() != 50 && golden.size() != 75)) {
    std::fprintf(stderr, "canvas_check: %s is no frame or %s no golden screen\n", argv[1], argv[2]);
    return 2;
  }
  std::vector<int> colours(static_cast<std::size_t>(Screen::kWidth * Screen::kHeight));
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = colourOf(reinterpret_cast<const std::uint8_t*>(frame.data()) + 3 * i);
  const int differences = golden.size() == 50 ? checkGraphics(colours, golden, skipped)
                                              : checkText(colours, golden, skipped);
  if (differences == 0) return 0;
  std::printf("%d differences from %s\n", differences, argv[2]);
  return 1;
}
