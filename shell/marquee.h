// The marquee of a guess loop: a long text seen through a window of a few
// columns, the window moving one character per pass.
#pragma once

#include <string>
#include <string_view>

namespace shell {

inline constexpr int kMarqueeWidth = 23;

// The characters shown at a position: up to `width` from that place on
// (1-based), fewer at the text's end and none beyond it or before 1.
std::string marqueeSlice(std::string_view text, int position, int width = kMarqueeWidth);

}  // namespace shell
