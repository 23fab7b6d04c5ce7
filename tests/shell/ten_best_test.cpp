// The plain ten-best list file: its line form, reading short, blank and
// extra lines, the round trip, and the list screen.
#include "shell/ten_best.h"

#include <gtest/gtest.h>

#include <fstream>

#include "glyph_reader.h"
#include "platform/cp437.h"
#include "tests/support/file_bytes.h"
#include "tests/support/own_directory.h"

namespace {

using namespace platform::literals;

// Names are cut to this length on reading, so the eleven letters of "Varkon Soft" come back as
// "Varkon Sof".
constexpr std::size_t kNameChars = 10;

// A fresh list has this name with -1000 in all ten places, so even a result of 0 gets in.
shell::RecordList defaults() { return shell::RecordList(10, "Varkon Soft"); }

// Binary mode keeps each line end as exactly the two bytes written. The file name is relative, so
// only tests with a directory of their own should call this.
void writeLines(const std::vector<std::string>& lines) {
  std::ofstream out("ten.lst", std::ios::binary);
  for (const auto& line : lines) out << line << "\r\n";
}

TEST(PlainRecordLine, NameBlanksToColumn14ThenTheNumberText) {
  // A positive number has a blank where the minus would stand, and every number ends in a blank:
  // 25 becomes " 25 " and -1000 becomes "-1000 ", both starting right after the 14 name columns.
  EXPECT_EQ(shell::plainRecordLine({"MATTI", 25}), "MATTI" + std::string(9, ' ') + " 25 ");
  EXPECT_EQ(shell::plainRecordLine({"Varkon Soft", -1000}), "Varkon Soft   -1000 ");
  EXPECT_EQ(shell::plainRecordLine({"", 0}), std::string(14, ' ') + " 0 ");
}

TEST(PlainRecordLine, ReadBack) {
  struct Case {
    std::string line;
    std::string name;
    shell::Money result;
  } const cases[] = {
      // The name keeps its first ten characters, trailing blanks included.
      {"MATTI" + std::string(9, ' ') + " 25 ", "MATTI     ", 25},
      {"Varkon Soft   -1000 ", "Varkon Sof", -1000},
      // The whole number from column 15 on: more digits than six stay whole.
      {"ISO" + std::string(11, ' ') + " 1234567 ", "ISO       ", 1234567},
      {"AB", "AB", 0},  // a short line: a shorter name and no number
      {"", "", 0},      // a blank line
      {std::string(20, ' '), std::string(10, ' '), 0},
  };
  for (const Case& c : cases) {
    const shell::RecordEntry entry = shell::parsePlainRecordLine(c.line, kNameChars);
    EXPECT_EQ(entry.name, c.name) << c.line;
    EXPECT_EQ(entry.score, c.result) << c.line;
  }
}

// The tests share the bare file name ten.lst and lean on the base class to keep them apart.
class TenBestFile : public support::InOwnDirectory {
 protected:
  TenBestFile() : InOwnDirectory("ten-best") {}
};

TEST_F(TenBestFile, RoundTripKeepsOrderAndEqualResultsGoBelow) {
  shell::RecordList list = defaults();
  list.insert("EKA", 40);
  list.insert("TOKA", 40);  // equal: below the first
  list.insert("KOLMAS", 1234567);
  ASSERT_TRUE(shell::savePlainRecords(list, "ten.lst"));
  const std::string bytes = support::readBytes("ten.lst");
  // The 22 characters are 14 for the padded name, one for the sign's blank and seven digits.
  EXPECT_EQ(bytes.substr(0, 22), "KOLMAS         1234567");
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);

  // Reading enters the lines into a list that already holds the defaults, so they compete with
  // those for places. Names return with the blanks that fill them to ten characters.
  shell::RecordList read = defaults();
  shell::readPlainRecords(read, "ten.lst", kNameChars);
  EXPECT_EQ(read.at(1), (shell::RecordEntry{"KOLMAS    ", 1234567}));
  EXPECT_EQ(read.at(2), (shell::RecordEntry{"EKA       ", 40}));
  EXPECT_EQ(read.at(3), (shell::RecordEntry{"TOKA      ", 40}));
  // The saved default places do not enter again: an equal result never beats
  // a place.
  EXPECT_EQ(read.at(4), (shell::RecordEntry{"Varkon Soft", -1000}));
}

