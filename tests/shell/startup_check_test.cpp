/*
 * Runs the start-up search for the instructions file in a scratch directory and checks its return
 * value, the text and colours on the screen, and the sounds. Each test fills the directory first,
 * or leaves it empty, and then replays one run through the shared helper.
 */
#include "shell/startup_check.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "tests/support/replay_run.h"

namespace shell {
namespace {

using namespace platform::literals;

constexpr StartupCheckLook kLook{"Ladataan peliä"_cp, "Ei ohjeita"_cp, 12, 4};

// The check in a run of its own; `found` is what it returned.
support::Replay check(const support::Scratch& dir, bool& found) {
  return support::replay(
      [&](platform::Machine& machine) {
        found = checkInstructionsAtStart(machine, kLook);
        // The result is stored before this wait, so it reaches the test although the empty script
        // has no key to offer.
        if (found) machine.waitKey();
      },
      {.script = "", .seed = 1}, dir.path());
}

TEST(StartupCheck, FoundFileInAnyCase) {
  for (const char* name : {"ohjeet.txt", "OHJEET.TXT"}) {
    SCOPED_TRACE(name);
    const support::Scratch dir("startup_check_");
    dir.put(name, "X\r\n");
    bool found = false;
    const support::Replay run = check(dir, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(run.text(1, 1, 14), "Ladataan peliä"_cp);
    EXPECT_EQ(run.colour(1, 1), "0F");
    EXPECT_EQ(run.text(3, 2, 41), "Etsitään OHJEET.TXT..........löydetty... "_cp);
    EXPECT_EQ(run.text(5, 2, 10), std::string(10, ' '));
    EXPECT_TRUE(run.sounds.empty());
  }
}

TEST(StartupCheck, MissingFileMessageAndTone) {
  const support::Scratch dir("startup_check_");
  // Starts as the opposite of the expected answer, so a check that never ran would fail.
  bool found = true;
  const support::Replay run = check(dir, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(run.text(3, 2, 24), "Etsitään OHJEET.TXT.... "_cp);
  EXPECT_EQ(run.text(5, 2, 10), "Ei ohjeita");
  EXPECT_EQ(run.colour(5, 2), "0F");
  EXPECT_EQ(support::countTone(run.sounds, 80, 3 / 18.2), 1);
  EXPECT_FALSE(dir.has("ohjeet.txt"));
}

}  // namespace
}  // namespace shell
