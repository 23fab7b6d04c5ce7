/*
 * Checks the double-up's rules on fixed values: which guesses a card wins, which keys make a
 * guess, and which card a random fraction gives.
 */
#include "cards/double_up.h"

#include <gtest/gtest.h>

namespace cards {
namespace {

TEST(DoubleUp, SmallIsAceToSixBigIsEightToKingSevenLosesBoth) {
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) {
      const Card card = suit * 13 + rank;
      EXPECT_EQ(guessWins(card, Guess::Small), rank <= 6) << card;
      EXPECT_EQ(guessWins(card, Guess::Big), rank >= 8) << card;
    }
  EXPECT_FALSE(guessWins(7, Guess::Small));
  // Card 46 is 3 * 13 + 7, a seven in the last suit.
  EXPECT_FALSE(guessWins(46, Guess::Big));
  EXPECT_TRUE(guessWins(40, Guess::Small));  // ace of spades is small
}

TEST(DoubleUp, GuessKeys) {
  EXPECT_EQ(guessFromKey('p'), Guess::Small);
  EXPECT_EQ(guessFromKey('s'), Guess::Big);
  for (int key : {int{'P'}, int{'S'}, int{'a'}, int{'t'}, 13, 0})
    EXPECT_FALSE(guessFromKey(key).has_value()) << key;
}

TEST(DoubleUp, CardFromRandomCoversThePack) {
  EXPECT_EQ(cardFromRandom(0.0), 1);
  EXPECT_EQ(cardFromRandom(0.999999), 52);
  // Half of 52 is 26, and cards start at 1, so 27.
  EXPECT_EQ(cardFromRandom(0.5), 27);
  EXPECT_EQ(cardFromRandom(13.0 / 52.0), 14);
}

}  // namespace
}  // namespace cards
