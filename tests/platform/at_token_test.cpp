// A script's `at S` outputs, taken from whole programs while they are busy:
// a win half counted in tarno1, a wipe half done in tumpa. The moments are
// read from the sound log of a first run (each counting step and each wiped
// row has its own sound), the screens from a second run of the same script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/replay/script.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// One line of a text output, 1-based.
std::string lineOf(const std::string& text, int line) {
  std::istringstream lines(text);
  std::string got;
  for (int i = 0; i < line && std::getline(lines, got);) ++i;
  return got;
}

struct Sound {
  double start = 0.0, duration = 0.0, frequency = 0.0;
};

std::vector<Sound> soundsOf(const std::string& log) {
  std::vector<Sound> sounds;
  std::istringstream lines(log);
  Sound s;
  while (lines >> s.start >> s.duration >> s.frequency) sounds.push_back(s);
  return sounds;
}

// A program replayed in a directory of its own.
class Program {
 public:
  Program(std::string binary, const std::string& name) : binary_(std::move(binary)) {
    dir_ = fs::path(testing::TempDir()) / (name + "-at-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~Program() { fs::remove_all(dir_); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const fs::path& dir() const { return dir_; }

  // Runs the script with --sound; returns the exit status.
  int replay(const std::string& script, int seed) {
    writeFile(dir_ / "script.txt", script);
    const std::string command = "cd '" + dir_.string() + "' && '" + binary_ +
                                "' --replay script.txt --seed " + std::to_string(seed) +
                                " --sound sound.txt 2>stderr.txt";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::string output(const std::string& name) const { return readFile(dir_ / name); }

 private:
  std::string binary_;
  fs::path dir_;
};

std::string secondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", seconds);
  return text;
}

TEST(AtToken, ParsesTheTimeAndTheOutputAndRefusesAnythingElse) {
  using platform::replay::parseScript;
  using Kind = platform::replay::ScriptItem::Kind;
  const auto parsed = parseScript("Enter at 2.5 shot a.png AT 0 colors c.txt text t.txt");
  ASSERT_FALSE(parsed.error) << parsed.error->message;
  ASSERT_EQ(parsed.items.size(), 4u);
  EXPECT_EQ(parsed.items[1].kind, Kind::Shot);
  EXPECT_DOUBLE_EQ(parsed.items[1].atSeconds, 2.5);
  EXPECT_EQ(parsed.items[1].path, "a.png");
  EXPECT_EQ(parsed.items[2].kind, Kind::Colors);
  EXPECT_DOUBLE_EQ(parsed.items[2].atSeconds, 0.0);
  EXPECT_LT(parsed.items[3].atSeconds, 0.0);  // a plain output is written at once
  for (const char* bad : {"at", "at 1", "at x shot a.png", "at 1 Enter", "at 1 wait 2", "at 1 shot",
                          "ahead at", "at 200000 text t"}) {
    const auto refused = parseScript(bad);
    EXPECT_TRUE(refused.error) << bad;
    EXPECT_TRUE(refused.items.empty()) << bad;
  }
}

#ifdef VARKON_TARNO1
TEST(AtToken, ATarno1WinHalfCountedShowsTheHalfCountedAmount) {
  Program tarno1(VARKON_TARNO1, "tarno1");
  writeFile(tarno1.dir() / "ohjeet.txt", "TARNO1\r\nLOPPU\r\n");
  // The player's name, a turn whose throw is forced to 6-6-6 (40 x stake 1),
  // then the win paid out.
  const std::string keys = R"(Enter "testi" Enter Enter ahead "1" "v")";
  ASSERT_EQ(tarno1.replay(keys, 1), 0) << tarno1.output("stderr.txt");
  // Each step of the count plays the counting tick ("o4l64 f" at tempo 250,
  // staccato), the first 40 for the win shown, the next 40 for the payout.
  const double tickHz = 1193182.0 / (13559 >> 4);
  std::vector<double> ticks;
  for (const Sound& s : soundsOf(tarno1.output("sound.txt")))
    if (std::abs(s.frequency - tickHz) < 0.1) ticks.push_back(s.start);
  ASSERT_EQ(ticks.size(), 80u);
  // Between the 20th and the 21st tick the count stands at 20.
  const double half = (ticks[19] + ticks[20]) / 2;
  ASSERT_EQ(tarno1.replay("at " + secondsText(half) + " text half.txt " + keys, 1), 0)
      << tarno1.output("stderr.txt");
  const std::string half20 = tarno1.output("half.txt");
  // Row 19: "VOITIT" at column 22, the count at column 30 in number form.
  const std::string row19 = lineOf(half20, 19);
  EXPECT_NE(row19.find("VOITIT"), std::string::npos) << row19;
  EXPECT_NE(row19.find(" 20 "), std::string::npos) << row19;
  EXPECT_EQ(row19.find(" 40 "), std::string::npos) << row19;
  // Nothing of the win is in the winnings yet.
  const std::string row2 = lineOf(half20, 2);
  EXPECT_NE(row2.find("VOITOT"), std::string::npos) << row2;
  EXPECT_EQ(row2.find(" 20 "), std::string::npos) << row2;
  EXPECT_EQ(row2.find(" 40 "), std::string::npos) << row2;
  // An `at` whose time never comes fails the run and says so.
  EXPECT_EQ(tarno1.replay("at 9999 text never.txt " + keys, 1), 2);
  EXPECT_NE(tarno1.output("stderr.txt").find("never.txt"), std::string::npos);
  EXPECT_FALSE(fs::exists(tarno1.dir() / "never.txt"));
}
#endif

#ifdef VARKON_TUMPA
bool blankRow(const std::string& text, const std::string& colours, int row) {
  const std::string line = lineOf(text, row);
  const std::string cells = lineOf(colours, row);
  if (line != std::string(80, ' ') || cells.size() != 160) return false;
  for (std::size_t i = 0; i < cells.size(); i += 2)
    if (cells[i] != '0') return false;  // the background of each cell
  return true;
}

TEST(AtToken, ATumpaWipeHalfDoneShowsHalfTheRowsBlank) {
  Program tumpa(VARKON_TUMPA, "tumpa");
  // Start money 5, stake 5, a deal stood on and lost: nothing is left, and
  // with seed 1 the screen is wiped row by row, each row followed by a
  // pause of a sixty-fourth at tempo 60: the odd rows 1-23 first, then the
  // even rows 2-22.
  const std::string keys = R"("444444444" Enter "pppp" Enter "r" Enter)";
  ASSERT_EQ(tumpa.replay(keys, 1), 3) << tumpa.output("stderr.txt");
  std::vector<Sound> pauses;
  for (const Sound& s : soundsOf(tumpa.output("sound.txt")))
    if (s.frequency == 0.0 && std::abs(s.duration - 0.0625) < 1e-4) pauses.push_back(s);
  ASSERT_EQ(pauses.size(), 23u);
  const double before = pauses[0].start + pauses[0].duration / 2;     // row 1 wiped
  const double halfWay = pauses[11].start + pauses[11].duration / 2;  // 12 rows wiped
  const std::string script = "at " + secondsText(before) + " text before.txt at " +
                             secondsText(before) + " colors before-colours.txt at " +
                             secondsText(halfWay) + " text half.txt at " + secondsText(halfWay) +
                             " colors half-colours.txt " + keys;
  ASSERT_EQ(tumpa.replay(script, 1), 3) << tumpa.output("stderr.txt");
  const std::string beforeText = tumpa.output("before.txt");
  const std::string beforeColours = tumpa.output("before-colours.txt");
  const std::string halfText = tumpa.output("half.txt");
  const std::string halfColours = tumpa.output("half-colours.txt");
  int oddRowsShown = 0, evenRowsShown = 0;
  for (int row = 1; row <= 23; ++row) {
    const bool shownBefore = !blankRow(beforeText, beforeColours, row);
    if (row % 2 == 1) {
      if (row == 1) {
        EXPECT_FALSE(shownBefore);
      }
      oddRowsShown += shownBefore;
      EXPECT_TRUE(blankRow(halfText, halfColours, row)) << "row " << row;
    } else {
      evenRowsShown += shownBefore;
      EXPECT_EQ(lineOf(halfText, row), lineOf(beforeText, row)) << "row " << row;
      EXPECT_EQ(lineOf(halfColours, row), lineOf(beforeColours, row)) << "row " << row;
    }
  }
  // After the first row the screen still had something on rows of both kinds.
  EXPECT_GT(oddRowsShown, 0);
  EXPECT_GT(evenRowsShown, 0);
}
#endif

}  // namespace
