/*
 * Gives access to the font table and finds the code that belongs to a glyph's pixel rows.
 * matchGlyph turns the table into a map from shape to code at its first call, and later calls just
 * search it.
 */
#include <map>

#include "platform/font.h"

namespace platform {

const std::array<GlyphRows, 256>& glyphs() { return detail::kFontGlyphs; }

std::optional<std::uint8_t> matchGlyph(const GlyphRows& rows) {
  static const std::map<GlyphRows, std::uint8_t> byShape = [] {
    std::map<GlyphRows, std::uint8_t> shapes;
    // Printable codes first, so that they win over control pictures and 0/255.
    for (int code = 32; code <= 254; ++code)
      shapes.emplace(detail::kFontGlyphs[static_cast<std::size_t>(code)],
                     static_cast<std::uint8_t>(code));
    for (int code : {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                     17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 255})
      shapes.emplace(detail::kFontGlyphs[static_cast<std::size_t>(code)],
                     static_cast<std::uint8_t>(code));
    return shapes;
  }();
  const auto it = byShape.find(rows);
  if (it == byShape.end()) return std::nullopt;
  return it->second;
}

}  // namespace platform
