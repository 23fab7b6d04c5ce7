// The statistics screen of tarno1: the counters of the whole program run,
// their averages and bars.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/machine.h"

namespace tarno1 {

// Counters of the whole program run, never reset by a new game.
struct RunStats {
  std::int64_t gamesStarted = 0;
  std::int64_t marksStaked = 0;
  std::int64_t throws = 0;
  std::int64_t winningThrows = 0;
  std::int64_t marksWon = 0;
  std::int64_t doubleUpsStarted = 0;
  std::int64_t doubleUpsWon = 0;
  std::int64_t lastPlaySeconds = 0;
  std::int64_t totalPlaySeconds = 0;
};

// What the statistics screen shows besides the plain counters. A ratio whose
// divisor is 0 has no value and a bar of height 0.
struct StatsFigures {
  std::optional<double> wonPerThrow;           // cut to two decimals
  std::optional<double> wonPerGame;            // cut to two decimals
  std::optional<double> wonPerMinute;          // cut to one decimal
  int barA = 0, barB = 0, barC = 0, barD = 0;  // heights in pixels
  std::optional<int> winLossX;                 // where the won part of the win/loss bar ends
};

StatsFigures statsFigures(const RunStats& stats);

// A play time as minutes "min" seconds "sek", each number with its blanks.
std::string playTimeText(std::int64_t seconds);

void showStatistics(platform::Machine& machine, const RunStats& stats);

}  // namespace tarno1
