// Scenario tests of tarno3: whole games through the headless replay machine,
// and the program's random draws followed from a seed to choose seeds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
  return support::replay(tarno3::run, {.script = script, .seed = seed}, dir.path());
}

// The same in a directory the test keeps, to read the files written.
inline Played runGameIn(const support::Scratch& dir, const std::string& script,
                        std::uint64_t seed) {
  dir.put("ohjeet.txt", kInstructions);
  return support::replay(tarno3::run, {.script = script, .seed = seed}, dir.path());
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

inline bool noCombination(const Dice& dice) {
  return findCombination(dice) == shell::DicePattern::None;
}
inline int sum(const Dice& d) { return d[0] + d[1] + d[2]; }

// A seed whose first throw leaves the computer without a win (the player's
// dice are forced) and whose hidden dice of the double-ups fit.
inline std::uint64_t doubleUpSeed(const std::vector<std::function<bool(const HiddenDice&)>>& fits,
                                  std::vector<HiddenDice>* drawn = nullptr) {
  return findSeed([&](Draws& d) {
    d.type();
    Dice p, c;
    d.dice(p, c);
    if (!noCombination(c)) return false;
    std::vector<HiddenDice> dice;
    for (const auto& fit : fits) {
      dice.push_back(drawHiddenDice(d.rnd()));
      if (!fit(dice.back())) return false;
    }
    if (drawn) *drawn = dice;
    return true;
  });
}

inline bool big(const HiddenDice& h) { return h.first + h.second >= 8; }
inline bool small(const HiddenDice& h) { return h.first + h.second <= 6; }

// Five forced 6-6-6 throws from 5 marks: the computer is broke, and the
// next Enter wins the game. The seed keeps the computer's throws without a
// combination.
inline std::uint64_t wonGameSeed() {
  return findSeed([](Draws& d) {
    d.type();
    for (int i = 0; i < 5; ++i) {
      Dice p, c;
      d.dice(p, c);
      if (!noCombination(c)) return false;
    }
    return true;
  });
}
inline std::string wonGameScript() {
  std::string script = R"("4" "4" "4" "4" "4" "4" "4" "4" "4" Enter Enter "h" "h" "h" "h" Enter)";
  for (int i = 0; i < 5; ++i) script += R"( ahead "1")";
  return script + " Enter";
}

// Stake 5 of 5 marks against a forced 6-6-6 of the computer: the player is
// broke. The seed keeps the player's throw without a combination.
inline std::uint64_t lostGameSeed() {
  return findSeed([](Draws& d) {
    d.type();
    Dice p, c;
    d.dice(p, c);
    return noCombination(p);
  });
}
inline std::string lostGameScript() {
  return R"("4" "4" "4" "4" "4" "4" "4" "4" "4" Enter Enter "p" "p" "p" "p" Enter ahead "6")";
}

// The first throw won by the player's higher sum alone, the computer without a win.
inline std::uint64_t sumWinSeed(OpponentType* type = nullptr) {
  return findSeed([type](Draws& d) {
    const OpponentType drawn = d.type();
    if (type) *type = drawn;
    Dice p, c;
    d.dice(p, c);
    return noCombination(c) && noCombination(p) && sum(p) > sum(c);
  });
}

inline std::string num(std::int64_t value) { return platform::numText(value); }

}  // namespace tarno3::scenario
