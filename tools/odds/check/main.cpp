// odds-check: plays the bets of the odds sheet through the games' own
// programs (their streamed replay) on all cores, and prints each measured
// return beside its exact value; see usage() below.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/odds/check/bets.h"
#include "tools/odds/check/game_run.h"
#include "tools/odds/games.h"
#include "tools/odds/sheet.h"

namespace {

// With no problem this is the help asked for: standard output and status 0. Otherwise the problem
// and the text go to standard error, with status 2.
int usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "odds-check: %s\n", problem.c_str());
  std::fprintf(problem.empty() ? stdout : stderr,
               "Usage: odds-check --games DIR --ohjeet FILE [--turns N] [--threads N]\n"
               "                  [--sigma S] [--only TEXT] [--seed N]\n"
               "Plays every bet of the odds sheet a script can play through the programs\n"
               "DIR/<game>/<game> (fixed seeds) and prints the measured return with its\n"
               "standard error and z-score against the exact value.\n"
               "  --turns N    turns (rounds) a bet, at least (1000000)\n"
               "  --threads N  programs at a time (the cores, at most 8)\n"
               "  --sigma S    fails when a |z| reaches S (4)\n"
               "  --only TEXT  only the bets whose game and name hold TEXT\n"
               "  --seed N     the seed of the first session (1); the others follow it\n");
  return problem.empty() ? 0 : 2;
}

