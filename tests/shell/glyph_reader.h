// Reads text back from the pixels of the graphics screen: each cell's lit
// pixels are matched against the font's glyphs ('?' where none matches).
#pragma once

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace shell::fakes {

// The glyph codes of cells row, col..col+count-1 and the colour of each
// (0 for a blank); any colour on background 0 counts as lit.
struct CellRead {
  std::string text;
  std::vector<int> colours;
};

inline CellRead readCells(const platform::Screen& screen, int row, int col, int count) {
  static const std::vector<std::array<bool, 112>> glyphs = [] {
    std::vector<std::array<bool, 112>> all(256);
    platform::Screen probe;
    probe.setMode(platform::ScreenMode::Graphics);
    for (int code = 1; code < 256; ++code) {
      probe.print(1, 1, std::string(1, static_cast<char>(code)), 15);
      for (int i = 0; i < 112; ++i)
        all[static_cast<std::size_t>(code)][static_cast<std::size_t>(i)] =
            probe.pixel(i % 8, i / 8) != 0;
    }
    return all;
  }();
  CellRead read;
  for (int c = col; c < col + count; ++c) {
    std::array<bool, 112> cell{};
    int colour = 0;
    for (int i = 0; i < 112; ++i) {
      const int p = screen.pixel((c - 1) * 8 + i % 8, (row - 1) * 14 + i / 8);
      cell[static_cast<std::size_t>(i)] = p != 0;
      if (p != 0) colour = p;
    }
    char found = '?';
    for (int code = 1; code < 256; ++code)
      if (glyphs[static_cast<std::size_t>(code)] == cell) {
        found = static_cast<char>(code);
        break;
      }
    read.text += found;
    read.colours.push_back(colour);
  }
  return read;
}

// The colours other than 0 drawn in the cells of a text field.
inline std::set<int> coloursIn(const platform::Screen& screen, int row, int col, int length) {
  std::set<int> colours;
  for (int y = (row - 1) * 14; y < row * 14; ++y)
    for (int x = (col - 1) * 8; x < (col - 1 + length) * 8; ++x)
      if (screen.pixel(x, y) != 0) colours.insert(screen.pixel(x, y));
  return colours;
}

// A fresh graphics screen.
inline platform::Screen graphicsScreen() {
  platform::Screen screen;
  screen.setMode(platform::ScreenMode::Graphics);
  return screen;
}

}  // namespace shell::fakes
