// The farewell of the dice games: a line of thanks between two rows of stars,
// a rising sweep, the flag, and after a key the one news screen in text mode
// and the closing tune.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/machine.h"
#include "shell/pieces.h"
#include "shell/settings.h"
#include "shell/tone_sweep.h"

namespace shell {

struct FarewellLook {
  std::string_view thanks;  // CP437
  TextPlace thanksPlace;
  std::string_view stars;  // CP437
  std::array<int, 2> starRows{};
  int starCol = 25, starColour = 1;
  ToneSweep sweep;
  std::string_view tune;  // after the news screen
  Obeys tuneObeys = Obeys::Music;
};

// The white flag with the blue cross.
extern const std::array<Piece, 3> kFlag;

// The news screen: text mode, background 0, its frame of shades on rows
// 1-14 and the four news lines.
void showNewsScreen(platform::Screen& screen);

// From the thanks to the tune; the program then waits for a key or ends as
// the game says (a game that saves its list does so after this returns).
void showFarewell(platform::Machine& machine, const FarewellLook& look, const Settings& settings);

}  // namespace shell
