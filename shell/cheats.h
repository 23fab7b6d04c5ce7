// tarno1's hidden cheats: the codes typed after key 245 at the main waits, and
// the force keys that replace the dice of a throw.
#pragma once

#include <array>
#include <string_view>

#include "platform/machine.h"
#include "shell/types.h"

namespace shell {

// The key that starts the code entry ("⌡").
inline constexpr int kCheatEntryKey = 245;

// What the codes can change in a game of tarno1.
struct CheatTarget {
  Wallet& wallet;
  int& throwsPerTurn;
  GameFlags& flags;
  const int (&hiddenDice)[2];  // the dice of the last double-up throw
};

// How a code of three characters reads at the first level.
enum class FirstCode { Other, OldCode, Word };
FirstCode classifyTarno1First(std::string_view code);

// The second-level code typed after a first-level word, and its effect on
// the game ("vix" prints the hidden dice only in enterTarno1Cheat).
enum class SecondCode { None, Throws, Stake, Credit, Unlimited, ShowDice };
SecondCode classifyTarno1Second(std::string_view code);
void applyTarno1Second(SecondCode code, CheatTarget& target);

// The whole entry, after key 245 was read: three keystrokes as typed (an
// extended key counts as its two characters), the old-code message, and for a
// first-level word three more keystrokes and their effect.
void enterTarno1Cheat(platform::Machine& machine, CheatTarget& target);

// The force keys of a throw: one digit per effect.
struct ForceKey {
  char key = 0;
  // 0 keeps the die as thrown.
  std::array<int, 3> dice = {0, 0, 0};
};
const std::array<ForceKey, 5>& tarno1ForceKeys();

// When `typed` (what the look at the keyboard gave) is a force key, the dice
// change, the cheat flag is set and true comes back.
bool applyForceKey(std::string_view typed, int (&dice)[3], GameFlags& flags);

}  // namespace shell
