/*
 * Checks for the instructions file behind a loading line, then runs the title screen. Building
 * that screen replaces the Game and empties the record list, while the session's start money and
 * target stay.
 */
#include "games/tarno2/start.h"

#include "games/tarno2/values.h"
#include "platform/cp437.h"
#include "shell/startup_check.h"
#include "shell/title_screen.h"

namespace tarno2 {

using namespace platform::literals;

bool runStartupCheck(platform::Machine& machine) {
  static constexpr shell::StartupCheckLook kLook{
      "Ladataan Varkon Softin Tarno 2", "Valitettavasti OHJEET.TXT ei nyt löytynyt"_cp, 17, 1};
  return shell::checkInstructionsAtStart(machine, kLook);
}

void showTitleScreen(platform::Machine& machine, Session& session, Game& game) {
  const auto build = [&] {
    game = Game{};
    // Has to follow the assignment above, which would put the start time back to 0.
    game.startTime = machine.timer();
    session.settings.cursorRow = 11;
    session.records.clear();
    shell::drawTitleScreen(machine, titleLook(), session.settings);
  };
  shell::runTitleScreen(machine, titleLook(), session.startMoney, instructionsViewer(), build,
                        [&] { openSettingsBox(machine, session, game); });
}

}  // namespace tarno2
