// The start-up check of tarno1 on the text screen: the instructions file
// must exist; the log and the list file are created when missing.
#pragma once

#include "platform/machine.h"

namespace tarno1 {

// True when the program may go on to the title screen. Otherwise the
// missing-file message is shown, the failure tone has sounded and the cursor
// stands at row 17, column 2.
bool runStartupCheck(platform::Machine& machine);

}  // namespace tarno1
