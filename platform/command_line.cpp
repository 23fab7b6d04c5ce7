/*
 * Turns the program's arguments into a CommandLine: what to do, the window and replay options, and
 * the operands. readCommandLine goes through them once from left to right, with takeValue checking
 * and storing each option's value. Rules between options wait until the end, so their order does
 * not matter there. An error gives a fresh line that holds only the refusal and its reason.
 */
#include "platform/command_line.h"

#include <charconv>

#include "platform/host_settings.h"

namespace platform {

namespace {

bool parseSeed(const std::string& text, std::uint64_t& seed) {
  if (text.empty()) return false;
  // The number must use up the whole text: "12x" stops early and is refused, as are "-1", since
  // the type is unsigned, and a number too large for 64 bits.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return ec == std::errc() && end == text.data() + text.size();
}

CommandLine refused(std::string error) {
  CommandLine line;
  line.action = ProgramAction::Refused;
  line.error = std::move(error);
  return line;
}

// The options that take a value, and what they do with it. "" when the value
// is taken; else why not.
std::string takeValue(const std::string& option, const std::string& value, CommandLine& line) {
  ReplayOptions& replay = line.replay;
  if (option == "--replay") {
    replay.scriptPath = value;
  } else if (option == "--seed") {
    if (!parseSeed(value, replay.seed))
      return "--seed takes a whole number 0 or more, not '" + value + "'";
  } else if (option == "--time") {
    // The time is only checked here; the text itself is stored.
    if (!parseStartTime(value))
      return "--time takes \"YYYY-MM-DD HH:MM:SS\", not '" + value + "'";
    replay.startTime = value;
  } else if (option == "--shot") {
    replay.shotPath = value;
  } else if (option == "--text") {
    replay.textPath = value;
  } else if (option == "--colors") {
    replay.colorsPath = value;
  } else if (option == "--sound") {
    replay.soundPath = value;
  } else if (option == "--window") {
    line.window.size = parseWindowSize(value);
    if (!line.window.size)
      return "--window takes WIDTHxHEIGHT, for example 800x600, not '" + value + "'";
  } else if (option == "--volume") {
    line.window.volumePercent = parseVolume(value);
    if (!line.window.volumePercent)
      return "--volume takes a whole number 0-100, not '" + value + "'";
  }
  return "";
}

// Must name the same options as takeValue: one listed only here would have its value accepted and
// dropped, one handled only there would be refused as unknown.
bool takesValue(const std::string& option) {
  for (const char* known : {"--replay", "--seed", "--time", "--shot", "--text", "--colors",
                            "--sound", "--window", "--volume"}) {
    if (option == known) return true;
  }
  return false;
}

bool isWindowOption(const std::string& option) {
  return option == "--window" || option == "--volume" || option == "--fullscreen";
}

}  // namespace

CommandLine readCommandLine(std::span<const std::string> arguments, bool takesOperands) {
  CommandLine line;
  bool replaying = false;
  std::string replayOnly;  // the first option that needs --replay
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // Help and version end the reading at once, so errors later in the line go unnoticed, but an
    // earlier one has already refused it.
    if (arg == "--help" || arg == "-h") {
      line.action = ProgramAction::Help;
      return line;
    }
    if (arg == "--version" || arg == "-V") {
      line.action = ProgramAction::Version;
      return line;
    }
    if (arg == "--fullscreen") {
      line.window.fullScreen = true;
      continue;
    }
    // Operands are collected in order and not counted or checked here; a word starting with "-" is
    // taken as an option.
    if (takesOperands && !arg.empty() && arg[0] != '-') {
      line.operands.push_back(arg);
      continue;
    }
    if (!takesValue(arg)) return refused("unknown argument '" + arg + "'");
    // The next argument is the value whatever it looks like: in "--shot --text" the shot path
    // becomes "--text".
    if (i + 1 >= arguments.size() || arguments[i + 1].empty())
      return refused("'" + arg + "' needs a value");
    const std::string why = takeValue(arg, arguments[++i], line);
    if (!why.empty()) return refused(why);
    if (arg == "--replay") replaying = true;
    // Only remembered for now, since "--seed 5 --replay x" is as good as the other order.
    if (arg != "--replay" && !isWindowOption(arg) && replayOnly.empty()) replayOnly = arg;
  }
  if (!replaying && !replayOnly.empty())
    return refused("'" + replayOnly + "' works only with --replay");
  if (line.window.size && line.window.fullScreen)
    return refused("--window and --fullscreen exclude each other");
  line.action = replaying ? ProgramAction::Replay : ProgramAction::Window;
  return line;
}

}  // namespace platform
