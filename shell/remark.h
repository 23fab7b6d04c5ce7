// The remark that flashes while a big win is counted into the winnings: one
// text of a game's list, centred on a row, its colour stepping through a
// nine-step cycle that carries on from one count to the next.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/machine.h"

namespace shell {

// How the start column is found from the centre column c and the length n.
enum class Centring {
  HalfEven,  // c - n / 2 rounded to the nearest whole number, halves to the even one
  Floor,     // c - INT(n / 2)
};

struct RemarkLook {
  std::span<const std::string_view> texts;  // CP437
  std::array<int, 9> stepColours{};         // the colour of steps 1-9
  int row = 17;
  int centreCol = 40;
  Centring centring = Centring::HalfEven;
};

// A chosen remark and its place; an empty text shows nothing.
struct Remark {
  std::string_view text;
  int col = 0;
};

int remarkColumn(const RemarkLook& look, std::string_view text);
// One of the texts, chosen by INT(count x a random number).
Remark pickRemark(platform::Machine& machine, const RemarkLook& look);
// The text a random number in [0, 1) chooses.
Remark remarkOfDraw(const RemarkLook& look, double draw);
// The colour step goes 1-9 round (from 0 at program start the first step is 1).
int nextRemarkStep(int step);
int remarkColour(const RemarkLook& look, int step);
// Writes the remark in the colour of the step; wipe blanks its place.
void showRemark(platform::Screen& screen, const RemarkLook& look, const Remark& remark, int step);
void wipeRemark(platform::Screen& screen, const RemarkLook& look, const Remark& remark);

}  // namespace shell
