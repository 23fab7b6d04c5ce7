// tarno1's hidden cheats: the old codes, the first-level words and the
// second-level codes typed after key 245 at the main waits.
#pragma once

#include <array>
#include <string_view>

#include "platform/machine.h"
#include "shell/game_flags.h"
#include "shell/wallet.h"

namespace tarno1 {

// What the codes can change in a game.
struct CheatTarget {
  shell::Wallet& wallet;
  int& throwsPerTurn;
  shell::GameFlags& flags;
  const std::array<int, 2>& hiddenDice;  // the dice of the last double-up throw
};

// How a code of three characters reads at the first level.
enum class FirstCode { Other, OldCode, Word };
FirstCode classifyFirstCode(std::string_view code);

// The second-level code typed after a first-level word, and its effect on
// the game ("vix" prints the hidden dice only in enterCheat).
enum class SecondCode { None, Throws, Stake, Credit, Unlimited, ShowDice };
SecondCode classifySecondCode(std::string_view code);
void applySecondCode(SecondCode code, CheatTarget& target);

// The whole entry, after key 245 was read: three keystrokes as typed, the
// old-code message, and for a first-level word three more keystrokes and
// their effect.
void enterCheat(platform::Machine& machine, CheatTarget& target);

}  // namespace tarno1
