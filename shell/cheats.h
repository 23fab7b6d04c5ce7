// The mechanisms of the dice games' hidden cheats: reading a code typed after
// key 245, finding it in a game's list, and the force keys that replace the
// dice of a throw. Each game keeps its own codes, effects and force keys.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "shell/game_flags.h"

namespace shell {

// The key that starts the code entry ("⌡").
inline constexpr int kCheatEntryKey = 245;

// `count` keystrokes as the keyboard delivers them, without echo and with
// their case unchanged (an extended key counts as its two characters).
std::string readCode(platform::Machine& machine, int count = 3);
// The place of the code in the list (compared exactly), or -1.
int findCode(std::string_view code, std::span<const std::string_view> codes);

// A force key: one digit and the dice it gives (0 keeps a die as thrown).
struct ForceKey {
  char key = 0;
  std::array<int, 3> dice = {0, 0, 0};
  bool setsCheatFlag = true;
};

// When `typed` (what the look at the keyboard gave) is one of the force keys,
// the dice change, the cheat flag is set if that key sets it, and true comes back.
bool applyForceKey(std::string_view typed, std::span<const ForceKey> keys, std::span<int, 3> dice,
                   GameFlags& flags);

}  // namespace shell
