// The launcher's menu replayed: its texts and colours, the best result of a
// list, the layout for any number of games, the instructions, and a game
// started from the menu that brings the menu back when it ends.
#include "launcher/menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/registry.h"
#include "launcher/collection.h"
#include "platform/cp437.h"
#include "shell/records.h"
#include "tests/support/file_bytes.h"
#include "tests/support/replay_run.h"

namespace {

using namespace platform::literals;

support::Replay replayMenu(const support::Scratch& dir, const std::string& script) {
  return support::replay(
      [](platform::Machine& machine) {
        launcher::runCollection(machine, games::builtGames(), "");
      },
      {.script = script}, dir.path());
}

void putInstructions(const support::Scratch& dir) {
  dir.put("ohjeet.txt", support::readBytes(VARKON_BINARY_DIR "/data/ohjeet.txt"));
}

// The menu of `count` made-up games after `script`.
support::Replay menuOf(const support::Scratch& dir, int count, const std::string& script,
                       std::optional<int>& chosen) {
  std::vector<std::string> titles;
  for (int i = 1; i <= count; ++i) titles.push_back("PELI " + std::to_string(i));
  std::vector<shell::GameDescriptor> made;
  for (const std::string& title : titles)
    made.push_back({.name = "game", .menuTitle = title, .menuLine = "Keksitty peli"});
  std::vector<const shell::GameDescriptor*> list;
  for (const shell::GameDescriptor& game : made) list.push_back(&game);
  return support::replay(
      [&](platform::Machine& machine) {
        int selected = 0;
        chosen = launcher::runMenu(machine, list, selected);
      },
      {.script = script}, dir.path());
}

TEST(LauncherMenu, ShowsTheGamesTheirLinesAndTheBestResult) {
  const support::Scratch dir("launcher_menu_");
  dir.put("tarenk1.lst", shell::encodeRecordLine({"MATTI", 125}) + "\r\n" +
                             shell::encodeRecordLine({"Varkonus Softus", -1000}) + "\r\n");
  const support::Replay run = replayMenu(dir, "");
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(2, 23, 35), "Casino Varkon - rahapelien kokoelma");
  EXPECT_EQ(run.colour(2, 23), "1B");  // light cyan on blue
  EXPECT_EQ(run.text(1, 1, 6), "▓▓▒▒░░"_cp);
  // The marked game: the arrow, its digit, name and line on cyan.
  EXPECT_EQ(run.text(5, 8, 58), "► [1]  TARNO 1   Noppa-automaatti: kolme noppaa ja tuplaus"_cp);
  EXPECT_EQ(run.colour(5, 15), "3F");
  EXPECT_EQ(run.text(14, 10, 51), "[4]  TUMPA     Ventti eli 21 koneen jakajaa vastaan");
  EXPECT_EQ(run.colour(14, 15), "1F");
  EXPECT_EQ(run.text(6, 25, 26), "Paras tulos: MATTI  125 mk");
  EXPECT_EQ(run.colour(6, 25), "1A");  // light green on blue
  EXPECT_EQ(run.text(21, 17, 40), "[1]-[5] tai nuolet ja [←] aloittaa pelin"_cp);
}

TEST(LauncherMenu, IsLaidOutForAnyNumberOfGames) {
  struct Layout {
    int games;
    int secondRow;          // where the second game stands
    const char* digits;     // the keys line
    const char* lastDigit;  // the key that starts the last game with a digit
    int lastWithDigit;
  };
  for (const Layout& layout : {Layout{1, 0, "[1] tai", "\"1\"", 0},
                               Layout{7, 7, "[1]-[7] tai", "\"7\"", 6},
                               Layout{12, 6, "[1]-[9] tai", "\"9\"", 8}}) {
    SCOPED_TRACE(layout.games);
    const support::Scratch dir("launcher_layout_");
    std::optional<int> chosen;
    const support::Replay shown = menuOf(dir, layout.games, "", chosen);
    ASSERT_EQ(shown.exitCode, 0) << shown.error;
    EXPECT_EQ(shown.text(5, 8, 13), "► [1]  PELI 1"_cp);
    if (layout.secondRow > 0) {
      EXPECT_EQ(shown.text(layout.secondRow, 10, 11), "[2]  PELI 2");
    }
    EXPECT_EQ(shown.text(21, 17, std::string(layout.digits).size()), layout.digits);
    menuOf(dir, layout.games, layout.lastDigit, chosen);
    EXPECT_EQ(chosen, layout.lastWithDigit);
  }
  // Twelve games: one row each, the last on row 16, reached by the arrows.
  const support::Scratch dir("launcher_layout_arrows_");
  std::optional<int> chosen;
  const support::Replay shown = menuOf(dir, 12, "Up", chosen);
  EXPECT_EQ(shown.text(16, 8, 20), std::string("►      PELI 12   Keksitty"_cp).substr(0, 20));
  menuOf(dir, 12, "Up Enter", chosen);
  EXPECT_EQ(chosen, 11);
}

