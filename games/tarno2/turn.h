// tarno2, the target-sum dice game: the state of a program run and of one
// game, and the main loop from game start to the end of the game.
#pragma once

#include <string>

#include "games/tarno2/rules.h"
#include "games/tarno2/values.h"
#include "platform/machine.h"
#include "shell/records.h"
#include "shell/types.h"

namespace tarno2 {

// Lives for the whole program run.
struct Session {
  shell::Settings settings{.countSpeed = kCountSpeed};
  Money startMoney = kStartMoney;  // "RAHAT", 5-200 in steps of 5
  int target = kStartTarget;       // "TAVOITE", kept from game to game
  std::string playerName;          // CP437, the last finished name
  int namelessEntries = 0;
  int remarkStep = 0;  // the collect's colour step, carried from collect to collect
  // The ten best, reset to the empty places at each title screen.
  shell::RecordList records{kRecordPlaces, std::string(kEmptyPlaceName)};
};

// Lives from a title screen (or a new game without it) to the end of the game.
struct Game {
  shell::Wallet wallet;
  shell::GameFlags flags;  // the preview flag is showDiceFlag
  int throwsPerTurn = 1;
  Money pendingWin = 0;
  Money lastPayout = 0;
  Money lastWin = 0;  // "Viimeinen voitto"
  std::int64_t tripleCount = 0;
  bool forcedCollect = false;  // the win above the limit is collected by the game
  bool entered = false;        // the result is in the list
  double startTime = 0.0;      // seconds since midnight at the title screen
};

// How a game left its main loop.
enum class GameEnd {
  EndOfGame,     // "q" or the closed machine: result, name, list, end menu
  NewGameTitle,  // "+" at the Idle or TripleLost wait
  NewGameNow,    // "+" at the NoWin wait: a new game without the title screen
};

// The settings box over the current screen, its tips from the game.
void openSettingsBox(platform::Machine& machine, Session& session, const Game& game);

// Game start (credit = start money, winnings 0, stake 1, throws 1, a cleared
// screen and the start tone) and the main loop until the game ends.
GameEnd playGame(platform::Machine& machine, Session& session, Game& game);

}  // namespace tarno2
