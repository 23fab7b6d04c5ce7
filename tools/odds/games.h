// The figures of every game, worked out from its own rule code and tables:
// what each bet returns per mark staked, the gambles' chances and the
// strategies. The sheet (docs/odds.md), the launcher's pages and the
// matching of the real programs all read them from here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/odds/dice_odds.h"
#include "tools/odds/duel_series.h"
#include "tools/odds/fraction.h"
#include "tools/odds/pack_odds.h"

namespace odds {

inline constexpr int kStakes = 5;  // every game takes a stake of 1-5
using ByStake = std::array<Fraction, kStakes>;

// One line of a pay table: its label (UTF-8), what it pays per mark staked
// and how likely it is.
struct PayLine {
  std::string label;
  Money multiplier = 0;
  Fraction chance;
};

// tarno1, one throw a turn.
struct Tarno1Figures {
  std::vector<PayLine> lines;  // the win table, top to bottom
  Fraction winChance;          // of a throw
  Fraction throwReturn;        // every win collected, the same at every stake
  Gamble doubleUp;
  ByStake once, untilForced;  // by stake
};
Tarno1Figures tarno1Figures();

// tarno2, one throw a turn.
struct Tarno2Target {
  int target = 0;
  Money multiplier = 0;
  Fraction hitChance;    // of the sum
  Fraction throwReturn;  // the target and three equal dice, every win collected
  ByStake once, untilForced;
};
struct Tarno2Figures {
  Money threeEqualMultiplier = 0;
  Fraction threeEqualChance;
  std::vector<Tarno2Target> targets;  // 3-18
  Gamble triple;
  Fraction smallChance, bigChance;  // of a guess in the triple-up
};
Tarno2Figures tarno2Figures();

// tarno3: the player's throw against the computer's, the two double-ups and
// whole games against each type of opponent.
struct Tarno3Opponent {
  int type = 0;
  std::string name;  // UTF-8
  DuelCount count;
  Fraction winChance() const { return Fraction(count.won, count.games); }
  double standardError() const;
};
struct Tarno3Figures {
  std::vector<PayLine> lines;           // the combinations
  Fraction sumWinChance, sumTieChance;  // the higher sum, no combination needed
  Fraction throwReturn;                 // per mark of the player's stake, any computer stake
  bool sameAtEveryComputerStake = false;
  Gamble playerDouble;
  Fraction computerDoubleChance;
  ByStake once, untilForced;  // the player's throw and double-up, by the player's stake
  DuelPlay play;              // how the games are played
  std::int64_t gamesPerType = 0;
  std::uint64_t seed = 0;
  std::vector<Tarno3Opponent> opponents;  // empty when the games were not played
};
// The exact figures; no games are played.
Tarno3Figures tarno3Figures();
// The games against each type of opponent, `games` each, on `threads` threads.
void playOpponents(Tarno3Figures& figures, std::int64_t games, std::uint64_t seed, int threads);
// How the games against a type (1-4) are played, and the seed of their numbers.
DuelPlay opponentPlay(const Tarno3Figures& figures, int type);
std::uint64_t opponentSeed(std::uint64_t seed, int type);
// The type's name on the analysis screen (UTF-8).
std::string opponentName(int type);

// tumpa: the rule "take a card while the total is below N" and the best play.
struct TumpaFigures {
  static constexpr int kLeastBelow = 12, kMostBelow = 21;
  std::vector<int> below;                           // N = 12-21
  std::vector<ByStake> belowReturn;                 // by N, then stake
  std::array<int, kStakes> bestBelow{};             // the best N by stake
  std::vector<std::vector<Fraction>> belowChances;  // by N: the chance of each kind of win
  std::array<TwentyOne::Best, kStakes> best;        // the best play by stake (value in marks)
  ByStake bestReturn;
  std::vector<std::string> winLabels;                      // by kind of win, 1-7 (index 0 empty)
  std::array<std::vector<Money>, kStakes> payouts;         // by stake, then kind of win
  std::array<std::vector<StandRow>, kStakes> standTables;  // the best play by stake
  Gamble doubleUp;
  ByStake bestBelowOnce, bestBelowUntilForced;  // the best N by stake, then the double-up
};
TumpaFigures tumpaFigures();

// kivo: marks and hits.
struct KivoFigures {
  std::vector<Fraction> markReturn;               // by marks 1-5, the same at every stake
  std::vector<std::vector<Fraction>> hitChances;  // by marks, then hits 0..marks
  std::vector<std::vector<Money>> multipliers;    // by marks, then hits
  std::vector<ByStake> once, untilForced;         // by marks, then stake
  Gamble doubleUp;
};
KivoFigures kivoFigures();

struct AllFigures {
  Tarno1Figures tarno1;
  Tarno2Figures tarno2;
  Tarno3Figures tarno3;
  TumpaFigures tumpa;
  KivoFigures kivo;
};

// A code page 437 text as UTF-8.
std::string utf8Of(std::string_view cp437);

}  // namespace odds