// The number must fill the whole text, so "12x", "", "0" and a value too large for 64 bits are
// refused. A refusal may still have changed `value`, so callers use it only on true.
bool wholeNumber(const std::string& text, std::int64_t& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

// The slots in `sessions` are made before the threads start and each is written by one task. One
// error is enough to keep the whole bet from being measured.
struct Tally {
  std::vector<odds::check::Session> sessions;
  std::string error;
};

// A seed of its own for every session of every bet.
std::uint64_t sessionSeed(std::uint64_t first, std::size_t bet, std::int64_t session) {
  // With first seed 1, session 5 of bet 2 gets 1 + 2,000,006 + 5 = 2,000,012. Bets share no seed
  // while each has at most 1,000,003 sessions. The bet's index is counted after --only has
  // filtered the list, so the same bet can get other seeds in a filtered run.
  return first + bet * 1'000'003ull + static_cast<std::uint64_t>(session);
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // a program that stops early fails its session, not the checker
  std::string gamesDir, ohjeet, only;
  std::int64_t turns = 1'000'000;
  // hardware_concurrency() may return 0 when the count is unknown; the clamp makes that one
  // thread.
  std::int64_t threads = std::clamp<std::int64_t>(std::thread::hardware_concurrency(), 1, 8);
  double sigma = 4.0;
  std::int64_t firstSeed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-h" || arg == "--help") return usage("");
    // Every option but the help takes a value, so this is tested before the name is known to be
    // valid.
    if (i + 1 >= argc) return usage("'" + arg + "' needs a value, or is no option");
    const std::string value = argv[++i];
    if (arg == "--games") {
      gamesDir = value;
    } else if (arg == "--ohjeet") {
      ohjeet = value;
    } else if (arg == "--only") {
      only = value;
    } else if (arg == "--turns" || arg == "--threads" || arg == "--seed") {
      std::int64_t number = 0;
      if (!wholeNumber(value, number)) return usage("'" + arg + "' takes a whole number above 0");
      (arg == "--turns" ? turns : arg == "--threads" ? threads : firstSeed) = number;
    } else if (arg == "--sigma") {
      char* end = nullptr;
      sigma = std::strtod(value.c_str(), &end);
      // Written as a negation so that "nan", which strtod accepts, is refused too.
      if (end == value.c_str() || *end != '\0' || !(sigma > 0))
        return usage("--sigma takes a number above 0");
    } else {
      return usage("unknown option '" + arg + "'");
    }
  }
  if (gamesDir.empty() || ohjeet.empty()) return usage("--games and --ohjeet are needed");
  namespace fs = std::filesystem;
  if (!fs::exists(ohjeet)) return usage("no " + ohjeet);

  const odds::AllFigures figures{odds::tarno1Figures(), odds::tarno2Figures(),
                                 odds::tarno3Figures(), odds::tumpaFigures(), odds::kivoFigures()};
  std::vector<odds::check::Bet> bets;
  // The text is sought in the game and name joined, so "tumpa: take" can pick the bets of one
  // game.
  for (odds::check::Bet& bet : odds::check::allBets(figures))
    if (only.empty() || (bet.game + ": " + bet.name).find(only) != std::string::npos)
      bets.push_back(std::move(bet));
  if (bets.empty()) return usage("no bet holds '" + only + "'");

  // Every session of every bet is a task; the threads take them in turn.
  struct Task {
    std::size_t bet;
    std::int64_t session;
  };
  std::vector<Task> tasks;
  std::vector<Tally> tallies(bets.size());
  for (std::size_t b = 0; b < bets.size(); ++b) {
    // Rounded up to whole sessions: 1,000,000 turns at 199 a session make 5026 sessions, at 2000 a
    // session 500. At least two are played, because the standard error divides by n - 1.
    const std::int64_t sessions =
        std::max<std::int64_t>(2, (turns + bets[b].turnsPerSession - 1) / bets[b].turnsPerSession);
    tallies[b].sessions.resize(static_cast<std::size_t>(sessions));
    for (std::int64_t s = 0; s < sessions; ++s) tasks.push_back({b, s});
  }
  // The slow sessions first, so that no thread is left with them at the end.
  std::stable_sort(tasks.begin(), tasks.end(), [&](const Task& a, const Task& b) {
    // True sorts above false, which puts the controlled bets first; the stable sort keeps the rest
    // of the order.
    return bets[a.bet].controlled > bets[b.bet].controlled;
  });
  // Each increment hands out one index, so no task is taken twice and the list needs no lock.
  std::atomic<std::size_t> next{0};
  std::mutex errors;
  // Each worker runs its programs one after another in a temporary directory of its own, with its
  // own copy of the ohjeet file, so programs running side by side do not share a working
  // directory.
  const auto work = [&](int worker) {
    char pattern[] = "/tmp/odds-check-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) return;
    const fs::path dir = made;
    fs::copy_file(ohjeet, dir / "ohjeet.txt");
    (void)worker;
    for (std::size_t t = next++; t < tasks.size(); t = next++) {
      const Task& task = tasks[t];
      const odds::check::Bet& bet = bets[task.bet];
      // Made absolute because the child changes directory before it starts the program.
      const std::string program = fs::absolute(fs::path(gamesDir) / bet.game / bet.game).string();
      try {
        odds::check::GameRun run(program, sessionSeed(firstSeed, task.bet, task.session),
                                 dir.string());
        odds::check::Session played = bet.play(run);
        // Finished here rather than left to the destructor, which would drop the status: a session
        // counts only if the program also ended well.
        if (const int status = run.finish(); status != 0)
          throw std::runtime_error("the program's exit status was " + std::to_string(status));
        tallies[task.bet].sessions[static_cast<std::size_t>(task.session)] = played;
      } catch (const std::exception& failure) {
        // Sessions of one bet can fail on several threads at once; the lock keeps the first
        // message recorded. Results need none, each having its own slot.
        std::lock_guard<std::mutex> lock(errors);
        if (tallies[task.bet].error.empty())
          tallies[task.bet].error =
              "session " + std::to_string(task.session) + ": " + failure.what();
      }
    }
    // The error code form does not throw on a failed removal; an exception leaving a thread would
    // end the whole checker.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  };
  std::vector<std::thread> pool;
  for (int w = 0; w < threads; ++w) pool.emplace_back(work, w);
  for (std::thread& thread : pool) thread.join();

  std::printf(
      "| game | bet | exact | measured ± standard error | z | turns "
      "|\n|---|---|---|---|---|---|\n");
  bool failed = false, broken = false;
  for (std::size_t b = 0; b < bets.size(); ++b) {
    const odds::check::Bet& bet = bets[b];
    const Tally& tally = tallies[b];
    if (!tally.error.empty()) {
      std::printf("| %s | %s | %s | not played: %s | | |\n", bet.game.c_str(), bet.name.c_str(),
                  odds::percentText(bet.exact, 3).c_str(), tally.error.c_str());
      broken = true;
      continue;
    }
    // The ratio of what was won to what was staked, and its standard error
    // from the spread of the sessions.
    double staked = 0, won = 0;
    std::int64_t played = 0;
    for (const odds::check::Session& s : tally.sessions) {
      staked += static_cast<double>(s.staked);
      won += static_cast<double>(s.won);
      played += s.turns;
    }
    const double n = static_cast<double>(tally.sessions.size());
    const double ratio = won / staked;
    double spread = 0;
    for (const odds::check::Session& s : tally.sessions) {
      // How far the session's winnings lie from what the overall ratio predicts for its stakes.
      // Two sessions staking 199 and winning 180 and 200 give a ratio of 380/398 and distances of
      // -10 and 10.
      const double d = static_cast<double>(s.won) - ratio * static_cast<double>(s.staked);
      spread += d * d;
    }
    const double meanStaked = staked / n;
    // In that example the spread is 200, so the error is sqrt(200 / (2 * 1)) / 199, about 5.03 %.
    const double error = std::sqrt(spread / (n * (n - 1))) / meanStaked;
    const double exact = bet.exact.value();
    // Without any spread there is no scale to divide by: an exact match counts as 0, anything else
    // as infinitely far.
    const double z = error > 0 ? (ratio - exact) / error : (ratio == exact ? 0.0 : INFINITY);
    // Reaching sigma already fails, and the negated test also fails a z that is not a number.
    if (!(std::fabs(z) < sigma)) failed = true;
    std::printf("| %s | %s | %.3f %% | %.3f %% ± %.3f %% | %+.2f | %lld |\n", bet.game.c_str(),
                bet.name.c_str(), 100 * exact, 100 * ratio, 100 * error, z,
                static_cast<long long>(played));
  }
  // A bet that could not be played outweighs a deviating one: status 2 is returned even when
  // another bet failed its test.
  if (broken) return 2;
  if (failed) {
    std::fprintf(
        stderr,
        "odds-check: a measured return is %g standard errors or more from its exact value\n",
        sigma);
    return 1;
  }
  return 0;
}