TEST(LauncherMenu, EachGameShowsItsReturnAndPOpensItsOddsPage) {
  const support::Scratch dir("launcher_odds_");
  const support::Replay run = replayMenu(dir, "");
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(6, 59, 15), "palautus 84,7 %");  // tarno1's, at the row's end
  EXPECT_EQ(run.colour(6, 59), "1B");
  EXPECT_EQ(run.text(12, 58, 16), "palautus 114,3 %");  // tarno3's
  EXPECT_EQ(run.text(22, 17, 40), "[o] ohjeet  [p] palautus  [Esc] lopettaa");
  // tarno2's page: its title, its bets and their returns.
  const support::Replay page = replayMenu(dir, "Down \"p\"");
  ASSERT_EQ(page.exitCode, 0) << page.error;
  EXPECT_NE(page.text(1, 1, 80).find("TARNO 2 - PALAUTUS"), std::string::npos) << page.text(1, 1, 80);
  bool target = false;
  for (int row = 3; row <= 22; ++row) target = target || page.text(row, 1, 80).find("74,07 %") != std::string::npos;
  EXPECT_TRUE(target);
  const support::Replay back = replayMenu(dir, "Down \"p\" \"x\"");
  EXPECT_EQ(back.text(8, 8, 1), "►"_cp);
  EXPECT_EQ(back.text(2, 23, 13), "Casino Varkon");
}

TEST(LauncherMenu, MoreGamesThanRoomScrollTheList) {
  const support::Scratch dir("launcher_scroll_");
  std::optional<int> chosen;
  // Twenty games, fifteen rows: Up from the first marks the last, the list
  // shows games 6-20 with the mark on row 19.
  const support::Replay shown = menuOf(dir, 20, "Up", chosen);
  ASSERT_EQ(shown.exitCode, 0) << shown.error;
  EXPECT_EQ(shown.text(5, 15, 6), "PELI 6");
  EXPECT_EQ(shown.text(19, 8, 14), "►      PELI 20"_cp);
  menuOf(dir, 20, "Up Enter", chosen);
  EXPECT_EQ(chosen, 19);
  // Down from there wraps to the first, the list back at its top.
  const support::Replay wrapped = menuOf(dir, 20, "Up Down", chosen);
  EXPECT_EQ(wrapped.text(5, 8, 13), "► [1]  PELI 1"_cp);
  // A digit brings its game into view.
  menuOf(dir, 20, "Up \"9\"", chosen);
  EXPECT_EQ(chosen, 8);
}

TEST(LauncherMenu, ArrowsMoveTheMarkAroundAndOShowsThatGamesInstructions) {
  const support::Scratch dir("launcher_instructions_");
  putInstructions(dir);
  // Up from the first game wraps to the last; Down from there to the first,
  // then to tarno2.
  const support::Replay run = replayMenu(dir, "Up Down Down \"o\"");
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(1, 31, 20), "  TARNO 2 - OHJEET  ");
  EXPECT_EQ(run.text(3, 3, 7), "Tarno 2");
  EXPECT_EQ(run.text(24, 33, 16), "  Paina jotain  ");
  // A key brings the menu back with tarno2 still marked.
  const support::Replay back = replayMenu(dir, "Up Down Down \"o\" \"x\"");
  EXPECT_EQ(back.text(8, 8, 1), "►"_cp);
  EXPECT_EQ(back.text(2, 23, 13), "Casino Varkon");
}

TEST(LauncherMenu, WithoutTheInstructionsFileTheViewerSaysSo) {
  const support::Scratch dir("launcher_no_instructions_");
  const support::Replay run = replayMenu(dir, "\"o\"");
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(3, 3, 20), "OHJEET.TXT ei löydy."_cp);
}

TEST(LauncherMenu, AGameStartedFromTheMenuBringsTheMenuBackWhenItEnds) {
  const support::Scratch dir("launcher_tumpa_");
  putInstructions(dir);
  // tumpa: the title, Enter to the game, "q" before the deal ends it.
  const support::Replay run = replayMenu(dir, "\"4\" wait 1 Enter wait 1 \"q\" wait 1");
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(2, 23, 13), "Casino Varkon");
  EXPECT_EQ(run.text(14, 8, 1), "►"_cp);  // tumpa is still marked
  // Esc then ends the launcher, with every key of the script used.
  const support::Replay quit = replayMenu(dir, "\"4\" wait 1 Enter wait 1 \"q\" wait 1 Esc");
  EXPECT_EQ(quit.exitCode, 0) << quit.error;
}

TEST(LauncherMenu, EscAndQQuit) {
  for (const char* key : {"Esc", "\"q\"", "\"Q\""}) {
    const support::Scratch dir("launcher_quit_");
    // A key after the quit is left unused: the program ended.
    const support::Replay run = replayMenu(dir, std::string(key) + " \"1\"");
    EXPECT_EQ(run.exitCode, 3) << key << ": " << run.error;
  }
}

}  // namespace
