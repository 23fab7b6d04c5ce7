// The dice and the title logo of the dice games, drawn on the graphics screen.
#pragma once

#include <array>
#include <span>

#include "platform/machine.h"
#include "platform/screen.h"
#include "shell/pieces.h"
#include "shell/settings.h"
#include "shell/tone_sweep.h"

namespace shell {

// One die thrown: 1 + the whole part of 6 x a random number.
int throwDie(platform::Machine& machine);

// One frame of the shaken dice cup, `offset` pixels to the right: its yellow
// outline through (400,100), (450,230), (550,210), (530,75), painted brown,
// shown for `seconds`, then wiped with (400,75)-(550,230) in black.
void showCupFrame(platform::Machine& machine, int offset, double seconds);
// The die a random number in [0, 1) gives.
int dieOfDraw(double draw);

// The five patterns of three dice (first, second, third) that the dice games
// pay, in the order they are tested: the first that fits is the throw's.
enum class DicePattern { None, SixSixSix, ThreeEqual, SixSixAny, Straight, AnyAnySix };
DicePattern findDicePattern(int first, int second, int third);
// A run up or down read from the first die to the third (1-3-2 is none).
bool isAscendingStraight(int first, int second, int third);
bool isDescendingStraight(int first, int second, int third);

// The sound of each pattern of a throw: a sweep, or one tone (`ToneSweep::tone`).
struct PatternSounds {
  ToneSweep sixSixSix;
  ToneSweep threeEqual;
  ToneSweep sixSixAny;
  ToneSweep straight;
  ToneSweep anyAnySix;
};
// The pattern's sound when its setting allows it; nothing for DicePattern::None.
void playPatternSound(platform::Machine& machine, const Settings& settings,
                      const PatternSounds& sounds, DicePattern pattern);

// A die's fill colour and frame colour (the frame is the bright version of
// the fill, fill + 8).
struct DieColours {
  int fill = 4;
  int frame = 12;
};

// A die with the top-left corner of its front face at (x, y). It covers
// x ... x+85 and y-10 ... y+60. Values other than 1-6 draw the body without pips.
void drawDie(platform::Screen& screen, int x, int y, int value, DieColours colours);

// The big title logo: the title word in five block letters within y 20-110
// (x 100-160, 175-265, 270-345, 350-425, 420-530), each in its colour, and
// the game's digit within x 550-620, given as pieces by the game.
struct LogoLook {
  std::array<int, 5> letterColours{};
  std::span<const Piece> digit;
};
void drawTitleLogo(platform::Screen& screen, const LogoLook& look);

}  // namespace shell
