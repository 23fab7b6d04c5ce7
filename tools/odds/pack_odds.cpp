/*
 * Works out exact chances for cards drawn from a pack without putting them back. Two small
 * functions count combinations for a plain draw; the rest follows a game in which a player takes
 * cards against a dealer's first card and the dealer then draws by fixed rules. Hands are kept as
 * counts of ranks, so different orders of the same cards share one remembered result. A given way
 * of playing is followed through to a chance for each kind of win, while the best play first
 * values every decision, then replays those decisions for their chances and for how often each
 * situation comes up. The stand table condenses those situations, so it needs a finished best play
 * as its input.
 */
#include "tools/odds/pack_odds.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace odds {

// After step i the result is choose(n - k + i, i), a whole number, which is why multiplying comes
// before dividing. For choose(5, 2) it runs 4 / 1 = 4, then 4 x 5 / 2 = 10. An impossible choice
// counts as 0 ways.
Whole choose(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  Whole result = 1;
  for (int i = 1; i <= k; ++i) result = checkedMul(result, n - k + i) / i;  // exact at every step
  return result;
}

// The ways to hit `hits` of the marked numbers times the ways to fill the draw from the unmarked
// ones, over all draws. With a pack of 10, 3 drawn, 2 marked and 1 hit that is 2 x 28 / 120 =
// 7/15. Impossible numbers of hits come out as 0 through choose().
Fraction hitChance(int pack, int drawn, int marked, int hits) {
  if (drawn > pack || marked > pack) throw std::domain_error("hitChance: more than the pack");
  return Fraction(checkedMul(choose(marked, hits), choose(pack - marked, drawn - hits)),
                  choose(pack, drawn));
}

// Every value is kept as a whole number: the chance of a way the cards can
// come, d cards deep at most (d = both hands full), times the number of
// orders of d cards from the pack, M (M-1) ... (M-d+1). A situation k cards
// deep is then worth the sum over the next card of (cards of that rank left)
// x (the situation after it), and an end k cards deep is worth its amount x
// (M-k) (M-k-1) ... (M-d+1). Nothing is divided until the end.
struct TwentyOne::Impl {
  // The order of the cards is not kept. The recursions below share one hand and change it in
  // place, so every add() needs its remove() before the next rank is tried.
  struct Hand {
    std::array<int, kRanks + 1> counts{};
    int cards = 0;
    void add(int rank) {
      ++counts[static_cast<std::size_t>(rank)];
      ++cards;
    }
    void remove(int rank) {
      --counts[static_cast<std::size_t>(rank)];
      --cards;
    }
    // The ranks in ascending order, written into `buffer`.
    std::span<const int> ranks(std::array<int, 16>& buffer) const {
      std::size_t n = 0;
      for (int rank = 1; rank <= kRanks; ++rank)
        for (int i = 0; i < counts[static_cast<std::size_t>(rank)]; ++i) buffer[n++] = rank;
      // The span points into the caller's buffer and is good only as long as that buffer is
      // unchanged. Its 16 places are enough because a hand holds at most 15 cards.
      return std::span<const int>(buffer.data(), n);
    }
    std::vector<int> ranks() const {
      std::vector<int> list;
      for (int rank = 1; rank <= kRanks; ++rank)
        list.insert(list.end(), static_cast<std::size_t>(counts[static_cast<std::size_t>(rank)]),
                    rank);
      return list;
    }
  };
  using Values = std::vector<Whole>;  // by kind of win
  using Policy = std::function<bool(std::span<const int>, int)>;

  TwentyOneRules rules;
  int packSize = 0;
  int deepest = 0;
  std::vector<Whole> scale;  // scale[k]: (M-k) (M-k-1) ... (M-d+1)
  // Results of standing, by the player's cards and the dealer's first card. They depend on neither
  // the way of playing nor the payouts, so one cache serves every call on this object.
  std::unordered_map<std::uint64_t, Values> stands;

  explicit Impl(TwentyOneRules given) : rules(std::move(given)) {
    // Index 0 of the pack is not a rank and is left out of the count.
    packSize = std::accumulate(rules.pack.begin() + 1, rules.pack.end(), 0);
    deepest = 2 * rules.maxHand;
    // The limit of 15 keeps each count within the four bits key() gives it, and the pack must be
    // able to fill both hands.
    if (rules.maxHand < 1 || rules.maxHand > 15 || packSize < deepest)
      throw std::domain_error("TwentyOne: a hand of 1-15 cards and a pack of two hands at least");
    // Filled from the deep end up: with 52 cards and hands of 5, d is 10, scale[10] = 1, scale[9]
    // = 43 and scale[8] = 43 x 44 = 1892. scale[0] is the number of orders of all d cards.
    scale.assign(static_cast<std::size_t>(deepest) + 1, 1);
    for (int k = deepest - 1; k >= 0; --k)
      scale[static_cast<std::size_t>(k)] =
          checkedMul(scale[static_cast<std::size_t>(k) + 1], packSize - k);
  }

