// The end of a game of tarno3: the end screen, the name entry, the ten-best
// list and its file, the log record, the end menu with the list screen, and
// the farewell.
#pragma once

#include "games/tarno3/state.h"

namespace tarno3 {

enum class EndChoice {
  NewSeries,  // "k": the title screen
  Farewell,   // "q": the program ends after the farewell
};

EndChoice endOfGame(platform::Machine& machine, Session& session, Series& series, const Game& game);
// The farewell screen, the news screen and the exit tune.
void showFarewell(platform::Machine& machine, const Session& session);

}  // namespace tarno3
