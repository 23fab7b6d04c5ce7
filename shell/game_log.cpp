/*
 * Turns a finished game's record into one line of text, shifts its character codes and appends it
 * to a file. appendGameLog chains the steps, and the shift comes last so that it covers the
 * separators too.
 */
#include "shell/game_log.h"

#include <cmath>
#include <iterator>

#include "platform/files.h"
#include "platform/numtext.h"

namespace shell {

std::int64_t playSecondsBetween(double startSeconds, double nowSeconds) {
  double elapsed = nowSeconds - startSeconds;
  // A start at 86390 and an end at 20.5 give -86369.5, which becomes 30.5 and is returned as 30.
  if (elapsed < 0) elapsed += 86400.0;  // the clock restarted at midnight
  return static_cast<std::int64_t>(std::floor(elapsed));
}

std::string gameLogFields(const GameLogRecord& record) {
  // The clock gives month-day-year; the log wants day.month.year.
  std::string date = record.date;
  // "03-25-1996" becomes "25.03.1996"; a date of another length is logged unchanged.
  if (date.size() == 10)
    date = date.substr(3, 2) + "." + date.substr(0, 2) + "." + date.substr(6, 4);
  // The order is the log's format. A game of 125 seconds gives the fields 2 and 5.
  const std::string fields[] = {
      record.playerName,
      platform::strText(record.playSeconds / 60),
      platform::strText(record.playSeconds % 60),
      record.timeOfDay,
      date,
      platform::strText(record.result),
      platform::strText(std::int64_t{20} + (record.cheated ? 1 : 0)),
      std::string(record.tag),
  };
  std::string line;
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    if (i > 0) line += kLogFieldSeparator;
    line += fields[i];
  }
  return line;
}

std::string shiftLogLine(std::string_view line) {
  std::string stored(line);
  for (char& c : stored) {
    // Read as unsigned, since codes above 127 may be negative in a plain char. The cap keeps the
    // sum within a byte: 250 is stored as 249, whereas an uncapped 247 would wrap to 0.
    int code = static_cast<unsigned char>(c);
    if (code > 240) code = 240;
    c = static_cast<char>(code + kLogShift);
  }
  return stored;
}

bool appendGameLog(const GameLogRecord& record, const std::string& fileName) {
  return platform::appendLine(fileName, shiftLogLine(gameLogFields(record)));
}

}  // namespace shell
