/*
 * Plays one game with a fresh Session and Game, skipping the start-up check, title, name entry,
 * list and end screen.
 */
#include "games/tarno1/quickstart.h"

#include "games/tarno1/game.h"

namespace tarno1 {

void runQuickStart(platform::Machine& machine) {
  machine.randomize();
  machine.setNumLock(true);
  Session session;
  Game game;
  machine.screen().setMode(platform::ScreenMode::Graphics);
  machine.screen().setBackground(session.settings.background);
  playGame(machine, session, game);
}

}  // namespace tarno1
