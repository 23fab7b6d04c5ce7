#include "launcher/odds.h"

// The pages come from the odds program where the build has it (the games
// whose rules it knows are all built); without it no game shows odds.
#ifdef VARKON_ODDS_PAGES
#include "odds_pages.h"
#endif

namespace launcher {

namespace {

std::span<const GameOdds> allOdds() {
#ifdef VARKON_ODDS_PAGES
  return kGameOdds;
#else
  return {};
#endif
}

}  // namespace

const GameOdds* oddsOf(std::string_view game) {
  for (const GameOdds& odds : allOdds()) {
    if (odds.game == game) return &odds;
  }
  return nullptr;
}

}  // namespace launcher
