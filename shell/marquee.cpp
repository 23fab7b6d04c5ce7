/*
 * Cuts a window out of a text by 1-based position: position 3, width 2 of "ABCDE" gives "CD".
 */
#include "shell/marquee.h"

namespace shell {

std::string marqueeSlice(std::string_view text, int position, int width) {
  if (position < 1 || static_cast<std::size_t>(position) > text.size() || width <= 0) return {};
  return std::string(
      text.substr(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(width)));
}

}  // namespace shell
