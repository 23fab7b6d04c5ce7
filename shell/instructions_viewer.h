// The instructions screen of the dice games: the game's section of the
// shared instructions file on the graphics screen.
#pragma once

#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace shell {

struct Outline {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0;
};

// What differs from one dice game to another.
struct InstructionsViewerValues {
  std::string_view tag;    // the section marker, "TARNO1"
  std::string_view title;  // CP437, "TARNO 1 OHJEET"
  int titleCol = 35;
  int lineCol = 8;
  std::vector<int> lineColours;  // used in turn, line after line
  std::vector<Outline> closingBox;
  int promptRow = 22;
  int promptColour = 14;
};

// Rows 4-21 take the section's lines; a longer section goes on over more
// pages, each closed by the prompt and a key.
inline constexpr int kInstructionsFirstRow = 4;
inline constexpr int kInstructionsLastRow = 21;

const InstructionsViewerValues& tarno1InstructionsViewer();
const InstructionsViewerValues& tarno2InstructionsViewer();
const InstructionsViewerValues& tarno3InstructionsViewer();

// Shows the section and waits for one key. A missing file, section or end
// line shows what was found (perhaps nothing) and closes as usual.
void showInstructions(platform::Machine& machine, const InstructionsViewerValues& values);

}  // namespace shell
