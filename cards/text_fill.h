// Blanking parts of the text screen.
#pragma once

#include "platform/screen.h"

namespace cards {

// Fills columns fromCol..toCol of a row with blanks on a background.
void fillRow(platform::Screen& screen, int row, int bg, int fromCol = 1, int toCol = 80);
// Clears rows fromRow..toRow, columns fromCol..toCol to black.
void clearArea(platform::Screen& screen, int fromRow, int toRow, int fromCol, int toCol);

}  // namespace cards
