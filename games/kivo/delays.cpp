#include "games/kivo/delays.h"

namespace kivo {

int machineFactorFor(std::uint8_t modelByte) {
  switch (modelByte) {
    case 0xFF:
      return 1;
    case 0xFE:
      return 2;
    case 0xFC:
    case 0xFB:
      return 4;
    case 0xFA:
      return 5;
    case 0xF8:
      return 6;
    default:
      return 8;
  }
}

std::int64_t countStepUnits(int countDelay, int perAmount, shell::Money amount) {
  // No count is ever of 0 marks; were it asked for, it waits as for 1.
  const shell::Money divisor = amount > 0 ? amount : 1;
  return static_cast<std::int64_t>(countDelay - 10) +
         static_cast<std::int64_t>(perAmount) * countDelay / divisor;
}

}  // namespace kivo
