#include "platform/replay/replay.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/replay/dumps.h"
#include "platform/replay/replay_backend.h"
#include "platform/replay/script.h"

namespace platform {

namespace {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
  // Years are counted from March, so a leap day falls at the end of its year and month lengths
  // follow one formula. 2000-01-01 becomes year 1999, day 306, and the result is day 10957.
  year -= month <= 2;
  // Division truncates toward zero, so a negative year is shifted first to get the era below it.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The inverse of daysFromCivil: day 10957 gives year-of-era 399, day-of-year 306 and month index
// 10 counted from March, hence 2000-01-01.
void civilFromDays(std::int64_t days, int& year, int& month, int& day) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the March-based year before, so the calendar year is one
  // higher.
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month indexes the table unchecked; callers must have limited it to 1-12.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Takes exactly `count` decimal digits. A sign or a blank is refused, so "+1" is no month.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// A script is what a player types: a few kilobytes. Anything far longer
// (a device that never ends, a wrong file) is refused before it fills memory.
constexpr std::size_t kMaxScriptBytes = std::size_t{4} << 20;

// A directory or an unreadable file fails here (errno tells why); `tooLong`
// says the file went on past kMaxScriptBytes.
bool readWhole(const std::string& path, std::string& text, bool& tooLong) {
  tooLong = false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    text.append(chunk, got);
    // Tested after each chunk, so at most one chunk beyond the limit is held in memory.
    if (text.size() > kMaxScriptBytes) {
      tooLong = true;
      break;
    }
  }
  const bool failed = std::ferror(file) != 0;
  // fclose may change errno, and the caller's message needs the reason the read failed.
  const int readErrno = errno;
  std::fclose(file);
  errno = readErrno;
  return !failed && !tooLong;
}

// A script streamed on standard input: what has come, waiting only while
// nothing has.
bool readStandardInput(std::string& text) {
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (got > 0) {
      text.append(chunk, static_cast<std::size_t>(got));
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    return false;
  }
}

}  // namespace

std::optional<WallTime> parseStartTime(std::string_view text) {
  // YYYY-MM-DD HH:MM:SS
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  const auto year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2),
             hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2),
             second = digitsAt(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // The month is tested before the day because daysInMonth uses it as an index. 2001-02-29 fails
  // here, 2000-02-29 passes.
  if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) || *hour > 23 ||
      *minute > 59 || *second > 59)
    return std::nullopt;
  WallTime time;
  time.year = *year;
  time.month = *month;
  time.day = *day;
  time.secondsSinceMidnight = *hour * 3600.0 + *minute * 60.0 + *second;
  return time;
}

WallTime addSeconds(const WallTime& start, double seconds) {
  const double total = start.secondsSinceMidnight + seconds;
  // Example: a start at 23:59:50 plus 20 s gives a total of 86410, so one whole day and 10 s into
  // the next.
  const double wholeDays = std::floor(total / 86400.0);
  // The calendar ends with the last day a four-digit year can show: the
  // clock stops there rather than running over into nonsense.
  const std::int64_t startDay = daysFromCivil(start.year, start.month, start.day);
  const std::int64_t lastDay = daysFromCivil(9999, 12, 31);
  // Written as a negated `<=` so that a NaN also takes this branch instead of reaching the integer
  // cast below.
  if (!(wholeDays <= static_cast<double>(lastDay - startDay)))
    return WallTime{9999, 12, 31, std::nextafter(86400.0, 0.0)};
  WallTime time;
  time.secondsSinceMidnight = total - wholeDays * 86400.0;
  if (time.secondsSinceMidnight >= 86400.0) time.secondsSinceMidnight = 0.0;  // rounding
  civilFromDays(startDay + static_cast<std::int64_t>(wholeDays), time.year, time.month, time.day);
  return time;
}

