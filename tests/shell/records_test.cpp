/*
 * Checks the ranked list of scores at three levels: the places in memory, the text form of one
 * entry, and the list file. The RecordList and RecordLine tests need no file, while the
 * RecordsFileTest ones save and load in a directory of their own. There, stored builds the
 * expected or prepared bytes independently of the code under test. The last two tests cover a
 * writer killed in the middle of saving and files filled with broken data.
 */
#include "shell/records.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "platform/cp437.h"
#include "platform/files.h"
#include "tests/support/file_bytes.h"
#include "tests/support/own_directory.h"

using namespace platform::literals;

namespace {

// Each test runs in a directory of its own.
class RecordsFileTest : public support::InOwnDirectory {
 protected:
  RecordsFileTest() : InOwnDirectory("records_test_") {}
  static std::string readBytes(const std::string& name) { return support::readBytes(name); }
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before a load can open it.
  static void writeBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  // A file line as the game stores it: every code lowered by the offset.
  static std::string stored(std::string_view plain) {
    std::string s(plain);
    for (char& c : s) c = static_cast<char>(static_cast<unsigned char>(c) - shell::kRecordShift);
    // The line end is added after the loop and stays unshifted.
    return s + "\r\n";
  }
  // loadRecordList draws its progress line here; a single test reads it back.
  platform::Screen screen_;
};

}  // namespace

// Places count from 1. An empty place is an ordinary entry with the given name and -1000, so a new
// score has to beat -1000 to enter.
TEST(RecordList, StartsWithEmptyPlaces) {
  shell::RecordList list(50, "Varkonus Softus");
  ASSERT_EQ(list.places(), 50);
  for (int place : {1, 25, 50}) {
    EXPECT_EQ(list.at(place).name, "Varkonus Softus");
    EXPECT_EQ(list.at(place).score, -1000);
  }
}

TEST(RecordList, InsertKeepsDescendingOrderAndEqualScoresGoBelow) {
  shell::RecordList list(50, "Varkonus Softus");
  EXPECT_EQ(list.insert("A", 10), 1);
  EXPECT_EQ(list.insert("B", 30), 1);
  EXPECT_EQ(list.insert("C", 10), 3);  // below the earlier 10
  // B 30, A 10 and C 10 stand in the list, so 20 goes in at place 2 and moves both tens down.
  EXPECT_EQ(list.insert("D", 20), 2);
  const char* names[] = {"B", "D", "A", "C"};
  const shell::Money scores[] = {30, 20, 10, 10};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list.at(i + 1).name, names[i]);
    EXPECT_EQ(list.at(i + 1).score, scores[i]);
  }
  EXPECT_EQ(list.at(5).score, -1000);
  // ownPlace follows the latest insert, here D's, not the best one.
  EXPECT_EQ(list.ownPlace(), 2);
}

TEST(RecordList, NoPlaceLeavesTheListAndGivesPlace51) {
  shell::RecordList list(50, "Varkonus Softus");
  // Fills the places with 100 down to 51, so place p holds 101 - p.
  for (int i = 0; i < 50; ++i) list.insert("X" + std::to_string(i), 100 - i);
  EXPECT_EQ(list.insert("LOW", 51), 51);  // 51 equals the last place's score
  EXPECT_EQ(list.ownPlace(), 51);
  EXPECT_EQ(list.at(50).name, "X49");
  // X25 holds 75 at place 26, and an equal score goes below it, at 27. X48 moves from place 49 to
  // 50 and pushes X49 out.
  EXPECT_EQ(list.insert("MID", 75), 27);  // below the 75 already there
  EXPECT_EQ(list.at(50).name, "X48");     // the last place dropped out
  shell::RecordList fresh(50, "Varkonus Softus");
  // A fresh list follows the same rule: -1000 only equals the empty places and finds no room below
  // them, while -999 beats all fifty.
  EXPECT_EQ(fresh.insert("LOSER", -1000), 51);
  EXPECT_EQ(fresh.insert("LOSER", -1001), 51);
  EXPECT_EQ(fresh.insert("BARELY", -999), 1);
}

