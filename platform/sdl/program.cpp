#include "platform/program.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "platform/replay/replay.h"
#include "platform/sdl/sdl_backend.h"

namespace platform {

namespace {

void printUsage(const ProgramInfo& info) {
  const std::string name(info.name);
  std::printf(
      "%s %.*s - %.*s\n"
      "\n"
      "Usage: %s\n"
      "       %s --replay SCRIPT [--seed N] [--time \"YYYY-MM-DD HH:MM:SS\"]\n"
      "              [--shot F.png] [--text F] [--colors F] [--sound F]\n"
      "       %s --help | --version\n"
      "\n"
      "Without options the game opens its window. --replay runs it headless on a\n"
      "virtual clock, typing the keys of SCRIPT when the game waits for the player:\n"
      "  --seed N     random numbers from seed N (default 1)\n"
      "  --time T     the clock starts at T (default \"2000-01-01 12:00:00\")\n"
      "  --shot F     the last screen shown as a PNG image\n"
      "  --text F     its 25 text rows (UTF-8)\n"
      "  --colors F   its colours, two hex digits a cell\n"
      "  --sound F    every tone the speaker played: start s, length s, Hz\n"
      "Exit status: 0 done, 1 no display, 2 bad command line or script, an\n"
      "output not written, or a game stopped that never waited for a key;\n"
      "3 the game ended with script input left unused.\n",
      name.c_str(), static_cast<int>(info.version.size()), info.version.data(),
      static_cast<int>(info.summary.size()), info.summary.data(), name.c_str(), name.c_str(),
      name.c_str());
}

int badArguments(const ProgramInfo& info, const std::string& message) {
  const std::string name(info.name);
  std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name.c_str(), message.c_str(), name.c_str());
  return 2;
}

bool parseSeed(const std::string& text, std::uint64_t& seed) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return ec == std::errc() && end == text.data() + text.size();
}

int runWindow(const ProgramInfo& info, const std::function<void(Machine&)>& game) {
  SdlOptions options;
  options.windowTitle = std::string(info.name);
  std::string error;
  std::unique_ptr<Backend> backend = makeSdlBackend(options, error);
  if (!backend) {
    std::fprintf(stderr, "%s: %s\n", options.windowTitle.c_str(), error.c_str());
    return 1;
  }
  Machine machine(*backend);
  try {
    game(machine);
    // A tune started in the background just before the end plays out, with
    // the window still open; closing the window cuts it short.
    backend->sound().waitUntilPendingBelow(1);
  } catch (const QuitRequested&) {
  }
  return 0;
}

}  // namespace

int runProgram(int argc, char** argv, const ProgramInfo& info,
               const std::function<void(Machine&)>& game) {
  ReplayOptions replay;
  bool replaying = false;
  std::string replayOnly;  // the first option that needs --replay
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      printUsage(info);
      return 0;
    }
    if (arg == "--version") {
      std::printf("%.*s %.*s\n", static_cast<int>(info.name.size()), info.name.data(),
                  static_cast<int>(info.version.size()), info.version.data());
      return 0;
    }
    std::string* value = nullptr;
    std::string seedText;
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
    } else {
      return badArguments(info, "unknown argument '" + arg + "'");
    }
    if (i + 1 >= argc || std::string(argv[i + 1]).empty())
      return badArguments(info, "'" + arg + "' needs a value");
    *value = argv[++i];
    if (arg != "--replay" && replayOnly.empty()) replayOnly = arg;
    if (arg == "--seed" && !parseSeed(seedText, replay.seed))
      return badArguments(info, "--seed takes a whole number 0 or more, not '" + seedText + "'");
    if (arg == "--time" && !parseStartTime(replay.startTime))
      return badArguments(info,
                          "--time takes \"YYYY-MM-DD HH:MM:SS\", not '" + replay.startTime + "'");
  }
  if (!replaying && !replayOnly.empty())
    return badArguments(info, "'" + replayOnly + "' works only with --replay");

  try {
    if (!replaying) return runWindow(info, game);
    const ReplayResult result = runReplay(replay, game);
    std::fputs(result.error.c_str(), stderr);
    return result.exitCode;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%.*s: internal error: %s\n", static_cast<int>(info.name.size()),
                 info.name.data(), failure.what());
    return 1;
  }
}

}  // namespace platform
