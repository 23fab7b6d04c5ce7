/*
 * Works out the figures of each game by running the game's own rule functions over the possible
 * throws and draws. A figures function gets the chances of the outcomes first, then what they pay
 * at each stake, and from these the return per mark when wins are gambled once or until forced. A
 * gamble has room for one win chance, so where both guesses are worked out they must be equal, or
 * the function throws. The series against tarno3's computer opponents are played at random
 * instead, and playOpponents fills them in separately from tarno3Figures.
 */
#include "tools/odds/games.h"

#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

#include "cards/card.h"
#include "cards/double_up.h"
#include "games/kivo/rules.h"
#include "games/tarno1/rules.h"
#include "games/tarno1/values.h"
#include "games/tarno2/rules.h"
#include "games/tarno3/opponent.h"
#include "games/tarno3/rules.h"
#include "games/tumpa/rules.h"
#include "platform/cp437.h"
#include "shell/double_up.h"

namespace odds {

// Looks each byte up as a code point and writes it as one to three UTF-8 bytes, which is enough
// because the characters of code page 437 lie below U+10000. U+00E9, for example, becomes C3 A9.
std::string utf8Of(std::string_view cp437) {
  std::string out;
  for (char c : cp437) {
    // The cast to unsigned char matters where char is signed: a byte from 128 up would otherwise
    // become a negative index.
    const char32_t u = platform::kCp437Unicode[static_cast<unsigned char>(c)];
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

namespace {

// The return per mark staked of wins played under a gamble's strategy.
Fraction perMark(const Distribution& wins, const Gamble& gamble, GambleStrategy strategy,
                 Money stake) {
  return playedMean(wins, gamble, strategy) / Fraction(stake);
}

// A distribution of whole kinds of win: what each pays at a stake.
Distribution paidBy(const std::vector<Fraction>& chances, const std::vector<Money>& payouts) {
  // The two lists go by the same win type, so payouts must be at least as long as chances. Types
  // that pay the same amount share one entry, which is why their chances are added and not
  // assigned.
  Distribution wins;
  for (std::size_t type = 0; type < chances.size(); ++type) wins[payouts[type]] += chances[type];
  return wins;
}

// The double-up of a dice game on two hidden dice: big wins on 8-12.
Fraction twoDiceChance(shell::Guess guess) {
  return throwChance(
      2, [guess](std::span<const int> d) { return shell::guessWins(guess, d[0], d[1]); });
}

}  // namespace

Tarno1Figures tarno1Figures() {
  Tarno1Figures f;
  const auto patternOf = [](std::span<const int> d) {
    return shell::findDicePattern(d[0], d[1], d[2]);
  };
  for (const tarno1::WinLine& line : tarno1::winTable()) {
    f.lines.push_back(PayLine{.label = utf8Of(line.label),
                              .multiplier = line.multiplier,
                              .chance = throwChance(3, [&](std::span<const int> d) {
                                return patternOf(d) == line.pattern;
                              })});
  }
  // The outer lambda fixes the stake and the inner one prices each throw, so every stake goes
  // through all 216 throws again.
  const auto paysAt = [&](Money stake) {
    return throwDistribution(
        3, [&, stake](std::span<const int> d) { return tarno1::throwWin(patternOf(d), stake); });
  };
  // At a stake of 1 the mean pay is already the return per mark.
  const Distribution one = paysAt(1);
  f.winChance = chanceOfWin(one);
  f.throwReturn = mean(one);
  const shell::DoubleUpLook& look = tarno1::doubleUpLook();
  const Fraction big = twoDiceChance(shell::Guess::Big);
  // The figures keep one chance for both guesses, so an average under a strategy would depend on
  // the guess if the two differed.
  if (big != twoDiceChance(shell::Guess::Small)) throw std::logic_error("tarno1: guesses differ");
  // One limit serves twice: a win above it is not offered a gamble, and a won gamble above it is
  // paid at once. A win of exactly the limit may still be doubled, once.
  f.doubleUp = Gamble{
      .winChance = big, .factor = 2, .offerLimit = look.offerLimit, .forcedAbove = look.offerLimit};
  // The limits are fixed amounts while wins grow with the stake, so a larger stake can reach them
  // sooner and return something else per mark. Each stake therefore gets its own distribution.
  for (Money stake = 1; stake <= kStakes; ++stake) {
    const Distribution wins = paysAt(stake);
    f.once[static_cast<std::size_t>(stake - 1)] =
        perMark(wins, f.doubleUp, GambleStrategy::Once, stake);
    f.untilForced[static_cast<std::size_t>(stake - 1)] =
        perMark(wins, f.doubleUp, GambleStrategy::UntilForced, stake);
  }
  return f;
}

Tarno2Figures tarno2Figures() {
  Tarno2Figures f;
  f.threeEqualMultiplier = tarno2::kThreeEqualMultiplier;
  // The target 0 is no sum of three dice, and only the threeEqual part of the result is looked at,
  // so this chance belongs to no particular target.
  f.threeEqualChance = throwChance(3, [](std::span<const int> d) {
    return tarno2::evaluateThrow({d[0], d[1], d[2]}, 0, 1).threeEqual > 0;
  });
  f.smallChance = throwChance(3, [](std::span<const int> d) {
    return tarno2::tripleWins(tarno2::Guess::Small, tarno2::diceSum({d[0], d[1], d[2]}));
  });
  f.bigChance = throwChance(3, [](std::span<const int> d) {
    return tarno2::tripleWins(tarno2::Guess::Big, tarno2::diceSum({d[0], d[1], d[2]}));
  });
  if (f.smallChance != f.bigChance) throw std::logic_error("tarno2: guesses differ");
  // A won gamble triples the win, so UntilForced passes the limit in fewer steps than doubling
  // would.
  f.triple = Gamble{.winChance = f.bigChance,
                    .factor = 3,
                    .offerLimit = tarno2::kTripleLimit,
                    .forcedAbove = tarno2::kTripleLimit};
  for (int target = tarno2::kMinTarget; target <= tarno2::kMaxTarget; target = target + 1) {
    Tarno2Target t;
    t.target = target;
    t.multiplier = tarno2::targetMultiplier(target);
    t.hitChance = throwChance(3, [target](std::span<const int> d) {
      return tarno2::diceSum({d[0], d[1], d[2]}) == target;
    });
    // The target is fixed for the whole table row, and total() is what the throw pays altogether
    // at that target and stake.
    const auto paysAt = [target](Money stake) {
      return throwDistribution(3, [target, stake](std::span<const int> d) {
        return tarno2::evaluateThrow({d[0], d[1], d[2]}, target, stake).total();
      });
    };
    t.throwReturn = mean(paysAt(1));
    for (Money stake = 1; stake <= kStakes; ++stake) {
      const Distribution wins = paysAt(stake);
      t.once[static_cast<std::size_t>(stake - 1)] =
          perMark(wins, f.triple, GambleStrategy::Once, stake);
      t.untilForced[static_cast<std::size_t>(stake - 1)] =
          perMark(wins, f.triple, GambleStrategy::UntilForced, stake);
    }
    f.targets.push_back(t);
  }
  return f;
}

// The standard error of a measured share, sqrt(p (1 - p) / n): 5,000 wins in 10,000 games give p =
// 0.5 and an error of 0.005. Unfinished games count as not won. count.games must be above 0, since
// it divides twice.
double Tarno3Opponent::standardError() const {
  const double p = static_cast<double>(count.won) / static_cast<double>(count.games);
  return std::sqrt(p * (1 - p) / static_cast<double>(count.games));
}

Tarno3Figures tarno3Figures() {
  Tarno3Figures f;
  // In a throw of six dice the first three are the player's and the last three the computer's.
  const auto split = [](std::span<const int> d) {
    return std::pair{tarno3::Dice{d[0], d[1], d[2]}, tarno3::Dice{d[3], d[4], d[5]}};
  };
  for (const tarno3::CombinationLine& line : tarno3::combinationTable()) {
    std::string label = utf8Of(line.text);
    while (!label.empty() && label.back() == ' ') label.pop_back();
    f.lines.push_back(
        PayLine{.label = label,
                .multiplier = line.multiplier,
                .chance = throwChance(3, [&](std::span<const int> d) {
                  return tarno3::findCombination({d[0], d[1], d[2]}) == line.combination;
                })});
  }
  f.sumWinChance = throwChance(6, [&](std::span<const int> d) {
    const auto [player, computer] = split(d);
    return tarno3::compareSums(player, computer) == tarno3::SumWinner::Player;
  });
  f.sumTieChance = throwChance(6, [&](std::span<const int> d) {
    const auto [player, computer] = split(d);
    return tarno3::compareSums(player, computer) == tarno3::SumWinner::Tie;
  });
  // Each call goes through 6^6 = 46,656 throws and keeps the player's win alone. The computer's
  // stake is an argument too because scoreThrow takes it.
  const auto paysAt = [&](Money playerStake, Money computerStake) {
    return throwDistribution(6, [&, playerStake, computerStake](std::span<const int> d) {
      const auto [player, computer] = split(d);
      return tarno3::scoreThrow(player, computer, playerStake, computerStake).playerWin;
    });
  };
  f.throwReturn = mean(paysAt(1, 1));
  // The returns below are worked out against a computer stake of 1. This flag tells whether that
  // choice matters: it stays true only if each other computer stake gives exactly the same mean at
  // a player's stake of 1.
  f.sameAtEveryComputerStake = true;
  for (Money computerStake = 2; computerStake <= kStakes; ++computerStake)
    if (mean(paysAt(1, computerStake)) != f.throwReturn) f.sameAtEveryComputerStake = false;

  // The sizes follow the order in which drawHiddenDice asks for its numbers, so a change in that
  // order or in how a number is used needs a new grid. Here 6 x 6 x 3 = 108 rounds are run, and
  // one that asks for a fourth number counts as rejected.
  const std::array<int, 3> hiddenGrid = {6, 6, 3};
  const auto hidden =
      restartDistribution<std::pair<int, int>>(hiddenGrid, [](const std::function<double()>& rnd) {
        // The dice are handed back as a std::pair because the outcomes are keys of a map and need
        // an order.
        const tarno3::HiddenDice dice = tarno3::drawHiddenDice(rnd);
        return std::pair{dice.first, dice.second};
      });
  Fraction big, small;
  for (const auto& [dice, chance] : hidden) {
    if (tarno3::guessWins(shell::Guess::Big, dice.first, dice.second)) big += chance;
    if (tarno3::guessWins(shell::Guess::Small, dice.first, dice.second)) small += chance;
  }
  if (big != small) throw std::logic_error("tarno3: guesses differ");
  f.playerDouble = Gamble{.winChance = big,
                          .factor = 2,
                          .offerLimit = tarno3::kPayoutLimit,
                          .forcedAbove = tarno3::kPayoutLimit};
  // The computer's guess is drawn along with its dice, so it is part of the outcome, as 1 for big
  // and 0 for small. The grid has 6 x 6 x 2 x 4 = 288 rounds, and the chances of those where the
  // drawn guess fits the drawn dice are added up.
  const std::array<int, 4> computerGrid = {6, 6, 2, 4};
  const auto computer = restartDistribution<std::tuple<int, int, int>>(
      computerGrid, [](const std::function<double()>& rnd) {
        const tarno3::ComputerDoubleThrow t = tarno3::drawComputerDoubleThrow(rnd);
        return std::tuple{t.first, t.second, t.guess == shell::Guess::Big ? 1 : 0};
      });
  for (const auto& [t, chance] : computer) {
    const auto [first, second, isBig] = t;
    if (tarno3::guessWins(isBig ? shell::Guess::Big : shell::Guess::Small, first, second))
      f.computerDoubleChance += chance;
  }
  for (Money stake = 1; stake <= kStakes; ++stake) {
    const Distribution wins = paysAt(stake, 1);
    f.once[static_cast<std::size_t>(stake - 1)] =
        perMark(wins, f.playerDouble, GambleStrategy::Once, stake);
    f.untilForced[static_cast<std::size_t>(stake - 1)] =
        perMark(wins, f.playerDouble, GambleStrategy::UntilForced, stake);
  }

  return f;
}

// The copy keeps the start money, stake and turn limit that the types share and replaces the
// opponent alone. The type number is cast as it is, so it must be the enum's own value.
DuelPlay opponentPlay(const Tarno3Figures& f, int type) {
  DuelPlay play = f.play;
  play.opponent = static_cast<tarno3::OpponentType>(type);
  return play;
}

std::string opponentName(int type) {
  return utf8Of(tarno3::opponentLabels(static_cast<tarno3::OpponentType>(type)).name);
}

// Multiplying by 8 leaves room for the types 1 to 4, so neighbouring seeds do not meet: seed 5
// gives 41 to 44 and seed 6 gives 49 to 52. The replay of kept counts comes through here as well,
// so another formula would play other games than the ones counted.
std::uint64_t opponentSeed(std::uint64_t seed, int type) {
  return seed * 8 + static_cast<std::uint64_t>(type);
}

// Drops the counts held before and plays each type anew. The games and the seed are stored beside
// the counts because duelCountsText writes them down and a replay needs both. f.play must be set
// before the call, since each type's series is played by it.
void playOpponents(Tarno3Figures& f, std::int64_t games, std::uint64_t seed, int threads) {
  f.gamesPerType = games;
  f.seed = seed;
  f.opponents.clear();
  for (int type = 1; type <= 4; ++type) {
    Tarno3Opponent opponent;
    opponent.type = type;
    opponent.name = opponentName(type);
    opponent.count = countDuels(opponentPlay(f, type), games, opponentSeed(seed, type), threads);
    f.opponents.push_back(opponent);
  }
}

namespace {

TwentyOneRules tumpaRules() {
  TwentyOneRules rules;
  // The suits do not count in a hand: a rank stands for its card of hearts.
  for (cards::Card card = 1; card <= cards::kPackSize; ++card)
    ++rules.pack[static_cast<std::size_t>(cards::rankOf(card))];
  rules.maxHand = tumpa::kMaxHand;
  rules.total = [](std::span<const int> hand) { return tumpa::handTotal(hand); };
  // The two enums are matched name by name, so their numeric values need not agree. TurnOver
  // leaves the switch and is returned after it.
  rules.afterCard = [](int total, int cardsHeld) {
    switch (tumpa::afterPlayerCard(total, cardsHeld)) {
      case tumpa::AfterCard::Ask:
        return AfterCard::Ask;
      case tumpa::AfterCard::Bust:
        return AfterCard::Bust;
      case tumpa::AfterCard::TurnOver:
        break;
    }
    return AfterCard::TurnOver;
  };
  rules.dealerDraws = tumpa::dealerDraws;
  // The win type goes out as a plain number, the same one that indexes the labels and payouts
  // built in tumpaFigures.
  rules.winType = [](std::span<const int> hand, int playerTotal, int dealerTotal) {
    return static_cast<int>(tumpa::evaluate(hand, playerTotal, dealerTotal));
  };
  // Points is taken as the highest type, and labels and payouts are built up to it. A type placed
  // after it in the enum would get neither.
  rules.winTypes = static_cast<int>(tumpa::WinType::Points);
  return rules;
}

// The card double-up: a card 1 + INT(52 r), small or big.
Fraction cardChance(cards::Guess guess) {
  // One number with a value for each card: the middles 0.5/52 to 51.5/52 give the cards 1 to 52 by
  // the formula above, each with the chance 1/52.
  const std::array<int, 1> grid = {cards::kPackSize};
  const auto drawn = restartDistribution<cards::Card>(
      grid, [](const std::function<double()>& rnd) { return cards::cardFromRandom(rnd()); });
  Fraction chance;
  for (const auto& [card, p] : drawn)
    if (cards::guessWins(card, guess)) chance += p;
  return chance;
}

}  // namespace

TumpaFigures tumpaFigures() {
  TumpaFigures f;
  const TwentyOneRules rules = tumpaRules();
  TwentyOne game(rules);
  // An empty label for type 0 keeps the index of a label equal to its win type, as in the payouts,
  // which start at type 0 too.
  f.winLabels.emplace_back();
  for (int type = 1; type <= rules.winTypes; ++type)
    f.winLabels.push_back(utf8Of(tumpa::winLabel(static_cast<tumpa::WinType>(type))));
  for (int stake = 1; stake <= kStakes; ++stake) {
    std::vector<Money>& pays = f.payouts[static_cast<std::size_t>(stake - 1)];
    for (int type = 0; type <= rules.winTypes; ++type)
      pays.push_back(tumpa::payout(stake, static_cast<tumpa::WinType>(type)));
  }
  const Fraction small = cardChance(cards::Guess::Small);
  if (small != cardChance(cards::Guess::Big)) throw std::logic_error("tumpa: guesses differ");
  // A round's win may be doubled whatever its size.
  f.doubleUp = Gamble{.winChance = small,
                      .factor = 2,
                      .offerLimit = std::nullopt,
                      .forcedAbove = cards::kDoubleUpLimit};

  std::array<Fraction, kStakes> bestSoFar;
  for (int below = TumpaFigures::kLeastBelow; below <= TumpaFigures::kMostBelow; ++below) {
    f.below.push_back(below);
    // These chances do not depend on the stake, so they are worked out once for each rule and the
    // inner loop only changes the payouts.
    f.belowChances.push_back(game.belowRule(below));
    ByStake returns;
    for (int stake = 1; stake <= kStakes; ++stake) {
      const auto s = static_cast<std::size_t>(stake - 1);
      returns[s] = mean(paidBy(f.belowChances.back(), f.payouts[s])) / Fraction(stake);
      // A bestBelow of 0 means that no rule has been taken yet at this stake, so the first one is,
      // whatever it returns. After that only a strictly greater return replaces it, and a tie
      // stays with the smaller `below`.
      if (f.bestBelow[s] == 0 || returns[s] > bestSoFar[s]) {
        f.bestBelow[s] = below;
        bestSoFar[s] = returns[s];
      }
    }
    f.belowReturn.push_back(returns);
  }
  // This needs the loop over the rules to be finished, because bestBelow is final only then.
  for (int stake = 1; stake <= kStakes; ++stake) {
    const auto s = static_cast<std::size_t>(stake - 1);
    // The best play is sought for each stake's own payouts, and the stand table is made from that
    // same result, so the order of these calls matters.
    f.best[s] = game.best(f.payouts[s]);
    f.bestReturn[s] = f.best[s].value / Fraction(stake);
    f.standTables[s] = game.standTable(f.best[s]);
    // The rules were stored from kLeastBelow upward, so subtracting it turns a rule into its
    // index.
    const Distribution wins =
        paidBy(f.belowChances[static_cast<std::size_t>(f.bestBelow[s] - TumpaFigures::kLeastBelow)],
               f.payouts[s]);
    // The gambled returns belong to the wins of the best `below` rule, not to those of the best
    // play.
    f.bestBelowOnce[s] = perMark(wins, f.doubleUp, GambleStrategy::Once, stake);
    f.bestBelowUntilForced[s] = perMark(wins, f.doubleUp, GambleStrategy::UntilForced, stake);
  }
  return f;
}

KivoFigures kivoFigures() {
  KivoFigures f;
  // The small guess stands for both here; tumpaFigures compares the two on the same card draw.
  const Fraction small = cardChance(cards::Guess::Small);
  // Unlike in tumpa, a win above the limit is not offered a double-up and counts as it stands.
  f.doubleUp = Gamble{.winChance = small,
                      .factor = 2,
                      .offerLimit = cards::kDoubleUpLimit,
                      .forcedAbove = cards::kDoubleUpLimit};
  // The lists grow by one entry a pass, so n marks are found at index n - 1. Within an entry the
  // index is the number of hits: 3 marks have four values, for 0 to 3 hits.
  for (int marks = 1; marks <= kivo::kMaxMarks; ++marks) {
    std::vector<Fraction> chances;
    std::vector<Money> multipliers;
    for (int hits = 0; hits <= marks; ++hits) {
      chances.push_back(hitChance(cards::kPackSize, kivo::kDrawCount, marks, hits));
      multipliers.push_back(kivo::payoutMultiplier(marks, hits));
    }
    Fraction sum;
    for (std::size_t h = 0; h < chances.size(); ++h) sum += chances[h] * Fraction(multipliers[h]);
    f.markReturn.push_back(sum);
    ByStake once, untilForced;
    for (Money stake = 1; stake <= kStakes; ++stake) {
      // Numbers of hits that pay the same amount fall on one key, so their chances are added;
      // assigning would keep only the last.
      Distribution wins;
      for (int hits = 0; hits <= marks; ++hits)
        wins[kivo::payout(marks, hits, stake)] += chances[static_cast<std::size_t>(hits)];
      once[static_cast<std::size_t>(stake - 1)] =
          perMark(wins, f.doubleUp, GambleStrategy::Once, stake);
      untilForced[static_cast<std::size_t>(stake - 1)] =
          perMark(wins, f.doubleUp, GambleStrategy::UntilForced, stake);
    }
    f.hitChances.push_back(chances);
    f.multipliers.push_back(multipliers);
    f.once.push_back(once);
    f.untilForced.push_back(untilForced);
  }
  return f;
}

}  // namespace odds
