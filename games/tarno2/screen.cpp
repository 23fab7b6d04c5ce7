/*
 * Draws the parts of the main screen that the turn and the win code share, and throws the dice
 * they use. Nothing is remembered here: target, wallet and dice come in from the caller at each
 * call.
 */
#include "games/tarno2/screen.h"

#include "platform/numtext.h"
#include "shell/dice.h"

namespace tarno2 {

void drawTarget(platform::Screen& screen, int target, bool innerOutline) {
  screen.print(5, 33, "TAVOITE", 11);
  screen.print(5, 42, platform::numText(std::int64_t{target}), 15);
  screen.box(240, 52, 370, 75, 8);
  if (innerOutline) screen.box(241, 53, 369, 74, 7);
}

void drawMainPanel(platform::Screen& screen, shell::PanelMode mode, const Game& game, int target) {
  shell::drawPanel(screen, mainScreen(), mode, game.wallet, game.throwsPerTurn);
  // tripleUp blanks the target's box while tripling, so drawing it here would bring it back.
  if (mode != shell::PanelMode::Tripling) drawTarget(screen, target);
}

Dice throwDice(platform::Machine& machine) {
  Dice dice{};
  for (int& die : dice) die = shell::throwDie(machine);
  return dice;
}

void drawDice(platform::Screen& screen, const Dice& dice) {
  for (std::size_t i = 0; i < dice.size(); ++i)
    shell::drawDie(screen, kDiceX[i], kDiceY, dice[i], kDieColours);
}

}  // namespace tarno2
