// The shared instructions file as the build installs it, and the section
// reader on small files.
#include "shell/instructions_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/own_directory.h"

namespace {

// The directory macros have to expand to string literals, since they are joined to the text after
// them at compile time.
const std::string kInstalledDir = VARKON_BINARY_DIR "/data";
const std::string kInstalled = kInstalledDir + "/ohjeet.txt";
const std::string kFixtures = VARKON_FIXTURES "/shell";

// The games read their files from the current directory, so the reader is
// run there.
shell::Section readIn(const std::string& dir, const std::string& file,
                      const shell::SectionFormat& format) {
  // The object is named so that it lives until the section has been read; an unnamed one would be
  // gone before the next line.
  const support::CurrentDirectory there(dir);
  return shell::readSection(file, format);
}

using support::readBytes;

// The lines of the converted file, split at CR LF.
std::vector<std::string> rawLines(const std::string& bytes) {
  // Empty lines are kept, but a CR LF at the very end adds no extra empty line. A last line
  // without CR LF is taken up to the end of the bytes.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// A line shorter than the prefix compares as different, so no length check is needed.
bool startsWith(const std::string& line, std::string_view prefix) {
  return line.compare(0, prefix.size(), prefix) == 0;
}

// What the installed file must provide for one game: how its section is delimited, its exact
// number of pages and the limits its viewer sets.
struct GameSection {
  shell::SectionFormat format;
  std::size_t pages = 1;
  std::size_t maxRowsPerPage = 0;  // the free rows of the game's viewer
  std::string name;                // how the section's text names its game
};

// tarno1's closing box reaches up into row 21 (y 285), so its lines end at row 20.
const std::vector<GameSection> kGames = {
    {{"TARNO1", "LOPPU", ""}, 1, 17, "Tarno 1"}, {{"TARNO2", "LOPPU", ""}, 1, 18, "Tarno 2"},
    {{"TARNO3", "LOPPU", ""}, 1, 18, "Tarno 3"}, {{"TUMPA", "@LOPPU", "@VOITJAKO"}, 2, 20, "Tumpa"},
    {{"KIVO", "LOPPU", ""}, 1, 22, "Kivo"},
};

// The check for an empty file comes first because size() - 2 would wrap around on it. The loop
// then tests both directions, so neither a lone LF nor a lone CR passes.
TEST(InstructionsFileTest, InstalledFileIsCp437WithCrLf) {
  const std::string bytes = readBytes(kInstalled);
  ASSERT_FALSE(bytes.empty()) << kInstalled;
  EXPECT_NE(bytes.find("pelill\x84"), std::string::npos);  // "pelillä"
  EXPECT_EQ(bytes.find("\xC3\xA4"), std::string::npos);    // no UTF-8 "ä" left
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
    }
    if (bytes[i] == '\r') {
      ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << i;
    }
  }
}

// Reads each section through the same reader as the games and measures it against the viewer's
// space. In CP437 a character is one byte, so line.size() is the width in columns.
TEST(InstructionsFileTest, EverySectionFitsItsViewer) {
  for (const GameSection& game : kGames) {
    const shell::Section section = readIn(kInstalledDir, shell::kInstructionsFile, game.format);
    const std::string tag(game.format.tag);
    ASSERT_TRUE(section.fileFound) << kInstalled;
    EXPECT_TRUE(section.tagFound) << tag;
    EXPECT_TRUE(section.endFound) << tag;
    ASSERT_EQ(section.pages.size(), game.pages) << tag;
    // The pages are joined because a key may be explained on either page of a two-page section.
    // Each line ends with a newline, so text broken across two lines is not found.
    std::string all;
    for (const auto& page : section.pages) {
      EXPECT_GE(page.size(), 5u) << tag;
      EXPECT_LE(page.size(), game.maxRowsPerPage) << tag;
      for (const std::string& line : page) {
        EXPECT_LE(line.size(), 72u) << tag << ": " << line;
        all += line + "\n";
      }
    }
    EXPECT_NE(all.find(game.name), std::string::npos) << tag << " does not name its game";
    // Every section explains the settings key, the gamble and the payout.
    for (const char* key : {"[a]", "[t]", "[v]", "[q]", "[p]", "[s]"})
      EXPECT_NE(all.find(key), std::string::npos) << tag << " does not explain " << key;
  }
}

