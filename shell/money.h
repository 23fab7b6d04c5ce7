// Amounts of money, in marks.
#pragma once

#include <cstdint>

namespace shell {

using Money = std::int64_t;

}  // namespace shell
