// Scenario tests of tarno3: whole games through the headless replay machine,
// and the program's random draws followed from a seed to choose seeds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "games/tarno3/flow.h"
#include "games/tarno3/opponent.h"
#include "games/tarno3/rules.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "platform/random.h"
#include "tests/support/replay_run.h"

namespace tarno3::scenario {

using Played = support::Replay;

inline constexpr const char* kInstructions = "TARNO3\r\nrivi yksi\r\nLOPPU\r\n";

// The keys from program start to the first Idle wait: the title and the analysis.
inline std::string toIdle() { return "Enter Enter"; }

// Runs the program from its start with the keys, in a fresh directory that
// holds an instructions file.
inline Played runGame(const std::string& script, std::uint64_t seed) {
  const support::Scratch dir("tarno3_scenario_");
  dir.put("ohjeet.txt", kInstructions);
  return support::replay(runTarno3, {.script = script, .seed = seed}, dir.path());
}

// The same in a directory the test keeps, to read the files written.
inline Played runGameIn(const support::Scratch& dir, const std::string& script,
                        std::uint64_t seed) {
  dir.put("ohjeet.txt", kInstructions);
  return support::replay(runTarno3, {.script = script, .seed = seed}, dir.path());
}

// The program's random numbers from a seed, in the order it draws them.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : random_(seed) {}
  double next() { return random_.next(); }
  Rnd rnd() {
    return [this] { return next(); };
  }
  int die() { return 1 + static_cast<int>(platform::basicInt(6 * next())); }
  // The series' first draw.
  OpponentType type() { return drawOpponentType(next()); }
  // One throw's six dice: the player's, then the computer's.
  void dice(Dice& player, Dice& computer) {
    for (int& d : player) d = die();
    for (int& d : computer) d = die();
  }

 private:
  platform::Random random_;
};

// The first seed from 1 on whose draws fit `wanted`.
inline std::uint64_t findSeed(const std::function<bool(Draws&)>& wanted) {
  for (std::uint64_t seed = 1; seed < 200000; ++seed) {
    Draws draws(seed);
    if (wanted(draws)) return seed;
  }
  return 0;
}

inline std::string num(std::int64_t value) { return platform::numText(value); }

}  // namespace tarno3::scenario
