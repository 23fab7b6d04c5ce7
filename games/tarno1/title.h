// The title screen of tarno1: the logo, the start money, the instructions
// and the settings.
#pragma once

#include "games/tarno1/state.h"
#include "platform/machine.h"

namespace tarno1 {

// Builds the title screen (a new game: the start time is read, the game's
// flags are cleared) and returns when the player presses Enter or Esc.
void showTitleScreen(platform::Machine& machine, Session& session, Game& game);

}  // namespace tarno1
