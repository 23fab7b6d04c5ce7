/*
 * Checks the end screen at two levels: the list scrolling as a plain function, and the whole
 * screen through the replay machine. For the latter, runEndScreen builds a finished game by hand,
 * lets endOfGame draw and read keys from the script, and gathers the screen, the choice and the
 * changed state in one EndRun. The tests then compare that record with tables of cases.
 */
#include "games/tarno1/end.h"

#include <gtest/gtest.h>

#include <optional>

#include "games/tarno1/values.h"
#include "platform/cp437.h"
#include "tests/support/replay_run.h"

using namespace platform::literals;

// The offset stays within 0 to 45, where 45 leaves the last five of 50 places in view. "h" puts
// the player's own place on top, offset 3 - 1 = 2 for place 3, and place 51 (not listed) is cut
// from 50 to 45.
TEST(EndScreen, ListOffsetMovesWithinItsLimits) {
  struct Case {
    int offset;
    char key;
    int ownPlace;
    int expected;
  } cases[] = {
      {0, '8', 1, 0}, {5, '8', 1, 4},   {45, '2', 1, 45}, {44, '2', 1, 45},
      {7, 'h', 3, 2}, {0, 'h', 51, 45}, {30, 'h', 1, 0},  {10, 'x', 3, 10},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tarno1::moveListOffset(c.offset, c.key, c.ownPlace), c.expected)
        << c.offset << " " << c.key << " " << c.ownPlace;
}

namespace {

struct EndRun {
  std::optional<tarno1::EndChoice> choice;
  support::Screen screen;
  // -1 is no colour, so a run that never reached the capture cannot pass for a drawn face.
  int pipPixel = -1;  // at the centre of the left die's face
  int ownPlace = 0;
  shell::Money firstScore = 0;
  std::int64_t totalPlaySeconds = 0;
};

// One end screen after a game with this money and these dice; the list and
// the log go to a directory of the test's own.
EndRun runEndScreen(const std::string& script, shell::Money credit, shell::Money winnings, int die,
                    bool cheated = false) {
  const support::Scratch dir("end_test_");
  EndRun run;
  const auto endScreen = [&](platform::Machine& machine) {
    machine.screen().setMode(platform::ScreenMode::Graphics);
    tarno1::Session session;
    session.stats.totalPlaySeconds = 100;
    tarno1::Game game;
    game.playerName = "TESTI";
    game.wallet = {credit, winnings, 1};
    game.dice[0] = game.dice[1] = die;
    game.flags.cheatFlag = cheated;
    game.startTime = machine.timer() - 30.5;
    shell::RecordList records(tarno1::kRecordPlaces, std::string(tarno1::emptyPlaceName()));
    // The copying is done in a destructor so that it also happens when endOfGame is left by an
    // exception and choice is never assigned. It must be declared after records and session, since
    // it reads them while they are still alive.
    struct Capture {
      EndRun& run;
      shell::RecordList& records;
      tarno1::Session& session;
      platform::Machine& machine;
      ~Capture() {
        run.ownPlace = records.ownPlace();
        run.firstScore = records.at(1).score;
        run.totalPlaySeconds = session.stats.totalPlaySeconds;
        run.pipPixel = machine.screen().pixel(40 + 35, 40 + 30);
      }
    } capture{run, records, session, machine};
    run.choice = tarno1::endOfGame(machine, session, game, records);
  };
  run.screen = support::replay(endScreen, {.script = script}, dir.path());
  return run;
}

int colourAt(const EndRun& run, int row, int col) { return run.screen.foreground(row, col); }

}  // namespace

TEST(EndScreen, MenuKeysAreLowerCased) {
  struct Case {
    const char* script;
    std::optional<tarno1::EndChoice> choice;
  } cases[] = {
      {R"("k")", tarno1::EndChoice::NewGame},
      {R"("K")", tarno1::EndChoice::NewGame},
      // Deliberate: the left arrow's scan code "K" reads as "k".
      {"Left", tarno1::EndChoice::NewGame},
      {R"("q")", tarno1::EndChoice::Farewell},
      {R"("Q")", tarno1::EndChoice::Farewell},
      {R"("x" "2" "8")", std::nullopt},
  };
  // Keys that choose nothing use up the script, and choice keeps its initial nullopt.
  for (const auto& c : cases)
    EXPECT_EQ(runEndScreen(c.script, 50, 0, 6).choice, c.choice) << c.script;
}

TEST(EndScreen, ResultColoursAndListEntry) {
  struct Case {
    shell::Money credit, winnings;
    bool cheated;
    int summaryColour, playerLineColour;
    int ownPlace;
  } cases[] = {
      {30, 20, false, 12, 10, 1},  // a result of 0: red above, green on the player's line
      {80, 5, false, 10, 10, 1},   // +35
      {0, 10, false, 12, 12, 1},   // -40
      {0, 0, false, 12, 12, 1},    // -50
      {100, 0, true, 10, 10, 51},  // cheated: not entered
  };
  for (const auto& c : cases) {
    const auto run = runEndScreen("", c.credit, c.winnings, 6, c.cheated);
    EXPECT_EQ(colourAt(run, 5, 25), c.summaryColour) << c.credit;
    EXPECT_EQ(colourAt(run, 18, 53), c.playerLineColour) << c.credit;
    // "SINÄ:" takes columns 23 to 27, so column 28 is the first letter of the name, white whatever
    // the result.
    EXPECT_EQ(colourAt(run, 18, 28), 15);
    EXPECT_EQ(run.ownPlace, c.ownPlace);
    // Even -50 takes first place, because the empty places hold -1000; a cheated game leaves that
    // value there.
    EXPECT_EQ(run.firstScore, c.cheated ? -1000 : c.credit + c.winnings - 50);
    EXPECT_EQ(run.totalPlaySeconds, 130);  // 30.5 seconds played, whole seconds counted
    EXPECT_EQ(run.screen.text(18, 23, 10), "SINÄ:TESTI"_cp);
  }
}

// A die of 1 has its pip at the centre, the pixel sampled, so it is the contrast to the blank face
// of 0.
TEST(EndScreen, DiceOfAGameWithoutThrowsHaveNoPips) {
  EXPECT_EQ(runEndScreen("", 50, 0, 0).pipPixel, 4);  // the red face
  EXPECT_EQ(runEndScreen("", 50, 0, 1).pipPixel, 15);
}
