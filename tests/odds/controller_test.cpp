// The streamed replay: a controller that reads the screen and answers comes
// to the same screen as the same keys in a script file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/replay_run.h"
#include "tools/odds/check/game_run.h"

namespace odds::check {
namespace {

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(StreamedReplay, AControllerComesToTheScreenOfItsKeysInAScript) {
  const support::Scratch dir("odds_controller_");
  dir.put("ohjeet.txt", "TARNO1\r\n@LOPPU\r\n");
  const std::string program = support::programPath("tarno1").string();
  constexpr std::uint64_t kSeed = 7;
  // The keys the controller sends, one script line each.
  std::string script = "Enter \"A\" Enter\n";
  int collected = 0;
  std::string shown;
  {
    GameRun run(program, kSeed, dir.path().string());
    run.send(script);
    for (int turn = 0; turn < 12; ++turn) {
      run.send("Enter\n");
      script += "Enter\n";
      // A win waits for the answer: collect it.
      if (run.screen().shows(19, 46, "TUPLAATKO ?")) {
        run.send("\"v\"\n");
        script += "\"v\"\n";
        ++collected;
      }
    }
    const ScreenText last = run.screen();
    for (int row = 1; row <= ScreenText::kRows; ++row) shown += last.row(row) + "\n";
    EXPECT_EQ(run.finish(), 0);
  }
  ASSERT_GT(collected, 0) << "no win to answer in twelve turns";
  dir.put("keys.replay", script);
  const std::string command = "cd '" + dir.path().string() + "' && '" + program +
                              "' --replay keys.replay --seed " + std::to_string(kSeed) +
                              " --text final.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(fileText(dir / "final.txt"), shown);
}

TEST(StreamedReplay, AScriptErrorOnTheStreamFailsTheRunWithItsLine) {
  const support::Scratch dir("odds_controller_");
  dir.put("ohjeet.txt", "TARNO1\r\n@LOPPU\r\n");
  const std::string command = "cd '" + dir.path().string() +
                              "' && printf 'Enter\\n\"A\" Enter\\nEntr\\n' | '" +
                              support::programPath("tarno1").string() + "' --replay - 2>errors.txt";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(fileText(dir / "errors.txt").find("standard input:3: unknown key name 'Entr'"),
            std::string::npos)
      << fileText(dir / "errors.txt");
}

TEST(StreamedReplay, KeysSentAfterTheProgramEndedAreInputLeft) {
  const support::Scratch dir("odds_controller_");
  // tumpa ends at "q" before a deal; the screen asked for after it is the last one shown.
  GameRun ended(support::programPath("tumpa").string(), 1, dir.path().string());
  ended.send("Enter \"q\"\n");
  EXPECT_TRUE(ended.screen().shows(2, 4, "PELIT"));
  ended.send("Enter\n");
  EXPECT_EQ(ended.finish(), 3);
  // Nothing more sent: the script is used up.
  GameRun used(support::programPath("tumpa").string(), 1, dir.path().string());
  used.send("Enter \"q\"\n");
  EXPECT_EQ(used.finish(), 0);
}

}  // namespace
}  // namespace odds::check
