// A pending win of tarno2: counted up at "TRIPLAATKO ?", risked in the
// triple-up or collected into the winnings.
#pragma once

#include "games/tarno2/state.h"
#include "platform/machine.h"

namespace tarno2 {

enum class WinEnd {
  Collected,  // counted into the winnings: the Idle wait
  Lost,       // a lost triple-up: the TripleLost wait (or the closed machine)
  Quit,       // "q" at "TRIPLAATKO ?": the end of the game, the win not paid
};

// From the count-up of game.pendingWin to its end.
WinEnd presentWin(platform::Machine& machine, Session& session, Game& game);

}  // namespace tarno2
