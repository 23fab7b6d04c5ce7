// The stake key and the two orders of taking a stake.
#include "shell/wallet.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

struct StakeCase {
  Wallet before;  // {credit, winnings, stake}
  Wallet after;
};

std::string describe(const Wallet& w) {
  return std::to_string(w.credit) + "/" + std::to_string(w.winnings) + "/" +
         std::to_string(w.stake);
}

void expectWallet(const Wallet& wallet, const StakeCase& c) {
  EXPECT_EQ(wallet.credit, c.after.credit) << describe(c.before);
  EXPECT_EQ(wallet.winnings, c.after.winnings) << describe(c.before);
  EXPECT_EQ(wallet.stake, c.after.stake) << describe(c.before);
}

TEST(StakeKey, UpByOneBackToOneAfterFiveOrAboveTheMoney) {
  const StakeCase cases[] = {
      {{50, 0, 1}, {50, 0, 2}},  {{50, 0, 4}, {50, 0, 5}},
      {{50, 0, 5}, {50, 0, 1}},  {{1, 2, 3}, {1, 2, 1}},  // 4 is above credit + winnings 3
      {{1, 3, 3}, {1, 3, 4}},                             // 4 is just affordable
      {{0, 4, 4}, {0, 4, 1}},    {{0, 4, 3}, {0, 4, 4}},
      {{50, 0, 10}, {50, 0, 1}},  // a stake raised by a code drops back to 1
  };
  for (const StakeCase& c : cases) {
    Wallet wallet = c.before;
    stakeKey(wallet);
    expectWallet(wallet, c);
  }
}

TEST(TakeStakeCreditFirst, CutThenCreditFirstThenWinnings) {
  const StakeCase cases[] = {
      {{2, 3, 5}, {0, 2, 3}},    // the stake shrinks to 3, credit 0, winnings 2
      {{0, 4, 5}, {0, 0, 4}},    // the stake shrinks to the winnings
      {{3, 0, 5}, {0, 0, 3}},    // only credit: the stake shrinks to it
      {{50, 0, 5}, {45, 0, 5}},  // plenty of credit
      {{2, 10, 5}, {0, 7, 5}},   // the shortfall comes from the winnings
      {{0, 10, 3}, {0, 7, 3}},   // no credit: all from the winnings
  };
  for (const StakeCase& c : cases) {
    Wallet wallet = c.before;
    takeStakeCreditFirst(wallet);
    expectWallet(wallet, c);
  }
}

TEST(TakeStakeAtLeastOne, CutFloorThenCreditFirst) {
  const StakeCase cases[] = {
      {{50, 0, 1}, {49, 0, 1}}, {{50, 7, 5}, {45, 7, 5}},
      {{3, 1, 5}, {2, 1, 1}},   // the stake falls to the winnings
      {{3, 0, 5}, {0, 0, 3}},   // only credit: the stake falls to it
      {{0, 10, 5}, {0, 5, 5}},  // all from winnings
      {{0, 3, 5}, {0, 0, 3}},   // the stake falls to what is left
      {{2, 3, 5}, {0, 2, 3}},   // shortfall from winnings
      {{3, 2, 5}, {1, 2, 2}},   // two winnings, stake 2 from the credit
  };
  for (const StakeCase& c : cases) {
    Wallet wallet = c.before;
    EXPECT_TRUE(takeStakeAtLeastOne(wallet));
    expectWallet(wallet, c);
    EXPECT_GE(wallet.credit, 0);
    EXPECT_GE(wallet.winnings, 0);
  }
}

TEST(TakeStakeAtLeastOne, NothingLeftTouchesNothing) {
  for (const Wallet& before : {Wallet{0, 0, 1}, Wallet{0, 0, 5}, Wallet{-1, 1, 3}}) {
    Wallet wallet = before;
    EXPECT_FALSE(takeStakeAtLeastOne(wallet)) << describe(before);
    expectWallet(wallet, {before, before});
  }
}

TEST(TakeStakeAtLeastOne, ABrokeWalletTakenAnywayGetsStakeOneAndPaysNothing) {
  const StakeCase cases[] = {
      {{0, 0, 1}, {0, 0, 1}},
      {{0, 0, 5}, {0, 0, 1}},    // the stake falls to the money, 0, then to 1
      {{50, 0, 1}, {49, 0, 1}},  // money left: the same order as above
      {{3, 1, 5}, {2, 1, 1}},
  };
  for (const StakeCase& c : cases) {
    Wallet wallet = c.before;
    EXPECT_TRUE(takeStakeAtLeastOne(wallet, BrokeWallet::Taken));
    expectWallet(wallet, c);
  }
}

TEST(StakeNote, OnePerStakeAndNoneOutsideOneToFive) {
  const StakeNotes notes = {"a", "b", "c", "d", "e"};
  const struct {
    Money stake;
    std::string_view note;
  } cases[] = {{1, "a"}, {3, "c"}, {5, "e"}, {0, ""}, {6, ""}, {10, ""}, {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(stakeNote(notes, c.stake), c.note) << c.stake;
}

}  // namespace
}  // namespace shell
