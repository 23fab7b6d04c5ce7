/*
 * Runs one game function in one of two ways: in an SDL window, or headless from a replay script.
 * The command line is read and cross-checked first, then an optional start check may refuse, and
 * only after that is a window opened or a script run. A windowed run merges the remembered host
 * settings with the command line and saves them again if they end up different. Each path gives
 * back the process's exit status, and an installed program host takes over before a single
 * argument is looked at.
 */
#include "platform/program.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/replay/replay.h"
#include "platform/sdl/host_settings.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_icon.h"

#ifndef VARKON_VERSION
// Used only when the build does not define the version itself.
#define VARKON_VERSION "unknown"
#endif

namespace platform {

namespace {

// Texts passed with "%.*s" carry their own length and need no terminating zero; the name and
// operands go through "%s" and are copied into strings for that.
void printUsage(const ProgramInfo& info) {
  const std::string name(info.name);
  // The leading space belongs to the operands, so a program without them gets no stray blank at
  // the end of its usage lines.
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
  // This text is itself the format string: a percent sign added to it must be doubled.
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

// Returns the exit status for a bad command line, so a caller can report and leave in one
// statement.
int badArguments(const ProgramInfo& info, const std::string& message) {
  const std::string name(info.name);
  std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name.c_str(), message.c_str(), name.c_str());
  return 2;
}

// The whole text must be one unsigned number that fits 64 bits. "12x" fails because the parse ends
// before the x, "-1" because no sign is accepted, and 18446744073709551616 because it is one too
// large.
bool parseSeed(const std::string& text, std::uint64_t& seed) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return ec == std::errc() && end == text.data() + text.size();
}

// What the command line asks of the window; nothing: what was remembered.
struct WindowRequest {
  std::optional<std::pair<int, int>> size;
  bool fullScreen = false;
  // Optional rather than a special number, because 0 (silent) is a real request.
  std::optional<int> volumePercent;
};

// Expects settings with the command line already merged in; it applies no request of its own.
SdlOptions windowOptions(const ProgramInfo& info, const HostSettings& remembered) {
  SdlOptions options;
  options.windowTitle = std::string(info.name);
  options.windowClass = std::string(info.name);
  options.windowWidth = remembered.windowWidth;
  options.windowHeight = remembered.windowHeight;
  options.fullScreen = remembered.fullScreen;
  options.volumePercent = remembered.volumePercent;
  options.iconPixels = windowIconPixels(info.icon, options.iconSize);
  return options;
}

int runWindow(const ProgramInfo& info, const std::function<void(Machine&)>& game,
              const WindowRequest& request) {
  const std::filesystem::path settingsFile = hostSettingsPath();
  // Kept unchanged to the end, where it decides whether the file has to be written.
  const HostSettings remembered = loadHostSettings(settingsFile);
  HostSettings wanted = remembered;
  if (request.size) {
    wanted.windowWidth = request.size->first;
    wanted.windowHeight = request.size->second;
    // Without this, a remembered full screen would override the size just asked for.
    wanted.fullScreen = false;
  }
  if (request.fullScreen) wanted.fullScreen = true;
  if (request.volumePercent) wanted.volumePercent = *request.volumePercent;

  // Only noted here: the game is run all the same, and the message and status 1 follow once it has
  // ended.
  const bool requiredMissing =
      !info.requiredFile.empty() && !fileExists(std::string(info.requiredFile));
  SdlOptions options = windowOptions(info, wanted);
  std::string error;
  std::unique_ptr<Backend> backend = makeSdlBackend(options, error);
  if (!backend) {
    std::fprintf(stderr, "%s: %s\n", options.windowTitle.c_str(), error.c_str());
    return 1;
  }
  // Taken from the window as it really opened, which may differ from the request. If 800x600 was
  // asked for and 800x580 was given, closing at 800x580 counts as no change, and 800x600 is what
  // gets remembered.
  const std::optional<SdlWindowState> opened = sdlWindowState(*backend);
  {
    // The block ends the machine's life while the backend it was built on still exists.
    Machine machine(*backend);
    // QuitRequested is a normal end, so the settings below are still saved. Any other exception
    // leaves this function at once, skips the saving and is dealt with in runProgram.
    try {
      game(machine);
      // A tune started in the background just before the end plays out, with
      // the window still open; closing the window cuts it short.
      backend->sound().waitUntilPendingBelow(1);
    } catch (const QuitRequested&) {
    }
  }
  // Remembered: what the command line asked for, and what the player changed.
  const std::optional<SdlWindowState> closed = sdlWindowState(*backend);
  if (closed && opened && !(*closed == *opened)) {
    wanted.windowWidth = closed->width;
    wanted.windowHeight = closed->height;
    wanted.fullScreen = closed->fullScreen;
  }
  // A run that changes nothing does not write the file.
  if (!(wanted == remembered)) saveHostSettings(settingsFile, wanted);
  if (requiredMissing) {
    // With an error code, current_path gives an empty path on failure instead of throwing, so the
    // message is printed either way.
    std::error_code ignored;
    std::fprintf(stderr,
                 "%s: cannot start without %.*s, which is not in %s (casino-varkon %s plays in a "
                 "directory that has it)\n",
                 options.windowTitle.c_str(), static_cast<int>(info.requiredFile.size()),
                 info.requiredFile.data(), std::filesystem::current_path(ignored).c_str(),
                 options.windowTitle.c_str());
    return 1;
  }
  return 0;
}

// A local static is built on first use, so the host can be set even while other globals are still
// being initialised.
ProgramHost& programHost() {
  static ProgramHost host;
  return host;
}

}  // namespace

