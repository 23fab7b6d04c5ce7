// The dice and the title logo of the dice games, drawn on the graphics screen.
#pragma once

#include "platform/screen.h"

namespace shell {

// A die's fill colour and frame colour (tarno1 4 and 12, tarno2 1 and 9,
// tarno3 the caller's c and c + 8).
struct DieColours {
  int fill = 4;
  int frame = 12;
};

// A die with the top-left corner of its front face at (x, y). It covers
// x ... x+85 and y-10 ... y+60. Values other than 1-6 draw the body without pips.
void drawDie(platform::Screen& screen, int x, int y, int value, DieColours colours);

// The big title logo of tarno1, tarno2 or tarno3 (gameNumber 1, 2 or 3):
// the word in five block letters and the game's digit, within y 20-110.
void drawTitleLogo(platform::Screen& screen, int gameNumber);

}  // namespace shell
