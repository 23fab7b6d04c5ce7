// A script's `at S` outputs, taken from whole programs while they are busy:
// a win half counted in tarno1, a wipe half done in tumpa. The moments are
// read from the sound log of a first run (each counting step and each wiped
// row has its own sound), the screens from a second run of the same script.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/replay/script.h"
#include "tests/support/replay_run.h"

namespace {

// A built program replayed as its own process in the directory.
[[maybe_unused]] support::Replay replayIn(const support::Scratch& dir, const char* program,
                                          const std::string& script) {
  return support::replayProgram(program, {.script = script, .seed = 1}, dir.path());
}

// A screen the replay wrote to a file of the directory.
[[maybe_unused]] support::Screen screenOf(const support::Scratch& dir, const char* text,
                                          const char* colours = nullptr) {
  return support::Screen(dir.read(text), colours ? dir.read(colours) : std::string());
}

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
  const support::Scratch dir("at_tarno1_");
  dir.put("ohjeet.txt", "TARNO1\r\nLOPPU\r\n");
  // The player's name, a turn whose throw is forced to 6-6-6 (40 x stake 1),
  // then the win paid out.
  const std::string keys = R"(Enter "testi" Enter Enter ahead "1" "v")";
  const support::Replay whole = replayIn(dir, VARKON_TARNO1, keys);
  ASSERT_EQ(whole.exitCode, 0) << whole.error;
  // Each step of the count plays the counting tick ("o4l64 f" at tempo 250,
  // staccato), the first 40 for the win shown, the next 40 for the payout.
  const double tickHz = 1193182.0 / (13559 >> 4);
  std::vector<double> ticks;
  for (const support::Sound& s : whole.sounds)
    if (std::abs(s.frequency - tickHz) < 0.1) ticks.push_back(s.start);
  ASSERT_EQ(ticks.size(), 80u);
  // Between the 20th and the 21st tick the count stands at 20.
  const double half = (ticks[19] + ticks[20]) / 2;
  const support::Replay halfRun =
      replayIn(dir, VARKON_TARNO1, "at " + secondsText(half) + " text half.txt " + keys);
  ASSERT_EQ(halfRun.exitCode, 0) << halfRun.error;
  const support::Screen half20 = screenOf(dir, "half.txt");
  // Row 19: "VOITIT" at column 22, the count at column 30 in number form.
  const std::string row19 = half20.text(19, 1, 80);
  EXPECT_NE(row19.find("VOITIT"), std::string::npos) << row19;
  EXPECT_NE(row19.find(" 20 "), std::string::npos) << row19;
  EXPECT_EQ(row19.find(" 40 "), std::string::npos) << row19;
  // Nothing of the win is in the winnings yet.
  const std::string row2 = half20.text(2, 1, 80);
  EXPECT_NE(row2.find("VOITOT"), std::string::npos) << row2;
  EXPECT_EQ(row2.find(" 20 "), std::string::npos) << row2;
  EXPECT_EQ(row2.find(" 40 "), std::string::npos) << row2;
  // An `at` whose time never comes fails the run and says so.
  const support::Replay never = replayIn(dir, VARKON_TARNO1, "at 9999 text never.txt " + keys);
  EXPECT_EQ(never.exitCode, 2);
  EXPECT_NE(never.error.find("never.txt"), std::string::npos);
  EXPECT_FALSE(dir.has("never.txt"));
}
#endif

#ifdef VARKON_TUMPA
// A row with no character and a black background in every cell.
bool blankRow(const support::Screen& screen, int row) {
  if (screen.text(row, 1, 80) != std::string(80, ' ')) return false;
  for (int col = 1; col <= 80; ++col)
    if (screen.background(row, col) != 0) return false;
  return true;
}

std::string rowColours(const support::Screen& screen, int row) {
  std::string cells;
  for (int col = 1; col <= 80; ++col) cells += screen.colour(row, col);
  return cells;
}

TEST(AtToken, ATumpaWipeHalfDoneShowsHalfTheRowsBlank) {
  const support::Scratch dir("at_tumpa_");
  // Start money 5, stake 5, a deal stood on and lost: nothing is left, and
  // with seed 1 the screen is wiped row by row, each row followed by a
  // pause of a sixty-fourth at tempo 60: the odd rows 1-23 first, then the
  // even rows 2-22.
  const std::string keys = R"("444444444" Enter "pppp" Enter "r" Enter)";
  const support::Replay whole = replayIn(dir, VARKON_TUMPA, keys);
  ASSERT_EQ(whole.exitCode, 3) << whole.error;
  std::vector<support::Sound> pauses;
  for (const support::Sound& s : whole.sounds)
    if (s.frequency == 0.0 && std::abs(s.duration - 0.0625) < 1e-4) pauses.push_back(s);
  ASSERT_EQ(pauses.size(), 23u);
  const double before = pauses[0].start + pauses[0].duration / 2;     // row 1 wiped
  const double halfWay = pauses[11].start + pauses[11].duration / 2;  // 12 rows wiped
  const std::string script = "at " + secondsText(before) + " text before.txt at " +
                             secondsText(before) + " colors before-colours.txt at " +
                             secondsText(halfWay) + " text half.txt at " + secondsText(halfWay) +
                             " colors half-colours.txt " + keys;
  const support::Replay run = replayIn(dir, VARKON_TUMPA, script);
  ASSERT_EQ(run.exitCode, 3) << run.error;
  const support::Screen beforeScreen = screenOf(dir, "before.txt", "before-colours.txt");
  const support::Screen halfScreen = screenOf(dir, "half.txt", "half-colours.txt");
  int oddRowsShown = 0, evenRowsShown = 0;
  for (int row = 1; row <= 23; ++row) {
    const bool shownBefore = !blankRow(beforeScreen, row);
    if (row % 2 == 1) {
      if (row == 1) {
        EXPECT_FALSE(shownBefore);
      }
      oddRowsShown += shownBefore;
      EXPECT_TRUE(blankRow(halfScreen, row)) << "row " << row;
    } else {
      evenRowsShown += shownBefore;
      EXPECT_EQ(halfScreen.text(row, 1, 80), beforeScreen.text(row, 1, 80)) << "row " << row;
      EXPECT_EQ(rowColours(halfScreen, row), rowColours(beforeScreen, row)) << "row " << row;
    }
  }
  // After the first row the screen still had something on rows of both kinds.
  EXPECT_GT(oddRowsShown, 0);
  EXPECT_GT(evenRowsShown, 0);
}
#endif

}  // namespace
