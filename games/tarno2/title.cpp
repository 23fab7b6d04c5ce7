/*
 * Runs the shell's title screen with two callbacks, one that starts a fresh Game and draws the
 * screen, one that opens the settings box.
 */
#include "games/tarno2/title.h"

#include "games/tarno2/turn.h"
#include "games/tarno2/values.h"
#include "shell/title_screen.h"

namespace tarno2 {

void showTitleScreen(platform::Machine& machine, Session& session, Game& game) {
  const auto build = [&] {
    game = Game{};
    // Must follow the reset, which sets startTime to 0.
    game.startTime = machine.timer();
    session.settings.cursorRow = 11;
    session.records.clear();
    shell::drawTitleScreen(machine, titleLook(), session.settings);
  };
  shell::runTitleScreen(machine, titleLook(), session.startMoney, instructionsViewer(), build,
                        [&] { openSettingsBox(machine, session, game); });
}

}  // namespace tarno2
