/*
 * Holds the fixed list of games and finds an entry by its program name. The list's order is the
 * menu order, and the launcher also uses a menu choice as an index into it, so reordering entries
 * changes their digits.
 */
#include "launcher/games.h"

#include "platform/cp437.h"

namespace launcher {

using namespace platform::literals;

const std::array<GameInfo, 5>& collection() {
  // Built once, on the first call, and kept until the program ends, so pointers from findGame stay
  // valid.
  static const std::array<GameInfo, 5> games = {{
      {"tarno1",
       "TARNO 1",
       "Noppa-automaatti: kolme noppaa ja tuplaus"_cp,
       "tarenk1.lst",
       ListKind::Shifted,
       {"TARNO1", "LOPPU", ""}},
      {"tarno2",
       "TARNO 2",
       "Kolme noppaa, tavoitesumma ja triplaus"_cp,
       "tarenk2.lst",
       ListKind::Plain,
       {"TARNO2", "LOPPU", ""}},
      {"tarno3",
       "TARNO 3",
       "Noppataistelu kyberaivoja vastaan"_cp,
       "tarenk3.lst",
       ListKind::Plain,
       {"TARNO3", "LOPPU", ""}},
      {"tumpa",
       "TUMPA",
       "Ventti eli 21 koneen jakajaa vastaan"_cp,
       "",
       ListKind::None,
       {"TUMPA", "@LOPPU", "@VOITJAKO"}},
      {"kivo",
       "KIVO",
       "Numeropeli korttipakan 52 numerolla"_cp,
       "",
       ListKind::None,
       {"KIVO", "LOPPU", ""}},
  }};
  return games;
}

const GameInfo* findGame(std::string_view name) {
  for (const GameInfo& game : collection()) {
    // The match is exact, including case: "Tumpa" finds nothing.
    if (game.name == name) return &game;
  }
  return nullptr;
}

}  // namespace launcher
