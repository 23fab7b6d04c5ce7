// One game: the selection, the draws, the wins, their collection and the
// double-up, until "q" or game over.
#pragma once

#include "games/kivo/state.h"
#include "platform/machine.h"

namespace kivo {

// From the game start (screen black, credit the start money) until the
// player quits or the money runs out.
void playGame(platform::Machine& machine, Session& session, Game& game);

}  // namespace kivo
