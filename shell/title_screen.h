// The title screen of the dice games: the logo, three dice, the version, the
// double-line frame with the start money, two lines of help in a box, and
// the loop in which the player sets the start money (5-200 in steps of 5).
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "platform/machine.h"
#include "shell/dice.h"
#include "shell/instructions_viewer.h"
#include "shell/money.h"
#include "shell/pieces.h"
#include "shell/settings.h"
#include "shell/tone_sweep.h"

namespace shell {

struct PlacedDie {
  int x = 0, y = 0;
  DieColours colours;
};

struct TitleLook {
  LogoLook logo;
  std::array<PlacedDie, 3> dice;  // each showing 6
  std::string_view version;       // CP437, "Versio 1.25"
  TextPlace versionPlace;
  int frameRow = 10, frameCol = 31, frameColour = 11;  // the double-line frame, rows 10-12
  std::string_view moneyLabel;  // CP437, written once inside the frame (may be empty)
  TextPlace moneyLabelPlace;
  std::string_view moneyPrefix;  // CP437, written before the money on every pass
  TextPlace moneyPlace;
  std::array<std::string_view, 2> help;  // CP437
  std::array<TextPlace, 2> helpPlaces;
  std::span<const Piece> helpBoxes;
  std::string_view tune;  // started when the screen is built
  Obeys tuneObeys = Obeys::Music;
};

// Clears the screen on the settings' background and draws it all; starts the tune.
void drawTitleScreen(platform::Machine& machine, const TitleLook& look, const Settings& settings);

// What ended a pass of the title loop.
enum class TitleKey { Start, Instructions, Settings };

// Polls the keyboard (lower-cased) and writes the start money on every pass;
// "4" and "6" change it. Returns at Enter or Esc (Start), "o" or "a".
TitleKey titleLoop(platform::Machine& machine, const TitleLook& look, Money& startMoney);

// The title screen until a game starts: `build` draws it (and resets what a
// visit of the title resets), "o" shows the instructions and builds it again,
// "a" runs `openSettings`.
void runTitleScreen(platform::Machine& machine, const TitleLook& look, Money& startMoney,
                    const InstructionsViewerValues& instructions,
                    const std::function<void()>& build, const std::function<void()>& openSettings);

}  // namespace shell
