/*
 * Runs the program as two nested loops: the outer one shows the title screen, the inner one plays
 * game after game until a result leads back to the title or out of the program.
 */
#include "games/tarno2/flow.h"

#include "games/tarno2/end.h"
#include "games/tarno2/start.h"
#include "games/tarno2/title.h"
#include "games/tarno2/turn.h"

namespace tarno2 {

void run(platform::Machine& machine) {
  machine.randomize();
  if (!runStartupCheck(machine)) return;
  machine.setNumLock(true);
  Session session;
  Game game;
  for (;;) {
    showTitleScreen(machine, session, game);
    for (bool title = false; !title;) {
      switch (playGame(machine, session, game)) {
        case GameEnd::NewGameTitle:
          title = true;
          break;
        case GameEnd::NewGameNow:
          // The title flag stays false, so playGame starts again on the same Game object.
          break;
        case GameEnd::EndOfGame:
          if (endOfGame(machine, session, game) == EndChoice::Farewell) {
            showFarewell(machine, session);
            return;
          }
          title = true;
          break;
      }
    }
  }
}

}  // namespace tarno2
