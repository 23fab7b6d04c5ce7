/*
 * Keeps two nested loops: the outer one begins a series and shows its title, the inner one replays
 * games inside that series. A game that ends with NewSeries skips the end screens, while the end
 * menu leads back to the title or to the farewell and the return.
 */
#include "games/tarno3/flow.h"

#include "games/tarno3/end.h"
#include "games/tarno3/start.h"
#include "games/tarno3/state.h"
#include "games/tarno3/title.h"
#include "games/tarno3/turn.h"

namespace tarno3 {

namespace {

// A new series: its values reset and the opponent's type drawn.
Series startSeries(platform::Machine& machine, Session& session) {
  Series series;
  series.type = drawOpponentType(machine.rnd());
  series.clock = machine.timer();
  session.settings.cursorRow = 11;
  return series;
}

}  // namespace

void run(platform::Machine& machine) {
  machine.randomize();
  if (!runStartupCheck(machine)) return;
  machine.setNumLock(true);
  Session session;
  for (;;) {
    Series series = startSeries(machine, session);
    showTitleScreen(machine, session, series);
    // Declared outside the inner loop because endOfGame reads the last game played.
    Game game;
    GameEnd end = GameEnd::NewGame;
    while (end == GameEnd::NewGame) end = playGame(machine, session, series, game);
    if (end == GameEnd::NewSeries) continue;
    if (endOfGame(machine, session, series, game) == EndChoice::Farewell) {
      showFarewell(machine, session);
      return;
    }
  }
}

}  // namespace tarno3
