// Random numbers uniform in [0, 1), the same sequence for the same seed on
// every machine.
#pragma once

#include <cstdint>

namespace platform {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { this->seed(seed); }
  void seed(std::uint64_t value);
  double next();

 private:
  std::uint64_t state_ = 0;
};

}  // namespace platform
