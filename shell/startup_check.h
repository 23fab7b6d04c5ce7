// The start-up check of the dice games that need nothing but the
// instructions file: a loading line, the look for the file, and without it a
// message, a tone and the end of the program.
#pragma once

#include <string_view>

#include "platform/machine.h"

namespace shell {

struct StartupCheckLook {
  std::string_view loading;  // CP437, at row 1 column 1
  std::string_view missing;  // CP437, at row 5 column 2 when the file is missing
  int cursorRow = 17;        // where the text cursor is left then
  int cursorCol = 1;
};

// On a cleared text screen in white: the loading line, "Etsitään
// OHJEET.TXT...." at row 3 and ".......löydetty..." after it when the file is
// there (true). Without it the message and a tone of 80 Hz for 3 ticks (false).
bool checkInstructionsAtStart(platform::Machine& machine, const StartupCheckLook& look);

}  // namespace shell
