/*
 * Closes a game in two stages parted by a key press: a graphics screen with thanks, sweep and
 * flag, then a text-mode screen with the news and a tune. showFarewell runs both and returns
 * without waiting for another key.
 */
#include "shell/farewell.h"

#include <string>

#include "platform/cp437.h"

namespace shell {

using namespace platform::literals;

// Order matters: the white field comes first and the two blue bars are painted over it.
const std::array<Piece, 3> kFlag = {
    Piece::filledBox(200, 200, 400, 300, 15),
    Piece::filledBox(200, 237, 400, 263, 1),
    Piece::filledBox(250, 200, 284, 300, 1),
};

void showNewsScreen(platform::Screen& screen) {
  screen.setMode(platform::ScreenMode::Text);
  screen.clear(0);
  for (int row = 1; row <= 14; ++row) {
    screen.print(row, 8, "░░"_cp, 1, 0);
    screen.print(row, 72, "░░"_cp, 1, 0);
    // The strip is 6 + 50 + 6 characters, filling columns 10-71 between the side shades. Its
    // blanks would wipe the news, so the lines are printed after the loop.
    screen.print(row, 10,
                 std::string("▓▓▒▒░░"_cp) + std::string(50, ' ') + std::string("░░▒▒▓▓"_cp), 9, 1);
  }
  screen.print(1, 28, "UUTUUKSIA ja KORJAUKSIA:", 2, 1);
  screen.print(2, 20, "Casino  Varkon   -   rahapelien  kokoelma", 11, 1);
  screen.print(3, 20, "Sekä asetuksien tallettaminen tiedostoon"_cp, 11, 1);
  screen.print(4, 20, "Valinta  100 mk  tai 200 mk voitonjaosta", 11, 1);
}

void showFarewell(platform::Machine& machine, const FarewellLook& look, const Settings& settings) {
  auto& screen = machine.screen();
  screen.setBackground(8);
  screen.clear();
  screen.print(look.thanksPlace.row, look.thanksPlace.col, look.thanks, look.thanksPlace.colour);
  for (int row : look.starRows) screen.print(row, look.starCol, look.stars, look.starColour);
  playSweep(machine, settings, look.sweep);
  drawPieces(screen, kFlag);
  machine.waitKey();
  showNewsScreen(screen);
  // An empty tune is skipped, and the setting named by tuneObeys can silence one that is given.
  if (!look.tune.empty() && soundAllowed(settings, look.tuneObeys)) machine.play(look.tune);
}

}  // namespace shell
