// One way for every game test to replay a program and read what it left: the
// screen's text, colours and blinking cells, the speaker's log and the files
// it wrote, each run in a fresh directory of its own.
//
//   #include "tests/support/replay_run.h"
//
//   TEST(KivoScenario, TitleShowsTheStartMoney) {
//     const support::Scratch dir("kivo_title_");  // a fresh directory
//     dir.put("ohjeet.txt", "KIVO\r\nLOPPU\r\n");    // placed before the run
//     const support::Replay run =
//         support::replay(kivo::run, {.script = "wait 0.5", .seed = 1}, dir.path());
//     ASSERT_EQ(run.exitCode, 0) << run.error;
//     EXPECT_EQ(run.text(11, 35, 9), "ALKURAHAT");  // row 11, column 35, 9 characters
//     EXPECT_EQ(run.colour(11, 35), "1E");          // yellow on blue
//     EXPECT_EQ(support::countTone(run.sounds, 440.0), 2);
//     EXPECT_TRUE(support::findSweep(run.sounds, 40, 300, 3).has_value());
//     support::expectGolden(run, support::fixture("kivo/kivo-seed1-title"));
//     EXPECT_FALSE(dir.read("kivo.lst").empty());  // a file the game wrote
//   }
//
// Rows and columns count from 1, as the games place their texts. Texts are
// CP437 bytes, as the games write them: compare with "…"_cp literals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace support {

// A fresh, empty directory for one run's files, removed with its files when
// the object goes. Files may be placed in it before the run and read after.
class Scratch {
 public:
  // Named after the prefix, this process and the running test.
  explicit Scratch(std::string_view prefix = "varkon_");
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

  // Writes a file of these bytes (CP437 for texts the game reads).
  void put(const std::filesystem::path& name, std::string_view bytes) const;
  // A file's bytes; empty when it is missing.
  std::string read(const std::filesystem::path& name) const;
  bool has(const std::filesystem::path& name) const;

 private:
  std::filesystem::path path_;
};

// One speaker entry of the sound log; frequency 0 is a rest.
struct Sound {
  double start = 0.0;      // s
  double duration = 0.0;   // s
  double frequency = 0.0;  // Hz
};

// One screen as the replay writes it: the text output (25 UTF-8 lines of 80
// characters) and the colours output (25 lines of 80 two-character cells,
// then, in text mode, 25 lines marking blinking cells "*").
class Screen {
 public:
  Screen() = default;
  explicit Screen(std::string textOutput, std::string colorsOutput = {});

  // `length` characters from a cell, CP437; shorter or empty past the screen.
  std::string text(int row, int col, std::size_t length) const;
  // The cell's two characters in the colour map: text mode background and
  // foreground ("1E"); graphics "0" and the glyph colour, ".." blank, "??" no glyph.
  std::string colour(int row, int col) const;
  // The foreground (or glyph colour) as a number; -1 for a blank graphics
  // cell, -2 for a cell that is no glyph or is not in the map.
  int foreground(int row, int col) const;
  // The background of a text-mode cell; -2 when not in the map.
  int background(int row, int col) const;
  // Whether a text-mode cell blinks.
  bool blinking(int row, int col) const;

  // The outputs as written: golden screens are kept as text then colours.
  const std::string& textOutput() const { return textOutput_; }
  const std::string& colorsOutput() const { return colorsOutput_; }

 private:
  std::string textOutput_, colorsOutput_;
  std::vector<std::string> rows_;        // 25 rows of 80 CP437 characters
  std::vector<std::string> colourRows_;  // 25 rows of 160 characters
  std::vector<std::string> blinkRows_;   // 25 rows of 80 "*" or "."; none in graphics mode
};

// What a replay left: its exit status, the screen as last shown and the
// sound log. Exit status as the program's --replay gives it: 0 the program
// waited with the script used up or ended, 3 it ended with keys left over,
// 2 a bad script or a program that never waits; a program run as its own
// process and killed by a signal gives 128 + the signal.
struct Replay : Screen {
  int exitCode = -1;
  std::string error;            // the replay's messages (stderr)
  double virtualSeconds = 0.0;  // how far the virtual clock went (in this process only)
  std::string soundOutput;      // the sound output as written
  std::vector<Sound> sounds;    // the same, parsed
};

// One replay: the script as text, or a script file (relative to the run's
// directory, or absolute); the seed of the random numbers; the start time.
struct ReplayRun {
  std::string script{};
  std::filesystem::path scriptFile{};  // used when set
  std::uint64_t seed = 1;
  std::string time = "2000-01-01 12:00:00";
};

// A game's whole program, as its main runs it on a machine (tarno1::run,
// tumpa::run), or any piece of one.
using Game = std::function<void(platform::Machine&)>;

// Replays a game in this process with `dir` as the current directory during
// the run (the game's files are read and written there); without a
// directory, in a fresh one removed afterwards.
Replay replay(const Game& game, const ReplayRun& run, const std::filesystem::path& dir);
Replay replay(const Game& game, const ReplayRun& run);

// The same through a built program's own --replay, as a process of its own
// started in `dir`.
Replay replayProgram(const std::filesystem::path& program, const ReplayRun& run,
                     const std::filesystem::path& dir);
// The built program of a game ("tarno1"), in this build's tree.
std::filesystem::path programPath(std::string_view game);

// A built program started as a process of its own in `dir` with these
// arguments, on SDL's dummy video and audio drivers (no window, no sound
// device), its standard error written to `errors` when one is given. The
// process id, or -1 when it could not be started.
int startProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& dir, const std::filesystem::path& errors = {});
// Waits for a started program to end: its exit status, or 128 + the signal
// that ended it (as Replay::exitCode); -1 when there is no such process.
int waitProgram(int pid);

// The sound log's lines parsed.
std::vector<Sound> parseSounds(std::string_view soundOutput);

// How many entries are this tone: the frequency as the log writes it (to
// 0.1 Hz) and, when given, the duration to 0.1 ms.
int countTone(std::span<const Sound> sounds, double frequency,
              std::optional<double> duration = std::nullopt);

// Where a sweep starts in the log: consecutive entries stepping from `from`
// by `step` (negative to fall) as far as `to` goes. With a duration divisor
// each tone also lasts frequency / divisor clock ticks of 1/18.2 s.
std::optional<std::size_t> findSweep(std::span<const Sound> sounds, int from, int to, int step,
                                     std::optional<double> durationDivisor = std::nullopt);

// A fixture file's path: tests/fixtures/<relative>.
std::filesystem::path fixture(const std::filesystem::path& relative);

// Checks a screen against its golden file, <base>.golden.txt: the text output
// then the colours output. On a mismatch the actual screen is left beside it
// as <base>.actual.txt for review. With VARKON_UPDATE_GOLDEN=1 the golden
// file is rewritten instead (inspect it before keeping it).
void expectGolden(const Screen& screen, const std::filesystem::path& base);

}  // namespace support
