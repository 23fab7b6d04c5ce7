/*
 * Runs the shared title loop, which changes the session's start money in place and gets two
 * callbacks, for redrawing and for the settings box.
 */
#include "games/tarno3/title.h"

#include "games/tarno3/screen.h"
#include "games/tarno3/values.h"
#include "shell/title_screen.h"

namespace tarno3 {

void showTitleScreen(platform::Machine& machine, Session& session, const Series& series) {
  shell::runTitleScreen(
      machine, titleLook(), session.startMoney, instructionsViewer(),
      [&] { shell::drawTitleScreen(machine, titleLook(), session.settings); },
      [&] { openSettingsBox(machine, session, series); });
}

}  // namespace tarno3
