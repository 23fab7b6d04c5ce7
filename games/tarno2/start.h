// The start of tarno2: the start-up check and the title screen.
#pragma once

#include "games/tarno2/turn.h"

namespace tarno2 {

// The loading line and the look for the instructions file; false (after the
// message and its tone) when the file is missing and the program must end.
bool runStartupCheck(platform::Machine& machine);

// The title screen, built for a new visit (the game's flags, last win, triple
// count, list and clock start again), until Enter or Esc starts a game.
void showTitleScreen(platform::Machine& machine, Session& session, Game& game);

}  // namespace tarno2