// The viewers take the first line starting with their tag and stop at the
// first line starting with the end text: no other line may start with these.
TEST(InstructionsFileTest, TagsAndEndLinesStartOnlyTheirOwnLines) {
  const std::vector<std::string> lines = rawLines(readBytes(kInstalled));
  ASSERT_FALSE(lines.empty());
  struct Marker {
    std::string_view prefix;
    std::size_t count = 0;
  };
  // LOPPU is expected four times, not five, because TUMPA ends with @LOPPU. The @ in front keeps
  // that line from counting as a LOPPU line too.
  const std::vector<Marker> markers = {{"TARNO1", 1}, {"TARNO2", 1},   {"TARNO3", 1},
                                       {"TUMPA", 1},  {"KIVO", 1},     {"LOPPU", 4},
                                       {"@LOPPU", 1}, {"@VOITJAKO", 1}};
  for (const Marker& m : markers) {
    std::size_t found = 0;
    for (const std::string& line : lines)
      if (startsWith(line, m.prefix)) {
        ++found;
        // Stricter than the reader, which also accepts a marker with more text after it: in the
        // installed file a marker must be the whole line.
        EXPECT_EQ(line, m.prefix) << "a line merely starting with " << m.prefix;
      }
    EXPECT_EQ(found, m.count) << m.prefix;
  }
}

// Runs the reader on small files, one for each way a section can start, break, end or be absent.
// Markers match by their beginning, so LOPPUxyz ends TARNO2, while a line starting with LOPPU
// stays part of TUMPA's text because its end marker is @LOPPU. Without an end line the text up to
// the end of the file is still returned, and only endFound tells the difference.
TEST(InstructionsFileTest, ReaderCases) {
  struct Case {
    const char* name;
    std::string file;
    shell::SectionFormat format;
    bool fileFound = true, tagFound = true, endFound = true;
    std::vector<std::vector<std::string>> pages;
  };
  const shell::SectionFormat tarno1 = {"TARNO1", "LOPPU", ""};
  const shell::SectionFormat tarno2 = {"TARNO2", "LOPPU", ""};
  const shell::SectionFormat tarno3 = {"TARNO3", "LOPPU", ""};
  const shell::SectionFormat tumpa = {"TUMPA", "@LOPPU", "@VOITJAKO"};
  const shell::SectionFormat kivo = {"KIVO", "LOPPU", ""};
  // Serves three cases: its first section, its second, and a search for KIVO, which it does not
  // hold.
  const std::string twoSections = "ohjeet-tarno1-then-tarno2.txt";
  const std::vector<Case> cases = {
      {"marker with more text after the tag", twoSections, tarno1, true, true, true, {{"Yksi"}}},
      {"second section, empty line kept, LOPPUxyz ends it",
       twoSections,
       tarno2,
       true,
       true,
       true,
       {{"Kaksi A", "", "Kaksi B"}}},
      {"page break",
       "ohjeet-tumpa-two-pages.txt",
       tumpa,
       true,
       true,
       true,
       {{"Sivu 1 a", "LOPPU ei lopeta tumpaa"}, {"Sivu 2"}}},
      {"no end line",
       "ohjeet-tarno3-without-end-line.txt",
       tarno3,
       true,
       true,
       false,
       {{"Kolme", "viimeinen"}}},
      {"missing section", twoSections, kivo, true, false, false, {}},
      {"missing file", "no-such-ohjeet.txt", tarno1, false, false, false, {}},
  };
  for (const Case& c : cases) {
    const shell::Section s = readIn(kFixtures, c.file, c.format);
    EXPECT_EQ(s.fileFound, c.fileFound) << c.name;
    EXPECT_EQ(s.tagFound, c.tagFound) << c.name;
    EXPECT_EQ(s.endFound, c.endFound) << c.name;
    // Without the tag the number of pages is left open; it only matters that none of them holds a
    // line.
    if (c.tagFound) {
      EXPECT_EQ(s.pages, c.pages) << c.name;
    } else {
      for (const auto& page : s.pages) EXPECT_TRUE(page.empty()) << c.name;
    }
  }
}

}  // namespace
