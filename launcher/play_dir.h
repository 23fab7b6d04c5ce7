// The player's play directory, where the games keep their lists and log and
// find their instructions file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace launcher {

// ${XDG_DATA_HOME:-$HOME/.local/share}/casino-varkon (a relative
// XDG_DATA_HOME is ignored); empty when there is no home.
std::filesystem::path playDirectory();

// Where the instructions file may be, in order, both found from the program's
// own place: the installed data directory beside it
// (PREFIX/share/games/casino-varkon for PREFIX/games/x), then the build
// tree's data directory (build/data for build/launcher/x).
std::vector<std::filesystem::path> dataDirectories();

// Makes the play directory (and its parents) and copies ohjeet.txt into it
// from the first data directory that holds one, when it has none. Nothing
// already there is touched. False, with a one-line reason in `message`, when
// the directory cannot be made; true with a one-line warning in `message`
// when it still has no instructions file.
bool preparePlayDirectory(const std::filesystem::path& playDir,
                          const std::vector<std::filesystem::path>& dataDirs, std::string& message);

}  // namespace launcher