// The number keeps a column for its sign: a blank for zero and above, a minus below zero. Hence
// "MATTI@ 25" but "@-1000" without a blank.
TEST(RecordLine, EncodesShiftedNameAtAndNumberText) {
  struct Case {
    shell::RecordEntry entry;
    std::string plain;
  } cases[] = {
      {{"MATTI", 25}, "MATTI@ 25"},
      {{"Varkonus Softus", -1000}, "Varkonus Softus@-1000"},
      {{"NOLLA", 0}, "NOLLA@ 0"},
      {{std::string("ÄÖÅ"_cp), 80123}, std::string("ÄÖÅ@ 80123"_cp)},
  };
  for (const auto& c : cases) {
    const std::string line = shell::encodeRecordLine(c.entry);
    // A fatal check, since the loop below indexes both strings by the length of one.
    ASSERT_EQ(line.size(), c.plain.size());
    for (std::size_t i = 0; i < line.size(); ++i)
      EXPECT_EQ(static_cast<unsigned char>(line[i]) + shell::kRecordShift,
                static_cast<unsigned char>(c.plain[i]))
          << c.plain << " at " << i;
    EXPECT_EQ(shell::restoreRecordLine(line), c.plain);
  }
}

// The parser takes text whose codes are already restored. A missing number is no failure and gives
// the score 0.
TEST(RecordLine, ParsesNameAndScore) {
  struct Case {
    std::string line;
    std::string name;
    shell::Money score;
  } cases[] = {
      {"MATTI@ 25", "MATTI", 25},
      {"Varkonus Softus@-1000", "Varkonus Softus", -1000},
      {"ABCDEFGHIJKLMNOPQRSTUVW@ 7", "ABCDEFGHIJKLMNOPQRST", 7},  // cut to 20
      {"A@B@ 12", "A", 12},       // name before the first "@", number after the last
      {"PEKKA@xyz", "PEKKA", 0},  // no number
      {"PEKKA", "PEKKA", 0},      // no "@": the whole line is name and number
      {" 42", " 42", 42},
      {"KALLE@ 2.5", "KALLE", 2},  // rounded, halves to even
      {"KALLE@ 3.5", "KALLE", 4},
      {"KALLE@ 17abc", "KALLE", 17},
      {"@ 5", "", 5},
      {"@", "", 0},  // a line of only "@"
      {"@@@@", "", 0},
  };
  for (const auto& c : cases) {
    // A new entry for each case, so values left from the case before cannot satisfy the checks.
    shell::RecordEntry entry;
    ASSERT_TRUE(shell::parseRecordLine(c.line, entry)) << c.line;
    EXPECT_EQ(entry.name, c.name) << c.line;
    EXPECT_EQ(entry.score, c.score) << c.line;
  }
  shell::RecordEntry entry;
  // A readable number that does not fit in 32 bits refuses the line, unlike text without a number,
  // which scores 0.
  EXPECT_FALSE(shell::parseRecordLine("HUGE@ 99999999999999", entry));
}

TEST_F(RecordsFileTest, SaveWritesFiftyShiftedLinesAndLoadReadsThemBack) {
  shell::RecordList list(50, "Varkonus Softus");
  list.insert("MATTI", 25);
  // 23 characters: the file keeps them all, and only loading cuts the name to 20.
  list.insert("ABCDEFGHIJKLMNOPQRSTUVW", 300);
  list.insert("MAIJA", -5);
  ASSERT_TRUE(shell::saveRecordList(list, "tarenk1.lst"));

  std::string expected =
      stored("ABCDEFGHIJKLMNOPQRSTUVW@ 300") + stored("MATTI@ 25") + stored("MAIJA@-5");
  // Three entries and 47 empty places make up the fifty lines; empty places are written out like
  // the others.
  for (int i = 0; i < 47; ++i) expected += stored("Varkonus Softus@-1000");
  EXPECT_EQ(readBytes("tarenk1.lst"), expected);

  shell::RecordList loaded(50, "Varkonus Softus");
  // Would take first place at 5000 if loading added to the list instead of replacing it.
  loaded.insert("JUNK", 5000);
  shell::loadRecordList(screen_, loaded, "tarenk1.lst");
  EXPECT_EQ(loaded.at(1), (shell::RecordEntry{"ABCDEFGHIJKLMNOPQRST", 300}));  // cut to 20
  EXPECT_EQ(loaded.at(2), (shell::RecordEntry{"MATTI", 25}));
  EXPECT_EQ(loaded.at(3), (shell::RecordEntry{"MAIJA", -5}));
  EXPECT_EQ(loaded.at(4).score, -1000);
}

