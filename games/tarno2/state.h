// The state of tarno2: what lives for the program run and for one game.
#pragma once

#include <string>

#include "games/tarno2/rules.h"
#include "games/tarno2/values.h"
#include "shell/game_flags.h"
#include "shell/money.h"
#include "shell/records.h"
#include "shell/settings.h"
#include "shell/wallet.h"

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

}  // namespace tarno2
