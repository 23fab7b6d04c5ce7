#include "tools/odds/pack_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace odds {
namespace {

TEST(HitChance, MatchesEveryDrawOfASmallPack) {
  // Three of six numbers drawn, 1 and 2 marked: count the draws by hits.
  std::vector<int> hits(3, 0);
  int draws = 0;
  for (int a = 1; a <= 6; ++a)
    for (int b = a + 1; b <= 6; ++b)
      for (int c = b + 1; c <= 6; ++c) {
        ++draws;
        ++hits[static_cast<std::size_t>((a <= 2) + (b <= 2) + (c <= 2))];
      }
  for (int h = 0; h <= 2; ++h)
    EXPECT_EQ(hitChance(6, 3, 2, h), Fraction(hits[static_cast<std::size_t>(h)], draws));
  EXPECT_EQ(hitChance(52, 10, 1, 1), Fraction(10, 52));
}

// The rules of a small round: plain sums, over 6 bust, 6 ends the turn, the
// dealer draws while below the player. Kind 1: a points win; kind 2: 6 with
// two cards, whatever the dealer holds.
TwentyOneRules smallRules(Pack pack, int maxHand) {
  TwentyOneRules rules;
  rules.pack = pack;
  rules.maxHand = maxHand;
  rules.total = [](std::span<const int> hand) {
    return std::accumulate(hand.begin(), hand.end(), 0);
  };
  rules.afterCard = [](int total, int) {
    return total > 6 ? AfterCard::Bust : total == 6 ? AfterCard::TurnOver : AfterCard::Ask;
  };
  rules.dealerDraws = [maxHand](int player, int dealer, int cards) {
    return player > dealer && cards < maxHand;
  };
  rules.winType = [](std::span<const int> hand, int player, int dealer) {
    if (player > 6) return 0;
    if (player == 6 && hand.size() == 2) return 2;
    return dealer < player || dealer > 6 ? 1 : 0;
  };
  rules.winTypes = 2;
  return rules;
}

TEST(TwentyOne, ATwoCardPack) {
  // One 2 and one 3: the dealer holds one, the player the other, no one draws.
  Pack pack{};
  pack[2] = 1;
  pack[3] = 1;
  TwentyOne round(smallRules(pack, 1));
  const std::vector<Fraction> chances = round.belowRule(21);
  EXPECT_EQ(chances[0], Fraction(1, 2));
  EXPECT_EQ(chances[1], Fraction(1, 2));  // the player holds the 3
  EXPECT_EQ(chances[2], Fraction(0));
  const std::array<std::int64_t, 3> payouts = {0, 5, 0};
  EXPECT_EQ(round.best(payouts).value, Fraction(5, 2));
}

// The same round dealt as a game deals it: the pack shuffled, the player's
// cards from the first places, the dealer's from the places after them.
struct BruteForce {
  TwentyOneRules rules;
  std::vector<int> cards;  // the pack, one entry a card
  // The kind of win of one order of the pack when the player takes a card
  // where `take` says.
  template <typename Take>
  int play(const std::vector<int>& order, Take take) const {
    const auto m = static_cast<std::size_t>(rules.maxHand);
    std::vector<int> player = {order[0]}, dealer = {order[m]};
    bool bust = false;
    while (player.size() < m && take(player, dealer[0])) {
      player.push_back(order[player.size()]);
      const AfterCard after = rules.afterCard(rules.total(player), static_cast<int>(player.size()));
      if (after == AfterCard::Bust) bust = true;
      if (after != AfterCard::Ask) break;
    }
    if (!bust)
      while (dealer.size() < m && rules.dealerDraws(rules.total(player), rules.total(dealer),
                                                    static_cast<int>(dealer.size())))
        dealer.push_back(order[m + dealer.size()]);
    std::sort(player.begin(), player.end());
    return rules.winType(player, rules.total(player), rules.total(dealer));
  }
};

TEST(TwentyOne, EveryOrderOfAFiveCardPack) {
  Pack pack{};
  for (int rank = 1; rank <= 5; ++rank) pack[static_cast<std::size_t>(rank)] = 1;
  const TwentyOneRules rules = smallRules(pack, 2);
  const BruteForce brute{rules, {1, 2, 3, 4, 5}};
  TwentyOne round(rules);
  for (int below = 1; below <= 7; ++below) {
    std::vector<int> order = brute.cards, count(3, 0);
    int orders = 0;
    do {
      ++orders;
      ++count[static_cast<std::size_t>(brute.play(
          order, [&](const std::vector<int>& hand, int) { return rules.total(hand) < below; }))];
    } while (std::next_permutation(order.begin(), order.end()));
    const std::vector<Fraction> chances = round.belowRule(below);
    for (int type = 0; type <= 2; ++type)
      EXPECT_EQ(chances[static_cast<std::size_t>(type)],
                Fraction(count[static_cast<std::size_t>(type)], orders))
          << "below " << below << ", kind " << type;
  }
  // The best play: for each first card and dealer's card the better of
  // taking and standing, over the orders that deal them.
  const std::array<std::int64_t, 3> payouts = {0, 2, 7};
  std::map<std::pair<int, int>, std::pair<Whole, Whole>> paid;  // by (first, dealer's): stand, take
  std::vector<int> order = brute.cards;
  int orders = 0;
  do {
    ++orders;
    auto& [stand, take] = paid[{order[0], order[2]}];
    stand += payouts[static_cast<std::size_t>(
        brute.play(order, [](const std::vector<int>&, int) { return false; }))];
    take += payouts[static_cast<std::size_t>(
        brute.play(order, [](const std::vector<int>&, int) { return true; }))];
  } while (std::next_permutation(order.begin(), order.end()));
  Whole best = 0;
  for (const auto& [cards, sums] : paid) best += std::max(sums.first, sums.second);
  const TwentyOne::Best found = round.best(payouts);
  EXPECT_EQ(found.value, Fraction(best, orders));
  // Its choices: every first card and dealer's card, taking where it pays more.
  ASSERT_EQ(found.choices.size(), paid.size());
  for (const Choice& choice : found.choices) {
    const auto& sums = paid.at({choice.hand[0], choice.dealerCard});
    EXPECT_EQ(choice.take, sums.second > sums.first)
        << choice.hand[0] << " against " << choice.dealerCard;
    EXPECT_EQ(choice.reach, Fraction(1, 20));
  }
}

}  // namespace
}  // namespace odds