TEST_F(RecordsFileTest, LoadAcceptsShortUnorderedFilesAndReadsAtMostFiftyLines) {
  // These three come first in the file but have the lowest scores, so they end at places 47 + 1 to
  // 47 + 3, sorted among themselves as 90, 3, 0.
  std::string bytes = stored("EKA@ 3") + stored("ILMAN MERKKIA") + stored("TOKA@ 90");
  for (int i = 0; i < 60; ++i)
    bytes += stored("R" + std::to_string(i) + "@ " + std::to_string(1000 + i));
  writeBytes("tarenk1.lst", bytes);
  shell::RecordList list(50, "Varkonus Softus");
  shell::loadRecordList(screen_, list, "tarenk1.lst");
  // 3 lines + R0..R46 were read (50 in all); R47.. were not.
  EXPECT_EQ(list.at(1), (shell::RecordEntry{"R46", 1046}));
  EXPECT_EQ(list.at(47), (shell::RecordEntry{"R0", 1000}));
  EXPECT_EQ(list.at(48), (shell::RecordEntry{"TOKA", 90}));
  EXPECT_EQ(list.at(49), (shell::RecordEntry{"EKA", 3}));
  EXPECT_EQ(list.at(50), (shell::RecordEntry{"ILMAN MERKKIA", 0}));

  // The second load goes into the list already filled, and the places beyond the file's one line
  // become empty again.
  writeBytes("tarenk1.lst", stored("YKSI@ 1"));
  shell::loadRecordList(screen_, list, "tarenk1.lst");
  EXPECT_EQ(list.at(1), (shell::RecordEntry{"YKSI", 1}));
  EXPECT_EQ(list.at(2), (shell::RecordEntry{"Varkonus Softus", -1000}));
}

TEST_F(RecordsFileTest, LoadShowsItsProgressLine) {
  writeBytes("tarenk1.lst", stored("A@ 1") + stored("B@ 2"));
  shell::RecordList list(50, "Varkonus Softus");
  shell::loadRecordList(screen_, list, "tarenk1.lst");
  std::string row;
  // The text before the dots takes 20 columns, the dots 50 and the bracket one: 71 in all. There
  // are fifty dots although the file has two lines.
  for (int col = 1; col <= 71; ++col) row += static_cast<char>(screen_.cell(12, col).code);
  EXPECT_EQ(row, "Tarkistetaan lista [" + std::string(50, '.') + "]");
}

TEST_F(RecordsFileTest, MissingFileGivesEmptyPlaces) {
  shell::RecordList list(50, "Varkonus Softus");
  list.insert("OLD", 7);
  shell::loadRecordList(screen_, list, "tarenk1.lst");
  EXPECT_EQ(list.at(1), (shell::RecordEntry{"Varkonus Softus", -1000}));
}

// A writer killed at any moment while it replaces the list leaves a whole
// old or a whole new list, never a broken one.
TEST_F(RecordsFileTest, KilledWhileSavingLeavesAWholeList) {
  // Two full lists with different names and scores, so the bytes found later can be matched to one
  // or the other. The file holds the second when the rounds begin.
  shell::RecordList first(50, "Varkonus Softus"), second(50, "Varkonus Softus");
  for (int i = 0; i < 50; ++i) {
    first.insert("ENSIMMAINEN " + std::to_string(i), 10 * i);
    second.insert("TOINEN " + std::to_string(i), 7 * i + 1);
  }
  ASSERT_TRUE(shell::saveRecordList(first, "tarenk1.lst"));
  const std::string oldBytes = readBytes("tarenk1.lst");
  ASSERT_TRUE(shell::saveRecordList(second, "tarenk1.lst"));
  const std::string newBytes = readBytes("tarenk1.lst");
  ASSERT_NE(oldBytes, newBytes);

  // A fixed seed gives the same row of delays in every run.
  std::mt19937 random(12345);
  for (int round = 0; round < 40; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves the two lists by turns without end, so it never returns into the test
      // framework; only the kill stops it.
      for (unsigned i = 0;; ++i) shell::saveRecordList(i % 2 ? first : second, "tarenk1.lst");
    }
    // A wait of 200 to 3199 microseconds, so the kill lands at differing points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Read only after waitpid has returned: the child is gone by then and cannot change the file
    // during the read.
    const std::string bytes = readBytes("tarenk1.lst");
    ASSERT_TRUE(bytes == oldBytes || bytes == newBytes)
        << "round " << round << ": " << bytes.size();
  }
}

