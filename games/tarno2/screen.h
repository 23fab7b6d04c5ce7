// The parts of tarno2's main screen that the turn, the triple-up and the
// collect all draw: the panel with the target field, and the dice.
#pragma once

#include "games/tarno2/state.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "shell/main_screen.h"

namespace tarno2 {

// "TAVOITE", the target and its outlines (the inner one only when asked).
void drawTarget(platform::Screen& screen, int target, bool innerOutline = true);
// The shell's panel of the mode and, in every mode but Tripling, the target.
void drawMainPanel(platform::Screen& screen, shell::PanelMode mode, const Game& game, int target);
// Three dice thrown, first, second, third.
Dice throwDice(platform::Machine& machine);
// The dice at their places on the main screen.
void drawDice(platform::Screen& screen, const Dice& dice);

}  // namespace tarno2
