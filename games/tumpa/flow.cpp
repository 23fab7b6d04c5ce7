// The stages of the program: the title screen, one game and the exit.
#include "games/tumpa/flow.h"

#include "games/tumpa/round.h"
#include "games/tumpa/state.h"
#include "games/tumpa/title.h"

namespace tumpa {

void run(platform::Machine& machine) {
  machine.randomize();
  machine.screen().setMode(platform::ScreenMode::Text);
  Session session;
  showTitleScreen(machine, session);
  Game game;
  game.wallet.credit = session.startMoney;
  playGame(machine, session, game);
  machine.screen().clear(0);
}

}  // namespace tumpa
