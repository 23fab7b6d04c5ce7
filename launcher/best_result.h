// The best result of a dice game's list file, for the menu.
#pragma once

#include <optional>
#include <string>

#include "shell/game_descriptor.h"
#include "shell/money.h"

namespace launcher {

struct BestResult {
  std::string name;  // CP437, trailing blanks removed
  shell::Money score = 0;
  bool operator==(const BestResult&) const = default;
};

// The highest result in the list file (current directory), read in the
// game's own format; the first of equal results. Nothing when the game keeps
// no list or the file is missing or holds no line.
std::optional<BestResult> readBestResult(const shell::ListFile& list);

}  // namespace launcher
