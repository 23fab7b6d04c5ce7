/*
 * Plays scripted keys through the title screen's loop and checks what it called and changed. The
 * replayed program passes in two callbacks that count their calls, one for building the screen and
 * one for the settings, and a starting sum that the loop alters in place. Once the loop returns,
 * the program prints STARTED, so that text shows the game was let go on.
 */
#include "shell/title_screen.h"

#include <gtest/gtest.h>

#include "tests/support/replay_run.h"

namespace shell {
namespace {

// Built once and handed out by reference, so the loop and the build callback draw from the same
// look.
const TitleLook& look() {
  static const TitleLook title{
      .logo = {{1, 2, 3, 4, 5}, {}},
      .dice = {},
      .version = "Versio 9",
      .versionPlace = {13, 20, 3},
      .moneyLabel = "",
      .moneyLabelPlace = {},
      .moneyPrefix = "RAHAT  ",
      .moneyPlace = {11, 35, 14},
      .help = {"apua", "ohjeet"},
      .helpPlaces = {{{22, 24, 15}, {23, 24, 7}}},
      .helpBoxes = {},
      .tune = "",
  };
  return title;
}

struct Counts {
  int builds = 0, settings = 0;
  Money startMoney = 50;
};

// The scratch directory has to hold the instructions before the replay starts and to last until it
// ends. Results come back through counts, which the callbacks reach by reference.
support::Replay runTitle(const std::string& script, Counts& counts) {
  const support::Scratch dir("title_screen_");
  dir.put("ohjeet.txt", "PELI\r\nrivi\r\nLOPPU\r\n");
  const InstructionsViewerValues viewer{.section = {.tag = "PELI", .endLine = "LOPPU"},
                                        .title = "OHJEET",
                                        .titleCol = 35,
                                        .lineCol = 4,
                                        .lineColours = {11},
                                        .closingBox = {},
                                        .promptRow = 23,
                                        .promptColour = 14};
  return support::replay(
      [&](platform::Machine& machine) {
        runTitleScreen(
            machine, look(), counts.startMoney, viewer,
            [&] {
              // The loop leaves the drawing to this callback, so the count equals the number of
              // times the screen was built.
              counts.builds += 1;
              drawTitleScreen(machine, look(), Settings{});
            },
            [&] { counts.settings += 1; });
        machine.screen().print(1, 1, "STARTED", 15);
        machine.waitKey();
      },
      {.script = script, .seed = 1}, dir.path());
}

// "o" opens the instructions and "x" closes them, giving the second build after the opening one.
// Each "a" calls the settings once, "6" raises 50 to 55, and Enter starts.
TEST(TitleScreen, InstructionsBuildItAgainSettingsDoNot) {
  Counts counts;
  const support::Replay run = runTitle(R"("o" "x" "a" "6" "a" Enter)", counts);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(counts.builds, 2);
  EXPECT_EQ(counts.settings, 2);
  EXPECT_EQ(counts.startMoney, 55);
  EXPECT_EQ(run.text(1, 1, 7), "STARTED");
}

TEST(TitleScreen, EscStartsAndTheMoneyStaysWithinFiveToTwoHundred) {
  Counts counts;
  std::string script;
  // The space inside the literal keeps the keys apart, also before the final Esc. In steps of 5,
  // nine presses bring 50 down to 5, so the remaining three press against the lower limit.
  for (int i = 0; i < 12; ++i) script += R"("4" )";
  const support::Replay run = runTitle(script + "Esc", counts);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(counts.startMoney, 5);
  EXPECT_EQ(counts.builds, 1);
  EXPECT_EQ(run.text(1, 1, 7), "STARTED");
}

}  // namespace
}  // namespace shell
