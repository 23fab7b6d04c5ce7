/*
 * Shows the title screen and handles its keys until the player starts the game. Building the
 * screen also resets the game, while the start money and the settings live in the session and
 * survive.
 */
#include "games/tarno1/title.h"

#include "games/tarno1/turn.h"
#include "games/tarno1/values.h"
#include "shell/instructions_viewer.h"
#include "shell/title_screen.h"

namespace tarno1 {

namespace {

void buildTitleScreen(platform::Machine& machine, Session& session, Game& game) {
  // A new game starts here: its clock, its flags and its dice.
  game = Game{};
  // Clears the last win but carries its remark colour step over.
  session.win = shell::WinState{.remarkStep = session.win.remarkStep};
  game.startTime = machine.timer();
  session.settings.cursorRow = 11;
  shell::drawTitleScreen(machine, titleLook(), session.settings);
}

}  // namespace

void showTitleScreen(platform::Machine& machine, Session& session, Game& game) {
  buildTitleScreen(machine, session, game);
  for (;;) {
    switch (shell::titleLoop(machine, titleLook(), session.startMoney)) {
      case shell::TitleKey::Start:
        return;
      case shell::TitleKey::Instructions:
        shell::showInstructions(machine, instructionsViewer());
        // The screen is built anew after the instructions, which also restarts the game's clock.
        buildTitleScreen(machine, session, game);
        break;
      case shell::TitleKey::Settings:
        openSettingsBox(machine, session, game);
        break;
    }
  }
}

}  // namespace tarno1
