// The five games of the collection as the launcher shows and starts them.
#pragma once

#include <array>
#include <string_view>

#include "shell/instructions_file.h"

namespace launcher {

// How a game keeps its best-results list.
enum class ListKind {
  None,     // no list (the card games)
  Shifted,  // every character lowered by a fixed offset, fifty places
  Plain,    // plain text, the name and the result in 14-column print zones
};

struct GameInfo {
  std::string_view name;   // "tarno1": the program, the command-line operand
  std::string_view title;  // "TARNO 1" (CP437)
  std::string_view line;   // what it is, in Finnish (CP437)
  std::string_view listFile = {};
  ListKind list = ListKind::None;
  shell::SectionFormat instructions = {};
};

// In menu order: the digit of game i is i + 1.
const std::array<GameInfo, 5>& collection();
// The game of that name, or nullptr.
const GameInfo* findGame(std::string_view name);

// A built game's program as the launcher runs it in its own process: the
// program's main under another name. nullptr when the game is not built.
using GameMain = int (*)(int argc, char** argv);
GameMain builtGameMain(std::string_view name);

}  // namespace launcher
