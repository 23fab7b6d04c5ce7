/*
 * Runs the instructions viewer on a machine with a scripted keyboard and reads the result back
 * from the screen's pixels. Each test writes ohjeet.txt into the current directory, calls
 * showInstructions with one game's values, then compares text, colours and outline pixels. The
 * fixture owns the backend and the machine, so key counts and the screen carry over between the
 * cases of one test. A wait with no keys left throws, which lets a test stop the viewer in the
 * middle and look at the page it had reached.
 */
#include "shell/instructions_viewer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "glyph_reader.h"
#include "platform/cp437.h"
#include "tests/support/own_directory.h"

using namespace platform::literals;

namespace {

// The three dice games' viewers, as the games give them.
using shell::Piece;
// The prompt has to fall inside the closing box: row 22 covers y 294 to 307 and twelve characters
// from column 36 cover x 280 to 375, within the inner outline of 261..389 by 286..314. Moving
// promptRow means moving the boxes too.
const shell::InstructionsViewerValues kViewer1{
    .section = {.tag = "TARNO1", .endLine = "LOPPU"},
    .title = "TARNO 1 OHJEET",
    .titleCol = 35,
    .lineCol = 8,
    .lineColours = {11},
    .closingBox = {Piece::box(260, 285, 390, 315, 4), Piece::box(261, 286, 389, 314, 12)},
    .promptRow = 22,
    .promptColour = 14};
const shell::InstructionsViewerValues kViewer2{
    .section = {.tag = "TARNO2", .endLine = "LOPPU"},
    .title = "TARNO 2 OHJEET",
    .titleCol = 35,
    .lineCol = 4,
    .lineColours = {11, 3},
    .closingBox = {Piece::box(260, 305, 390, 325, 4), Piece::box(261, 306, 389, 324, 12)},
    .promptRow = 23,
    .promptColour = 14};
// The third outline, one pixel further in, makes x 262 the innermost left edge instead of 261.
const shell::InstructionsViewerValues kViewer3{
    .section = {.tag = "TARNO3", .endLine = "LOPPU"},
    .title = "TARNO 3 PIKA-OHJEET",
    .titleCol = 30,
    .lineCol = 4,
    .lineColours = {11, 3},
    .closingBox = {Piece::box(260, 300, 390, 330, 4), Piece::box(261, 301, 389, 329, 12),
                   Piece::box(262, 302, 388, 328, 14)},
    .promptRow = 23,
    .promptColour = 15};

// A player who presses a key whenever the program waits for one; a wait with
// no keys left ends the run.
class KeyBackend : public platform::Backend, public platform::SoundSink {
 public:
  // Has to come before the first wait, which pushes its key through this pointer.
  void attach(platform::Screen&, platform::KeyboardState& keyboard) override {
    keyboard_ = &keyboard;
  }
  // The clock stands at 0 and sleepUntil returns at once, so the tests take no real time.
  double now() override { return 0; }
  platform::WallTime wallTime() override { return {}; }
  void sleepUntil(double) override {}
  // The check comes before the counting, so the wait that ends the run is not included in
  // keysTyped.
  void waitForKey() override {
    if (keysLeft == 0) throw platform::QuitRequested{};
    --keysLeft;
    ++keysTyped;
    keyboard_->buffer.push(platform::Key::character(' '));
  }
  // A loop that polls frames gets a key at each poll too, and uses up keysLeft just as a blocking
  // wait does.
  void pollFrame() override { waitForKey(); }
  void peek() override {}
  platform::SoundSink& sound() override { return *this; }
  void enqueue(const platform::SoundEntry&) override {}
  std::size_t pending() override { return 0; }
  void waitUntilPendingBelow(std::size_t) override {}
  int keysLeft = 10;
  int keysTyped = 0;

