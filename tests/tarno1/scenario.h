// Scenario tests of tarno1: whole games through the headless replay machine.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "games/tarno1/flow.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "platform/random.h"
#include "tests/support/replay_run.h"

namespace tarno1::scenario {

// The keys a player types from program start to the first Idle wait.
inline std::string toGameStart() { return R"(Enter "testi" Enter)"; }

// How many random numbers the program has drawn on reaching the first Idle wait.
inline int drawsToGameStart() { return 0; }

using Played = support::Replay;

// Runs the program from its start with the keys after toGameStart(), in a
// fresh directory that holds an instructions file; `game` may watch the run.
inline Played runGame(const std::string& script, std::uint64_t seed,
                      const support::Game& game = run) {
  const support::Scratch dir("tarno1_scenario_");
  dir.put("ohjeet.txt", "TARNO1\r\nLOPPU\r\n");
  return support::replay(game, {.script = toGameStart() + " " + script, .seed = seed}, dir.path());
}

// A die as the program throws it from the random numbers of a seed.
class DiceOfSeed {
 public:
  explicit DiceOfSeed(std::uint64_t seed) : random_(seed) {
    for (int i = 0; i < drawsToGameStart(); ++i) random_.next();
  }
  int next() { return 1 + static_cast<int>(6 * random_.next()); }

 private:
  platform::Random random_;
};

// The first seed from 1 on whose random numbers fit `wanted`.
inline std::uint64_t findSeed(const std::function<bool(DiceOfSeed&)>& wanted) {
  for (std::uint64_t seed = 1; seed < 100000; ++seed) {
    DiceOfSeed dice(seed);
    if (wanted(dice)) return seed;
  }
  return 0;
}

// Whether a throw fits no line of the win table.
inline bool noPattern(int a, int b, int c) {
  const bool straight = (b == a + 1 && c == b + 1) || (b == a - 1 && c == b - 1);
  return !(c == 6 || (a == b && b == c) || (a == 6 && b == 6) || straight);
}

// A seed whose first `throws` throws all lose.
inline std::uint64_t losingThrowsSeed(int throws) {
  return findSeed([throws](DiceOfSeed& dice) {
    for (int i = 0; i < throws; ++i) {
      const int a = dice.next(), b = dice.next(), c = dice.next();
      if (!noPattern(a, b, c)) return false;
    }
    return true;
  });
}

// A seed whose first double-up, after one forced throw, has hidden dice whose
// sum fits.
inline std::uint64_t hiddenSumSeed(const std::function<bool(int)>& sumFits) {
  return findSeed([&](DiceOfSeed& dice) {
    for (int i = 0; i < 3; ++i) dice.next();
    return sumFits(dice.next() + dice.next());
  });
}

}  // namespace tarno1::scenario
