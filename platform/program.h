// The entry of every program: its command line read (platform/command_line.h),
// then the game run in a window (by the window back-end the program's main
// names) or headless from a script (--replay), and a clean exit.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "platform/window.h"

namespace platform {

// The picture a program shows as its window icon.
enum class ProgramIcon { Collection, Die, Card };

struct ProgramInfo {
  std::string_view name;     // the program's name, for --help and messages
  std::string_view version;  // "1.25"
  std::string_view summary;  // one line for --help
  // The keys of the game in English, lines of "  KEY  what it does", for --help.
  std::string_view keys = {};
  // A file the program cannot start without in its current directory ("" none):
  // when it is missing at the start of a window run, the program says so in
  // one line on stderr after the game has ended, and the exit status is 1.
  std::string_view requiredFile = {};
  ProgramIcon icon = ProgramIcon::Collection;
  // The operands the program takes, for --help ("[GAME]"; "" none).
  std::string_view operands = {};
  // The window's title and the class the desktop groups it by ("" the name).
  std::string_view windowTitle = {};
  std::string_view windowClass = {};
};

// For a program that takes operands (the arguments that are no options):
// called once the command line is read, before a window opens or a replay
// starts. It checks the operands, may rename the program for its window
// (name, title, class and icon) and prepares what the run needs; it returns
// "" or, in one line, why the program cannot run.
using StartCheck =
    std::function<std::string(const std::vector<std::string>& operands, ProgramInfo& info)>;

// Runs `game` on a Machine and returns the exit status: 0 after the game
// returns or the window is closed; in a replay 0, or 3 when script input was
// left unused; 1 when no display is available or the required file is
// missing; 2 on a bad command line or script, or when `start` refuses to run.
// Operands are refused unless `start` is given.
int runProgram(int argc, char** argv, const ProgramInfo& info,
               const std::function<void(Machine&)>& game, WindowRunner window,
               const StartCheck& start = {});

}  // namespace platform