TEST_F(TenBestFile, AtMostTenLinesAndMissingFileReadsNothing) {
  std::vector<std::string> lines;
  // The results fall from 99 to 88, so file order is also rank order and the tenth line, with 100
  // - 10 = 90, belongs in place 10.
  for (int i = 1; i <= 12; ++i)
    lines.push_back(shell::plainRecordLine({"P" + std::to_string(i), 100 - i}));
  writeLines(lines);
  shell::RecordList list = defaults();
  shell::readPlainRecords(list, "ten.lst", kNameChars);
  EXPECT_EQ(list.at(10).name, "P10       ");
  EXPECT_EQ(list.at(10).score, 90);

  shell::RecordList untouched = defaults();
  shell::readPlainRecords(untouched, "no-such.lst", kNameChars);
  for (int place = 1; place <= 10; ++place)
    EXPECT_EQ(untouched.at(place), (shell::RecordEntry{"Varkon Soft", -1000}));
}

TEST_F(TenBestFile, ShortAndBlankLinesEnterAsTheyRead) {
  // The lines with no number count as 0 and beat the -1000 defaults. The 7 goes first although it
  // is last in the file, and the two zeros keep their file order.
  writeLines({"", "AB", "CD" + std::string(12, ' ') + " 7 "});
  shell::RecordList list = defaults();
  shell::readPlainRecords(list, "ten.lst", kNameChars);
  EXPECT_EQ(list.at(1), (shell::RecordEntry{"CD" + std::string(8, ' '), 7}));
  EXPECT_EQ(list.at(2), (shell::RecordEntry{"", 0}));
  EXPECT_EQ(list.at(3), (shell::RecordEntry{"AB", 0}));
}

TEST_F(TenBestFile, ALineWhoseNumberCannotBeAResultIsSkippedButCounts) {
  std::vector<std::string> lines = {"HUGE" + std::string(10, ' ') + " 1E+30 ",
                                    "HALF" + std::string(10, ' ') + " 7.5 "};
  // Nine of these make eleven lines in all, one more than is read.
  for (int i = 0; i < 9; ++i) lines.push_back("N" + std::string(13, ' ') + " 1 ");
  writeLines(lines);
  shell::RecordList list = defaults();
  shell::readPlainRecords(list, "ten.lst", kNameChars);
  // The unusable first line takes no place, so HALF leads. Its 7.5 is rounded to the whole number
  // 8.
  EXPECT_EQ(list.at(1), (shell::RecordEntry{"HALF" + std::string(6, ' '), 8}));
  // Ten lines read: the huge one, HALF and eight of the nine others.
  EXPECT_EQ(list.at(9), (shell::RecordEntry{"N" + std::string(9, ' '), 1}));
  EXPECT_EQ(list.at(10).score, shell::RecordList::kEmptyScore);
  // A number too large for a result does not fit, while a line with no number at all does.
  EXPECT_FALSE(shell::plainRecordFits("HUGE" + std::string(10, ' ') + " 1E+30 "));
  EXPECT_TRUE(shell::plainRecordFits("AB"));
}

TEST(ListScreen, PlacesNamesResultsAndTheOwnPlace) {
  constexpr shell::Piece kFrame[] = {shell::Piece::box(0, 0, 639, 349, 8)};
  shell::ListScreenLook look;
  look.title = "LISTA";
  look.titlePlace = {2, 30, 15};
  look.barCols[0] = 28;
  look.barCols[1] = 55;
  look.barFirstRow = 4;
  look.barLastRow = 15;
  look.frame = kFrame;
  look.placeCol = 23;
  look.placeColour = 13;
  look.nameCol = 30;
  look.resultCol = 43;
  look.entryColour = 11;
  look.ownColour = 14;
  shell::RecordList list = defaults();
  // MATTI takes place 1 and LIISA place 2. Place n is printed on row n + 3, so these are rows 4
  // and 5, and place 10 is on row 13.
  list.insert("MATTI", 25);
  list.insert("LIISA", 12);
  platform::Screen screen;
  screen.setMode(platform::ScreenMode::Graphics);
  // The player's own place is told by name and result together, and its name is then shown in
  // ownColour, 14, instead of entryColour.
  shell::showListScreen(screen, look, list, "LIISA", 12);
  EXPECT_EQ(screen.background(), 8);
  const auto first = shell::fakes::readCells(screen, 4, 30, 5);
  EXPECT_EQ(first.text, "MATTI");
  EXPECT_EQ(first.colours[0], 11);
  const auto own = shell::fakes::readCells(screen, 5, 30, 5);
  EXPECT_EQ(own.text, "LIISA");
  EXPECT_EQ(own.colours[0], 14);
  EXPECT_EQ(shell::fakes::readCells(screen, 5, 43, 4).text, " 12 ");
  EXPECT_EQ(shell::fakes::readCells(screen, 13, 23, 4).text, " 10 ");
  // The number " 10 " starts with a blank, so its colour is read from the second cell.
  EXPECT_EQ(shell::fakes::readCells(screen, 13, 23, 4).colours[1], 13);
  EXPECT_EQ(shell::fakes::readCells(screen, 2, 30, 5).text, "LISTA");
  EXPECT_EQ(screen.pixel(0, 0), 8);
}

}  // namespace
