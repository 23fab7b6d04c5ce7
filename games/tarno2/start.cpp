#include "games/tarno2/start.h"

#include "games/tarno2/values.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "shell/instructions_file.h"
#include "shell/instructions_viewer.h"
#include "shell/title_screen.h"

namespace tarno2 {

using namespace platform::literals;

namespace {

constexpr int kWhite = 15;

void buildTitleScreen(platform::Machine& machine, Session& session, Game& game) {
  game = Game{};
  game.startTime = machine.timer();
  session.settings.cursorRow = 11;
  session.records.clear();
  shell::drawTitleScreen(machine, titleLook(), session.settings);
}

}  // namespace

bool runStartupCheck(platform::Machine& machine) {
  platform::Screen& screen = machine.screen();
  screen.setMode(platform::ScreenMode::Text);
  screen.clear(0);
  screen.print(1, 1, "Ladataan Varkon Softin Tarno 2", kWhite);
  screen.print(3, 2, "Etsitään OHJEET.TXT...."_cp, kWhite);
  if (platform::fileExists(shell::kInstructionsFile)) {
    screen.print(3, 24, ".......löydetty..."_cp, kWhite);
    return true;
  }
  screen.print(5, 2, "Valitettavasti OHJEET.TXT ei nyt löytynyt"_cp, kWhite);
  machine.sound(80, 3);
  screen.locate(17, 1);
  return false;
}

void showTitleScreen(platform::Machine& machine, Session& session, Game& game) {
  buildTitleScreen(machine, session, game);
  for (;;) {
    switch (shell::titleLoop(machine, titleLook(), session.startMoney)) {
      case shell::TitleKey::Start:
        return;
      case shell::TitleKey::Instructions:
        shell::showInstructions(machine, instructionsViewer());
        buildTitleScreen(machine, session, game);
        break;
      case shell::TitleKey::Settings:
        openSettingsBox(machine, session, game);
        break;
    }
  }
}

}  // namespace tarno2
