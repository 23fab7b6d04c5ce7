// Drawings given as tables: a list of pieces (lines, outlines, filled boxes,
// circles, flood fills), each with its coordinates and colour, drawn in order.
#pragma once

#include <span>

#include "platform/screen.h"

namespace shell {

enum class Shape { Line, Box, FilledBox, Circle, Paint };

// One piece of a drawing. A circle has its centre at (x1, y1) and its radius
// in x2; a flood fill starts at (x1, y1) and stops at the border colour x2.
struct Piece {
  Shape shape = Shape::Box;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int colour = 0;

  static constexpr Piece line(int x1, int y1, int x2, int y2, int colour) {
    return {Shape::Line, x1, y1, x2, y2, colour};
  }
  static constexpr Piece box(int x1, int y1, int x2, int y2, int colour) {
    return {Shape::Box, x1, y1, x2, y2, colour};
  }
  static constexpr Piece filledBox(int x1, int y1, int x2, int y2, int colour) {
    return {Shape::FilledBox, x1, y1, x2, y2, colour};
  }
  static constexpr Piece circle(int cx, int cy, int radius, int colour) {
    return {Shape::Circle, cx, cy, radius, 0, colour};
  }
  static constexpr Piece paint(int x, int y, int colour, int border) {
    return {Shape::Paint, x, y, border, 0, colour};
  }
};

void drawPiece(platform::Screen& screen, const Piece& piece);
void drawPieces(platform::Screen& screen, std::span<const Piece> pieces);

// A place on the text grid and the colour written there.
struct TextPlace {
  int row = 0;
  int col = 0;
  int colour = 0;
};

// A run of blanks written over a field.
struct Blanks {
  int row = 0;
  int col = 0;
  int count = 0;
};
void writeBlanks(platform::Screen& screen, std::span<const Blanks> blanks);

}  // namespace shell
