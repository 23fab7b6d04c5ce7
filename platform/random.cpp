#include "platform/random.h"

namespace platform {

// splitmix64: a Weyl sequence through a 64-bit mixer. One word of state, whole
// number arithmetic only, so a seed gives the same numbers on every machine.
void Random::seed(std::uint64_t value) { state_ = value; }

double Random::next() {
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-53;  // 53 bits, in [0, 1)
}

}  // namespace platform
