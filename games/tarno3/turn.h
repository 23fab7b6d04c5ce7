// One game of the duel: its start and the opponent analysis, the Idle wait,
// the turns of throws, the win shown, the no-win and lost double-up waits,
// and the game won or lost.
#pragma once

#include "games/tarno3/state.h"

namespace tarno3 {

enum class GameEnd {
  EndOfGame,  // "q", or one side broke: the end screen follows
  NewGame,    // "+" in the no-win wait: a new game in the same series
  NewSeries,  // "+" after a lost double-up: the title screen
};

// Plays one game from its start; the game's last state is left in `game`.
GameEnd playGame(platform::Machine& machine, Session& session, Series& series, Game& game);

}  // namespace tarno3
