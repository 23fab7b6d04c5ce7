// The real tarno2 program stopped from outside: SIGTERM and SIGINT end it
// cleanly, and a kill at any moment leaves the ten-best list whole, old or new.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "scenario.h"

namespace tarno2::scenario {
namespace {

// Builds ten rows ending in CRLF, with scores falling from -100 to -109. The bytes are the same at
// each call, so a test can write the list and later call this again to compare.
std::string oldList() {
  std::string bytes;
  for (int i = 0; i < 10; ++i)
    bytes += "VANHA " + std::to_string(i) + "       " + num(-100 - i) + "\r\n";
  return bytes;
}

// Returns the child's process id without waiting for it to end, so the caller can signal it while
// it runs and then collect its exit code with waitProgram.
int startProgram(const support::Scratch& dir, const std::vector<std::string>& args) {
  return support::startProgram(support::programPath("tarno2"), args, dir.path());
}

TEST(Tarno2Signals, TermAndIntEndTheProgramCleanlyAndTheListStays) {
  ASSERT_TRUE(std::filesystem::exists(support::programPath("tarno2")));
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    const support::Scratch dir("tarno2_signal_");
    runIn(dir, "", 1);  // places the instructions file
    dir.put("tarenk2.lst", oldList());
    const int child = startProgram(dir, {});
    // Has to hold before the kill below: given -1 or 0 as the id, kill would signal a whole set of
    // processes, this test among them.
    ASSERT_GT(child, 0);
    // Gives the program time to get ready for signals; one that came too early would end it by
    // default action and the exit code would not be 0.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ::kill(child, signal);
    EXPECT_EQ(support::waitProgram(child), 0);
    EXPECT_EQ(dir.read("tarenk2.lst"), oldList());
  }
}

TEST(Tarno2Signals, AKillAnywhereLeavesTheWholeOldOrNewList) {
  const support::Scratch dir("tarno2_signal_");
  runIn(dir, "", 1);
  dir.put("game.txt", R"(Enter "h" "h" Enter "q" Enter "matti" Enter "q" Enter Enter)");
  dir.put("tarenk2.lst", oldList());
  const Played whole = support::replayProgram(support::programPath("tarno2"),
                                              {.scriptFile = "game.txt"}, dir.path());
  ASSERT_EQ(whole.exitCode, 0) << whole.error;
  const std::string newList = dir.read("tarenk2.lst");
  ASSERT_NE(newList, oldList());

  std::mt19937 random(11);
  int killedBeforeTheEnd = 0;
  for (int round = 0; round < 30; ++round) {
    dir.put("tarenk2.lst", oldList());
    const int child = startProgram(dir, {"--replay", "game.txt"});
    // A replay of the game now lasts a few milliseconds from its exec: the
    // kills fall within its first four.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
    ::kill(child, SIGKILL);
    if (support::waitProgram(child) == 128 + SIGKILL) ++killedBeforeTheEnd;
    const std::string bytes = dir.read("tarenk2.lst");
    ASSERT_TRUE(bytes == oldList() || bytes == newList)
        << "round " << round << ": " << bytes.size();
  }
  EXPECT_GT(killedBeforeTheEnd, 0);
}

}  // namespace
}  // namespace tarno2::scenario
