// Odds of plays dealt from one pack without putting cards back: a draw of
// numbers from a pack (how many marked ones are hit) and a round of
// twenty-one against a dealer who draws by a fixed rule, worked out exactly
// by going through every order in which the cards can come.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "tools/odds/fraction.h"

namespace odds {

// The chance that `drawn` different numbers out of `pack` hit exactly `hits`
// of `marked` marked ones (every set of drawn numbers equally likely).
Fraction hitChance(int pack, int drawn, int marked, int hits);
// n over k.
Whole choose(int n, int k);

// A card of the pack is its rank 1-13; the suits do not count.
inline constexpr int kRanks = 13;
using Pack = std::array<int, kRanks + 1>;  // cards of each rank; index 0 unused

enum class AfterCard { Ask, Bust, TurnOver };

// The rules of a round: the dealer's first card and the player's first card
// are dealt, the player takes cards one by one, then the dealer draws.
struct TwentyOneRules {
  Pack pack{};
  int maxHand = 7;  // the cards a hand can hold; the pack holds at least twice as many
  std::function<int(std::span<const int> hand)> total;
  // After each card the player takes (not after the first).
  std::function<AfterCard(int playerTotal, int playerCards)> afterCard;
  std::function<bool(int playerTotal, int dealerTotal, int dealerCards)> dealerDraws;
  // The kind of win, 1..winTypes, or 0 for none. After a bust the dealer
  // holds only its first card.
  std::function<int(std::span<const int> playerHand, int playerTotal, int dealerTotal)> winType;
  int winTypes = 1;
};

// A situation in which the player chooses: the cards held and the dealer's
// first card, how likely it is reached by the best play, and the choice.
struct Choice {
  std::vector<int> hand;  // ranks, ascending
  int total = 0;
  int dealerCard = 0;
  Fraction reach;  // the chance of coming to it, playing the best way
  bool take = false;
};

// The best play told as a table: for each number of cards held, hard (every
// card at its plain value) or soft (the total is not the plain sum), and for
// each first card of the dealer, the least total at which standing is best.
struct StandCell {
  bool seen = false;        // the best play comes to such a hand
  int standFrom = 0;        // take a card below this total
  bool alwaysTake = false;  // no total of these hands is high enough
  bool depends = false;     // the cards themselves decide for some hands: the
                            // figure is what is best for most of them
};
struct StandRow {
  int cards = 0;
  bool soft = false;
  std::array<StandCell, kRanks + 1> byDealerCard{};  // index 0 unused
};

class TwentyOne {
 public:
  explicit TwentyOne(TwentyOneRules rules);
  ~TwentyOne();
  TwentyOne(const TwentyOne&) = delete;
  TwentyOne& operator=(const TwentyOne&) = delete;

  // The chance of each kind of win (index 0: no win) when the player takes
  // a card whenever the total is below `below` (and the turn goes on).
  std::vector<Fraction> belowRule(int below);
  // The same for any rule that decides from the cards held and the dealer's first card.
  std::vector<Fraction> rule(
      const std::function<bool(std::span<const int> hand, int dealerCard)>& take);

  // The play that pays most on average for these payouts by kind of win
  // (index 0 pays nothing): what it pays, the chance of each kind of win and
  // every situation it can come to. A card is taken only when it is better
  // than standing.
  struct Best {
    Fraction value;
    std::vector<Fraction> chances;
    std::vector<Choice> choices;
  };
  Best best(std::span<const std::int64_t> payouts);
  // The choices of a best play as rows, by cards held and then hard before soft.
  std::vector<StandRow> standTable(const Best& best) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace odds
