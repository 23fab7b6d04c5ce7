#include "launcher/play_dir.h"

#include <system_error>

#include "platform/files.h"
#include "platform/xdg.h"
#include "shell/instructions_file.h"

#ifndef VARKON_DATA_FROM_PROGRAM
#define VARKON_DATA_FROM_PROGRAM "../share/games/casino-varkon"
#endif
#ifndef VARKON_BUILD_DATA_FROM_PROGRAM
#define VARKON_BUILD_DATA_FROM_PROGRAM "../data"
#endif

namespace launcher {

namespace fs = std::filesystem;

fs::path playDirectory() {
  return platform::collectionDirectory("XDG_DATA_HOME", ".local/share");
}

std::vector<fs::path> dataDirectories() {
  std::vector<fs::path> dirs;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return dirs;
  // Both from where the program is, never from where it was built or meant
  // to be installed: an installed copy finds its own data beside it, a
  // program in a build tree the build's, wherever either is moved, and the
  // program holds no path of the machine it was built on.
  for (const char* relative : {VARKON_DATA_FROM_PROGRAM, VARKON_BUILD_DATA_FROM_PROGRAM})
    dirs.push_back((program.parent_path() / relative).lexically_normal());
  return dirs;
}

namespace {

// The instructions file is a few tens of kilobytes.
constexpr std::size_t kInstructionsLimit = 1024 * 1024;

// What the play directory's copy is: a whole file (the player's own, or a
// copy), or what a copy cut short left (nothing, or the start of the file it
// was copied from), which is copied again.
bool needsCopy(const fs::path& copy, const std::string& installed) {
  std::string bytes;
  if (!platform::readFileStart(copy, kInstructionsLimit, bytes)) return !fs::exists(copy);
  return bytes.size() < installed.size() && installed.compare(0, bytes.size(), bytes) == 0;
}

}  // namespace

bool preparePlayDirectory(const fs::path& playDir, const std::vector<fs::path>& dataDirs,
                          std::string& message) {
  if (playDir.empty()) {
    message = "no play directory: neither XDG_DATA_HOME nor HOME is set";
    return false;
  }
  std::error_code failure;
  fs::create_directories(playDir, failure);
  if (failure || !fs::is_directory(playDir)) {
    message = "cannot make the play directory " + playDir.string() + ": " + failure.message();
    return false;
  }
  const fs::path instructions = playDir / shell::kInstructionsFile;
  std::string looked;
  for (const fs::path& dir : dataDirs) {
    looked += (looked.empty() ? "" : ", ") + dir.string();
    std::string installed;
    if (!platform::readFileStart(dir / shell::kInstructionsFile, kInstructionsLimit, installed))
      continue;
    if (!needsCopy(instructions, installed)) return true;
    // Copied whole or not at all: a full disk leaves no cut-off file behind.
    if (platform::replaceFileAt(instructions, installed)) return true;
    message = std::string(shell::kInstructionsFile) + " could not be written into the play directory " +
              playDir.string();
    return true;
  }
  if (fs::exists(instructions, failure)) return true;
  message = std::string(shell::kInstructionsFile) + " is not in the play directory " +
            playDir.string() + " and could not be copied there from " +
            (looked.empty() ? std::string("any data directory") : looked);
  return true;
}

}  // namespace launcher