void setProgramHost(ProgramHost host) { programHost() = std::move(host); }

int runProgram(int argc, char** argv, const ProgramInfo& givenInfo,
               const std::function<void(Machine&)>& game, const StartCheck& start) {
  // The host gets the caller's info and game; the arguments and the start check are not used.
  if (programHost()) return programHost()(givenInfo, game);
  // A working copy to hand to the start check; the caller's own info supplies the name if that
  // check refuses.
  ProgramInfo info = givenInfo;
  ReplayOptions replay;
  WindowRequest window;
  std::vector<std::string> operands;
  bool replaying = false;
  std::string replayOnly;  // the first option that needs --replay
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      printUsage(info);
      return 0;
    }
    if (arg == "--version" || arg == "-V") {
      printVersion(info);
      return 0;
    }
    if (arg == "--fullscreen") {
      window.fullScreen = true;
      continue;
    }
    // Bare words are operands only for a program with a start check; for others they fall through
    // to "unknown argument".
    if (start && !arg.empty() && arg[0] != '-') {
      operands.push_back(arg);
      continue;
    }
    // Points at the place for this option's value. Paths and the time go straight into the replay
    // options; seed, size and volume are held as text until converted below.
    std::string* value = nullptr;
    std::string seedText, sizeText, volumeText;
    if (arg == "--replay") {
      value = &replay.scriptPath;
      replaying = true;
    } else if (arg == "--seed") {
      value = &seedText;
    } else if (arg == "--time") {
      value = &replay.startTime;
    } else if (arg == "--shot") {
      value = &replay.shotPath;
    } else if (arg == "--text") {
      value = &replay.textPath;
    } else if (arg == "--colors") {
      value = &replay.colorsPath;
    } else if (arg == "--sound") {
      value = &replay.soundPath;
    } else if (arg == "--window") {
      value = &sizeText;
    } else if (arg == "--volume") {
      value = &volumeText;
    } else {
      return badArguments(info, "unknown argument '" + arg + "'");
    }
    // The next word is taken even if it begins with a dash, which lets "-" name standard input or
    // output. Empty values are refused, so an empty path later means the option was not given.
    if (i + 1 >= argc || std::string(argv[i + 1]).empty())
      return badArguments(info, "'" + arg + "' needs a value");
    *value = argv[++i];
    if (arg == "--window") {
      window.size = parseWindowSize(sizeText);
      if (!window.size)
        return badArguments(
            info, "--window takes WIDTHxHEIGHT, for example 800x600, not '" + sizeText + "'");
      continue;
    }
    if (arg == "--volume") {
      window.volumePercent = parseVolume(volumeText);
      if (!window.volumePercent)
        return badArguments(info, "--volume takes a whole number 0-100, not '" + volumeText + "'");
      continue;
    }
    // Window and volume have already continued, so only replay options come this far. The first is
    // kept to be named in the message.
    if (arg != "--replay" && replayOnly.empty()) replayOnly = arg;
    if (arg == "--seed" && !parseSeed(seedText, replay.seed))
      return badArguments(info, "--seed takes a whole number 0 or more, not '" + seedText + "'");
    if (arg == "--time" && !parseStartTime(replay.startTime))
      return badArguments(info,
                          "--time takes \"YYYY-MM-DD HH:MM:SS\", not '" + replay.startTime + "'");
  }
  // Judged after the loop because the order is free: "--seed 5 --replay F" is as good as the
  // reverse.
  if (!replaying && !replayOnly.empty())
    return badArguments(info, "'" + replayOnly + "' works only with --replay");
  if (window.size && window.fullScreen)
    return badArguments(info, "--window and --fullscreen exclude each other");
  if (start) {
    // The start may change the current directory: the replay's files stay
    // where the command line named them.
    for (std::string* path : {&replay.scriptPath, &replay.shotPath, &replay.textPath,
                              &replay.colorsPath, &replay.soundPath}) {
      std::error_code ignored;
      // "-" must stay as it is: made absolute, it would name a file in the current directory
      // instead of a standard stream.
      if (!path->empty() && *path != "-")
        *path = std::filesystem::absolute(*path, ignored).string();
    }
    // Called after every check of the command line, so a mistyped option is reported before the
    // start can change anything. An empty answer means go ahead.
    const std::string refusal = start(operands, info);
    if (!refusal.empty()) {
      std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(givenInfo.name.size()),
                   givenInfo.name.data(), refusal.c_str());
      return 2;
    }
  }

  // Covers both kinds of run: an exception that escapes the game becomes a message and status 1.
  try {
    if (!replaying) return runWindow(info, game, window);
    replay.keepSound = false;   // the sound log goes to --sound only, as it is played
    replay.keepScreen = false;  // the screen goes to --shot, --text and --colors only
    const ReplayResult result = runReplay(replay, game);
    // Written with fputs because the text is not a format string; an empty error prints nothing.
    std::fputs(result.error.c_str(), stderr);
    return result.exitCode;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%.*s: internal error: %s\n", static_cast<int>(info.name.size()),
                 info.name.data(), failure.what());
    return 1;
  }
}

}  // namespace platform
