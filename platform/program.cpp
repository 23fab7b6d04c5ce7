/*
 * Carries a program from its arguments to its exit status. The command line is read first; help,
 * version and refused arguments are answered at once, and otherwise the optional start check runs
 * before either a window run or a replay. The program description is copied so that the start
 * check can rename it, and the window run then works with the changed copy. Helpers that decide an
 * outcome return the exit status themselves, which is passed straight back to the caller.
 */
#include "platform/program.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/files.h"
#include "platform/host_settings.h"
#include "platform/replay/replay.h"

#ifndef VARKON_VERSION
// Stands in when the build defines no version, so that the file still compiles; --version then
// shows this word.
#define VARKON_VERSION "unknown"
#endif

namespace platform {

namespace {

// The texts in ProgramInfo are string views, which need not end in a null character. Each is
// therefore printed with an explicit length through %.*s or first copied into a std::string, as
// the name is because it occurs several times.
void printUsage(const ProgramInfo& info) {
  const std::string name(info.name);
  // The separating blank belongs to the operands: "[GAME]" becomes " [GAME]", while a program
  // without operands gets no stray blank at the end of its usage lines.
  const std::string operands = info.operands.empty() ? "" : " " + std::string(info.operands);
  std::printf(
      "%s %.*s - %.*s\n"
      "\n"
      "Usage: %s [--fullscreen | --window WxH] [--volume 0-100]%s\n"
      "       %s --replay SCRIPT [--seed N] [--time \"YYYY-MM-DD HH:MM:SS\"]\n"
      "              [--shot F.png] [--text F] [--colors F] [--sound F]%s\n"
      "       %s -h | --help | -V | --version\n"
      "\n",
      name.c_str(), static_cast<int>(info.version.size()), info.version.data(),
      static_cast<int>(info.summary.size()), info.summary.data(), name.c_str(), operands.c_str(),
      name.c_str(), operands.c_str(), name.c_str());
  if (!info.keys.empty()) {
    std::printf("Keys (the screens say them in Finnish):\n%.*s\n",
                static_cast<int>(info.keys.size()), info.keys.data());
  }
  std::printf(
      "Window options:\n"
      "  --fullscreen   start in full screen (F11 or Alt+Enter switches it)\n"
      "  --window WxH   start in a window of W x H pixels, for example 800x600\n"
      "  --volume N     the speaker's loudness, 0-100 (0 is silent; every pause stays)\n"
      "The window's size, full screen and the volume are remembered in\n"
      "${XDG_CONFIG_HOME:-$HOME/.config}/casino-varkon/host.conf.\n"
      "\n"
      "--replay runs the program headless on a virtual clock, typing the keys of\n"
      "SCRIPT when it waits for the player:\n"
      "  --seed N     random numbers from seed N (default 1)\n"
      "  --time T     the clock starts at T (default \"2000-01-01 12:00:00\")\n"
      "  --shot F     the last screen shown as a PNG image\n"
      "  --text F     its 25 text rows (UTF-8)\n"
      "  --colors F   its colours, two hex digits a cell\n"
      "  --sound F    every tone the speaker played: start s, length s, Hz\n"
      "SCRIPT \"-\" is read from standard input as the program needs it, and an\n"
      "output F \"-\" (also in the script) goes to standard output at once.\n"
      "Exit status: 0 done, 1 no display or a file the program needs is missing,\n"
      "2 bad command line or script, an output not written, or a game stopped\n"
      "that never waited for a key; 3 the game ended with script input left unused.\n");
}

void printVersion(const ProgramInfo& info) {
  std::printf(
      "%.*s %.*s (Casino Varkon %s)\n"
      "Copyright: the Casino Varkon developers.\n"
      "Licence GPL-2.0-or-later: GNU GPL version 2 or later <https://gnu.org/licenses/gpl.html>.\n"
      "This is free software: you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.\n",
      static_cast<int>(info.name.size()), info.name.data(), static_cast<int>(info.version.size()),
      info.version.data(), VARKON_VERSION);
}

// Returns the status as well as printing, so the caller can refuse and leave in one statement.
int badArguments(const ProgramInfo& info, const std::string& message) {
  const std::string name(info.name);
  std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name.c_str(), message.c_str(), name.c_str());
  return 2;
}

void say(const ProgramInfo& info, const std::string& message) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(info.name.size()), info.name.data(),
               message.c_str());
}

