// The pieces of a card game's screen shared by the card games: the frame on
// a background, the keys bar from a look, the settings bar's cursor, faces in
// a game's suit symbols and distinct cards.
#include "cards/game_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "cards/card.h"
#include "cards/settings_bar.h"

namespace cards {
namespace {

TEST(CardFrame, TheBackgroundIsTheGames) {
  for (int background : {7, 8}) {
    platform::Screen screen;
    screen.clear(0);
    screen.print(10, 10, "X", 15, 0);
    drawGameFrame(screen, background);
    for (int row : {2, 3, 4, 21, 22}) EXPECT_EQ(screen.cell(row, 30).bg, background) << row;
    EXPECT_EQ(screen.cell(23, 30).bg, 8);
    EXPECT_EQ(screen.cell(1, 3).bg, background);   // the PELIT box
    EXPECT_EQ(screen.cell(2, 4).bg, 1);            // its label
    EXPECT_EQ(screen.cell(2, 33).bg, background);  // "PANOS"
    EXPECT_EQ(screen.cell(10, 10).code, 'X');      // the rest is left
  }
}

TEST(CardKeysBar, LabelsByUsableHotKeysOnlyWhereGiven) {
  constexpr std::array<KeyLabel, 2> kLabels = {{{" AB ", 5, "A", 6}, {" CD ", 12}}};
  const KeysBarLook look{kLabels, 1, 15, 9, 7};
  platform::Screen screen;
  screen.clear(0);
  enum class Label { Ab, Cd };
  shell::Wallet wallet;
  wallet.credit = 12;
  wallet.winnings = 3;
  wallet.stake = 2;
  drawKeysBar(screen, look, LabelSet{Label::Cd}, wallet);
  EXPECT_EQ(screen.cell(23, 6).fg, 7);    // hot key over the label
  EXPECT_EQ(screen.cell(23, 7).fg, 9);    // not usable
  EXPECT_EQ(screen.cell(23, 13).fg, 15);  // usable, no hot key
  EXPECT_EQ(screen.cell(23, 13).code, 'C');
  EXPECT_EQ(screen.cell(2, 11).code, '1');
  EXPECT_EQ(screen.cell(2, 73).code, '3');
  EXPECT_EQ(screen.cell(2, 43).code, '2');
}

TEST(CardKeysBar, ALabelSetHoldsTheNamedPlacesOnly) {
  enum class Label { First, Second, Third, Fourth };
  constexpr LabelSet kSet{Label::Second, Label::Fourth};
  const bool expected[] = {false, true, false, true, false};
  for (std::size_t place = 0; place < std::size(expected); ++place)
    EXPECT_EQ(kSet.has(place), expected[place]) << place;
  EXPECT_FALSE(LabelSet{}.has(0));
  EXPECT_FALSE(kSet.has(40));  // beyond any bar
}

TEST(CardSettingsBar, TheCursorKeysWrapBetweenTheFirstAndTheLastValue) {
  const SettingsBarLook look{"X", '.', ','};
  int col = kSettingsFirstCol;
  EXPECT_TRUE(moveSettingsCursor(look, '.', col));
  EXPECT_EQ(col, kSettingsSoundsCol);
  EXPECT_TRUE(moveSettingsCursor(look, '.', col));
  EXPECT_TRUE(moveSettingsCursor(look, '.', col));
  EXPECT_EQ(col, kSettingsFirstCol);
  EXPECT_TRUE(moveSettingsCursor(look, ',', col));
  EXPECT_EQ(col, kSettingsMusicCol);
  EXPECT_FALSE(moveSettingsCursor(look, '6', col));
  EXPECT_EQ(col, kSettingsMusicCol);
}

TEST(CardFace, PipsInTheGamesSuitSymbols) {
  constexpr SuitSymbols kSwapped = {3, 4, 6, 5};
  platform::Screen screen;
  drawCardFace(screen, 0, 1, 27, kSwapped);  // ace of suit 3
  EXPECT_EQ(screen.cell(4, 4).code, 6);
  drawCardFace(screen, 0, 1, 27);
  EXPECT_EQ(screen.cell(4, 4).code, 5);
}

TEST(CardDraw, DistinctFromEveryEarlierCard) {
  // 0.0 gives card 1 (already drawn), 1/52 card 2 (drawn), then card 3.
  const std::vector<double> sequence = {0.0, 1.0 / 52, 0.0, 2.5 / 52};
  std::size_t next = 0;
  const std::array<Card, 2> earlier = {1, 2};
  EXPECT_EQ(drawDistinct(earlier, [&] { return sequence.at(next++); }), 3);
  EXPECT_EQ(next, 4u);
}

}  // namespace
}  // namespace cards
