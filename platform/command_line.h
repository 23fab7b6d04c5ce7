// The command line every program takes, read into what the program is to do:
//
//   PROGRAM [--fullscreen | --window WxH] [--volume 0-100] [OPERANDS]
//   PROGRAM --replay SCRIPT [--seed N] [--time "YYYY-MM-DD HH:MM:SS"]
//           [--shot F.png] [--text F] [--colors F] [--sound F] [OPERANDS]
//   PROGRAM -h | --help | -V | --version
//
// Reading it changes nothing and prints nothing; what is wrong with it comes
// back as one line for the program to say.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/host_settings.h"
#include "platform/replay/replay.h"

namespace platform {

enum class ProgramAction {
  Window,   // play in a window
  Replay,   // run headless from a script
  Help,     // print the usage
  Version,  // print the version
  Refused,  // a bad command line: say `error`, exit 2
};

struct CommandLine {
  ProgramAction action = ProgramAction::Window;
  WindowRequest window;
  ReplayOptions replay;  // its script and outputs, for a replay
  std::vector<std::string> operands;
  std::string error;  // why it was refused, one line
};

// The arguments after the program's name. Operands (arguments that are no
// options) are taken only when `takesOperands`. --help and --version win over
// anything after them; the first fault refuses the line.
CommandLine readCommandLine(std::span<const std::string> arguments, bool takesOperands);

}  // namespace platform
