// The end of a game of tarno3: the end screen, the name entry, the ten-best
// list and its file, the log record, the end menu with the list screen, and
// the goodbye.
#pragma once

#include "games/tarno3/state.h"

namespace tarno3 {

enum class EndChoice {
  NewSeries,  // "k": the title screen
  Goodbye,    // "q": the program ends after the goodbye
};

EndChoice endOfGame(platform::Machine& machine, Session& session, Series& series, const Game& game);
// The goodbye screen, the news screen and the exit tune.
void sayGoodbye(platform::Machine& machine, const Session& session);

}  // namespace tarno3