// Foreign or broken list files load into a whole list that can be saved and
// read back unchanged: 50 places in descending order, names of at most 20
// characters without "@", scores that fit in 32 bits.
TEST_F(RecordsFileTest, BrokenFilesLoadIntoAWholeList) {
  std::mt19937 random(99);
  std::string garbage;
  for (int i = 0; i < 200000; ++i) garbage += static_cast<char>(random() % 256);
  std::string onlyAts;
  // Lines of 0 to 59 separators, starting with an empty line and running past the fifty places.
  for (int n = 0; n < 60; ++n) onlyAts += stored(std::string(static_cast<std::size_t>(n), '@'));
  // Numbers at and beyond the 32-bit limits, some too large even for a double. The row of 400
  // nines has no "@", so it serves as both name and number.
  const std::string hugeNumbers = stored("A@ 99999999999999999999") + stored("B@-1e400") +
                                  stored("C@ 1e308") + stored(std::string(400, '9')) +
                                  stored("D@ 2147483647") + stored("E@-2147483648") +
                                  stored("F@ 1d5");
  const std::string cases[] = {
      garbage,
      std::string(3000000, 'x') + "\r\n" + stored("G@ 5"),  // one line far too long
      onlyAts,
      hugeNumbers,
      std::string(100000, '\0'),
      std::string(100000, '\r'),
  };
  for (const auto& bytes : cases) {
    writeBytes("tarenk1.lst", bytes);
    shell::RecordList list(50, "Varkonus Softus");
    shell::loadRecordList(screen_, list, "tarenk1.lst");
    for (int place = 1; place <= 50; ++place) {
      const auto& entry = list.at(place);
      EXPECT_LE(entry.name.size(), shell::kRecordNameChars) << place;
      EXPECT_EQ(entry.name.find('@'), std::string::npos) << place;
      EXPECT_LE(entry.score, 2147483647) << place;
      // The LL suffix is needed because 2147483648 itself does not fit in a 32-bit int before the
      // minus is applied.
      EXPECT_GE(entry.score, -2147483648LL) << place;
      if (place > 1) {
        EXPECT_GE(list.at(place - 1).score, entry.score) << place;
      }
    }
    // Names already cut to 20 and free of "@" lose nothing when written and parsed again, so the
    // second load must equal the first.
    ASSERT_TRUE(shell::saveRecordList(list, "again.lst"));
    shell::RecordList again(50, "Varkonus Softus");
    shell::loadRecordList(screen_, again, "again.lst");
    for (int place = 1; place <= 50; ++place) EXPECT_EQ(again.at(place), list.at(place)) << place;
  }
  // The lines that hold a number the list can keep are entered.
  writeBytes("tarenk1.lst", hugeNumbers);
  shell::RecordList list(50, "Varkonus Softus");
  shell::loadRecordList(screen_, list, "tarenk1.lst");
  // A, C and the row of nines would stand above D or beside it if their scores were cut down to
  // the limit; they are left out instead. In F the "d" marks an exponent as "e" does, so 1d5 is
  // 100000.
  EXPECT_EQ(list.at(1), (shell::RecordEntry{"D", 2147483647}));
  EXPECT_EQ(list.at(2), (shell::RecordEntry{"F", 100000}));
  EXPECT_EQ(list.at(3), (shell::RecordEntry{"Varkonus Softus", -1000}));
  EXPECT_EQ(list.at(50), (shell::RecordEntry{"Varkonus Softus", -1000}));  // E is below them all
}
