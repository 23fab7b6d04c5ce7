/*
 * Writes the counts of played games as text, and reads them back only if a replay agrees. The text
 * has one line for how the games were played and one for each type, holding the full count and a
 * second count of its opening games. The reader splits the lines into name-value pairs, compares
 * the way of playing with the figures it was given, replays the opening games from the same seeds
 * and compares all five numbers. It changes the figures as it goes, so they hold a complete result
 * only when it returns true.
 */
#include "tools/odds/duel_counts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

namespace odds {

namespace {

// The games played again to check a file: the first of the first block.
constexpr std::int64_t kCheckGames = 20'000;

// Each line here must start with '#', because the reader drops such lines before it checks that
// five are left.
constexpr std::string_view kHeader =
    "# The games of tarno3 that docs/odds.md counts, played by tools/odds: make odds\n"
    "# writes this file; the test of the sheet reads it, playing the first block again.\n";

// With the prefix "first-" the names become first-games, first-won and so on, so two counts fit on
// one line and countOf can pick either by its prefix.
std::string countText(std::string_view prefix, const DuelCount& count) {
  std::ostringstream out;
  out << ' ' << prefix << "games " << count.games << ' ' << prefix << "won " << count.won << ' '
      << prefix << "lost " << count.lost << ' ' << prefix << "unfinished " << count.unfinished
      << ' ' << prefix << "turns " << count.turns;
  return out.str();
}

// takeDuelCounts looks these names up as they are spelled here, so a name must change in both
// places.
std::string playText(const Tarno3Figures& f) {
  std::ostringstream out;
  out << "seed " << f.seed << " games " << f.gamesPerType << " start " << f.play.startMoney
      << " stake " << f.play.stake << " turn-limit " << f.play.turnLimit;
  return out.str();
}

// The words of a line as name-value pairs; empty when it is not such a line.
std::map<std::string, std::int64_t> pairsOf(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::map<std::string, std::int64_t> pairs;
  std::string name, value;
  while (in >> name) {
    if (!(in >> value)) return {};
    std::int64_t number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole word must be a number: "12x" stops before its end and voids the line, as does a
    // value too large for 64 bits.
    if (ec != std::errc() || end != value.data() + value.size()) return {};
    pairs[name] = number;
  }
  return pairs;
}

DuelCount countOf(const std::map<std::string, std::int64_t>& pairs, const std::string& prefix) {
  const auto get = [&](const std::string& name) {
    const auto it = pairs.find(prefix + name);
    // A missing name reads as -1, which no replayed count can equal.
    return it == pairs.end() ? -1 : it->second;
  };
  return DuelCount{get("games"), get("won"), get("lost"), get("unfinished"), get("turns")};
}

bool same(const DuelCount& a, const DuelCount& b) {
  return a.games == b.games && a.won == b.won && a.lost == b.lost && a.unfinished == b.unfinished &&
         a.turns == b.turns;
}

}  // namespace

std::string duelCountsText(const Tarno3Figures& f) {
  std::string text(kHeader);
  text += playText(f) + "\n";
  for (const Tarno3Opponent& o : f.opponents) {
    // The full count does not tell how its opening games went, so they are played once more for a
    // count of their own. A series shorter than kCheckGames is replayed whole.
    const DuelCount first =
        countFirstDuels(opponentPlay(f, o.type), std::min(kCheckGames, f.gamesPerType),
                        opponentSeed(f.seed, o.type));
    text += "type " + std::to_string(o.type) + countText("", o.count) + countText("first-", first) +
            "\n";
  }
  return text;
}

bool takeDuelCounts(std::string_view text, Tarno3Figures& f, std::string& problem) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  if (lines.size() != 5) {
    problem = "not a file of tarno3's game counts";
    return false;
  }
  const auto play = pairsOf(lines[0]);
  const auto get = [&](const std::string& name) {
    const auto it = play.find(name);
    return it == play.end() ? -1 : it->second;
  };
  // The bounds on games and seed also turn away a line that lacks them, since both then read as
  // -1.
  if (get("start") != f.play.startMoney || get("stake") != f.play.stake ||
      get("turn-limit") != f.play.turnLimit || get("games") <= 0 || get("seed") < 0) {
    problem = "the counts are of games played another way";
    return false;
  }
  // Both are set before the replay, which takes its seeds and its number of games from them.
  f.gamesPerType = get("games");
  f.seed = static_cast<std::uint64_t>(get("seed"));
  f.opponents.clear();
  // The games played again, one thread a type.
  std::array<DuelCount, 4> again;
  {
    // Each thread writes its own element of `again` and only reads f, so no lock is needed as long
    // as f stays unchanged until the joins.
    const auto playAgain = [&f, &again](int type) {
      again[static_cast<std::size_t>(type - 1)] =
          countFirstDuels(opponentPlay(f, type), std::min(kCheckGames, f.gamesPerType),
                          opponentSeed(f.seed, type));
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A WebAssembly build without threads plays them one after another.
    for (int type = 1; type <= 4; ++type) playAgain(type);
#else
    std::vector<std::thread> threads;
    for (int type = 1; type <= 4; ++type) threads.emplace_back(playAgain, type);
    for (std::thread& thread : threads) thread.join();
#endif
  }
  for (int type = 1; type <= 4; ++type) {
    const auto pairs = pairsOf(lines[static_cast<std::size_t>(type)]);
    if (!pairs.contains("type") || pairs.at("type") != type) {
      problem = "not a file of tarno3's game counts";
      return false;
    }
    Tarno3Opponent opponent;
    opponent.type = type;
    opponent.count = countOf(pairs, "");
    if (opponent.count.games != f.gamesPerType ||
        !same(countOf(pairs, "first-"), again[static_cast<std::size_t>(type - 1)])) {
      problem = "the games of type " + std::to_string(type) +
                " do not come out as counted: play them again (make odds)";
      return false;
    }
    f.opponents.push_back(opponent);
  }
  for (Tarno3Opponent& o : f.opponents) o.name = opponentName(o.type);
  return true;
}

}  // namespace odds
