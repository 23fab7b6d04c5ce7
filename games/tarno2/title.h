// The title screen of tarno2: the logo, the start money, the instructions and
// the settings.
#pragma once

#include "games/tarno2/state.h"
#include "platform/machine.h"

namespace tarno2 {

// The title screen, built for a new visit (the game's flags, last win, triple
// count, list and clock start again), until Enter or Esc starts a game.
void showTitleScreen(platform::Machine& machine, Session& session, Game& game);

}  // namespace tarno2
