#include "cards/stake.h"

#include <gtest/gtest.h>

#include <vector>

namespace cards {
namespace {

struct StakeCase {
  shell::Wallet before;
  bool dealt;
  shell::Wallet after;
};

TEST(CollectStake, CreditFirstThenWinnings) {
  // {credit, winnings, stake}
  const std::vector<StakeCase> cases = {
      {{50, 0, 1}, true, {49, 0, 1}}, {{50, 7, 5}, true, {45, 7, 5}},
      {{3, 1, 5}, true, {2, 1, 1}},   // the stake falls to the winnings
      {{0, 10, 5}, true, {0, 5, 5}},  // all from winnings
      {{0, 3, 5}, true, {0, 0, 3}},   // the stake falls to what is left
      {{2, 0, 5}, true, {0, 0, 2}},   // the stake falls to the credit
      {{2, 3, 5}, true, {0, 2, 3}},   // shortfall from winnings
      {{0, 0, 1}, false, {0, 0, 1}},  // nothing left: game over
  };
  for (const StakeCase& c : cases) {
    shell::Wallet wallet = c.before;
    EXPECT_EQ(collectStake(wallet), c.dealt);
    EXPECT_EQ(wallet.credit, c.after.credit)
        << c.before.credit << "/" << c.before.winnings << "/" << c.before.stake;
    EXPECT_EQ(wallet.winnings, c.after.winnings) << c.before.credit << "/" << c.before.winnings;
    EXPECT_EQ(wallet.stake, c.after.stake) << c.before.credit << "/" << c.before.winnings;
    EXPECT_GE(wallet.credit, 0);
    EXPECT_GE(wallet.winnings, 0);
  }
}

TEST(RaiseStake, UpByOneBackToOneAfterFiveOrAboveTheMoney) {
  // {credit, winnings, stake before} -> stake after
  const std::vector<std::pair<shell::Wallet, shell::Money>> cases = {
      {{50, 0, 1}, 2}, {{50, 0, 4}, 5}, {{50, 0, 5}, 1}, {{2, 1, 3}, 1},
      {{2, 1, 2}, 3},  {{0, 4, 4}, 1},  {{0, 4, 3}, 4},
  };
  for (const auto& [before, stake] : cases) {
    shell::Wallet wallet = before;
    raiseStake(wallet);
    EXPECT_EQ(wallet.stake, stake)
        << before.credit << "/" << before.winnings << "/" << before.stake;
    EXPECT_EQ(wallet.credit, before.credit);
  }
}

}  // namespace
}  // namespace cards
