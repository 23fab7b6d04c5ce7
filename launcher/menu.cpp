/*
 * Draws the list of games and turns keystrokes into a choice. runMenu holds the loop: it paints
 * the whole screen through drawMenu, then repaints just the old and new game when the mark moves,
 * and paints everything again after showInstructions has used the screen. Rows and columns count
 * from 1. Text is in CP437, where one byte fills one cell, so size() also gives the width for
 * centring. The caller's selected records which game is marked, so a change to it goes together
 * with redrawing both games.
 */
#include "launcher/menu.h"

#include <algorithm>
#include <string>

#include "launcher/best_result.h"
#include "launcher/games.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "shell/instructions_file.h"

namespace launcher {

using namespace platform::literals;

namespace {

// The collection's colours: light cyan on blue in a frame of shaded blocks.
constexpr int kBlue = 1, kCyan = 3, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11,
              kLightRed = 12, kYellow = 14, kWhite = 15, kGrey = 7;
// Game i has its title on row 5 + 3 * i and its result on the next, so five games fill rows 5 to
// 18. A sixth would start on row 20, where drawMenu puts the lower rule.
constexpr int kFirstGameRow = 5;
constexpr int kRowsPerGame = 3;
constexpr int kDigitCol = 10, kTitleCol = 15, kLineCol = 25;
// The bar is 73 - 8 + 1 = 66 cells wide and stays clear of the frame in columns 1-6 and 75-80.
constexpr int kBarFirstCol = 8, kBarLastCol = 73;
constexpr int kMessageRow = 24;
// The instructions: rows 3-22 for the lines, at most 76 characters each.
constexpr int kFirstTextRow = 3, kLastTextRow = 22, kTextCol = 3;
constexpr std::size_t kTextWidth = 76;

constexpr int kEnter = 13, kEsc = 27;

void drawFrame(platform::Screen& screen) {
  screen.setMode(platform::ScreenMode::Text);
  screen.clear(kBlue);
  for (int row = 1; row <= 25; ++row) {
    screen.print(row, 1, "▓▓▒▒░░"_cp, kLightBlue, kBlue);
    screen.print(row, 75, "░░▒▒▓▓"_cp, kLightBlue, kBlue);
  }
}

// Paints both rows of a game from scratch, so it serves for marking and unmarking alike. The best
// result is asked for at each call and not kept.
void drawGame(platform::Screen& screen, int index, bool selected, const IsBuilt& isBuilt) {
  const GameInfo& game = collection()[static_cast<std::size_t>(index)];
  const int row = kFirstGameRow + index * kRowsPerGame;
  const int bg = selected ? kCyan : kBlue;
  // The blanks colour the whole bar first; the texts after it cover just their own cells.
  screen.print(row, kBarFirstCol, std::string(kBarLastCol - kBarFirstCol + 1, ' '), kWhite, bg);
  screen.print(row, kBarFirstCol, selected ? "►"_cp : " ", kYellow, bg);
  screen.print(row, kDigitCol, "[" + std::to_string(index + 1) + "]", kYellow, bg);
  screen.print(row, kTitleCol, game.title, kWhite, bg);
  screen.print(row, kLineCol, game.line, selected ? kWhite : kLightCyan, bg);

  screen.print(row + 1, kBarFirstCol, std::string(kBarLastCol - kBarFirstCol + 1, ' '), kGrey,
               kBlue);
  if (!isBuilt(game.name)) {
    screen.print(row + 1, kLineCol, "(ei vielä valmis)"_cp, kGrey, kBlue);
    return;
  }
  // With no result the row stays blank, as cleared above.
  if (const auto best = readBestResult(std::string(game.listFile), game.list)) {
    screen.print(
        row + 1, kLineCol,
        std::string("Paras tulos: "_cp) + best->name + " " + platform::numText(best->score) + "mk",
        kLightGreen, kBlue);
  }
}

void drawMenu(platform::Screen& screen, int selected, const IsBuilt& isBuilt) {
  drawFrame(screen);
  screen.print(2, 23, "Casino Varkon - rahapelien kokoelma"_cp, kLightCyan, kBlue);
  // A raw CP437 byte, because this constructor repeats a single char and the UTF-8 form takes
  // three.
  screen.print(3, 16, std::string(50, '\xcd'), kLightBlue, kBlue);  // ═
  for (int i = 0; i < static_cast<int>(collection().size()); ++i)
    drawGame(screen, i, i == selected, isBuilt);
  screen.print(20, 16, std::string(50, '\xcd'), kLightBlue, kBlue);
  screen.print(21, 17, "[1]-[5] tai nuolet ja [←] aloittaa pelin"_cp, kYellow, kBlue);
  screen.print(22, 17, "[o] pelin ohjeet       [Esc] lopettaa"_cp, kYellow, kBlue);
}

// Blanks the row first, so an empty message simply erases the last one. The message must fit in 66
// bytes, as the subtraction is unsigned; one of 40 starts at column 8 + 13 = 21.
void showMessage(platform::Screen& screen, std::string_view message) {
  screen.print(kMessageRow, 8, std::string(66, ' '), kLightRed, kBlue);
  screen.print(kMessageRow, 8 + static_cast<int>((66 - message.size()) / 2), message, kLightRed,
               kBlue);
}

// A page of at most the rows there are, each line cut to the width.
void showPage(platform::Machine& machine, const GameInfo& game,
              const std::vector<std::string>& lines, std::size_t first) {
  platform::Screen& screen = machine.screen();
  screen.setMode(platform::ScreenMode::Text);
  screen.clear(kBlue);
  const std::string title = "  " + std::string(game.title) + " - OHJEET  ";
  screen.print(1, 41 - static_cast<int>(title.size() / 2), title, kYellow, kCyan);
  int row = kFirstTextRow;
  for (std::size_t i = first; i < lines.size() && row <= kLastTextRow; ++i, ++row)
    screen.print(row, kTextCol, std::string_view(lines[i]).substr(0, kTextWidth), kWhite, kBlue);
  screen.print(24, 33, "  Paina jotain  "_cp, kLightCyan, kCyan);
  machine.waitKey();
}

}  // namespace

void showInstructions(platform::Machine& machine, int index) {
  const GameInfo& game = collection()[static_cast<std::size_t>(index)];
  const shell::Section section = shell::readSection(shell::kInstructionsFile, game.instructions);
  std::vector<std::vector<std::string>> pages = section.pages;
  // The missing file is tested first, so its text wins over that for a missing section. Either
  // becomes an ordinary one-line page.
  if (!section.fileFound) {
    pages = {{std::string("OHJEET.TXT ei löydy."_cp)}};
  } else if (!section.tagFound) {
    pages = {{std::string("OHJEET.TXT ei kerro tästä pelistä mitään."_cp)}};
  }
  constexpr std::size_t kRows = kLastTextRow - kFirstTextRow + 1;
  for (const auto& page : pages) {
    // Steps by the 20 rows that showPage fills: 45 lines are shown from 0, 20 and 40. The test for
    // 0 lets an empty page appear once.
    for (std::size_t first = 0; first == 0 || first < page.size(); first += kRows)
      showPage(machine, game, page, first);
  }
}

std::optional<int> runMenu(platform::Machine& machine, int& selected, const IsBuilt& isBuilt) {
  platform::Screen& screen = machine.screen();
  const int games = static_cast<int>(collection().size());
  // An index out of range is pulled to the nearest game: with five, 7 becomes 4. The collection
  // must not be empty.
  selected = std::clamp(selected, 0, games - 1);
  drawMenu(screen, selected, isBuilt);
  for (;;) {
    int key = machine.waitKey();
    int chosen = -1;
    // 0 announces an extended key and the next value is its scan code. It must be read here, or
    // End (79, the code of "O") would open the instructions.
    if (key == 0) {
      key = machine.waitKey();
      const int before = selected;
      // Adding games first keeps the remainder from going negative: with five, Up from 0 gives 4.
      if (key == platform::scan::kUp) selected = (selected + games - 1) % games;
      if (key == platform::scan::kDown) selected = (selected + 1) % games;
      if (selected != before) {
        drawGame(screen, before, false, isBuilt);
        drawGame(screen, selected, true, isBuilt);
        showMessage(screen, "");
      }
      continue;
    }
    key = platform::lowerKey(key);
    // "3" gives index 2; digits beyond the last game choose nothing.
    if (key >= '1' && key < '1' + games) chosen = key - '1';
    if (key == kEnter) chosen = selected;
    if (key == kEsc || key == 'q') return std::nullopt;
    if (key == 'o') {
      showInstructions(machine, selected);
      drawMenu(screen, selected, isBuilt);
      continue;
    }
    if (chosen < 0) continue;
    // The mark moves before the test below, so a game that cannot start is still the marked one
    // when its message appears.
    if (chosen != selected) {
      drawGame(screen, selected, false, isBuilt);
      selected = chosen;
      drawGame(screen, selected, true, isBuilt);
    }
    const GameInfo& game = collection()[static_cast<std::size_t>(chosen)];
    if (isBuilt(game.name)) return chosen;
    showMessage(screen, std::string(game.title) +
                            std::string(" ei ole vielä valmis: valitse toinen peli."_cp));
  }
}

}  // namespace launcher