// The start may change the current directory: the replay's files stay where
// the command line named them.
void makeReplayPathsAbsolute(ReplayOptions& replay) {
  for (std::string* path : {&replay.scriptPath, &replay.shotPath, &replay.textPath,
                            &replay.colorsPath, &replay.soundPath}) {
    std::error_code ignored;
    // An empty path has to stay empty, as it names no file.
    if (!path->empty() && *path != "-")  // standard input or output stays itself
      *path = std::filesystem::absolute(*path, ignored).string();
  }
}

// A window run: the host settings remembered, with what the command line
// asks instead; what the player changed in the window remembered after it.
int runInWindow(const ProgramInfo& info, const std::function<void(Machine&)>& game,
                const WindowRequest& request, WindowRunner window) {
  const std::filesystem::path settingsFile = hostSettingsPath();
  const HostSettings remembered = loadHostSettings(settingsFile);
  HostSettings settings = requestedSettings(remembered, request);
  // Looked up before the window runs, so the answer holds for the start of the game even if the
  // game creates the file or changes directory later. The report waits until the window has
  // closed.
  const bool requiredMissing =
      !info.requiredFile.empty() && !fileExists(std::string(info.requiredFile));
  const int status = window(info, game, settings);
  // A failed window run ends here: its settings are not saved, and its status takes precedence
  // over the missing file.
  if (status != 0) return status;
  // Compared with what was loaded, not with what the window started from, so a run that leaves the
  // settings equal to the loaded ones writes nothing.
  if (!(settings == remembered)) saveHostSettings(settingsFile, settings);
  if (requiredMissing) {
    std::error_code ignored;
    const std::string name(info.name);
    std::fprintf(stderr,
                 "%s: cannot start without %.*s, which is not in %s (casino-varkon %s plays in a "
                 "directory that has it)\n",
                 name.c_str(), static_cast<int>(info.requiredFile.size()),
                 info.requiredFile.data(), std::filesystem::current_path(ignored).c_str(),
                 name.c_str());
    return 1;
  }
  return 0;
}

// Takes the options by value, so switching off the kept sound and screen leaves the caller's copy
// alone.
int replay(ReplayOptions options, const std::function<void(Machine&)>& game) {
  options.keepSound = false;   // the sound log goes to --sound only, as it is played
  options.keepScreen = false;  // the screen goes to --shot, --text and --colors only
  const ReplayResult result = runReplay(options, game);
  // Printed with fputs, so a percent sign in the message is not taken as a format; an empty
  // message prints nothing.
  std::fputs(result.error.c_str(), stderr);
  return result.exitCode;
}

}  // namespace

int runProgram(int argc, char** argv, const ProgramInfo& givenInfo,
               const std::function<void(Machine&)>& game, WindowRunner window,
               const StartCheck& start) {
  ProgramInfo info = givenInfo;
  // Skips the program name: with argc 3 the list holds argv[1] and argv[2]. With argc 0 both ends
  // are argv and the list is empty.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  // The flag tells the reader whether operands are acceptable, which depends on there being a
  // start check to receive them.
  CommandLine line = readCommandLine(arguments, static_cast<bool>(start));
  switch (line.action) {
    case ProgramAction::Help:
      printUsage(info);
      return 0;
    case ProgramAction::Version:
      printVersion(info);
      return 0;
    case ProgramAction::Refused:
      return badArguments(info, line.error);
    case ProgramAction::Window:
    case ProgramAction::Replay:
      break;
  }
  if (start) {
    // Must come before the start check: once that has changed directory, a relative path would
    // resolve against the new one.
    makeReplayPathsAbsolute(line.replay);
    const std::string refusal = start(line.operands, info);
    if (!refusal.empty()) {
      // Uses the name from before the start check, which may already have renamed its copy when it
      // refuses.
      say(givenInfo, refusal);
      return 2;
    }
  }
  try {
    // The replay gets no ProgramInfo, so the required file is looked for in window runs only.
    if (line.action == ProgramAction::Replay) return replay(line.replay, game);
    return runInWindow(info, game, line.window, window);
  } catch (const std::exception& failure) {
    say(info, std::string("internal error: ") + failure.what());
    return 1;
  }
}

}  // namespace platform
