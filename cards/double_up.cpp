#include "cards/double_up.h"

#include <string>

namespace cards {

std::optional<Guess> guessFromKey(int key) {
  if (key == 'p') return Guess::Small;
  if (key == 's') return Guess::Big;
  return std::nullopt;
}

bool guessWins(Card card, Guess guess) {
  const int rank = rankOf(card);
  if (guess == Guess::Small) return rank >= 1 && rank <= 6;
  return rank >= 8 && rank <= 13;
}

void showDoubleUpBack(platform::Screen& screen, const CardPlace& place) {
  drawCardBack(screen, place.rowAbove, place.col, 0);
}

void turnDoubleUpCard(platform::Screen& screen, const CardPlace& place, Card card) {
  screen.print(place.rowAbove + 8, place.col, std::string(kFaceWidth, ' '), 7, 0);
  drawCardFace(screen, place.rowAbove, place.col, card);
}

}  // namespace cards
