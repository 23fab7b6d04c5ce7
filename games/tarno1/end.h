// The end of a game of tarno1: the summary, the list entry and the log
// record, and its menu with the list view and the statistics; and the
// farewell with the saving of the list.
#pragma once

#include "games/tarno1/state.h"
#include "platform/machine.h"
#include "shell/records.h"

namespace tarno1 {

enum class EndChoice { NewGame, Farewell };

// The list view's first shown place minus 1 after a list key ("2", "8", "h"),
// limited to 0-45.
int moveListOffset(int offset, char key, int ownPlace);

// Enters the result into the list (unless cheated) and the log, then runs the
// menu until "k" (a new game) or "q" (the farewell).
EndChoice endOfGame(platform::Machine& machine, Session& session, Game& game,
                        shell::RecordList& records);

// The flag, the news screen and the saving of the list; returns when the
// program may end.
void showFarewell(platform::Machine& machine, const Session& session,
                  const shell::RecordList& records);

}  // namespace tarno1