  // Four bits for each rank's count, with the dealer's card above them. A larger hand limit would
  // let one count spill into the next and mix up different hands.
  static std::uint64_t key(const Hand& hand, int dealerCard) {
    std::uint64_t k = static_cast<std::uint64_t>(dealerCard);
    for (int rank = 1; rank <= kRanks; ++rank)
      k = k << 4 | static_cast<std::uint64_t>(hand.counts[static_cast<std::size_t>(rank)]);
    return k;
  }

  int left(const Hand& player, const Hand& dealer, int rank) const {
    const auto r = static_cast<std::size_t>(rank);
    return rules.pack[r] - player.counts[r] - dealer.counts[r];
  }

  Whole scaleAt(int depth) const { return scale[static_cast<std::size_t>(depth)]; }

  // The dealer's turn from `dealer` on, the same for every order in which
  // its cards came: kept by the dealer's cards for one stand.
  const Values& dealerTurn(std::span<const int> playerRanks, int playerTotal, const Hand& player,
                           Hand& dealer, std::unordered_map<std::uint64_t, Values>& memo) {
    // The dealer's first card is already among the counts, so 0 stands in its place. The memo must
    // not outlive the stand, since the player's cards change both what is left in the pack and
    // what the dealer does.
    const std::uint64_t k = key(dealer, 0);
    if (const auto found = memo.find(k); found != memo.end()) return found->second;
    Values values(static_cast<std::size_t>(rules.winTypes) + 1, 0);
    const int depth = player.cards + dealer.cards;
    std::array<int, 16> buffer{};
    const int dealerTotal = rules.total(dealer.ranks(buffer));
    if (dealer.cards >= rules.maxHand || depth >= deepest ||
        !rules.dealerDraws(playerTotal, dealerTotal, dealer.cards)) {
      // An end reached early stands for every order in which the cards not dealt could have
      // followed, so ends at different depths can be added up.
      values[static_cast<std::size_t>(rules.winType(playerRanks, playerTotal, dealerTotal))] =
          scaleAt(depth);
    } else {
      for (int rank = 1; rank <= kRanks; ++rank) {
        const int count = left(player, dealer, rank);
        if (count <= 0) continue;
        dealer.add(rank);
        // The returned reference stays valid while the map grows, as unordered_map does not move
        // its elements. The results for one situation add up to scaleAt(depth), because the cards
        // left number M - depth and each leads to a total of scaleAt(depth + 1).
        addTimes(values, dealerTurn(playerRanks, playerTotal, player, dealer, memo), count);
        dealer.remove(rank);
      }
    }
    return memo.emplace(k, std::move(values)).first->second;
  }

  Hand dealerHand(int dealerCard) const {
    Hand dealer;
    dealer.add(dealerCard);
    return dealer;
  }

  // The player stands with these cards.
  const Values& stand(const Hand& player, int dealerCard) {
    const std::uint64_t k = key(player, dealerCard);
    if (const auto found = stands.find(k); found != stands.end()) return found->second;
    const std::vector<int> playerRanks = player.ranks();
    Hand dealer = dealerHand(dealerCard);
    // A fresh memo for each stand, as its key does not hold the player's cards.
    std::unordered_map<std::uint64_t, Values> memo;
    Values values = dealerTurn(playerRanks, rules.total(playerRanks), player, dealer, memo);
    return stands.emplace(k, std::move(values)).first->second;
  }

  // The player is bust: the dealer draws nothing.
  Values bust(const Hand& player, int dealerCard) const {
    Values values(static_cast<std::size_t>(rules.winTypes) + 1, 0);
    const std::vector<int> playerRanks = player.ranks();
    const std::vector<int> first = {dealerCard};
    const int type = rules.winType(playerRanks, rules.total(playerRanks), rules.total(first));
    // The 1 added is the dealer's first card, the only one the dealer holds here.
    values[static_cast<std::size_t>(type)] = scaleAt(player.cards + 1);
    return values;
  }

