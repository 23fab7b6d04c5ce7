// The programs' icons, drawn when the project is built, for the window.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/program.h"

namespace platform {

// The icon as size x size pixels 0xAARRGGBB, rows from the top.
std::vector<std::uint32_t> windowIconPixels(ProgramIcon icon, int& size);

}  // namespace platform
