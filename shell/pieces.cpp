/*
 * Draws tables of shapes by passing each piece to the matching screen call. Order matters: later
 * pieces cover earlier ones, and a flood fill needs its border drawn first.
 */
#include "shell/pieces.h"

#include <string>

namespace shell {

void drawPiece(platform::Screen& screen, const Piece& p) {
  switch (p.shape) {
    case Shape::Line:
      screen.line(p.x1, p.y1, p.x2, p.y2, p.colour);
      break;
    case Shape::Box:
      screen.box(p.x1, p.y1, p.x2, p.y2, p.colour);
      break;
    case Shape::FilledBox:
      screen.fillBox(p.x1, p.y1, p.x2, p.y2, p.colour);
      break;
    case Shape::Circle:
      screen.circle(p.x1, p.y1, p.x2, p.colour);
      break;
    case Shape::Paint:
      // Here x2 is the border colour, not a coordinate, and goes after the fill colour.
      screen.paint(p.x1, p.y1, p.colour, p.x2);
      break;
  }
}

void drawPieces(platform::Screen& screen, std::span<const Piece> pieces) {
  for (const Piece& piece : pieces) drawPiece(screen, piece);
}

void writeBlanks(platform::Screen& screen, std::span<const Blanks> blanks) {
  for (const Blanks& b : blanks)
    screen.print(b.row, b.col, std::string(static_cast<std::size_t>(b.count), ' '), 0);
}

}  // namespace shell