  // What the card just taken does to the turn; a full hand ends it.
  AfterCard afterCard(const Hand& player) const {
    // Only an Ask is changed by a full hand; a bust on the last card stays a bust.
    const AfterCard after = rules.afterCard(rules.total(player.ranks()), player.cards);
    return after == AfterCard::Ask && player.cards >= rules.maxHand ? AfterCard::TurnOver : after;
  }

  static void addTimes(Values& sum, const Values& part, Whole times) {
    for (std::size_t i = 0; i < sum.size(); ++i)
      sum[i] = checkedAdd(sum[i], checkedMul(part[i], times));
  }

  // After the player's card: what comes of it, by the way the turn goes on.
  template <typename GoOn>
  Values afterTaking(Hand& player, int dealerCard, GoOn goOn) {
    // `goOn` is called only when the player may choose again. It gets the same hand, one card
    // larger, and must give it back unchanged.
    Values sum(static_cast<std::size_t>(rules.winTypes) + 1, 0);
    const Hand dealer = dealerHand(dealerCard);
    for (int rank = 1; rank <= kRanks; ++rank) {
      const int count = left(player, dealer, rank);
      if (count <= 0) continue;
      player.add(rank);
      const AfterCard after = afterCard(player);
      if (after == AfterCard::Bust)
        addTimes(sum, bust(player, dealerCard), count);
      else if (after == AfterCard::TurnOver)
        addTimes(sum, stand(player, dealerCard), count);
      else
        addTimes(sum, goOn(player), count);
      player.remove(rank);
    }
    return sum;
  }

  Values play(Hand& player, int dealerCard, const Policy& take,
              std::unordered_map<std::uint64_t, Values>& memo) {
    // The key ignores the order of the cards, so `take` must decide by the cards alone; it is
    // given them in ascending order. The memo belongs to one way of playing and cannot be shared
    // with another.
    const std::uint64_t k = key(player, dealerCard);
    if (const auto found = memo.find(k); found != memo.end()) return found->second;
    const std::vector<int> ranks = player.ranks();
    Values values =
        player.cards < rules.maxHand && take(ranks, dealerCard)
            ? afterTaking(player, dealerCard,
                          [&](Hand& next) { return play(next, dealerCard, take, memo); })
            : stand(player, dealerCard);
    memo.emplace(k, values);
    return values;
  }

  // The sum over the dealer's first card and the player's first card.
  template <typename Each>
  Values overFirstCards(std::size_t size, Each each) {
    Values sum(size, 0);
    for (int dealerCard = 1; dealerCard <= kRanks; ++dealerCard) {
      const int dealerCount = rules.pack[static_cast<std::size_t>(dealerCard)];
      if (dealerCount <= 0) continue;
      for (int first = 1; first <= kRanks; ++first) {
        // The dealer's card is gone from the pack before the player's is drawn. With four cards of
        // each rank, an equal pair comes in 4 x 3 = 12 ways and a pair of different ranks in 4 x 4
        // = 16.
        const int count =
            rules.pack[static_cast<std::size_t>(first)] - (first == dealerCard ? 1 : 0);
        if (count <= 0) continue;
        Hand player;
        player.add(first);
        addTimes(sum, each(player, dealerCard), checkedMul(dealerCount, count));
      }
    }
    return sum;
  }

  std::vector<Fraction> chancesOf(const Values& values) const {
    std::vector<Fraction> chances;
    // scaleAt(0) counts all orders of d cards, so this is the one division, and the chances over
    // all kinds of win add up to 1.
    for (Whole value : values) chances.emplace_back(value, scaleAt(0));
    return chances;
  }

  std::vector<Fraction> rule(const Policy& take) {
    std::unordered_map<std::uint64_t, Values> memo;
    return chancesOf(overFirstCards(
        static_cast<std::size_t>(rules.winTypes) + 1,
        [&](Hand& player, int dealerCard) { return play(player, dealerCard, take, memo); }));
  }
};

TwentyOne::TwentyOne(TwentyOneRules rules) : impl_(std::make_unique<Impl>(std::move(rules))) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
TwentyOne::~TwentyOne() = default;

std::vector<Fraction> TwentyOne::belowRule(int below) {
  const auto& rules = impl_->rules;
  // The total itself is not below: with `below` 17 the player takes at 16 and stands at 17, unless
  // the rules or a full hand end the turn sooner.
  return impl_->rule([&](std::span<const int> hand, int) { return rules.total(hand) < below; });
}

std::vector<Fraction> TwentyOne::rule(const std::function<bool(std::span<const int>, int)>& take) {
  return impl_->rule(take);
}

