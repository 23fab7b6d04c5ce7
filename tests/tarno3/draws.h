// A fixed sequence of uniform draws for the rules that take random numbers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "games/tarno3/rules.h"
#include "platform/random.h"

namespace tarno3 {

struct FixedDraws {
  std::vector<double> values;
  std::size_t used = 0;
  // Reading past the end of the sequence throws, so a test cannot pass on
  // draws it did not give.
  Rnd rnd() {
    return [this] { return values.at(used++); };
  }
};

// Many draws of the kind the program makes, from a fixed seed.
struct SeededDraws {
  platform::Random random;
  explicit SeededDraws(std::uint64_t seed) : random(seed) {}
  Rnd rnd() {
    return [this] { return random.next(); };
  }
};

// `hits` of `trials` lies within three standard deviations of the chance p.
inline void expectRate(int hits, int trials, double p) {
  EXPECT_NEAR(static_cast<double>(hits) / trials, p, 3 * std::sqrt(p * (1 - p) / trials));
}

}  // namespace tarno3
