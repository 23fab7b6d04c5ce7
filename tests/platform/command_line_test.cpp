// The command line every program takes: each option read into what the
// program is to do, each bad value refused with its one-line message, and
// the entry's exit status and messages for a whole run.
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host_settings.h"
#include "platform/program.h"
#include "tests/support/replay_run.h"

namespace {

using platform::CommandLine;
using platform::ProgramAction;

// The list holds options and operands only, without the program's name, unlike the argv that
// runEntry builds. By default an operand is refused, as for a program that takes none.
CommandLine read(std::vector<std::string> arguments, bool takesOperands = false) {
  return platform::readCommandLine(arguments, takesOperands);
}

TEST(CommandLine, ReadsEveryOption) {
  const CommandLine window = read({"--window", "800x600", "--volume", "35"});
  EXPECT_EQ(window.action, ProgramAction::Window);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(window.window.size, (std::pair{800, 600}));
  EXPECT_EQ(window.window.volumePercent, 35);
  EXPECT_FALSE(window.window.fullScreen);

  const CommandLine full = read({"--fullscreen"});
  EXPECT_EQ(full.action, ProgramAction::Window);
  EXPECT_TRUE(full.window.fullScreen);
  // Without --window the size stays empty rather than zero, so a size that was not asked for can
  // be told from one that was.
  EXPECT_EQ(full.window.size, std::nullopt);

  const CommandLine replay =
      read({"--replay", "s.txt", "--seed", "18446744073709551615", "--time", "2001-02-03 04:05:06",
            "--shot", "a.png", "--text", "a.txt", "--colors", "a.col", "--sound", "a.snd"});
  EXPECT_EQ(replay.action, ProgramAction::Replay);
  EXPECT_EQ(replay.replay.scriptPath, "s.txt");
  // This is 2^64 - 1, the largest seed an unsigned 64-bit number holds; the table of bad values
  // below has the next number up, which must be refused and not wrap to 0.
  EXPECT_EQ(replay.replay.seed, 18446744073709551615u);
  EXPECT_EQ(replay.replay.startTime, "2001-02-03 04:05:06");
  EXPECT_EQ(replay.replay.shotPath, "a.png");
  EXPECT_EQ(replay.replay.textPath, "a.txt");
  EXPECT_EQ(replay.replay.colorsPath, "a.col");
  EXPECT_EQ(replay.replay.soundPath, "a.snd");

  // A replay's defaults; the window options are taken beside a replay too.
  const CommandLine plain = read({"--replay", "-", "--volume", "0"});
  // A lone dash is a value here, although it begins like an option.
  EXPECT_EQ(plain.replay.scriptPath, "-");
  EXPECT_EQ(plain.replay.seed, 1u);
  EXPECT_EQ(plain.replay.startTime, "2000-01-01 12:00:00");
  EXPECT_EQ(plain.window.volumePercent, 0);

  EXPECT_EQ(read({}).action, ProgramAction::Window);
  for (const char* help : {"-h", "--help"}) EXPECT_EQ(read({help}).action, ProgramAction::Help);
  for (const char* version : {"-V", "--version"})
    EXPECT_EQ(read({version}).action, ProgramAction::Version);
  // Help wins over what comes after it, not over a fault before it.
  EXPECT_EQ(read({"--help", "--bogus"}).action, ProgramAction::Help);
  EXPECT_EQ(read({"--bogus", "--help"}).action, ProgramAction::Refused);
}

TEST(CommandLine, AnOptionGivenTwiceTakesItsLastValue) {
  const CommandLine line = read({"--replay", "a", "--seed", "3", "--seed", "4", "--replay", "b"});
  EXPECT_EQ(line.replay.scriptPath, "b");
  EXPECT_EQ(line.replay.seed, 4u);
}

TEST(CommandLine, OperandsAreTakenOnlyWhereTheProgramTakesThem) {
  // Operands may stand before, between or after options and keep their order. The "s" is not among
  // them, because --replay takes it as its value.
  const CommandLine taken = read({"tumma", "--replay", "s", "toinen"}, true);
  EXPECT_EQ(taken.action, ProgramAction::Replay);
  EXPECT_EQ(taken.operands, (std::vector<std::string>{"tumma", "toinen"}));
  const CommandLine refused = read({"tumma"});
  EXPECT_EQ(refused.action, ProgramAction::Refused);
  EXPECT_EQ(refused.error, "unknown argument 'tumma'");
}

// Each row is one command line with the exact text of its refusal. That text is also printed when
// a check fails, to show which row it was.
TEST(CommandLine, EveryBadValueIsRefusedWithItsMessage) {
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  // The rows with a bad --seed or --time carry --replay as well, so that the value is the only
  // fault to report. An empty string counts as a missing value for --replay. The date 2000-02-30
  // has the right shape but no such day exists, so the calendar is checked too. When --seed and
  // --text both lack --replay, the message names --seed alone.
  const Case cases[] = {
      {{"--bogus"}, "unknown argument '--bogus'"},
      {{"-x"}, "unknown argument '-x'"},
      {{""}, "unknown argument ''"},
      {{"--replay"}, "'--replay' needs a value"},
      {{"--replay", ""}, "'--replay' needs a value"},
      {{"--window"}, "'--window' needs a value"},
      {{"--window", "800"}, "--window takes WIDTHxHEIGHT, for example 800x600, not '800'"},
      {{"--window", "0x600"}, "--window takes WIDTHxHEIGHT, for example 800x600, not '0x600'"},
      {{"--window", "16385x600"},
       "--window takes WIDTHxHEIGHT, for example 800x600, not '16385x600'"},
      {{"--window", "800x-1"}, "--window takes WIDTHxHEIGHT, for example 800x600, not '800x-1'"},
      {{"--volume", "101"}, "--volume takes a whole number 0-100, not '101'"},
      {{"--volume", "-1"}, "--volume takes a whole number 0-100, not '-1'"},
      {{"--volume", "5o"}, "--volume takes a whole number 0-100, not '5o'"},
      {{"--replay", "s", "--seed", "-1"}, "--seed takes a whole number 0 or more, not '-1'"},
      {{"--replay", "s", "--seed", "18446744073709551616"},
       "--seed takes a whole number 0 or more, not '18446744073709551616'"},
      {{"--replay", "s", "--time", "2000-02-30 12:00:00"},
       "--time takes \"YYYY-MM-DD HH:MM:SS\", not '2000-02-30 12:00:00'"},
      {{"--replay", "s", "--time", "12:00"},
       "--time takes \"YYYY-MM-DD HH:MM:SS\", not '12:00'"},
      {{"--replay", "s", "--seed"}, "'--seed' needs a value"},
      {{"--replay", "s", "--time"}, "'--time' needs a value"},
      {{"--volume"}, "'--volume' needs a value"},
      {{"--shot", "a.png"}, "'--shot' works only with --replay"},
      {{"--text", "t"}, "'--text' works only with --replay"},
      {{"--colors", "c"}, "'--colors' works only with --replay"},
      {{"--sound", "s"}, "'--sound' works only with --replay"},
      {{"--time", "2000-01-01 00:00:00"}, "'--time' works only with --replay"},
      {{"--seed", "3", "--text", "t"}, "'--seed' works only with --replay"},
      {{"--window", "800x600", "--fullscreen"}, "--window and --fullscreen exclude each other"},
  };
  for (const Case& c : cases) {
    const CommandLine line = read(c.arguments);
    EXPECT_EQ(line.action, ProgramAction::Refused) << c.error;
    EXPECT_EQ(line.error, c.error);
  }
}

// A whole program's entry: what it prints and the status it exits with.
struct EntryRun {
  int status = 0;
  std::string out, err;
  // Copied from the file-level flag after the run, while gameRan is set directly by the game
  // callback that runEntry passes in.
  bool windowOpened = false;
  bool gameRan = false;
};

// The window runners below are plain functions with nothing captured, so what they saw leaves
// through these two variables. runEntry clears this flag before each run.
bool windowOpened = false;
// It is not cleared between runs: after a run that opens no window it still holds the settings of
// an earlier one.
platform::HostSettings windowGot;  // what the last window was opened with
// Takes the place of the real window. It leaves the settings as they came and never calls the
// game, so gameRan stays false on a window run.
int noWindow(const platform::ProgramInfo&, const std::function<void(platform::Machine&)>&,
             platform::HostSettings& settings) {
  windowOpened = true;
  windowGot = settings;
  return 0;
}
// A window the player made 700x500 before closing it.
int resizedWindow(const platform::ProgramInfo&, const std::function<void(platform::Machine&)>&,
                  platform::HostSettings& settings) {
  // Copied before the change below, so windowGot keeps what the program asked for, while the new
  // size goes back to the program through the reference. This runner does not set windowOpened.
  windowGot = settings;
  settings.windowWidth = 700;
  settings.windowHeight = 500;
  return 0;
}

// Runs the whole entry as a main function would, with the program's name first and a null pointer
// last. The argv entries point into the strings of arguments, so the name must be inserted before
// the pointers are taken and the list must not change afterwards.
EntryRun runEntry(std::vector<std::string> arguments,
                  platform::WindowRunner window = noWindow) {
  const platform::ProgramInfo info{.name = "peli", .version = "1.0", .summary = "a test game"};
  arguments.insert(arguments.begin(), "peli");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  EntryRun run;
  windowOpened = false;
  // GoogleTest allows one capture of each stream at a time, so both are ended below before the run
  // is returned and the next one can start.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // The count leaves out the closing null pointer: for no arguments argv has two entries and the
  // count is 1.
  run.status = platform::runProgram(
      static_cast<int>(argv.size()) - 1, argv.data(), info,
      [&run](platform::Machine&) { run.gameRan = true; }, window);
  run.out = testing::internal::GetCapturedStdout();
  run.err = testing::internal::GetCapturedStderr();
  run.windowOpened = windowOpened;
  return run;
}

// The host settings of the scratch directory's own config home.
class ProgramEntryWindow : public testing::Test {
 protected:
  // The variable is redirected before the test body runs, so the settings path must be asked for
  // after this point.
  ProgramEntryWindow() : dir_("command_line_window_") {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string, because the pointer from getenv may no longer hold once setenv changes
    // the variable.
    if (old != nullptr) oldConfig_ = old;
    setenv("XDG_CONFIG_HOME", dir_.path().c_str(), 1);
  }
  ~ProgramEntryWindow() override {
    // An empty optional means the variable was not set at all, which is not the same as set to an
    // empty text, so it is removed again. Later tests in the same process then see the environment
    // as it was. This body runs before dir_ is destroyed.
    if (oldConfig_) {
      setenv("XDG_CONFIG_HOME", oldConfig_->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
  }
  // Loads the file anew at each call, so it shows what the latest run left on disk and not what a
  // runner held in memory.
  platform::HostSettings saved() const { return platform::loadHostSettings(platform::hostSettingsPath()); }
  support::Scratch dir_;
  std::optional<std::string> oldConfig_;
};

// The three runs build on each other through the saved file, so their order matters. 800x600 at
// volume 40 is opened as it is; the second run adds full screen and volume 90 but keeps the size;
// the third asks for 1024x768, which ends the full screen, and keeps the 90.
TEST_F(ProgramEntryWindow, OpensAsRememberedOrAskedAndRemembersWhatThePlayerChanged) {
  ASSERT_TRUE(platform::saveHostSettings(platform::hostSettingsPath(),
                                         {.windowWidth = 800, .windowHeight = 600, .volumePercent = 40}));
  runEntry({});
  EXPECT_EQ(windowGot, (platform::HostSettings{.windowWidth = 800, .windowHeight = 600, .volumePercent = 40}));
  // Asked for: full screen and another volume, remembered after the run.
  runEntry({"--fullscreen", "--volume", "90"});
  EXPECT_TRUE(windowGot.fullScreen);
  EXPECT_EQ(saved(), (platform::HostSettings{.windowWidth = 800, .windowHeight = 600,
                                             .fullScreen = true, .volumePercent = 90}));
  // What the player changed in the window is remembered too.
  runEntry({"--window", "1024x768"}, resizedWindow);
  EXPECT_EQ(windowGot.windowWidth, 1024);
  EXPECT_FALSE(windowGot.fullScreen);
  // The size saved is the 700x500 the runner left behind, not the 1024x768 asked for: the last
  // state of the window wins over the option.
  EXPECT_EQ(saved(), (platform::HostSettings{.windowWidth = 700, .windowHeight = 500, .volumePercent = 90}));
}

TEST(ProgramEntry, ExitsWithItsStatusAndSaysWhy) {
  const EntryRun bad = runEntry({"--volume", "200"});
  // Status 2 stands for a run that could not start, by a bad option here or an unreadable script
  // below; status 1 is for a failure inside the game.
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err,
            "peli: --volume takes a whole number 0-100, not '200'\nTry 'peli --help'.\n");
  EXPECT_FALSE(bad.windowOpened || bad.gameRan);

  const support::Scratch dir("command_line_");
  const EntryRun missing = runEntry({"--replay", (dir / "no-such-script").string()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("no-such-script"), std::string::npos) << missing.err;
  EXPECT_FALSE(missing.windowOpened || missing.gameRan);

  // An empty script is a valid one. The game callback is still called, and since it returns at
  // once the replay ends with status 0.
  dir.put("empty.txt", "");
  const EntryRun replayed = runEntry({"--replay", (dir / "empty.txt").string()});
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_TRUE(replayed.gameRan);
  EXPECT_FALSE(replayed.windowOpened);

  const EntryRun window = runEntry({});
  EXPECT_EQ(window.status, 0);
  EXPECT_TRUE(window.windowOpened);

  // A game that fails inside: one line, status 1.
  std::vector<std::string> arguments{"peli", "--replay", (dir / "empty.txt").string()};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  testing::internal::CaptureStderr();
  // The exception must not leave runProgram: its text becomes the one line on the error stream.
  const int failed = platform::runProgram(
      static_cast<int>(argv.size()), argv.data(), {.name = "peli", .version = "1.0", .summary = "a test game"},
      [](platform::Machine&) { throw std::runtime_error("kortit loppuivat"); }, noWindow);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "peli: internal error: kortit loppuivat\n");

  const EntryRun help = runEntry({"--help"});
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can match only at the very start, so this checks how the
  // text begins and leaves the rest of the help free to change.
  EXPECT_EQ(help.out.rfind("peli 1.0 - a test game\n", 0), 0u) << help.out;
  const EntryRun version = runEntry({"-V"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("peli 1.0 (Casino Varkon ", 0), 0u) << version.out;
  EXPECT_FALSE(help.windowOpened || version.windowOpened || help.gameRan);
}

}  // namespace
