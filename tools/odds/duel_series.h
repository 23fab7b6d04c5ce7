// Whole series of tarno3 games played by the game's own rule code, many
// times over: how often the player wins the game against each type of
// computer opponent. The chain over both sides' money has no bound (a side
// keeps what it wins, PELIT and VOITOT apart), so the chance is measured,
// with its standard error.
#pragma once

#include <cstdint>

#include "games/tarno3/opponent.h"
#include "shell/money.h"
#include "shell/wallet.h"

namespace odds {

// How the player plays: the same stake every throw (raised back with the
// stake key whenever the game lowered it and the money allows), one throw a
// turn, every win collected.
struct DuelPlay {
  tarno3::OpponentType opponent = tarno3::OpponentType::Gambler;
  shell::Money startMoney = 50;
  shell::Money stake = 1;
  // A game that has not ended after this many turns is counted as unfinished.
  std::int64_t turnLimit = 1'000'000;
};

struct DuelCount {
  std::int64_t games = 0;
  std::int64_t won = 0;  // the computer went broke
  std::int64_t lost = 0;
  std::int64_t unfinished = 0;
  std::int64_t turns = 0;  // over all games
  DuelCount& operator+=(const DuelCount& other);
};

// Games are played in blocks of this many; the numbers of block b come from
// a generator seeded by (seed, b), so a count does not depend on the threads.
inline constexpr std::int64_t kDuelBlock = 100'000;

// `games` games on `threads` threads.
DuelCount countDuels(const DuelPlay& play, std::int64_t games, std::uint64_t seed, int threads);
// The first `games` games of the first block alone (at most a block).
DuelCount countFirstDuels(const DuelPlay& play, std::int64_t games, std::uint64_t seed);

}  // namespace odds
