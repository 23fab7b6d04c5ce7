/*
 * Collects a fixed number of keystrokes, looks them up by exact comparison, and separately lets a
 * single typed character overwrite thrown dice.
 */
#include "shell/cheats.h"

namespace shell {

std::string readCode(platform::Machine& machine, int count) {
  std::string code;
  for (int i = 0; i < count; ++i) code.push_back(static_cast<char>(machine.waitKey()));
  return code;
}

int findCode(std::string_view code, std::span<const std::string_view> codes) {
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (code == codes[i]) return static_cast<int>(i);
  return -1;
}

bool applyForceKey(std::string_view typed, std::span<const ForceKey> keys, std::span<int, 3> dice,
                   GameFlags& flags) {
  // Empty input and a two-character extended key both end here.
  if (typed.size() != 1) return false;
  for (const ForceKey& force : keys) {
    if (typed[0] != force.key) continue;
    // Force dice {0, 6, 0} turn a throw of 2, 3, 5 into 2, 6, 5.
    for (std::size_t i = 0; i < 3; ++i)
      if (force.dice[i] != 0) dice[i] = force.dice[i];
    if (force.setsCheatFlag) flags.cheatFlag = true;
    return true;
  }
  return false;
}

}  // namespace shell
