#include "games/tarno3/flow.h"

#include "games/tarno3/duel.h"
#include "games/tarno3/end.h"
#include "games/tarno3/state.h"
#include "games/tarno3/values.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "shell/instructions_file.h"
#include "shell/instructions_viewer.h"
#include "shell/settings_overlay.h"
#include "shell/title_screen.h"

namespace tarno3 {

namespace {

using namespace platform::literals;

constexpr int kWhite = 15;

// The instructions file must be there; without it the program ends.
bool runStartupCheck(platform::Machine& machine) {
  auto& screen = machine.screen();
  screen.setMode(platform::ScreenMode::Text);
  screen.clear(0);
  screen.print(1, 1, "Ladataan Varkon Softin Tarno 3 - taistelu kyberaivoja vastaan", kWhite);
  screen.print(3, 2, "Etsitään OHJEET.TXT...."_cp, kWhite);
  if (platform::fileExists(shell::kInstructionsFile)) {
    screen.print(3, 24, ".......löydetty..."_cp, kWhite);
    return true;
  }
  screen.print(5, 2,
               "OHJEET.TXT tiedoston puuttuminen johtaa ohjelman välittömään keskeytykseen."_cp,
               kWhite);
  machine.sound(80, 3);
  screen.locate(6, 1);
  return false;
}

// A new series: its values reset and the opponent's type drawn.
Series startSeries(platform::Machine& machine, Session& session) {
  Series series;
  series.type = drawOpponentType(machine.rnd());
  series.clock = machine.timer();
  session.settings.cursorRow = 11;
  return series;
}

void showTitle(platform::Machine& machine, Session& session, const Series& series) {
  shell::drawTitleScreen(machine, titleLook(), session.settings);
  for (;;) {
    switch (shell::titleLoop(machine, titleLook(), session.startMoney)) {
      case shell::TitleKey::Start:
        return;
      case shell::TitleKey::Instructions:
        shell::showInstructions(machine, instructionsViewer());
        shell::drawTitleScreen(machine, titleLook(), session.settings);
        break;
      case shell::TitleKey::Settings:
        shell::openSettings(machine, session.settings, settingsLook(),
                            {series.lastWin, series.doubleUps});
        break;
    }
  }
}

}  // namespace

void runTarno3(platform::Machine& machine) {
  machine.randomize();
  if (!runStartupCheck(machine)) return;
  machine.setNumLock(true);
  Session session;
  for (;;) {
    Series series = startSeries(machine, session);
    showTitle(machine, session, series);
    Game game;
    GameEnd end = GameEnd::NewGame;
    while (end == GameEnd::NewGame) end = playGame(machine, session, series, game);
    if (end == GameEnd::NewSeries) continue;
    if (endOfGame(machine, session, series, game) == EndChoice::Goodbye) {
      sayGoodbye(machine, session);
      return;
    }
  }
}

}  // namespace tarno3