ReplayResult runReplay(const ReplayOptions& options, const std::function<void(Machine&)>& game) {
  ReplayResult result;
  const std::string scriptName = options.scriptPath.empty() ? "script" : options.scriptPath;
  // "-": the script comes from standard input as the program needs it.
  const bool streamed = !options.scriptText && options.scriptPath == "-";
  std::string text;
  bool tooLong = false;
  if (options.scriptText) {
    text = *options.scriptText;
  } else if (!streamed && !readWhole(options.scriptPath, text, tooLong)) {
    result.exitCode = 2;
    result.error = "replay: cannot read " + scriptName + ": " +
                   (tooLong ? "longer than " + std::to_string(kMaxScriptBytes) + " bytes"
                            : std::string(std::strerror(errno))) +
                   "\n";
    return result;
  }
  // The whole script is checked before anything runs; the replay then reads
  // it again as it goes, so its items are never all held at once. A stream
  // is checked as it comes, and its outputs are never known ahead.
  const auto script = std::make_shared<const std::string>(std::move(text));
  std::vector<replay::ScriptItem> timed;
  std::size_t outputs = streamed ? SIZE_MAX : 0;  // the outputs without `at`
  if (!streamed) {
    replay::ScriptParser parser(*script);
    std::vector<replay::ScriptItem> items;
    while (parser.next(items)) {
      for (replay::ScriptItem& item : items) {
        if (item.atSeconds >= 0.0)
          timed.push_back(std::move(item));
        else if (item.isOutput())
          ++outputs;
      }
      items.clear();
    }
    if (parser.error()) {
      result.exitCode = 2;
      result.error = scriptName + ":" + std::to_string(parser.error()->line) + ": " +
                     parser.error()->message + "\n";
      return result;
    }
  }
  const auto start = parseStartTime(options.startTime);
  if (!start) {
    result.exitCode = 2;
    result.error =
        "replay: --time must be \"YYYY-MM-DD HH:MM:SS\", not \"" + options.startTime + "\"\n";
    return result;
  }

  // Both hold a whole screen: kept off the stack.
  const auto ownedBackend = std::make_unique<replay::ReplayBackend>(
      streamed ? replay::ScriptCursor(readStandardInput) : replay::ScriptCursor(script),
      std::move(timed), outputs, *start, options.seed);
  replay::ReplayBackend& backend = *ownedBackend;
  const bool finalScreen = options.keepScreen || !options.shotPath.empty() ||
                           !options.textPath.empty() || !options.colorsPath.empty();
  backend.setFinalScreenWanted(finalScreen);
  // The sound log goes out line by line as the speaker plays.
  std::FILE* soundFile = nullptr;
  int soundErrno = 0;
  const bool soundToOutput = options.soundPath == "-";
  if (soundToOutput) {
    soundFile = stdout;
  } else if (!options.soundPath.empty()) {
    soundFile = std::fopen(options.soundPath.c_str(), "wb");
    if (soundFile == nullptr) soundErrno = errno;
  }
  std::string soundLine;
  backend.setSoundListener([&](const LoggedSound& entry) {
    if (options.keepSound) replay::appendSoundLogLine(result.sound, entry);
    if (soundFile == nullptr) return;
    soundLine.clear();
    replay::appendSoundLogLine(soundLine, entry);
    if (std::fwrite(soundLine.data(), 1, soundLine.size(), soundFile) != soundLine.size() &&
        soundErrno == 0)
      soundErrno = errno != 0 ? errno : EIO;
    if (soundToOutput && std::fflush(soundFile) != 0 && soundErrno == 0) soundErrno = errno;
  });
  const auto ownedMachine = std::make_unique<Machine>(backend);
  Machine& machine = *ownedMachine;
  try {
    game(machine);
  } catch (const ReplayEnded&) {
  } catch (const QuitRequested&) {
  }
  // The outputs first: a controller reading a streamed script waits for
  // them before it sends more or closes the stream.
  backend.writeOutputsLeft();
  result.exitCode = !backend.ended() && backend.inputLeft() ? 3 : 0;
  result.virtualSeconds = backend.now();

  const Screen& shown = backend.displayed();
  if (options.keepScreen || !options.textPath.empty()) result.text = replay::textDump(shown);
  if (options.keepScreen || !options.colorsPath.empty()) result.colors = replay::colorsDump(shown);
  for (const std::string& problem : backend.problems()) result.error += problem + "\n";
  bool written = !backend.outputFailed();
  const auto write = [&](const std::string& path, const std::string& bytes) {
    if (path.empty()) return;
    if (!replay::writeFile(path, bytes)) {
      result.error += "replay: cannot write " + path + ": " + std::strerror(errno) + "\n";
      written = false;
    }
  };
  if (!options.shotPath.empty()) {
    const auto png = replay::screenPng(shown);
    write(options.shotPath, std::string(png.begin(), png.end()));
  }
  write(options.textPath, result.text);
  write(options.colorsPath, result.colors);
  if (!options.soundPath.empty()) {
    if (soundFile != nullptr && !soundToOutput && std::fclose(soundFile) != 0 && soundErrno == 0)
      soundErrno = errno;
    if (soundErrno != 0) {
      result.error +=
          "replay: cannot write " + options.soundPath + ": " + std::strerror(soundErrno) + "\n";
      written = false;
    }
  }
  if (!written || backend.stoppedRunaway()) result.exitCode = 2;
  return result;
}

}  // namespace platform
