/*
 * Checks a finished game's path into the log: its record becomes text fields joined by code 16,
 * the line's codes are shifted, and the result is appended with CR LF. The file test builds its
 * expected bytes with the first two stages, so it relies on their own tests for the content.
 */
#include "shell/game_log.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "tests/support/file_bytes.h"
#include "tests/support/own_directory.h"

using namespace platform::literals;

namespace {
// An empty line marks the first field, so the first field must not itself be empty or the next
// separator would be lost.
std::string joined(std::initializer_list<std::string> fields) {
  std::string line;
  for (const auto& f : fields) line += (line.empty() ? "" : std::string(1, '\x10')) + f;
  return line;
}
}  // namespace

// Seconds are split into minutes and seconds, so 125 gives 2 and 5. Numbers keep a leading space
// where a minus would stand, and the date changes from month-day to day.month order.
TEST(GameLog, FieldsOfARecord) {
  struct Case {
    shell::GameLogRecord record;
    std::string expected;
  } cases[] = {
      {{"MATTI", 125, "23:59:58", "12-31-2026", 25, false, "TAR1"},
       joined({"MATTI", " 2", " 5", "23:59:58", "31.12.2026", " 25", " 20", "TAR1"})},
      {{std::string("JÄLLEEN NIMETÖN"_cp), 59, "08:00:05", "01-02-2000", -50, true, "TAR1"},
       joined({std::string("JÄLLEEN NIMETÖN"_cp), " 0", " 59", "08:00:05", "02.01.2000", "-50",
               " 21", "TAR1"})},
      {{"PEKKA", 3600, "12:00:00", "07-04-1999", 0, false, "TAR2"},
       joined({"PEKKA", " 60", " 0", "12:00:00", "04.07.1999", " 0", " 20", "TAR2"})},
  };
  for (const auto& c : cases) EXPECT_EQ(shell::gameLogFields(c.record), c.expected);
}

// Fractions are dropped, not rounded: 125.9 gives 125. Over midnight a day's 86400 seconds are
// added: 10 - 86390 + 86400 = 20.
TEST(GameLog, PlaySecondsAreWholeAndCountOverMidnight) {
  struct Case {
    double start, now;
    std::int64_t seconds;
  } cases[] = {
      {100.0, 225.9, 125},
      {43200.5, 43200.4 + 60, 59},
      {86390.0, 10.0, 20},  // the clock restarted at midnight
      {500.0, 500.0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shell::playSecondsBetween(c.start, c.now), c.seconds) << c.start;
}

// Codes above 240 are lowered to 240 before the shift, so 0xF0, 0xF1 and 0xFF end up as the same
// byte.
TEST(GameLog, ShiftCapsAt240AndRaisesEveryCode) {
  const std::string plain = std::string("A\x10 ", 3) + "\xF0\xF1\xFF" + "\x84";
  const std::string stored = shell::shiftLogLine(plain);
  const int expected[] = {'A' + shell::kLogShift, 16 + shell::kLogShift,  ' ' + shell::kLogShift,
                          240 + shell::kLogShift, 240 + shell::kLogShift, 240 + shell::kLogShift,
                          0x84 + shell::kLogShift};
  ASSERT_EQ(stored.size(), std::size(expected));
  for (std::size_t i = 0; i < stored.size(); ++i)
    EXPECT_EQ(static_cast<unsigned char>(stored[i]), expected[i]) << i;
}

class GameLogFile : public support::InOwnDirectory {
 protected:
  GameLogFile() : InOwnDirectory("game_log_test_") {}
};

// The whole file is compared, so the second call must keep the first line and the file must not
// exist beforehand.
TEST_F(GameLogFile, AppendsOneShiftedLinePerGame) {
  const std::string file = "rek.lst";
  const shell::GameLogRecord a{"A", 61, "10:00:00", "05-06-2026", 3, false, "TAR1"};
  const shell::GameLogRecord b{"B", 1, "10:01:00", "05-06-2026", -2, true, "TAR1"};
  ASSERT_TRUE(shell::appendGameLog(a, file));
  ASSERT_TRUE(shell::appendGameLog(b, file));
  EXPECT_EQ(support::readBytes(file), shell::shiftLogLine(shell::gameLogFields(a)) + "\r\n" +
                                          shell::shiftLogLine(shell::gameLogFields(b)) + "\r\n");
}