// Works in three passes: value() goes back from the ends and notes each decision in `takes`,
// rule() replays those decisions for the chances of each kind of win, and a walk from the first
// cards onwards finds how often each situation is reached.
TwentyOne::Best TwentyOne::best(std::span<const std::int64_t> payouts) {
  Impl& impl = *impl_;
  const auto& rules = impl.rules;
  if (payouts.size() != static_cast<std::size_t>(rules.winTypes) + 1)
    throw std::domain_error("TwentyOne::best: one payout for each kind of win and none");
  // Folds the kinds of win into one expected payout, still multiplied by the scale, so whole
  // numbers suffice for comparing.
  const auto paid = [&](const Impl::Values& values) {
    Whole sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
      sum = checkedAdd(sum, checkedMul(values[i], payouts[i]));
    return Impl::Values{sum};
  };
  // One value per situation: the better of standing and taking a card.
  std::unordered_map<std::uint64_t, bool> takes;
  std::unordered_map<std::uint64_t, Whole> memo;
  // A std::function so that the lambda can call itself by name.
  std::function<Whole(Impl::Hand&, int)> value = [&](Impl::Hand& player, int dealerCard) -> Whole {
    const std::uint64_t k = Impl::key(player, dealerCard);
    if (const auto found = memo.find(k); found != memo.end()) return found->second;
    const Whole standing = paid(impl.stand(player, dealerCard))[0];
    Whole taking = 0;
    if (player.cards < rules.maxHand) {
      // What a card brings, each kind of end valued at its payout.
      const Impl::Hand dealer = impl.dealerHand(dealerCard);
      for (int rank = 1; rank <= kRanks; ++rank) {
        const int count = impl.left(player, dealer, rank);
        if (count <= 0) continue;
        player.add(rank);
        const AfterCard after = impl.afterCard(player);
        Whole part = 0;
        if (after == AfterCard::Bust)
          part = paid(impl.bust(player, dealerCard))[0];
        else if (after == AfterCard::TurnOver)
          part = paid(impl.stand(player, dealerCard))[0];
        else
          part = value(player, dealerCard);
        taking = checkedAdd(taking, checkedMul(part, count));
        player.remove(rank);
      }
    }
    // Standing and taking carry the same scale, so they compare directly. A tie counts as
    // standing.
    takes[k] = player.cards < rules.maxHand && taking > standing;
    const Whole better = std::max(standing, taking);
    memo.emplace(k, better);
    return better;
  };
  const Impl::Values total = impl.overFirstCards(1, [&](Impl::Hand& player, int dealerCard) {
    return Impl::Values{value(player, dealerCard)};
  });

  Best best;
  best.value = Fraction(total[0], impl.scaleAt(0));
  // value() looks past a card even where standing is better, so every hand that rule() asks about
  // has an entry in `takes`; at() would throw for one that had not.
  const auto decided = [&](std::span<const int> hand, int dealerCard) {
    Impl::Hand player;
    for (int rank : hand) player.add(rank);
    return takes.at(Impl::key(player, dealerCard));
  };
  best.chances = impl.rule(decided);

  // The situations, level by level, with the number of orders of cards that
  // lead to them playing the best way.
  struct Reached {
    Impl::Hand hand;
    int dealerCard = 0;
    Whole ways = 0;
  };
  // All hands in a level hold the same number of cards. The map keeps them sorted by key, which
  // gives the choices a fixed order.
  std::map<std::uint64_t, Reached> level;
  for (int dealerCard = 1; dealerCard <= kRanks; ++dealerCard)
    for (int first = 1; first <= kRanks; ++first) {
      const int count = rules.pack[static_cast<std::size_t>(first)] - (first == dealerCard ? 1 : 0);
      const int dealerCount = rules.pack[static_cast<std::size_t>(dealerCard)];
      if (count <= 0 || dealerCount <= 0) continue;
      Impl::Hand player;
      player.add(first);
      Reached& reached = level[Impl::key(player, dealerCard)];
      reached.hand = player;
      reached.dealerCard = dealerCard;
      reached.ways = checkedAdd(reached.ways, checkedMul(dealerCount, count));
    }
  // With 52 cards this starts at 52 x 51 = 2652, and the next level has 2652 x 50 = 132600. It
  // must grow in step with the levels, or `reach` would be no chance.
  Whole orders = checkedMul(impl.packSize, impl.packSize - 1);  // of the cards dealt so far
  int depth = 2;
  while (!level.empty()) {
    std::map<std::uint64_t, Reached> next;
    for (auto& [k, reached] : level) {
      const bool take = takes.at(k);
      best.choices.push_back(Choice{reached.hand.ranks(), rules.total(reached.hand.ranks()),
                                    reached.dealerCard, Fraction(reached.ways, orders), take});
      // Standing ends the turn, so only hands that take a card lead to the next level.
      if (!take) continue;
      const Impl::Hand dealer = impl.dealerHand(reached.dealerCard);
      for (int rank = 1; rank <= kRanks; ++rank) {
        const int count = impl.left(reached.hand, dealer, rank);
        if (count <= 0) continue;
        Impl::Hand player = reached.hand;
        player.add(rank);
        // A bust or a finished turn leaves nothing to decide. As a full hand is finished too, the
        // levels run out.
        if (impl.afterCard(player) != AfterCard::Ask) continue;
        Reached& child = next[Impl::key(player, reached.dealerCard)];
        child.hand = player;
        child.dealerCard = reached.dealerCard;
        // Different orders meet here: 2 then 5 and 5 then 2 are the same hand, and their ways add
        // up.
        child.ways = checkedAdd(child.ways, checkedMul(reached.ways, count));
      }
    }
    orders = checkedMul(orders, impl.packSize - depth);
    ++depth;
    level = std::move(next);
  }
  return best;
}

