/*
 * Gives the shell's start-up check this game's messages and cursor place and returns its answer,
 * on which run goes on or ends.
 */
#include "games/tarno2/start.h"

#include "platform/cp437.h"
#include "shell/startup_check.h"

namespace tarno2 {

using namespace platform::literals;

bool runStartupCheck(platform::Machine& machine) {
  static constexpr shell::StartupCheckLook kLook{
      .loading = "Ladataan Varkon Softin Tarno 2",
      .missing = "Valitettavasti OHJEET.TXT ei nyt löytynyt"_cp,
      .cursorRow = 17,
      .cursorCol = 1};
  return shell::checkInstructionsAtStart(machine, kLook);
}

}  // namespace tarno2
