// The best result of a dice game's list file, for the menu.
#pragma once

#include <optional>
#include <string>

#include "launcher/games.h"
#include "shell/money.h"

namespace launcher {

struct BestResult {
  std::string name;  // CP437, trailing blanks removed
  shell::Money score = 0;
  bool operator==(const BestResult&) const = default;
};

// The highest result in the list file `fileName` (current directory), read in
// the game's own format; the first of equal results. Nothing when the game
// keeps no list or the file is missing or holds no line.
std::optional<BestResult> readBestResult(const std::string& fileName, ListKind kind);

}  // namespace launcher
