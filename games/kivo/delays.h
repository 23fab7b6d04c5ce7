// The waits of the numbers game, counted in delay units: one unit was one
// pass of an empty counting loop, its count scaled at start-up by a factor
// read from the PC model byte so that a unit took about the same time on
// every PC. Here a unit is a fixed time on the clock.
#pragma once

#include <cstdint>

#include "shell/money.h"

namespace kivo {

// One delay unit. At the default count delay a 4 mk win counts about as fast
// as tumpa counts 4 mk at its default count speed (0.36 s against 0.37 s a
// mark).
inline constexpr double kDelayUnitSeconds = 0.0003;

constexpr double delaySeconds(std::int64_t units) {
  return static_cast<double>(units) * kDelayUnitSeconds;
}

// The factor of a PC model byte: FF 1, FE 2, FC and FB 4, FA 5, F8 6, any
// other byte 8.
int machineFactorFor(std::uint8_t modelByte);

struct Delays {
  int countDelay = 0;  // units per step of a money count; the settings bar's first value
  int drawDelay = 0;   // units between drawn numbers; fixed
};

// 18 and 20 times the machine factor.
constexpr Delays delaysFor(int machineFactor) {
  return {.countDelay = 18 * machineFactor, .drawDelay = 20 * machineFactor};
}

// The settings bar's space on the count delay: 10 more, and back to 20 above 300.
inline constexpr int kCountDelayStep = 10;
inline constexpr int kCountDelayLowest = 20;
inline constexpr int kCountDelayHighest = 300;
constexpr int nextCountDelay(int countDelay) {
  const int next = countDelay + kCountDelayStep;
  return next > kCountDelayHighest ? kCountDelayLowest : next;
}

// The wait after each step of a count of `amount` marks: (countDelay - 10) +
// perAmount x countDelay / amount units, in whole passes. A round win and a
// collection count with 30 per amount, the count up to a double with 20.
inline constexpr int kCountPerAmount = 30;
inline constexpr int kDoubleUpPerAmount = 20;
std::int64_t countStepUnits(int countDelay, int perAmount, shell::Money amount);

// The wait before the k-th drawn number (1-10): 2 x drawDelay, and 8 x
// drawDelay before the tenth.
constexpr int drawWaitUnits(int drawDelay, int k) {
  return k == 10 ? 8 * drawDelay : 2 * drawDelay;
}

}  // namespace kivo
