// The farewell of tarno1: the flag, the news screen and the saving of the list.
#pragma once

#include "games/tarno1/turn.h"
#include "platform/machine.h"
#include "shell/records.h"

namespace tarno1 {

// Returns when the program may end; the list has been saved by then.
void showFarewell(platform::Machine& machine, const Session& session,
                  const shell::RecordList& records);

}  // namespace tarno1
