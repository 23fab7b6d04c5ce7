// The instructions screen of the dice games: the game's section of the
// shared instructions file on the graphics screen.
#pragma once

#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "shell/instructions_file.h"
#include "shell/pieces.h"

namespace shell {

// What differs from one dice game to another.
struct InstructionsViewerValues {
  SectionFormat section;   // the game's section of the instructions file
  std::string_view title;  // CP437, at row 2 in colour 12
  int titleCol = 35;
  int lineCol = 8;
  std::vector<int> lineColours;  // used in turn, line after line
  std::vector<Piece> closingBox;
  int promptRow = 22;
  int promptColour = 14;
};

// Rows 4-21 take the section's lines; a longer section goes on over more
// pages, each closed by the prompt and a key.
inline constexpr int kInstructionsFirstRow = 4;
inline constexpr int kInstructionsLastRow = 21;

// Shows the section and waits for one key. A missing file, section or end
// line shows what was found (perhaps nothing) and closes as usual.
void showInstructions(platform::Machine& machine, const InstructionsViewerValues& values);

}  // namespace shell
