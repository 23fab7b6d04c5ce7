/*
 * Draws the menu and its text pages and turns keys into a choice of game. runMenu owns the loop:
 * it keeps the marked game in `selected` and the top of the scrolled list in `first`, and redraws
 * as little as a move allows. The layout follows from the number of games, so rowsPerGame, roomFor
 * and firstShown must agree for the drawing to stay inside the list and its rows. Best results are
 * read from the list files while drawing, and the odds come from a table.
 */
#include "launcher/menu.h"

#include <algorithm>
#include <string>

#include "launcher/best_result.h"
#include "launcher/odds.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "shell/instructions_file.h"

namespace launcher {

using namespace platform::literals;

namespace {

// The collection's colours: light cyan on blue in a frame of shaded blocks.
constexpr int kBlue = 1, kCyan = 3, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11,
              kYellow = 14, kWhite = 15, kGrey = 7;
// The games stand on rows 5-19: three rows a game (its line, its best result
// and a blank) while they fit, fewer when there are more games.
constexpr int kFirstGameRow = 5;
constexpr int kGameRows = 15;
constexpr int kMostRowsPerGame = 3;
constexpr int kDigitKeys = 9;  // 1-9
constexpr int kDigitCol = 10, kTitleCol = 15, kLineCol = 25;
constexpr int kBarFirstCol = 8, kBarLastCol = 73;
// The best result stands left of the return, which ends the row at the bar's end.
constexpr std::size_t kBestWidth = 33;
// The instructions: rows 3-22 for the lines, at most 76 characters each.
constexpr int kFirstTextRow = 3, kLastTextRow = 22, kTextCol = 3;
// From column 3 this fills columns 3-78.
constexpr std::size_t kTextWidth = 76;

constexpr int kEnter = 13, kEsc = 27;

void drawFrame(platform::Screen& screen) {
  screen.setMode(platform::ScreenMode::Text);
  screen.clear(kBlue);
  // The shading takes columns 1-6 and 75-80, so whatever is drawn in the menu has to stay within
  // 7-74.
  for (int row = 1; row <= 25; ++row) {
    screen.print(row, 1, "▓▓▒▒░░"_cp, kLightBlue, kBlue);
    screen.print(row, 75, "░░▒▒▓▓"_cp, kLightBlue, kBlue);
  }
}

// Five games get 15 / 5 = 3 rows each, six or seven get 2, eight or more get 1. The clamp keeps 1
// row where the division gives 0, as with 20 games, and the test for no games avoids dividing by
// zero.
int rowsPerGame(Games games) {
  const int count = static_cast<int>(games.size());
  return count == 0 ? kMostRowsPerGame : std::clamp(kGameRows / count, 1, kMostRowsPerGame);
}

// The games the menu has room for at once; with more, the list scrolls.
int roomFor(Games games) {
  // Seven games at 2 rows give room for 15 / 2 = 7, so all show; 20 games at 1 row show 15 at a
  // time.
  return std::min(static_cast<int>(games.size()), kGameRows / rowsPerGame(games));
}

// The first game shown, so that the marked one is in view: the list moves
// only when the mark would leave it.
int firstShown(Games games, int selected, int first) {
  const int room = roomFor(games);
  if (selected < first) return selected;
  // The mark lands on the last visible place: with room for 15, moving to index 15 from a list
  // starting at 0 gives 15 - 15 + 1 = 1.
  if (selected >= first + room) return selected - room + 1;
  // The mark is in view already; the limit only keeps the list from starting so late that places
  // at the end would have no game.
  return std::min(first, static_cast<int>(games.size()) - room);
}

void drawGame(platform::Screen& screen, Games games, int index, int first, bool selected) {
  const shell::GameDescriptor& game = *games[static_cast<std::size_t>(index)];
  const int rows = rowsPerGame(games);
  const int row = kFirstGameRow + (index - first) * rows;
  const int bg = selected ? kCyan : kBlue;
  // Blanks the whole bar, columns 8-73, in the new background first, so that nothing of the former
  // mark or of another game remains after scrolling.
  screen.print(row, kBarFirstCol, std::string(kBarLastCol - kBarFirstCol + 1, ' '), kWhite, bg);
  screen.print(row, kBarFirstCol, selected ? "►"_cp : " ", kYellow, bg);
  if (index < kDigitKeys)
    screen.print(row, kDigitCol, "[" + std::to_string(index + 1) + "]", kYellow, bg);
  screen.print(row, kTitleCol, game.menuTitle, kWhite, bg);
  screen.print(row, kLineCol, game.menuLine, selected ? kWhite : kLightCyan, bg);
  // With one row a game the next row belongs to the next game, so the result and the return are
  // left out.
  if (rows < 2) return;

  screen.print(row + 1, kBarFirstCol, std::string(kBarLastCol - kBarFirstCol + 1, ' '), kGrey,
               kBlue);
  // Read from the file at each drawing, so a result made in a game just played shows when the menu
  // comes back.
  if (const auto best = readBestResult(game.list)) {
    const std::string text =
        std::string("Paras tulos: "_cp) + best->name + " " + platform::numText(best->score) + "mk";
    screen.print(row + 1, kLineCol, std::string_view(text).substr(0, kBestWidth), kLightGreen,
                 kBlue);
  }
  if (const GameOdds* odds = oddsOf(game.name)) {
    // Right-aligned to column 73: a text of 5 characters starts at 73 + 1 - 5 = 69.
    const int col = kBarLastCol + 1 - static_cast<int>(odds->mainReturn.size());
    screen.print(row + 1, col, odds->mainReturn, kLightCyan, kBlue);
  }
}

void drawGames(platform::Screen& screen, Games games, int selected, int first) {
  // Indexes without a check of its own: `first` must come from firstShown, which keeps first +
  // room within the list.
  for (int i = first; i < first + roomFor(games); ++i) drawGame(screen, games, i, first, i == selected);
}

// "[1]-[5]": the digits that start a game.
std::string digitKeys(Games games) {
  const int last = std::min(static_cast<int>(games.size()), kDigitKeys);
  if (last <= 1) return "[1]";
  return "[1]-[" + std::to_string(last) + "]";
}

void drawMenu(platform::Screen& screen, Games games, int selected, int first) {
  drawFrame(screen);
  screen.print(2, 23, "Casino Varkon - rahapelien kokoelma"_cp, kLightCyan, kBlue);
  screen.print(3, 16, std::string(50, '\xcd'), kLightBlue, kBlue);  // ═
  drawGames(screen, games, selected, first);
  screen.print(20, 16, std::string(50, '\xcd'), kLightBlue, kBlue);
  screen.print(21, 17, digitKeys(games) + std::string(" tai nuolet ja [←] aloittaa pelin"_cp),
               kYellow, kBlue);
  screen.print(22, 17, "[o] ohjeet  [p] palautus  [Esc] lopettaa"_cp, kYellow, kBlue);
}

// A page of at most the rows there are, each line cut to the width.
void showPage(platform::Machine& machine, std::string_view heading,
              const std::vector<std::string>& lines, std::size_t first) {
  platform::Screen& screen = machine.screen();
  screen.setMode(platform::ScreenMode::Text);
  screen.clear(kBlue);
  const std::string title = "  " + std::string(heading) + "  ";
  // Centres the heading on the 80 columns: 20 characters start at 41 - 10 = 31 and end at 50.
  screen.print(1, 41 - static_cast<int>(title.size() / 2), title, kYellow, kCyan);
  int row = kFirstTextRow;
  for (std::size_t i = first; i < lines.size() && row <= kLastTextRow; ++i, ++row)
    screen.print(row, kTextCol, std::string_view(lines[i]).substr(0, kTextWidth), kWhite, kBlue);
  screen.print(24, 33, "  Paina jotain  "_cp, kLightCyan, kCyan);
  machine.waitKey();
}

}  // namespace

void showInstructions(platform::Machine& machine, const shell::GameDescriptor& game) {
  const shell::Section section = shell::readSection(shell::kInstructionsFile, game.instructions);
  std::vector<std::vector<std::string>> pages = section.pages;
  // Both failures become a one-line page, so the player gets an answer and the loop below needs no
  // special case.
  if (!section.fileFound) {
    pages = {{std::string("OHJEET.TXT ei löydy."_cp)}};
  } else if (!section.tagFound) {
    pages = {{std::string("OHJEET.TXT ei kerro tästä pelistä mitään."_cp)}};
  }
  constexpr std::size_t kRows = kLastTextRow - kFirstTextRow + 1;
  for (const auto& page : pages) {
    // A page longer than the 20 text rows is split: 45 lines show from 0, 20 and 40. The test for
    // first == 0 shows an empty page once as well.
    for (std::size_t first = 0; first == 0 || first < page.size(); first += kRows)
      showPage(machine, std::string(game.menuTitle) + " - OHJEET", page, first);
  }
}

void showOdds(platform::Machine& machine, const shell::GameDescriptor& game) {
  const GameOdds* odds = oddsOf(game.name);
  // Returns without waiting for a key, so "p" does nothing visible for a game without odds.
  if (odds == nullptr || odds->page.empty()) return;
  // The first line of the page is its heading; the rest is the text. Only one screen is shown, so
  // lines past the 20 rows are dropped.
  const std::vector<std::string> lines(odds->page.begin() + 1, odds->page.end());
  showPage(machine, odds->page.front(), lines, 0);
}

std::optional<int> runMenu(platform::Machine& machine, Games games, int& selected) {
  platform::Screen& screen = machine.screen();
  const int count = static_cast<int>(games.size());
  if (count == 0) return std::nullopt;
  // Brings the caller's index into range before it is used to index the list.
  selected = std::clamp(selected, 0, count - 1);
  int first = firstShown(games, selected, 0);
  drawMenu(screen, games, selected, first);
  for (;;) {
    int key = machine.waitKey();
    int chosen = -1;
    // A zero announces an extended key, whose scan code is the next key read; it must be taken
    // here, or it would pass for an ordinary key.
    if (key == 0) {
      key = machine.waitKey();
      const int before = selected;
      // Adding count - 1 instead of subtracting 1 keeps the remainder from going negative: from 0
      // among five games it gives 4, the last.
      if (key == platform::scan::kUp) selected = (selected + count - 1) % count;
      if (key == platform::scan::kDown) selected = (selected + 1) % count;
      // Other extended keys, and arrows in a menu of one game, change nothing and need no drawing.
      if (selected == before) continue;
      const int shown = firstShown(games, selected, first);
      if (shown != first) {
        first = shown;
        drawGames(screen, games, selected, first);
      } else {
        // The list stayed in place, so only the game that lost the mark and the one that got it
        // are redrawn.
        drawGame(screen, games, before, first, false);
        drawGame(screen, games, selected, first, true);
      }
      continue;
    }
    key = platform::lowerKey(key);
    // With five games this takes "1" to "5" and gives 0 to 4; a digit beyond the list is ignored.
    if (key >= '1' && key < '1' + std::min(count, kDigitKeys)) chosen = key - '1';
    if (key == kEnter) chosen = selected;
    if (key == kEsc || key == 'q') return std::nullopt;
    if (key == 'o' || key == 'p') {
      const shell::GameDescriptor& game = *games[static_cast<std::size_t>(selected)];
      key == 'o' ? showInstructions(machine, game) : showOdds(machine, game);
      // The page cleared the screen, so the frame and all the texts are needed again.
      drawMenu(screen, games, selected, first);
      continue;
    }
    if (chosen < 0) continue;
    // Moves the mark to a game started by its digit, so that `selected` tells the caller which one
    // to mark next time.
    if (chosen != selected) {
      selected = chosen;
      first = firstShown(games, selected, first);
      drawGames(screen, games, selected, first);
    }
    return chosen;
  }
}

}  // namespace launcher
