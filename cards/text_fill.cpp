/*
 * Blanks screen cells by printing spaces.
 */
#include "cards/text_fill.h"

#include <string>

namespace cards {

void fillRow(platform::Screen& screen, int row, int bg, int fromCol, int toCol) {
  // Both ends count: 14 to 20 gives 7 blanks. toCol must not lie before fromCol.
  screen.print(row, fromCol, std::string(static_cast<std::size_t>(toCol - fromCol + 1), ' '), 7,
               bg);
}

void clearArea(platform::Screen& screen, int fromRow, int toRow, int fromCol, int toCol) {
  for (int row = fromRow; row <= toRow; ++row) fillRow(screen, row, 0, fromCol, toCol);
}

}  // namespace cards
