// The bets of the odds sheet that a script can play through a game's own
// program, each with its exact return and the way to play one session of
// it: a fresh program run from the largest start money, the stake set, then
// turn after turn while the credit lasts.
//
// A session is measured by the money on the screen: a stake is taken from
// the credit ("PELIT") and a win paid into the winnings ("VOITOT"), so while
// the credit lasts, the credit spent is what was staked and the winnings
// gained are what was won, whatever happened in between.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/odds/check/game_run.h"
#include "tools/odds/fraction.h"
#include "tools/odds/games.h"

namespace odds::check {

struct Session {
  std::int64_t staked = 0;
  std::int64_t won = 0;
  std::int64_t turns = 0;
};

struct Bet {
  std::string game;  // the program
  std::string name;
  Fraction exact;  // the return per mark staked
  std::int64_t turnsPerSession = 0;
  bool controlled = false;  // the checker reads the screen to choose its keys
  std::function<Session(GameRun&)> play;
};

// Every bet the checker plays, from the figures.
std::vector<Bet> allBets(const AllFigures& figures);

}  // namespace odds::check
