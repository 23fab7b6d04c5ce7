// The rules of twenty-one: the round's cards, hand totals, the kind of win
// and the payout table.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "cards/card.h"
#include "shell/money.h"

namespace tumpa {

inline constexpr int kRoundCards = 20;
inline constexpr int kMaxHand = 7;
// Positions (1-based) of the first card of each hand in the round's cards.
inline constexpr int kPlayerFirst = 1;
inline constexpr int kDealerFirst = 11;

// 20 distinct cards; index 0 is position 1.
using RoundCards = std::array<cards::Card, kRoundCards>;

// For each position in turn a card 1 + INT(52 r) from a new random number,
// drawn again while it equals a card at an earlier position.
RoundCards shuffle(const std::function<double()>& random);

// Ace 1, 2-10 their number, J 11, Q 12, K 13.
int cardValue(cards::Card card);

// The sum with every ace 1; when that is at most 8, every ace counts 14.
int handTotal(std::span<const cards::Card> hand);

// After each card the player takes: over 21 the player is bust and the
// dealer draws nothing; 21 or a full hand of seven ends the player's turn.
enum class AfterCard { Ask, Bust, TurnOver };
AfterCard afterPlayerCard(int playerTotal, int playerCards);

// The dealer takes another card while the player's total is higher and the
// dealer holds fewer than seven: it stops on a tie, above the player or bust.
bool dealerDraws(int playerTotal, int dealerTotal, int dealerCards);

// 0 none; 1 "7 - 7 - 7"; 2 seven cards; 3-6 twenty-one with 6, 5, 4, 3 cards;
// 7 points win.
enum class WinType {
  None = 0,
  Sevens = 1,
  SevenCards,
  TwentyOne6,
  TwentyOne5,
  TwentyOne4,
  TwentyOne3,
  Points
};

// Decides the round; the first rule that holds wins. A tie is the dealer's
// and a bust player never wins.
WinType evaluate(std::span<const cards::Card> playerHand, int playerTotal, int dealerTotal);

// The amount paid for a win at a stake of 1-5 (0 for no win). The table shown
// on screen reads the same numbers.
shell::Money payout(int stake, WinType type);

// The label of a win type's table line ("7 - 7 - 7" ... "PISTEVOITTO"), CP437.
std::string_view winLabel(WinType type);
// The screen row of a win type's table line (5-11).
inline constexpr int tableRow(WinType type) { return 4 + static_cast<int>(type); }

}  // namespace tumpa
