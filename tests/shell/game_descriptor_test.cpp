// A game's descriptor: every field a desktop, the launcher or --help needs
// is there, and a missing one is named.
#include "shell/game_descriptor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An empty body is enough, since run only has to be non-null for the descriptor to count as whole.
void play(platform::Machine&) {}

// Builds a new descriptor on each call, so a test may blank fields in its own copy. The list
// member is left at its defaults, which missingFields accepts: list.name is wanted only once
// list.format asks for a list, as the Plain case below shows.
shell::GameDescriptor whole() {
  return {.name = "peli",
          .windowTitle = "Peli",
          .windowClass = "peli",
          .version = "1.0",
          .summary = "a game",
          .menuTitle = "PELI",
          .menuLine = "Peli",
          .keys = "  q  quit\n",
          .icon = platform::ProgramIcon::Card,
          .instructions = {.tag = "PELI", .endLine = "LOPPU"},
          .desktop = {.name = "Peli",
                      .genericName = "Game",
                      .genericNameFi = "Peli",
                      .comment = "A game",
                      .commentFi = "Peli",
                      .categories = "Game;",
                      .keywords = "game;"},
          .run = &play};
}

TEST(GameDescriptor, AWholeOneMissesNothing) {
  EXPECT_EQ(shell::missingFields(whole()), std::vector<std::string>{});
  const platform::ProgramInfo info = shell::programInfo(whole());
  EXPECT_EQ(info.name, "peli");
  EXPECT_EQ(info.windowTitle, "Peli");
  EXPECT_EQ(info.icon, platform::ProgramIcon::Card);
}

TEST(GameDescriptor, EachMissingFieldIsNamed) {
  struct Case {
    // A plain function pointer will do because the lambdas in the table capture nothing.
    void (*blank)(shell::GameDescriptor&);
    std::vector<std::string> missing;
  };
  // The expected names stand in the order missingFields reports them, not the order of blanking:
  // the third case clears keys before version, yet expects version first.
  const Case cases[] = {
      {[](shell::GameDescriptor& g) { g.name = ""; }, {"name"}},
      {[](shell::GameDescriptor& g) { g.desktop.comment = ""; }, {"desktop.comment"}},
      {[](shell::GameDescriptor& g) { g.keys = ""; g.version = ""; }, {"version", "keys"}},
      {[](shell::GameDescriptor& g) { g.instructions.tag = ""; }, {"instructions.tag"}},
      {[](shell::GameDescriptor& g) { g.list.format = shell::ListFormat::Plain; }, {"list.name"}},
      {[](shell::GameDescriptor& g) { g.icon = platform::ProgramIcon::Collection; }, {"icon"}},
      {[](shell::GameDescriptor& g) { g.run = nullptr; }, {"run"}},
  };
  for (const Case& c : cases) {
    // Starting from a whole descriptor keeps one case's blanks out of the next.
    shell::GameDescriptor game = whole();
    c.blank(game);
    EXPECT_EQ(shell::missingFields(game), c.missing);
  }
}

}  // namespace
