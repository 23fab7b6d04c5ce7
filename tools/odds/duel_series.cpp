#include "tools/odds/duel_series.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "games/tarno3/rules.h"
#include "platform/random.h"
#include "shell/dice.h"
#include "shell/wallet.h"

namespace odds {

using shell::Money;
using shell::Wallet;

DuelCount& DuelCount::operator+=(const DuelCount& other) {
  games += other.games;
  won += other.won;
  lost += other.lost;
  unfinished += other.unfinished;
  turns += other.turns;
  return *this;
}

namespace {

enum class DuelEnd { Won, Lost, Unfinished };
struct DuelGame {
  DuelEnd end = DuelEnd::Unfinished;
  std::int64_t turns = 0;
};

// The computer's own turn: it counts its win and doubles it while its
// threshold and the limit allow, each double-up throw won or lost.
template <typename Rnd>
void computerTurn(const DuelPlay& play, const Wallet& computer, Money& turnWin, Rnd& rnd) {
  const Money threshold =
      tarno3::doublingThreshold(play.opponent, computer.credit, computer.winnings, rnd());
  if (!tarno3::computerDoubles(turnWin, threshold)) return;
  const std::function<double()> draw = [&rnd] { return rnd(); };
  for (;;) {
    turnWin *= 2;
    const tarno3::ComputerDoubleThrow t = tarno3::drawComputerDoubleThrow(draw);
    if (!tarno3::guessWins(t.guess, t.first, t.second)) {
      turnWin = 0;
      return;
    }
    if (!tarno3::computerDoubles(turnWin, threshold)) return;
  }
}

// One game from its start; `rnd` gives the uniform numbers.
template <typename Rnd>
DuelGame playDuel(const DuelPlay& play, Rnd& rnd) {
  Wallet player{play.startMoney, 0, 1};
  Wallet computer{play.startMoney, 0, 1};
  DuelGame game;
  // From the no-win state the game is over or goes on.
  const auto afterTurn = [&]() -> bool {
    switch (tarno3::checkAfterTurn(player.total(), computer.total())) {
      case tarno3::TurnEnd::GameLost:
        game.end = DuelEnd::Lost;
        return true;
      case tarno3::TurnEnd::GameWon:
        game.end = DuelEnd::Won;
        return true;
      case tarno3::TurnEnd::Play:
        break;
    }
    return false;
  };
  while (game.turns < play.turnLimit) {
    ++game.turns;
    // The stake key, pressed until the stake is the player's again.
    for (int presses = 0; presses < 5 && player.stake != play.stake && player.total() >= play.stake;
         ++presses)
      shell::stakeKey(player);
    Money playerWin = 0, computerWin = 0;
    computer.stake = tarno3::chosenStake(play.opponent, player, computer.total());
    const tarno3::ThrowCheck check =
        tarno3::checkBeforeThrow(player.total(), playerWin, computer.total(), computerWin);
    if (check == tarno3::ThrowCheck::GameLost) {
      game.end = DuelEnd::Lost;
      return game;
    }
    if (check == tarno3::ThrowCheck::Throw) {
      tarno3::takeStakes(player, computer);
      tarno3::Dice playerDice{}, computerDice{};
      for (int& die : playerDice) die = shell::dieOfDraw(rnd());
      for (int& die : computerDice) die = shell::dieOfDraw(rnd());
      const tarno3::ThrowScore score =
          tarno3::scoreThrow(playerDice, computerDice, player.stake, computer.stake);
      playerWin += score.playerWin;
      computerWin += score.computerWin;
    }
    if (playerWin > 0) {
      // The win shown, the computer's turn, the player collects and then the computer.
      if (computerWin > 0) computerTurn(play, computer, computerWin, rnd);
      player.winnings += playerWin;
      computer.winnings += computerWin;
      continue;
    }
    // No win: the stake follows the money, the computer plays and collects.
    tarno3::lowerStakeToMoney(player);
    if (computerWin > 0) {
      computerTurn(play, computer, computerWin, rnd);
      computer.winnings += computerWin;
    }
    if (afterTurn()) return game;
  }
  game.end = DuelEnd::Unfinished;
  return game;
}

// A generator's seed for one block of games: a splitmix step of both, so
// that neighbouring blocks do not share their sequences.
std::uint64_t blockSeed(std::uint64_t seed, std::uint64_t block) {
  std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + block + 0x632BE59BD9B4E019ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

DuelCount playBlock(const DuelPlay& play, std::int64_t block, std::int64_t size,
                    std::uint64_t seed) {
  platform::Random random(blockSeed(seed, static_cast<std::uint64_t>(block)));
  auto rnd = [&random] { return random.next(); };
  DuelCount count;
  for (std::int64_t i = 0; i < size; ++i) {
    const DuelGame game = playDuel(play, rnd);
    ++count.games;
    count.turns += game.turns;
    if (game.end == DuelEnd::Won) ++count.won;
    if (game.end == DuelEnd::Lost) ++count.lost;
    if (game.end == DuelEnd::Unfinished) ++count.unfinished;
  }
  return count;
}

}  // namespace

DuelCount countDuels(const DuelPlay& play, std::int64_t games, std::uint64_t seed, int threads) {
  const std::int64_t blocks = (games + kDuelBlock - 1) / kDuelBlock;
  std::vector<DuelCount> counts(static_cast<std::size_t>(blocks));
  std::atomic<std::int64_t> nextBlock{0};
  const auto work = [&] {
    for (std::int64_t b = nextBlock++; b < blocks; b = nextBlock++)
      counts[static_cast<std::size_t>(b)] =
          playBlock(play, b, std::min(kDuelBlock, games - b * kDuelBlock), seed);
  };
  std::vector<std::thread> pool;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  threads = 1;  // a WebAssembly build without threads: this thread alone
#endif
  for (int t = 1; t < std::max(threads, 1); ++t) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();
  DuelCount total;
  for (const DuelCount& count : counts) total += count;
  return total;
}

DuelCount countFirstDuels(const DuelPlay& play, std::int64_t games, std::uint64_t seed) {
  return playBlock(play, 0, std::min(kDuelBlock, games), seed);
}

}  // namespace odds
