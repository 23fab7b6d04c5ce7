// The real tarno3 program stopped from outside: SIGTERM and SIGINT end it
// cleanly and leave the ten-best list as it was.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "scenario.h"

namespace tarno3::scenario {
namespace {

TEST(Tarno3Signals, TermAndIntEndTheProgramCleanlyAndTheListStays) {
  const std::string binary = support::programPath("tarno3").string();
  ASSERT_TRUE(std::filesystem::exists(binary)) << binary;
  std::string list;
  for (int i = 0; i < 10; ++i) list += "VANHA " + std::to_string(i) + "       " + num(-i) + "\r\n";
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    const support::Scratch dir("tarno3_signal_");
    dir.put("ohjeet.txt", kInstructions);
    dir.put("tarenk3.lst", list);
    const int child = support::startProgram(binary, {}, dir.path());
    ASSERT_GT(child, 0);
    // On the title screen by then.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ::kill(child, signal);
    EXPECT_EQ(support::waitProgram(child), 0);
    EXPECT_EQ(dir.read("tarenk3.lst"), list);
    EXPECT_FALSE(dir.has("rek.lst"));
  }
}

}  // namespace
}  // namespace tarno3::scenario
