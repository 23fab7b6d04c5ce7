// Scenario tests of tarno2: whole games through the headless replay machine.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/tarno2/flow.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "platform/random.h"
#include "tests/support/replay_run.h"

namespace tarno2::scenario {

using Played = support::Replay;

// The title is left with Enter; the first Idle wait has drawn no random number.
inline constexpr std::string_view kToGameStart = "Enter ";
// The cup's six random numbers come before the dice of each turn.
inline constexpr int kCupDraws = 6;

inline std::string num(long value) { return platform::numText(std::int64_t{value}); }

// A key typed `count` times: "t" gives "t" "t" ...
inline std::string times(const std::string& key, int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += "\"" + key + "\" ";
  return keys;
}

// The program run from its start in a directory holding the instructions
// file (and any files placed there before); `script` starts at the title.
inline Played runIn(const support::Scratch& dir, const std::string& script, std::uint64_t seed,
                    const support::Game& game = run,
                    const std::string& time = support::ReplayRun{}.time) {
  if (!dir.has("ohjeet.txt")) {
    std::ifstream in(std::string(VARKON_SOURCE_DIR) + "/data/ohjeet.txt", std::ios::binary);
    dir.put("ohjeet.txt", std::string(std::istreambuf_iterator<char>(in), {}));
  }
  return support::replay(game, {.script = script, .seed = seed, .time = time}, dir.path());
}

// A run and the screens it showed at the given virtual times.
struct Shots {
  Played run;
  std::vector<support::Screen> at;
};
inline Shots runWithShots(const std::string& script, std::uint64_t seed,
                          const std::vector<double>& times) {
  const support::Scratch dir("tarno2_shots_");
  std::string outputs;
  for (std::size_t i = 0; i < times.size(); ++i) {
    const std::string t = std::to_string(times[i]), n = std::to_string(i);
    outputs += "at " + t + " text t" + n + ".txt at " + t + " colors c" + n + ".txt ";
  }
  Shots shots{runIn(dir, outputs + std::string(kToGameStart) + script, seed), {}};
  for (std::size_t i = 0; i < times.size(); ++i) {
    const std::string n = std::to_string(i);
    shots.at.emplace_back(dir.read("t" + n + ".txt"), dir.read("c" + n + ".txt"));
  }
  return shots;
}

// When the first sound of this frequency starts; -1 when none.
inline double firstSoundAt(const Played& run, double frequency) {
  for (const support::Sound& sound : run.sounds)
    if (std::abs(sound.frequency - frequency) < 0.06) return sound.start;
  return -1;
}

// The program from the title, left with Enter, then `script`.
inline Played runGame(const std::string& script, std::uint64_t seed = 1) {
  const support::Scratch dir("tarno2_scenario_");
  return runIn(dir, std::string(kToGameStart) + script, seed);
}

// The random numbers of a seed as the program draws them.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : random_(seed) {}
  double next() { return random_.next(); }
  void skip(int count) {
    for (int i = 0; i < count; ++i) random_.next();
  }
  int die() { return 1 + static_cast<int>(6 * random_.next()); }
  int sumOfThree() { return die() + die() + die(); }

 private:
  platform::Random random_;
};

// The first seed from 1 on whose random numbers fit `wanted`.
inline std::uint64_t findSeed(const std::function<bool(Draws&)>& wanted) {
  for (std::uint64_t seed = 1; seed < 100000; ++seed) {
    Draws draws(seed);
    if (wanted(draws)) return seed;
  }
  return 0;
}

// A seed whose first throw (after the cup) is these dice.
inline std::uint64_t firstThrowSeed(int a, int b, int c) {
  return findSeed([=](Draws& d) {
    d.skip(kCupDraws);
    return d.die() == a && d.die() == b && d.die() == c;
  });
}

// A seed for a first turn of one throw and then triple-ups whose guess dice
// (thrown right after the throw) have sums that fit, in turn.
inline std::uint64_t guessSeed(const std::vector<std::function<bool(int)>>& sumsFit) {
  return findSeed([&](Draws& d) {
    d.skip(kCupDraws + 3);
    for (const auto& fits : sumsFit)
      if (!fits(d.sumOfThree())) return false;
    return true;
  });
}
inline bool big(int sum) { return sum >= 11; }
inline bool small(int sum) { return sum <= 10; }

// What one place of the screen shows after the keys typed at the first Idle
// wait (`before` them).
struct ShownAfter {
  std::string keys;
  int row = 0, col = 0;
  std::string shown;
};
inline void expectShownAfter(std::span<const ShownAfter> cases, const std::string& before = "") {
  for (const ShownAfter& c : cases) {
    SCOPED_TRACE(c.keys);
    const Played run = runGame(before + c.keys, 1);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.text(c.row, c.col, c.shown.size()), c.shown);
  }
}

}  // namespace tarno2::scenario
