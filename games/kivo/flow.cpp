// The stages of the program: start-up with the delay calibration, the title
// screen, one game and the exit.
#include "games/kivo/flow.h"

#include "games/kivo/delays.h"
#include "games/kivo/round.h"
#include "games/kivo/state.h"
#include "games/kivo/title.h"
#include "games/kivo/values.h"

namespace kivo {

void run(platform::Machine& machine) {
  machine.randomize();
  machine.screen().setMode(platform::ScreenMode::Text);
  machine.screen().clear(0);
  Session session;
  const Delays delays = delaysFor(machineFactorFor(machine.modelByte()));
  session.countDelay = delays.countDelay;
  session.drawDelay = delays.drawDelay;
  showTitleScreen(machine, session);

  Game game;
  game.wallet.credit = session.startMoney;
  machine.screen().clear(0);
  playGame(machine, session, game);

  machine.setArrowEvents(false);
  machine.screen().clear(0);
  machine.play(kExitTune);
}

}  // namespace kivo
