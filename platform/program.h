// The main of every game program: the command line, the back-end (an SDL
// window, or the headless replay machine with --replay), the game run, and a
// clean exit.
//
//   GAME --replay SCRIPT [--seed N] [--time "YYYY-MM-DD HH:MM:SS"]
//        [--shot F.png] [--text F] [--colors F] [--sound F]
//   GAME --help | --version
#pragma once

#include <functional>
#include <string_view>

#include "platform/machine.h"

namespace platform {

struct ProgramInfo {
  std::string_view name;     // "tarno1": the window title and --help
  std::string_view version;  // "1.25"
  std::string_view summary;  // one line for --help
};

// Runs `game` on a Machine and returns the exit status: 0 after the game
// returns or the window is closed; in a replay 0, or 3 when script input was
// left unused; 1 when no display is available; 2 on a bad command line or script.
int runProgram(int argc, char** argv, const ProgramInfo& info,
               const std::function<void(Machine&)>& game);

}  // namespace platform
