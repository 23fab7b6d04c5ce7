// The launcher's odds pages as the build makes them (odds_pages.h): every
// game with its main return and a page that fits the text screen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/registry.h"
#include "odds_pages.h"
#include "platform/cp437.h"

namespace {

using namespace platform::literals;

TEST(LauncherOddsPages, EveryGameHasItsReturnAndAPageThatFitsTheScreen) {
  std::set<std::string> games;
  for (const launcher::GameOdds& odds : launcher::kGameOdds) {
    games.emplace(odds.game);
    EXPECT_EQ(odds.mainReturn.substr(0, 9), "palautus ") << odds.game;
    EXPECT_EQ(odds.mainReturn.substr(odds.mainReturn.size() - 2), " %") << odds.game;
    EXPECT_LE(odds.page.size(), 20u) << odds.game;
    for (std::string_view line : odds.page)
      EXPECT_LE(line.size(), 76u) << odds.game << ": " << line;
  }
  // A page for every game of the build, and for no other.
  std::set<std::string> built;
  for (const shell::GameDescriptor* game : games::builtGames()) built.emplace(game->name);
  EXPECT_EQ(games, built);
}

TEST(LauncherOddsPages, TheFiguresAreThoseOfTheSheetInFinnish) {
  const launcher::GameOdds& tarno1 = launcher::kGameOdds[0];
  ASSERT_EQ(tarno1.game, "tarno1");
  EXPECT_EQ(tarno1.mainReturn, "palautus 84,7 %");  // 61/72
  bool found = false;
  for (std::string_view line : tarno1.page)
    if (line.find("84,72 %") != std::string_view::npos) found = true;
  EXPECT_TRUE(found);
  // Texts in code page 437: "ä" is 132.
  bool letters = false;
  for (std::string_view line : tarno1.page)
    if (line.find("äl"_cp) != std::string_view::npos) letters = true;
  EXPECT_TRUE(letters);
}

}  // namespace
