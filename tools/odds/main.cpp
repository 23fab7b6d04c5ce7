// odds: the odds sheet of every game on standard output, worked out from the
// games' own rules; see usage() below.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "tools/odds/duel_counts.h"
#include "tools/odds/games.h"
#include "tools/odds/sheet.h"

namespace {

// Ten million games of tarno3 a type of opponent, from this seed.
constexpr std::int64_t kGamesPerType = 10'000'000;
constexpr std::uint64_t kSeed = 1;

// A null `problem` means help was asked for, so the text goes to standard output with status 0.
// With a problem it goes to standard error with status 2, which keeps a wrong command line apart
// from the status 1 of a failed run.
int usage(const char* problem) {
  if (problem != nullptr) std::fprintf(stderr, "odds: %s\n", problem);
  std::fprintf(problem != nullptr ? stderr : stdout,
               "Usage: odds [--duel-counts FILE | --write-duel-counts FILE] [--launcher FILE]\n"
               "            [--games N] [--threads N]\n"
               "Prints the odds sheet (docs/odds.md) worked out from the games' rules.\n"
               "  --duel-counts FILE        tarno3's game counts from FILE, whose first\n"
               "                            block of games is played again to check them\n"
               "  --write-duel-counts FILE  plays the games and writes their counts to FILE\n"
               "  --launcher FILE           writes the launcher's odds pages (a C++ header)\n"
               "                            to FILE instead of printing the sheet\n"
               "  --games N                 games of tarno3 a type of opponent (10000000)\n"
               "  --threads N               threads for the games (the cores, at most 8)\n");
  return problem != nullptr ? 2 : 0;
}

// Opened as binary so that line endings arrive unchanged. An empty file is read successfully as
// empty text.
bool readText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The file is closed before its state is tested, because buffered text may only reach the disk
// then; a full disk would otherwise pass as success.
bool writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

int run(int argc, char** argv) {
  std::string countsIn, countsOut, launcher;
  std::int64_t games = kGamesPerType;
  // hardware_concurrency() may answer 0 when the number is unknown, which becomes 1 thread here;
  // 16 cores give 8.
  int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-h" || arg == "--help") return usage(nullptr);
    // Apart from help every option takes a value, so a lone last argument is refused before its
    // name is looked at.
    if (i + 1 >= argc) return usage(("'" + arg + "' needs a value, or is no option").c_str());
    const std::string value = argv[++i];
    if (arg == "--duel-counts") {
      countsIn = value;
    } else if (arg == "--write-duel-counts") {
      countsOut = value;
    } else if (arg == "--launcher") {
      launcher = value;
    } else if (arg == "--games" || arg == "--threads") {
      std::int64_t number = 0;
      // The whole value must be digits: "12x" parses as 12 but leaves `end` short of the end, and
      // a number too large for 64 bits sets `ec`. Zero and negative numbers parse, and fail the
      // last test.
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
      if (ec != std::errc() || end != value.data() + value.size() || number < 1)
        return usage(("'" + arg + "' takes a whole number above 0").c_str());
      // The thread count is cut to 64 while still 64 bits wide, so the cast to int cannot lose
      // anything.
      if (arg == "--games")
        games = number;
      else
        threads = static_cast<int>(std::min<std::int64_t>(number, 64));
    } else {
      return usage(("unknown option '" + arg + "'").c_str());
    }
  }
  if (!countsIn.empty() && !countsOut.empty())
    return usage("--duel-counts and --write-duel-counts exclude each other");

  // The exact figures come first. The game counts of tarno3 are added to them below, either from
  // the file or by playing, before anything is written.
  odds::AllFigures figures{odds::tarno1Figures(), odds::tarno2Figures(), odds::tarno3Figures(),
                           odds::tumpaFigures(), odds::kivoFigures()};
  if (!countsIn.empty()) {
    std::string text, problem;
    if (!readText(countsIn, text)) {
      std::fprintf(stderr, "odds: cannot read %s\n", countsIn.c_str());
      return 1;
    }
    if (!odds::takeDuelCounts(text, figures.tarno3, problem)) {
      std::fprintf(stderr, "odds: %s: %s\n", countsIn.c_str(), problem.c_str());
      return 1;
    }
  } else {
    odds::playOpponents(figures.tarno3, games, kSeed, threads);
  }
  // Writing the counts does not end the run: the launcher's pages or the sheet still follow,
  // unless the write fails.
  if (!countsOut.empty() && !writeText(countsOut, odds::duelCountsText(figures.tarno3))) {
    std::fprintf(stderr, "odds: cannot write %s\n", countsOut.c_str());
    return 1;
  }
  if (!launcher.empty()) {
    if (writeText(launcher, odds::launcherPages(figures))) return 0;
    std::fprintf(stderr, "odds: cannot write %s\n", launcher.c_str());
    return 1;
  }
  const std::string sheet = odds::oddsSheet(figures);
  // fwrite may only fill the buffer, so the flush has to succeed too before the run counts as
  // done.
  return std::fwrite(sheet.data(), 1, sheet.size(), stdout) == sheet.size() &&
                 std::fflush(stdout) == 0
             ? 0
             : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Exceptions such as the std::domain_error of the pack figures end here as one line on standard
  // error and status 1.
  try {
    return run(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "odds: %s\n", failure.what());
    return 1;
  }
}
