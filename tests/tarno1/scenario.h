// Scenario tests of tarno1: whole games through the headless replay machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "games/tarno1/flow.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "platform/random.h"
#include "platform/replay/replay.h"
#include "platform/virtual_sound.h"
#include "tests/support/own_directory.h"

namespace tarno1::scenario {

// The keys a player types from program start to the first Idle wait.
inline std::string toGameStart() { return R"(Enter "testi" Enter)"; }

// How many random numbers the program has drawn on reaching the first Idle wait.
inline int drawsToGameStart() { return 0; }

struct Played {
  platform::ReplayResult result;
  std::vector<std::string> rows;        // 25 rows of 80 CP437 characters
  std::vector<std::string> colourRows;  // 25 rows of 80 two-character cells
  std::vector<platform::LoggedSound> sounds;
};

inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::vector<platform::LoggedSound> parseSoundLog(const std::string& log) {
  std::vector<platform::LoggedSound> sounds;
  std::istringstream in(log);
  platform::LoggedSound entry;
  while (in >> entry.startSeconds >> entry.durationSeconds >> entry.frequencyHz) sounds.push_back(entry);
  return sounds;
}

// The whole program, in a directory of its own that holds an instructions file.
inline void runFromProgramStart(platform::Machine& machine) {
  const support::InDirectory dir(support::freshDirectoryName("tarno1_scenario_"));
  std::ofstream("ohjeet.txt", std::ios::binary) << "TARNO1\r\nLOPPU\r\n";
  runTarno1(machine);
}

// Runs the program from its start with the keys after toGameStart().
inline Played runGame(const std::string& script, std::uint64_t seed,
                   const std::function<void(platform::Machine&)>& game = runFromProgramStart) {
  platform::ReplayOptions options;
  options.scriptText = toGameStart() + " " + script;
  options.seed = seed;
  Played run;
  run.result = platform::runReplay(options, game);
  for (const std::string& line : splitLines(run.result.text)) run.rows.push_back(platform::fromUtf8(line));
  run.colourRows = splitLines(run.result.colors);
  run.sounds = parseSoundLog(run.result.sound);
  return run;
}

// The text at a row and column (1-based), CP437.
inline std::string textAt(const Played& run, int row, int col, std::size_t length) {
  if (row < 1 || static_cast<std::size_t>(row) > run.rows.size()) return {};
  return run.rows[static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(col - 1), length);
}

// The colour of the glyph in a cell, -1 for a blank cell, -2 for no glyph.
inline int colourAt(const Played& run, int row, int col) {
  if (row < 1 || static_cast<std::size_t>(row) > run.colourRows.size()) return -2;
  const std::string cell = run.colourRows[static_cast<std::size_t>(row - 1)].substr(
      static_cast<std::size_t>(2 * (col - 1)), 2);
  if (cell == "..") return -1;
  if (cell.size() != 2 || cell[0] != '0') return -2;
  return std::stoi(cell.substr(1), nullptr, 16);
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
