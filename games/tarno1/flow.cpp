/*
 * Runs the program from the start-up check to the farewell. The record list and the session are
 * created once in run and handed down by reference, so they span all games, while playFromTitle
 * keeps one Game that the title screen resets.
 */
#include "games/tarno1/flow.h"

#include "games/tarno1/end.h"
#include "games/tarno1/start.h"
#include "games/tarno1/title.h"
#include "games/tarno1/turn.h"
#include "games/tarno1/values.h"
#include "shell/name_entry.h"
#include "shell/records.h"

namespace tarno1 {

namespace {

void playFromTitle(platform::Machine& machine, Session& session, shell::RecordList& records) {
  shell::NameFrameColours nameFrame;
  Game game;
  bool buildTitle = true;
  while (true) {
    if (buildTitle) showTitleScreen(machine, session, game);
    game.playerName = shell::enterName(machine, session.stats.gamesStarted, nameFrame);
    const GameEnd end = playGame(machine, session, game);
    if (end == GameEnd::NewGameName) {
      // Goes straight to name entry: without the title screen, the Game is not reset at this point
      // and keeps its start time.
      buildTitle = false;
      continue;
    }
    buildTitle = true;
    if (end == GameEnd::NewGameTitle) continue;
    if (endOfGame(machine, session, game, records) == EndChoice::Farewell) {
      showFarewell(machine, session, records);
      return;
    }
  }
}

}  // namespace

void run(platform::Machine& machine) {
  machine.randomize();
  if (!runStartupCheck(machine)) return;
  shell::RecordList records(kRecordPlaces, std::string(emptyPlaceName()));
  shell::loadRecordList(machine.screen(), records, kRecordsFile);
  machine.setNumLock(true);
  Session session;
  try {
    playFromTitle(machine, session, records);
  } catch (const platform::QuitRequested&) {
    // The player closed the window: the list is kept as the farewell keeps it.
    shell::saveRecordList(records, kRecordsFile);
    // Passed on after saving, so the caller still learns of the quit.
    throw;
  }
}

}  // namespace tarno1
