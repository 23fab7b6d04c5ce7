// The dice and the title logo of the dice games.
#include "shell/dice.h"

#include <array>
#include <span>

#include "platform/numtext.h"

namespace shell {

namespace {

struct Point {
  int x = 0;
  int y = 0;
};

// Pip centres relative to the front face's top-left corner, for values 1-6.
constexpr std::array<Point, 1> kPips1 = {{{35, 30}}};
constexpr std::array<Point, 2> kPips2 = {{{15, 15}, {55, 45}}};
constexpr std::array<Point, 3> kPips3 = {{{15, 15}, {35, 30}, {55, 45}}};
constexpr std::array<Point, 4> kPips4 = {{{15, 15}, {55, 15}, {15, 45}, {55, 45}}};
constexpr std::array<Point, 5> kPips5 = {{{15, 15}, {55, 15}, {15, 45}, {55, 45}, {35, 30}}};
constexpr std::array<Point, 6> kPips6 = {
    {{15, 15}, {35, 15}, {55, 15}, {15, 45}, {35, 45}, {55, 45}}};

std::span<const Point> pipsOf(int value) {
  switch (value) {
    case 1:
      return kPips1;
    case 2:
      return kPips2;
    case 3:
      return kPips3;
    case 4:
      return kPips4;
    case 5:
      return kPips5;
    case 6:
      return kPips6;
    default:
      return {};
  }
}

const ToneSweep* soundOf(const PatternSounds& sounds, DicePattern pattern) {
  switch (pattern) {
    case DicePattern::SixSixSix:
      return &sounds.sixSixSix;
    case DicePattern::ThreeEqual:
      return &sounds.threeEqual;
    case DicePattern::SixSixAny:
      return &sounds.sixSixAny;
    case DicePattern::Straight:
      return &sounds.straight;
    case DicePattern::AnyAnySix:
      return &sounds.anyAnySix;
    case DicePattern::None:
      break;
  }
  return nullptr;
}

constexpr int kPipRadius = 5;
constexpr int kPipColour = 15;

// --- the stroke vocabulary of the logo ---------------------------------------

// A slanted stroke: two parallel lines 10 pixels apart (horizontally) from
// (topX, topY) to (bottomX, bottomY), closed at both ends, the gap filled.
void slantedStroke(platform::Screen& screen, int topX, int topY, int bottomX, int bottomY,
                   int colour) {
  constexpr int kWidth = 10;
  screen.line(topX, topY, bottomX, bottomY, colour);
  screen.line(topX + kWidth, topY, bottomX + kWidth, bottomY, colour);
  screen.line(topX, topY, topX + kWidth, topY, colour);
  screen.line(bottomX, bottomY, bottomX + kWidth, bottomY, colour);
  screen.paint((topX + bottomX + kWidth) / 2, (topY + bottomY) / 2, colour, colour);
}

// A curved stroke: two concentric circles with the ring between them filled.
// The seed lies on the ring straight above the centre.
void ring(platform::Screen& screen, int cx, int cy, int innerRadius, int outerRadius, int colour) {
  screen.circle(cx, cy, outerRadius, colour);
  screen.circle(cx, cy, innerRadius, colour);
  const double middle = (innerRadius + outerRadius) / 2.0 * platform::Screen::kCircleAspect;
  screen.paint(cx, cy - static_cast<int>(middle + 0.5), colour, colour);
}

void cut(platform::Screen& screen, int x1, int y1, int x2, int y2) {
  screen.fillBox(x1, y1, x2, y2, 0);
}

// T within x 100-160.
void letterT(platform::Screen& screen, int colour) {
  screen.fillBox(100, 20, 160, 30, colour);
  screen.fillBox(125, 31, 135, 110, colour);
}

// A within x 175-265: two legs meeting at the top and a cross bar.
void letterA(platform::Screen& screen, int colour) {
  slantedStroke(screen, 215, 20, 175, 110, colour);
  slantedStroke(screen, 215, 20, 255, 110, colour);
  screen.fillBox(196, 72, 244, 81, colour);
}

// R within x 270-345: the bowl is the right half of a ring, joined to the
// stem by two bars; the leg runs down to the right.
void letterR(platform::Screen& screen, int colour) {
  ring(screen, 305, 46, 25, 35, colour);
  cut(screen, 270, 20, 304, 72);
  screen.fillBox(270, 20, 280, 110, colour);
  screen.fillBox(281, 20, 305, 28, colour);
  screen.fillBox(281, 64, 305, 72, colour);
  slantedStroke(screen, 298, 70, 335, 110, colour);
}

// N within x 350-425: two stems and the diagonal between them.
void letterN(platform::Screen& screen, int colour) {
  screen.fillBox(350, 20, 360, 110, colour);
  screen.fillBox(415, 20, 425, 110, colour);
  slantedStroke(screen, 350, 20, 415, 110, colour);
}

// O within x 430-520: the upper half of one ring over the lower half of
// another, joined by two side bars.
void letterO(platform::Screen& screen, int colour) {
  constexpr int kCx = 475, kUpperCy = 53, kLowerCy = 77;
  ring(screen, kCx, kUpperCy, 35, 45, colour);
  cut(screen, 430, kUpperCy + 1, 520, 98);
  // The lower ring is seeded below its centre: its upper arc runs through
  // the upper half ring.
  screen.circle(kCx, kLowerCy, 45, colour);
  screen.circle(kCx, kLowerCy, 35, colour);
  screen.paint(kCx, kLowerCy + static_cast<int>(40 * platform::Screen::kCircleAspect + 0.5), colour,
               colour);
  cut(screen, 430, kUpperCy + 1, 520, kLowerCy - 1);
  cut(screen, 444, 44, 506, kUpperCy);  // the lower ring's arc inside the upper half
  screen.fillBox(430, kUpperCy, 440, kLowerCy, colour);
  screen.fillBox(510, kUpperCy, 520, kLowerCy, colour);
}

}  // namespace

void drawDie(platform::Screen& screen, int x, int y, int value, DieColours colours) {
  const int frame = colours.frame;
  const int fill = colours.fill;
  screen.box(x, y, x + 70, y + 60, frame);
  screen.line(x, y, x + 20, y - 10, frame);
  screen.line(x + 20, y - 10, x + 85, y - 10, frame);
  screen.line(x + 85, y - 10, x + 70, y, frame);
  screen.line(x + 85, y - 10, x + 85, y + 40, frame);
  screen.line(x + 70, y + 60, x + 85, y + 40, frame);
  // The front face fill also wipes the pips of a die drawn here before.
  screen.fillBox(x + 1, y + 1, x + 69, y + 59, fill);
  screen.paint(x + 50, y - 5, fill, frame);
  screen.paint(x + 80, y + 30, fill, frame);
  for (const Point& pip : pipsOf(value)) {
    screen.circle(x + pip.x, y + pip.y, kPipRadius, kPipColour);
    screen.paint(x + pip.x, y + pip.y, kPipColour, kPipColour);
  }
}

void drawTitleLogo(platform::Screen& screen, const LogoLook& look) {
  letterT(screen, look.letterColours[0]);
  letterA(screen, look.letterColours[1]);
  letterR(screen, look.letterColours[2]);
  letterN(screen, look.letterColours[3]);
  letterO(screen, look.letterColours[4]);
  drawPieces(screen, look.digit);
}

bool isAscendingStraight(int first, int second, int third) {
  return second == first + 1 && third == second + 1;
}

bool isDescendingStraight(int first, int second, int third) {
  return second == first - 1 && third == second - 1;
}

DicePattern findDicePattern(int first, int second, int third) {
  if (first == 6 && second == 6 && third == 6) return DicePattern::SixSixSix;
  if (first == second && second == third) return DicePattern::ThreeEqual;
  if (first == 6 && second == 6) return DicePattern::SixSixAny;
  if (isAscendingStraight(first, second, third) || isDescendingStraight(first, second, third))
    return DicePattern::Straight;
  if (third == 6) return DicePattern::AnyAnySix;
  return DicePattern::None;
}

void playPatternSound(platform::Machine& machine, const Settings& settings,
                      const PatternSounds& sounds, DicePattern pattern) {
  if (const ToneSweep* sound = soundOf(sounds, pattern)) playSweep(machine, settings, *sound);
}

int dieOfDraw(double draw) { return 1 + static_cast<int>(platform::basicInt(6 * draw)); }

int throwDie(platform::Machine& machine) { return dieOfDraw(machine.rnd()); }

void showCupFrame(platform::Machine& machine, int offset, double seconds) {
  platform::Screen& screen = machine.screen();
  const int o = offset;
  screen.line(400 + o, 100, 450 + o, 230, 14);
  screen.line(450 + o, 230, 550 + o, 210, 14);
  screen.line(550 + o, 210, 530 + o, 75, 14);
  screen.line(530 + o, 75, 400 + o, 100, 14);
  screen.paint(500 + o, 200, 6, 14);
  machine.pause(seconds);
  screen.fillBox(400 + o, 75, 550 + o, 230, 0);
}

}  // namespace shell
