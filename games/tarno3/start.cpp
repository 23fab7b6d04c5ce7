/*
 * Hands the loading line, the missing-file message and a cursor position to the shared check; a
 * false result makes `run` return before a series is started.
 */
#include "games/tarno3/start.h"

#include "platform/cp437.h"
#include "shell/startup_check.h"

namespace tarno3 {

using namespace platform::literals;

bool runStartupCheck(platform::Machine& machine) {
  static constexpr shell::StartupCheckLook kLook{
      .loading = "Ladataan Varkon Softin Tarno 3 - taistelu kyberaivoja vastaan",
      .missing = "OHJEET.TXT tiedoston puuttuminen johtaa ohjelman välittömään keskeytykseen."_cp,
      .cursorRow = 6,
      .cursorCol = 1};
  return shell::checkInstructionsAtStart(machine, kLook);
}

}  // namespace tarno3
