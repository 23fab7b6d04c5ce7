// The game log shared by the dice games: one shifted record appended per
// finished game.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/money.h"

namespace shell {

inline constexpr const char* kGameLogFile = "rek.lst";
// Every character code of a log line is capped at 240 and then raised by this much.
inline constexpr int kLogShift = 9;
inline constexpr char kLogFieldSeparator = 16;

struct GameLogRecord {
  std::string playerName;        // CP437
  std::int64_t playSeconds = 0;  // whole seconds of the game
  std::string timeOfDay;         // "hh:mm:ss" at the end of the game
  std::string date;              // the clock's "mm-dd-yyyy"
  Money result = 0;              // credit + winnings - start money
  bool cheated = false;
  std::string_view tag;  // "TAR1"
};

// Whole seconds from `startSeconds` to `nowSeconds` on the seconds-since-midnight
// clock; a game that went on past midnight gets the day added.
std::int64_t playSecondsBetween(double startSeconds, double nowSeconds);

// The record's eight fields joined by character 16, before shifting.
std::string gameLogFields(const GameLogRecord& record);
// The stored form of a line: codes above 240 become 240, then each is raised.
std::string shiftLogLine(std::string_view line);
// Appends the record to the log file; false when that failed.
bool appendGameLog(const GameLogRecord& record, const std::string& fileName = kGameLogFile);

}  // namespace shell