 private:
  platform::KeyboardState* keyboard_ = nullptr;
};

using shell::fakes::CellRead;

CellRead readRow(const platform::Screen& screen, int row, int col, int count) {
  return shell::fakes::readCells(screen, row, col, count);
}

class ViewerTest : public support::InOwnDirectory {
 protected:
  ViewerTest() : InOwnDirectory("viewer_test_") {}
  // The base class's SetUp goes first; the screen must then be in graphics mode, because the tests
  // read text back from pixels.
  void SetUp() override {
    InOwnDirectory::SetUp();
    machine_.screen().setMode(platform::ScreenMode::Graphics);
  }
  // Binary mode keeps the written "\r\n" as it is on any platform. Opening the file also empties
  // it, so nothing of an earlier case is left.
  static void writeFile(const std::vector<std::string>& lines) {
    std::ofstream out("ohjeet.txt", std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
  }
  std::string row(int r, int col = 8, int count = 20) {
    return readRow(machine_.screen(), r, col, count).text;
  }
  // Fits kViewer1 only: its prompt row and colour, and the left edges of its two outlines at a
  // height between their corners.
  void expectClosingPrompt() {
    const auto prompt = readRow(machine_.screen(), 22, 36, 12);
    EXPECT_EQ(prompt.text, "PAINA JOTAIN");
    EXPECT_EQ(prompt.colours[0], 14);
    EXPECT_EQ(machine_.screen().pixel(260, 300), 4);
    EXPECT_EQ(machine_.screen().pixel(261, 300), 12);
  }
  // The title's place comes from kViewer1, but its colour 12, the five frame colours at the left
  // edge and background 32 are not among the values given, so they are the viewer's own.
  void expectTitleAndFrame() {
    const auto title = readRow(machine_.screen(), 2, 35, 14);
    EXPECT_EQ(title.text, "TARNO 1 OHJEET");
    EXPECT_EQ(title.colours[0], 12);
    const int frame[] = {4, 5, 12, 13, 14};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(machine_.screen().pixel(i, 175), frame[i]);
    EXPECT_EQ(machine_.screen().background(), 32);
  }
  // Declared before machine_, which is built with a reference to it and must be destroyed first.
  KeyBackend backend_;
  platform::Machine machine_{backend_};
};

}  // namespace

// Headings and end lines match by their beginning: "TARNO1 ohjeet alkavat" opens the section and
// "LOPPUUN ASTI" closes it. Another game's tag inside the section is ordinary text.
TEST_F(ViewerTest, ShowsOnlyTheGamesSectionAndWaitsForOneKey) {
  writeFile({"JOHDANTO", "TARNO2", "toisen pelin rivi", "LOPPU", "TARNO1 ohjeet alkavat",
             std::string("Ensimmäinen rivi"_cp), "",
             std::string("TARNO2 ei merkitse mitään tässä"_cp), "LOPPUUN ASTI", "ei tule"});
  shell::showInstructions(machine_, kViewer1);
  EXPECT_EQ(backend_.keysTyped, 1);
  expectTitleAndFrame();
  const auto first = readRow(machine_.screen(), 4, 8, 16);
  EXPECT_EQ(first.text, "Ensimmäinen rivi"_cp);
  EXPECT_EQ(first.colours[0], 11);
  EXPECT_EQ(row(5), std::string(20, ' '));  // an empty line takes its row
  EXPECT_EQ(row(6, 8, 31), "TARNO2 ei merkitse mitään tässä"_cp);
  // The end line itself is not shown.
  EXPECT_EQ(row(7), std::string(20, ' '));
  expectClosingPrompt();
}

TEST_F(ViewerTest, MissingFileSectionOrEndLineShowsWhatWasFound) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;  // empty: no file at all
    std::vector<std::string> shown;
  } cases[] = {
      {"no file", {}, {}},
      {"no section", {"TARNO2", "muu", "LOPPU"}, {}},
      {"no end line", {"TARNO1", "yksi", "kaksi"}, {"yksi", "kaksi"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears away the previous case's file; removing a file that is not there is no error.
    std::filesystem::remove("ohjeet.txt");
    if (!c.lines.empty()) writeFile(c.lines);
    // The backend is shared by the cases, so the count starts again for each. keysLeft is not
    // refilled, and its ten keys must cover them all.
    backend_.keysTyped = 0;
    shell::showInstructions(machine_, kViewer1);
    EXPECT_EQ(backend_.keysTyped, 1);
    expectTitleAndFrame();
    // Three rows are one more than the longest case shows, so an extra line would be noticed.
    for (std::size_t i = 0; i < 3; ++i) {
      std::string expected = i < c.shown.size() ? c.shown[i] : "";
      // Blank cells read back as spaces, so the expected text is padded to the 20 cells row()
      // reads.
      expected.resize(20, ' ');
      EXPECT_EQ(row(4 + static_cast<int>(i)), expected);
    }
    expectClosingPrompt();
  }
}

TEST_F(ViewerTest, LongSectionGoesOnOverAnotherPage) {
  std::vector<std::string> lines{"TARNO1"};
  for (int i = 1; i <= 20; ++i) lines.push_back("rivi " + std::to_string(i));
  lines.push_back("LOPPU");
  writeFile(lines);
  backend_.keysLeft = 1;  // the first page's key, then the run ends at the second wait
  EXPECT_THROW(shell::showInstructions(machine_, kViewer1), platform::QuitRequested);
  EXPECT_EQ(row(4, 8, 7), "rivi 19");
  EXPECT_EQ(row(5, 8, 7), "rivi 20");
  EXPECT_EQ(row(6, 8, 7), std::string(7, ' '));
  EXPECT_EQ(row(21, 8, 7), std::string(7, ' '));
  expectClosingPrompt();
}

// The three sections share one file, and the games are shown one after another on the same screen,
// so each must draw over what the last one left.
TEST_F(ViewerTest, EachDiceGameHasItsTitleColoursAndPrompt) {
  writeFile({"TARNO1", "yksi", "LOPPU", "TARNO2", "eka", "toka", "kolmas", "LOPPU", "TARNO3", "eka",
             "toka", "kolmas", "LOPPU"});
  struct Case {
    const shell::InstructionsViewerValues& values;
    int titleCol;
    std::string title;
    int lineCol;
    std::vector<int> colours;
    std::string firstLine;
    int promptRow, promptColour;
    int innerBoxX, innerBoxY, innerColour;  // a pixel of the innermost outline
  } cases[] = {
      {kViewer1, 35, "TARNO 1 OHJEET", 8, {11}, "yksi", 22, 14, 261, 300, 12},
      {kViewer2, 35, "TARNO 2 OHJEET", 4, {11, 3, 11}, "eka", 23, 14, 261, 315, 12},
      {kViewer3, 30, "TARNO 3 PIKA-OHJEET", 4, {11, 3, 11}, "eka", 23, 15, 262, 315, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    shell::showInstructions(machine_, c.values);
    EXPECT_EQ(readRow(machine_.screen(), 2, c.titleCol, c.title.size()).text, c.title);
    EXPECT_EQ(row(4, c.lineCol, c.firstLine.size()), c.firstLine);
    // The first character of a line is enough to tell its colour; the third line shows the
    // two-colour list starting over.
    for (std::size_t i = 0; i < c.colours.size(); ++i)
      EXPECT_EQ(readRow(machine_.screen(), 4 + static_cast<int>(i), c.lineCol, 1).colours[0],
                c.colours[i]);
    const auto prompt = readRow(machine_.screen(), c.promptRow, 36, 12);
    EXPECT_EQ(prompt.text, "PAINA JOTAIN");
    EXPECT_EQ(prompt.colours[0], c.promptColour);
    EXPECT_EQ(machine_.screen().pixel(c.innerBoxX, c.innerBoxY), c.innerColour);
  }
}