std::vector<StandRow> TwentyOne::standTable(const Best& best) const {
  const auto& rules = impl_->rules;
  // The chance of taking and of coming at all, by (cards, soft, dealer's card, total).
  std::map<std::tuple<int, bool, int, int>, std::pair<Fraction, Fraction>> weights;
  for (const Choice& choice : best.choices) {
    if (choice.reach == Fraction(0)) continue;
    // A hand counts as soft when the rules give it another total than the plain sum of its ranks:
    // 1 and 6 counted as 17 differ from 7.
    const int plain = std::accumulate(choice.hand.begin(), choice.hand.end(), 0);
    // Hands with different cards but the same total share an entry, each weighing as much as its
    // chance of coming up.
    auto& [taken, reached] = weights[{static_cast<int>(choice.hand.size()), choice.total != plain,
                                      choice.dealerCard, choice.total}];
    reached += choice.reach;
    if (choice.take) taken += choice.reach;
  }
  std::vector<StandRow> rows;
  // A full hand has no decision, so the rows stop one card short of the limit.
  for (int cardsHeld = 1; cardsHeld < rules.maxHand; ++cardsHeld)
    for (bool soft : {false, true}) {
      StandRow row;
      row.cards = cardsHeld;
      row.soft = soft;
      bool any = false;
      for (int dealerCard = 1; dealerCard <= kRanks; ++dealerCard) {
        StandCell& cell = row.byDealerCard[static_cast<std::size_t>(dealerCard)];
        // The total is last in the key, so these two bounds enclose all totals of one cell in
        // ascending order.
        const auto first = weights.lower_bound({cardsHeld, soft, dealerCard, 0});
        const auto last = weights.lower_bound({cardsHeld, soft, dealerCard + 1, 0});
        if (first == last) continue;
        cell.seen = any = true;
        // From the highest total down, while standing is best for most hands.
        const int highest = std::get<3>(std::prev(last)->first);
        // One above the highest total means that standing is right for none of them, until the
        // walk below finds otherwise.
        cell.standFrom = highest + 1;
        for (auto it = std::prev(last);; --it) {
          const auto& [taken, reached] = it->second;
          // Stops at the first total where more than half of the weight takes a card; an even
          // split still stands. If taking has shares 1, 0.6, 0.2 and 0 at totals 15 to 18, the
          // walk passes 18 and 17, stops at 16 and leaves standFrom at 17.
          if (taken + taken > reached) break;
          cell.standFrom = std::get<3>(it->first);
          if (it == first) break;
        }
        cell.alwaysTake = cell.standFrom > highest;
        for (auto it = first; it != last; ++it) {
          const auto& [taken, reached] = it->second;
          const bool mostTake = taken + taken > reached;
          // One limit does not tell the whole story if hands of equal total decide differently,
          // like the 0.6 at 16 above, or if a total below the limit mostly stands.
          if ((taken != Fraction(0) && taken != reached) ||
              mostTake != (std::get<3>(it->first) < cell.standFrom))
            cell.depends = true;
        }
      }
      // Combinations that the best play never reaches get no row.
      if (any) rows.push_back(row);
    }
  return rows;
}

}  // namespace odds
