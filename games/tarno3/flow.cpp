#include "games/tarno3/flow.h"

#include "games/tarno3/end.h"
#include "games/tarno3/state.h"
#include "games/tarno3/turn.h"
#include "games/tarno3/values.h"
#include "platform/cp437.h"
#include "shell/settings_overlay.h"
#include "shell/startup_check.h"
#include "shell/title_screen.h"

namespace tarno3 {

namespace {

using namespace platform::literals;

// The instructions file must be there; without it the program ends.
bool runStartupCheck(platform::Machine& machine) {
  static constexpr shell::StartupCheckLook kLook{
      "Ladataan Varkon Softin Tarno 3 - taistelu kyberaivoja vastaan",
      "OHJEET.TXT tiedoston puuttuminen johtaa ohjelman välittömään keskeytykseen."_cp, 6, 1};
  return shell::checkInstructionsAtStart(machine, kLook);
}

// A new series: its values reset and the opponent's type drawn.
Series startSeries(platform::Machine& machine, Session& session) {
  Series series;
  series.type = drawOpponentType(machine.rnd());
  series.clock = machine.timer();
  session.settings.cursorRow = 11;
  return series;
}

// The title screen; the instructions draw it again without a new series.
void showTitle(platform::Machine& machine, Session& session, const Series& series) {
  shell::runTitleScreen(
      machine, titleLook(), session.startMoney, instructionsViewer(),
      [&] { shell::drawTitleScreen(machine, titleLook(), session.settings); },
      [&] {
        shell::openSettings(machine, session.settings, settingsLook(),
                            {series.lastWin, series.doubleUps});
      });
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
