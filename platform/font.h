// The 8x14 glyphs of code page 437, one byte per pixel row, the most
// significant bit leftmost. Built into the program; no font file is read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

using GlyphRows = std::array<std::uint8_t, 14>;

// The shapes of all 256 codes.
const std::array<GlyphRows, 256>& glyphs();

// The code whose glyph has exactly these rows (used to read text back from
// the pixels of a cell). When several codes share a shape the printable code
// (32-254) wins, then the lowest code.
std::optional<std::uint8_t> matchGlyph(const GlyphRows& rows);

namespace detail {
extern const std::array<GlyphRows, 256> kFontGlyphs;  // generated at build time
}

}  // namespace platform
