/*
 * Works out a round without drawing and without state of its own. shuffle lays out the cards
 * beforehand, handTotal is run again after each card dealt, afterPlayerCard and dealerDraws steer
 * the two turns by the totals, and evaluate turns the finished hands into a WinType. That number
 * then picks the row in payout and the line on the screen, so the enum order, the table rows and
 * tableRow must stay in step.
 */
#include "games/tumpa/rules.h"

#include "platform/cp437.h"

namespace tumpa {

using namespace platform::literals;

RoundCards shuffle(const std::function<double()>& random) {
  RoundCards round{};
  // The span covers just the i cards already drawn, so the blank entries after them are not
  // compared.
  for (std::size_t i = 0; i < round.size(); ++i)
    round[i] = cards::drawDistinct(std::span<const cards::Card>(round.data(), i), random);
  return round;
}

int cardValue(cards::Card card) { return cards::rankOf(card); }

int handTotal(std::span<const cards::Card> hand) {
  // A + 7 is 8 and becomes 21, while A + 8 stays 9. A total can also fall: A + 5 is 19, and a 4
  // more makes it 10.
  int sum = 0;
  int aces = 0;
  for (cards::Card card : hand) {
    sum += cardValue(card);
    if (cards::rankOf(card) == 1) ++aces;
  }
  // Deliberate: every ace turns to 14 together, so two aces and little else bust.
  if (sum <= 8) sum += 13 * aces;
  return sum;
}

AfterCard afterPlayerCard(int playerTotal, int playerCards) {
  if (playerTotal > 21) return AfterCard::Bust;
  if (playerTotal == 21 || playerCards == kMaxHand) return AfterCard::TurnOver;
  return AfterCard::Ask;
}

bool dealerDraws(int playerTotal, int dealerTotal, int dealerCards) {
  return playerTotal > dealerTotal && dealerCards < kMaxHand;
}

WinType evaluate(std::span<const cards::Card> playerHand, int playerTotal, int dealerTotal) {
  const int count = static_cast<int>(playerHand.size());
  // Must come before the test for twenty-one: three sevens also make 21 with three cards and would
  // be paid as TwentyOne3.
  if (count == 3) {
    bool sevens = true;
    for (cards::Card card : playerHand)
      if (cards::rankOf(card) != 7) sevens = false;
    if (sevens) return WinType::Sevens;
  }
  if (count == kMaxHand && playerTotal <= 21) return WinType::SevenCards;
  // Six cards give 3 + 0, TwentyOne6; three give 3 + 3, TwentyOne3. The dealer's total does not
  // matter here. A 21 with two cards, A + 7, goes on to the points rule, where a dealer's 21 beats
  // it.
  if (playerTotal == 21 && count >= 3 && count <= 6)
    return static_cast<WinType>(static_cast<int>(WinType::TwentyOne6) + (6 - count));
  if (playerTotal <= 21 && (dealerTotal < playerTotal || dealerTotal > 21)) return WinType::Points;
  return WinType::None;
}

shell::Money payout(int stake, WinType type) {
  static constexpr int kTable[7][5] = {
      {40, 80, 120, 160, 200},  // 7 - 7 - 7
      {40, 80, 120, 160, 200},  // seven cards
      {3, 40, 80, 120, 150},    // twenty-one with 6 cards
      {3, 20, 40, 60, 75},      // with 5
      {3, 10, 16, 20, 24},      // with 4
      {3, 6, 9, 12, 15},        // with 3
      {2, 3, 4, 5, 7},          // points win
  };
  // Keeps both indexes inside the table. Stake 3 with TwentyOne4 (5) reads row 4, column 2, which
  // is 16.
  if (type == WinType::None || stake < 1 || stake > 5) return 0;
  return kTable[static_cast<int>(type) - 1][stake - 1];
}

std::string_view winLabel(WinType type) {
  switch (type) {
    case WinType::Sevens:
      return "7 - 7 - 7";
    case WinType::SevenCards:
      return "7 KORTTIA";
    case WinType::TwentyOne6:
      return "TUMPA 6:LLA KORTILLA";
    case WinType::TwentyOne5:
      return "TUMPA 5:LLA KORTILLA";
    case WinType::TwentyOne4:
      return "TUMPA 4:LLA KORTILLA";
    case WinType::TwentyOne3:
      return "TUMPA 3:LLA KORTILLA";
    case WinType::Points:
      return "PISTEVOITTO";
    case WinType::None:
      break;
  }
  return "";
}

}  // namespace tumpa
