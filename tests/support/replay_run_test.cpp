// The replay harness on the platform's probe program: a colour pattern in
// text or graphics mode, a key shown at row 12, "s" a tone of 440 Hz for 9.1
// ticks, "t" the time logged, "q" the end.
#include "tests/support/replay_run.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/cp437.h"
#include "probe_game.h"
#include "tests/support/file_bytes.h"

namespace support {
namespace {

using namespace platform::literals;

// These give the probe the shape of a Game; the flag selects graphics mode.
void probeText(platform::Machine& machine) { probe::run(machine, false); }
void probeGraphics(platform::Machine& machine) { probe::run(machine, true); }

TEST(ReplayHarness, TextColoursAndBlinkOfATextScreen) {
  const Replay run = replay(probeText, {.script = R"("x")"});
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(1, 1, 14), "PLATFORM PROBE");
  // Background 1, then foreground F, which is 15; the next two checks read the same cell as
  // numbers.
  EXPECT_EQ(run.colour(1, 1), "1F");
  EXPECT_EQ(run.foreground(1, 1), 15);
  EXPECT_EQ(run.background(1, 1), 1);
  EXPECT_EQ(run.background(2, 7), 3);  // the bar of colour 3
  EXPECT_EQ(run.foreground(3, 11), 10);
  // The _cp literal is CP437, one byte for each character, so the four characters match four
  // cells.
  EXPECT_EQ(run.text(5, 1, 4), "äÖ►⌡"_cp);
  // 120 is the character code of "x", the key the script pressed.
  EXPECT_EQ(run.text(12, 1, 7), "KEY 120");
  EXPECT_TRUE(run.blinking(4, 1));
  EXPECT_TRUE(run.blinking(4, 5));
  // Column 6 is just past the blinking cells checked above, so blinking is told cell by cell and
  // not by row.
  EXPECT_FALSE(run.blinking(4, 6));
  EXPECT_FALSE(run.blinking(1, 1));
  // Past the screen: nothing, which no expected text equals.
  EXPECT_EQ(run.text(26, 1, 5), "");
  // Columns 78 to 80 are the last three, so the five asked for are cut to three.
  EXPECT_EQ(run.text(1, 78, 5), "   ");
  EXPECT_EQ(run.foreground(26, 1), -2);
}

TEST(ReplayHarness, GlyphColoursOfAGraphicsScreen) {
  const Replay run = replay(probeGraphics, {.script = ""});
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(1, 1, 14), "PLATFORM PROBE");
  EXPECT_EQ(run.colour(5, 1), "0A");
  EXPECT_EQ(run.foreground(5, 1), 10);
  EXPECT_EQ(run.colour(20, 1), "..");
  // A blank cell gives -1, unlike the -2 of a cell outside the map.
  EXPECT_EQ(run.foreground(20, 1), -1);
  EXPECT_FALSE(run.blinking(4, 1));  // graphics cells do not blink
}

TEST(ReplayHarness, ExitStatusInThisProcessAndAsAProgram) {
  const Scratch dir;
  struct Case {
    const char* script;
    int exitCode;
  } const cases[] = {{R"("q")", 0}, {"", 0}, {R"("q" "x")", 3}, {R"("q)", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const Replay here = replay(probeText, {.script = c.script});
    EXPECT_EQ(here.exitCode, c.exitCode) << here.error;
    const Replay program = replayProgram(VARKON_PROBE, {.script = c.script}, dir.path());
    EXPECT_EQ(program.exitCode, c.exitCode) << program.error;
    // Both ways of running must show the same screen, whatever the exit status.
    EXPECT_EQ(program.textOutput(), here.textOutput());
    // Only the bad script leaves a message.
    EXPECT_EQ(program.error.empty(), c.exitCode != 2);
  }
}

TEST(ReplayHarness, ProgramRunsInItsDirectoryWithScriptFileAndStartTime) {
  const Scratch dir;
  // The script lies in the run's directory and is named without a path below, so it is found only
  // if the program starts there.
  dir.put("keys.txt", R"("t" "s" "q")");
  ::setenv("PROBE_LOG", "probe.log", 1);  // relative: written where the program runs
  // The child inherits PROBE_LOG through the fork. The variable is unset before the first ASSERT,
  // which could leave the test early and let it reach later tests.
  const Replay run = replayProgram(
      VARKON_PROBE, {.scriptFile = "keys.txt", .time = "2026-06-15 23:59:58"}, dir.path());
  ::unsetenv("PROBE_LOG");
  ASSERT_EQ(run.exitCode, 0) << run.error;
  const std::string log = dir.read("probe.log");
  EXPECT_NE(log.find("time 23:59:58 06-15-2026\n"), std::string::npos) << log;
  EXPECT_NE(log.find("tone\n"), std::string::npos) << log;
  // 9.1 ticks at 18.2 a second is 0.5 s.
  EXPECT_EQ(countTone(run.sounds, 440.0, 9.1 / 18.2), 1);
}

