/*
 * Builds the title picture and runs the keyboard loop over it until the player starts a game.
 * runTitleScreen calls build once, then acts on each TitleKey that titleLoop hands back. The start
 * money is the caller's own variable, changed in place, so the loop picks it up again after the
 * instructions or the settings.
 */
#include "shell/title_screen.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"
#include "platform/numtext.h"

namespace shell {

using namespace platform::literals;

void drawTitleScreen(platform::Machine& machine, const TitleLook& look, const Settings& settings) {
  auto& screen = machine.screen();
  screen.setMode(platform::ScreenMode::Graphics);
  screen.setBackground(settings.background);
  screen.clear();
  drawTitleLogo(screen, look.logo);
  for (const PlacedDie& die : look.dice) drawDie(screen, die.x, die.y, 6, die.colours);
  screen.print(look.versionPlace.row, look.versionPlace.col, look.version,
               look.versionPlace.colour);
  screen.print(look.frameRow, look.frameCol, "╔═══════════════════╗"_cp, look.frameColour);
  screen.print(look.frameRow + 1, look.frameCol, "║                   ║"_cp, look.frameColour);
  screen.print(look.frameRow + 2, look.frameCol, "╚═══════════════════╝"_cp, look.frameColour);
  if (!look.moneyLabel.empty())
    screen.print(look.moneyLabelPlace.row, look.moneyLabelPlace.col, look.moneyLabel,
                 look.moneyLabelPlace.colour);
  for (std::size_t i = 0; i < look.help.size(); ++i)
    screen.print(look.helpPlaces[i].row, look.helpPlaces[i].col, look.help[i],
                 look.helpPlaces[i].colour);
  drawPieces(screen, look.helpBoxes);
  if (!look.tune.empty() && soundAllowed(settings, look.tuneObeys)) machine.play(look.tune);
}

TitleKey titleLoop(platform::Machine& machine, const TitleLook& look, Money& startMoney) {
  for (;;) {
    // Number text ends in a blank, which wipes the digit left over when 100 drops to 95.
    machine.screen().print(look.moneyPlace.row, look.moneyPlace.col,
                           std::string(look.moneyPrefix) + platform::numText(startMoney),
                           look.moneyPlace.colour);
    const int key = platform::lowerKey(machine.pollKey());
    if (key == '\r' || key == 27) return TitleKey::Start;
    if (key == 'o') return TitleKey::Instructions;
    if (key == 'a') return TitleKey::Settings;
    if (key == '4' || key == '6') {
      startMoney += key == '4' ? -5 : 5;
      // At 200 a "6" gives 205 and is cut back to 200; at 5 a "4" gives 0 and becomes 5. An
      // incoming amount outside 5-200 is corrected only here, at the first such key.
      startMoney = std::clamp<Money>(startMoney, 5, 200);
    }
  }
}

void runTitleScreen(platform::Machine& machine, const TitleLook& look, Money& startMoney,
                    const InstructionsViewerValues& instructions,
                    const std::function<void()>& build, const std::function<void()>& openSettings) {
  build();
  for (;;) {
    switch (titleLoop(machine, look, startMoney)) {
      case TitleKey::Start:
        return;
      case TitleKey::Instructions:
        showInstructions(machine, instructions);
        build();
        break;
      case TitleKey::Settings:
        // No build() follows, so the callback itself has to leave the title screen in a state the
        // loop can go on with.
        openSettings();
        break;
    }
  }
}

}  // namespace shell
