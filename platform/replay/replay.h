// The headless replay machine: a game run on a virtual clock with keys typed
// from a script, no window and no audio device. Used by every program's
// --replay and, in-process, by scenario tests:
//
//   platform::ReplayOptions options;
//   options.scriptText = R"("6" Enter wait 2 "q")";
//   const auto result = platform::runReplay(options, game);
//   EXPECT_EQ(result.exitCode, 0);
//   EXPECT_NE(result.text.find("PELIT"), std::string::npos);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/machine.h"

namespace platform {

// Thrown out of a wait when the replay is over; caught by runReplay. Games
// never catch it (it is no std::exception); once thrown, every later wait
// throws it again.
struct ReplayEnded {};

struct ReplayOptions {
  // The script file. When scriptText is set it is the script itself and
  // scriptPath only names it in messages.
  std::string scriptPath;
  std::optional<std::string> scriptText;
  std::uint64_t seed = 1;
  std::string startTime = "2000-01-01 12:00:00";  // "YYYY-MM-DD HH:MM:SS"
  // Outputs written when the replay ends; empty: not written.
  std::string shotPath, textPath, colorsPath, soundPath;
  // The sound log is written to soundPath as the program plays; with this
  // set it is also kept as text in the result. A program run leaves it off,
  // so that nothing grows with the length of the script.
  bool keepSound = true;
  // The screen as last displayed goes into the result's text and colors. A
  // program run leaves it off: then, unless an output asks for it, no copy of
  // the screen is kept as the program goes.
  bool keepScreen = true;
};

struct ReplayResult {
  // 0: the program waited with the script used up, or ended with all input
  // used; 3: it ended with script input unused; 2: a bad script, start time
  // or output file (nothing was run for the first two), or a program that
  // would never end and was stopped (its outputs are written all the same).
  int exitCode = 0;
  std::string error;  // one message per line, for stderr
  // The screen as last displayed, as the text and colors outputs write it
  // (when kept), and the sound log (when kept).
  std::string text, colors, sound;
  double virtualSeconds = 0.0;  // how far the virtual clock went
};

ReplayResult runReplay(const ReplayOptions& options, const std::function<void(Machine&)>& game);

// "YYYY-MM-DD HH:MM:SS" as a wall time, or nothing when it is no valid time.
std::optional<WallTime> parseStartTime(std::string_view text);
// The wall time `seconds` after `start`, over midnights into the next days.
WallTime addSeconds(const WallTime& start, double seconds);

}  // namespace platform
