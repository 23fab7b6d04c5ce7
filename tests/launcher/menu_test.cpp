// The launcher's menu replayed: its texts and colours, the best result of a
// list, a game that is not built, the instructions, and a game started from
// the menu that brings the menu back when it ends.
#include "launcher/menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "launcher/collection.h"
#include "launcher/games.h"
#include "platform/cp437.h"
#include "shell/records.h"
#include "tests/support/file_bytes.h"
#include "tests/support/replay_run.h"

namespace {

using namespace platform::literals;

support::Replay replayMenu(const support::Scratch& dir, const std::string& script) {
  return support::replay([](platform::Machine& machine) { launcher::runCollection(machine, ""); },
                         {.script = script}, dir.path());
}

void putInstructions(const support::Scratch& dir) {
  dir.put("ohjeet.txt", support::readBytes(VARKON_BINARY_DIR "/data/ohjeet.txt"));
}

bool built(const char* game) { return launcher::builtGameMain(game) != nullptr; }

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
  for (const auto& [game, row] : {std::pair{"tarno2", 9}, {"tarno3", 12}, {"kivo", 18}}) {
    // Only a game not built says so.
    EXPECT_EQ(run.text(row, 25, 17) == "(ei vielä valmis)"_cp, !built(game)) << game;
  }
  EXPECT_EQ(run.text(21, 17, 40), "[1]-[5] tai nuolet ja [←] aloittaa pelin"_cp);
}

TEST(LauncherMenu, AGameNotBuiltSaysSoAndTheMenuStays) {
  // The menu as it is while no game is built yet.
  const support::Scratch dir("launcher_unbuilt_");
  const support::Replay run = support::replay(
      [](platform::Machine& machine) {
        int selected = 0;
        EXPECT_EQ(launcher::runMenu(machine, selected, [](std::string_view) { return false; }),
                  std::nullopt);
      },
      {.script = "\"5\" wait 1 Esc"}, dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.error;
  const support::Replay shown = support::replay(
      [](platform::Machine& machine) {
        int selected = 0;
        launcher::runMenu(machine, selected, [](std::string_view) { return false; });
      },
      {.script = "\"5\""}, dir.path());
  for (int row : {6, 9, 12, 15, 18})
    EXPECT_EQ(shown.text(row, 25, 17), "(ei vielä valmis)"_cp) << row;
  const std::string message("KIVO ei ole vielä valmis: valitse toinen peli."_cp);
  const std::size_t at = shown.text(24, 1, 80).find(message);
  ASSERT_NE(at, std::string::npos) << shown.text(24, 1, 80);
  EXPECT_EQ(shown.colour(24, static_cast<int>(at) + 1), "1C");  // light red on blue
  EXPECT_EQ(shown.text(17, 8, 1), "►"_cp);                      // kivo is marked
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
  if (!built("tumpa")) GTEST_SKIP() << "tumpa is not built";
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