TEST(ReplayHarness, FilesPlacedBeforeAndReadAfter) {
  const Scratch dir;
  dir.put("in.txt", "abc");
  EXPECT_TRUE(dir.has("in.txt"));
  EXPECT_EQ(dir.read("in.txt"), "abc");
  EXPECT_EQ(dir.read("missing.txt"), "");
  std::string seen;
  // Any callable taking a machine can be replayed. This one opens the file by its bare name, which
  // works only with `dir` as the current directory.
  replay([&seen](platform::Machine&) { seen = readBytes("in.txt"); }, {}, dir.path());
  EXPECT_EQ(seen, "abc");
  const std::filesystem::path where = dir.path();
  {
    // Prefix, process and test name are the same as for `dir`, so the counter alone keeps the two
    // apart.
    const Scratch other;
    EXPECT_NE(other.path(), where);
    EXPECT_TRUE(std::filesystem::is_empty(other.path()));
  }
}

TEST(ReplayHarness, TonesCountedAtTheLogsPrecision) {
  const Replay run = replay(probeText, {.script = R"("s" "s")"});
  ASSERT_EQ(run.exitCode, 0) << run.error;
  ASSERT_EQ(run.sounds.size(), 2u);
  // The second tone starts when the first, 0.5 s long, is over.
  EXPECT_NEAR(run.sounds[1].start, 0.5, 0.001);
  EXPECT_EQ(countTone(run.sounds, 440.0), 2);
  EXPECT_EQ(countTone(run.sounds, 440.0, 0.5), 2);
  // Off by 0.1 Hz, more than the 0.06 allowed; the next check is off by 0.2 ms where less than 0.1
  // ms is allowed.
  EXPECT_EQ(countTone(run.sounds, 440.1), 0);
  EXPECT_EQ(countTone(run.sounds, 440.0, 0.5002), 0);
  EXPECT_EQ(countTone(run.sounds, 0.0), 0);
}

TEST(ReplayHarness, SweepsRisingAndFalling) {
  // 40 to 46 Hz by 3, each lasting frequency / 1000 ticks, then 46 down to 40.
  std::vector<Sound> log = {{0, 0.1, 0}};
  // With the rest at index 0, the rising tones take indices 1 to 3 and the falling ones 4 to 6.
  for (const int f : {40, 43, 46, 46, 43, 40}) log.push_back({0, f / 1000.0 / 18.2, double(f)});
  EXPECT_EQ(findSweep(log, 40, 46, 3), 1u);
  EXPECT_EQ(findSweep(log, 40, 47, 3), 1u);  // as far as 47 goes: 46
  // Index 3 is also 46, but another 46 follows it instead of 43, so the match starts at 4.
  EXPECT_EQ(findSweep(log, 46, 40, -3), 4u);
  EXPECT_EQ(findSweep(log, 40, 46, 3, 1000.0), 1u);
  // A divisor of 500 wants each tone twice as long: 40 Hz should last about 0.0044 s but lasts
  // 0.0022 s.
  EXPECT_FALSE(findSweep(log, 40, 46, 3, 500.0).has_value());
  // 49 would be a fourth tone after 46, but the log has 46 again there.
  EXPECT_FALSE(findSweep(log, 40, 49, 3).has_value());
  EXPECT_FALSE(findSweep(log, 41, 47, 3).has_value());
  EXPECT_EQ(parseSounds("0.000 0.1648 80.0\n1.500 0.0625 0.0\n").size(), 2u);
  // Exact equality holds because the text and the literal are the same decimal number, read to the
  // same double.
  EXPECT_EQ(parseSounds("0.000 0.1648 80.0\n")[0].duration, 0.1648);
}

TEST(ReplayHarness, GoldenScreenMatchedRewrittenAndLeftBeside) {
  const Scratch dir;
  // The golden files of this test live in the scratch directory, so the real fixtures stay
  // untouched.
  const std::filesystem::path base = dir / "probe";
  const Replay run = replay(probeText, {.script = ""});
  // The key shown on screen makes this run differ from the first.
  const Replay other = replay(probeText, {.script = R"("x")"});
  // No golden file yet.
  EXPECT_NONFATAL_FAILURE(expectGolden(run, base), "missing");
  // Made with VARKON_UPDATE_GOLDEN=1: the text output, then the colours.
  ::setenv("VARKON_UPDATE_GOLDEN", "1", 1);
  expectGolden(run, base);
  ::unsetenv("VARKON_UPDATE_GOLDEN");
  EXPECT_EQ(dir.read("probe.golden.txt"), run.textOutput() + run.colorsOutput());
  // With the variable unset this is a true comparison, and a match leaves no actual file.
  expectGolden(run, base);
  EXPECT_FALSE(dir.has("probe.actual.txt"));
  // A different screen: a failure, and the actual screen beside the golden one.
  EXPECT_NONFATAL_FAILURE(expectGolden(other, base), "probe.actual.txt");
  EXPECT_EQ(dir.read("probe.actual.txt"), other.textOutput() + other.colorsOutput());
  // A mismatch must leave the golden file as it was.
  EXPECT_EQ(dir.read("probe.golden.txt"), run.textOutput() + run.colorsOutput());
  expectGolden(run, base);  // matched again: the actual screen is removed
  EXPECT_FALSE(dir.has("probe.actual.txt"));
}

}  // namespace
}  // namespace support
