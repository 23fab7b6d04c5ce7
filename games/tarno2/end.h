// The end of a game of tarno2: the result, the name, the ten-best list and
// its file, the log record, the end menu with the list screen, and the
// farewell.
#pragma once

#include "games/tarno2/state.h"
#include "platform/machine.h"

namespace tarno2 {

enum class EndChoice { Title, Farewell };

// From the result screen to the player's choice at the end menu.
EndChoice endOfGame(platform::Machine& machine, Session& session, Game& game);

// The farewell and the news screen; the program then ends.
void showFarewell(platform::Machine& machine, const Session& session);

}  // namespace tarno2
