/*
 * Shows a section of the instructions file inside nested frames, a screenful at a time. The whole
 * section is read first, and one row counter runs over its pages. closeWithPrompt waits for a key
 * between screenfuls and once at the end, so an empty section waits too.
 */
#include "shell/instructions_viewer.h"

#include "shell/instructions_file.h"

namespace shell {

namespace {

void closeWithPrompt(platform::Machine& machine, const InstructionsViewerValues& values) {
  auto& screen = machine.screen();
  drawPieces(screen, values.closingBox);
  screen.print(values.promptRow, 36, "PAINA JOTAIN", values.promptColour);
  machine.waitKey();
}

}  // namespace

void showInstructions(platform::Machine& machine, const InstructionsViewerValues& values) {
  auto& screen = machine.screen();
  screen.setBackground(32);
  screen.clear();
  static constexpr int kFrameColours[] = {4, 5, 12, 13, 14};
  for (int i = 0; i < 5; ++i) screen.box(i, i, 639 - i, 349 - i, kFrameColours[i]);
  screen.print(2, values.titleCol, values.title, 12);

  const Section section =
      readSection(kInstructionsFile, values.section);
  int row = kInstructionsFirstRow;
  std::size_t colourIndex = 0;
  for (const auto& page : section.pages) {
    for (const auto& line : page) {
      // Tested before printing: 18 lines fill rows 4-21 with a single prompt, and the 19th starts
      // a new screenful.
      if (row > kInstructionsLastRow) {
        // A section longer than the free rows goes on over another page.
        closeWithPrompt(machine, values);
        // Text rows are 14 pixels high, so rows 4-21 cover y 42 to 293; x 5 to 634 spares the five
        // frames.
        screen.fillBox(5, (kInstructionsFirstRow - 1) * 14, 634, kInstructionsLastRow * 14 - 1, 0);
        row = kInstructionsFirstRow;
      }
      // The empty test also prevents a remainder by zero. With three colours the fourth line takes
      // the first again.
      const int colour = values.lineColours.empty()
                             ? 11
                             : values.lineColours[colourIndex++ % values.lineColours.size()];
      screen.print(row++, values.lineCol, line, colour);
    }
  }
  closeWithPrompt(machine, values);
}

}  // namespace shell
