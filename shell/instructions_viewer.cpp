#include "shell/instructions_viewer.h"

#include "platform/cp437.h"
#include "shell/instructions_file.h"

namespace shell {

using namespace platform::literals;

const InstructionsViewerValues& tarno1InstructionsViewer() {
  static const InstructionsViewerValues values{
      "TARNO1", "TARNO 1 OHJEET"_cp,
      35,       8,
      {11},     {{260, 285, 390, 315, 4}, {261, 286, 389, 314, 12}},
      22,       14};
  return values;
}

const InstructionsViewerValues& tarno2InstructionsViewer() {
  static const InstructionsViewerValues values{
      "TARNO2", "TARNO 2 OHJEET"_cp,
      35,       4,
      {11, 3},  {{260, 305, 390, 325, 4}, {261, 306, 389, 324, 12}},
      23,       14};
  return values;
}

const InstructionsViewerValues& tarno3InstructionsViewer() {
  static const InstructionsViewerValues values{
      "TARNO3", "TARNO 3 PIKA-OHJEET"_cp,
      30,       4,
      {11, 3},  {{260, 300, 390, 330, 4}, {261, 301, 389, 329, 12}, {262, 302, 388, 328, 14}},
      23,       15};
  return values;
}

namespace {

void closeWithPrompt(platform::Machine& machine, const InstructionsViewerValues& values) {
  auto& screen = machine.screen();
  for (const auto& box : values.closingBox) screen.box(box.x1, box.y1, box.x2, box.y2, box.colour);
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

  const Section section = readSection(kInstructionsFile, {values.tag, "LOPPU", ""});
  int row = kInstructionsFirstRow;
  std::size_t colourIndex = 0;
  for (const auto& page : section.pages) {
    for (const auto& line : page) {
      if (row > kInstructionsLastRow) {
        // A section longer than the free rows goes on over another page.
        closeWithPrompt(machine, values);
        screen.fillBox(5, (kInstructionsFirstRow - 1) * 14, 634, kInstructionsLastRow * 14 - 1, 0);
        row = kInstructionsFirstRow;
      }
      const int colour = values.lineColours.empty()
                             ? 11
                             : values.lineColours[colourIndex++ % values.lineColours.size()];
      screen.print(row++, values.lineCol, line, colour);
    }
  }
  closeWithPrompt(machine, values);
}

}  // namespace shell
