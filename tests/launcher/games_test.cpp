// The games of the build as the launcher knows them: each described whole,
// each under a name of its own, and each list the launcher reads the very
// file its game writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "games/registry.h"
#include "launcher/best_result.h"
#include "tests/support/file_bytes.h"
#include "tests/support/own_directory.h"
#include "tests/support/replay_run.h"

namespace {

namespace fs = std::filesystem;

TEST(BuiltGames, AreDescribedWholeUnderNamesOfTheirOwn) {
  ASSERT_FALSE(games::builtGames().empty());
  std::set<std::string_view> names;
  ASSERT_EQ(games::builtGameFolders().size(), games::builtGames().size());
  for (std::size_t i = 0; i < games::builtGames().size(); ++i) {
    const shell::GameDescriptor* game = games::builtGames()[i];
    EXPECT_EQ(game->name, games::builtGameFolders()[i]);
    EXPECT_EQ(shell::missingFields(*game), std::vector<std::string>{}) << game->name;
    EXPECT_TRUE(names.insert(game->name).second) << game->name << " twice";
  }
}

// The corpus's played scripts of a game end its games with a name entered:
// the list files it writes are the one its descriptor names, and no other.
TEST(BuiltGames, TheLauncherReadsTheListFileTheGameWrites) {
  const fs::path scripts = fs::path(VARKON_FIXTURES) / "../corpus/scripts";
  int listsSeen = 0;
  for (const shell::GameDescriptor* game : games::builtGames()) {
    for (const fs::directory_entry& script : fs::directory_iterator(scripts)) {
      const std::string file = script.path().filename().string();
      if (file.rfind(std::string(game->name) + "-play-", 0) != 0) continue;
      SCOPED_TRACE(file);
      const support::Scratch dir("games_lists_");
      dir.put("ohjeet.txt", support::readBytes(VARKON_BINARY_DIR "/data/ohjeet.txt"));
      const std::size_t seedAt = file.find("-seed") + 5;
      const support::Replay run =
          support::replay(game->run,
                          {.scriptFile = script.path(), .seed = std::stoull(file.substr(seedAt))},
                          dir.path());
      ASSERT_EQ(run.exitCode, 0) << run.error;
      std::set<std::string> written;
      for (const fs::directory_entry& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && name.substr(name.size() - 4) == ".lst" && name != "rek.lst")
          written.insert(name);
      }
      if (game->list.format == shell::ListFormat::None) {
        EXPECT_EQ(written, std::set<std::string>{});
      } else {
        EXPECT_EQ(written, std::set<std::string>{std::string(game->list.name)});
        // Read in the format the descriptor gives, the list holds a result
        // with a name of letters: the format is the one the game wrote.
        const support::CurrentDirectory inside(dir.path());
        const std::optional<launcher::BestResult> best = launcher::readBestResult(game->list);
        ASSERT_TRUE(best.has_value());
        EXPECT_FALSE(best->name.empty());
        for (const char c : best->name) EXPECT_GE(static_cast<unsigned char>(c), 32u) << best->name;
        ++listsSeen;
      }
    }
  }
  EXPECT_GT(listsSeen, 0);
}

}  // namespace
