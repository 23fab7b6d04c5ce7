// Build-time converter: turns the decompressed 8x14 console fonts into the
// C++ glyph table compiled into the platform library.
//
//   psf2cpp BASE.psf EXTRA.psf OUT.cpp
//
// BASE is a PSF1 font of 256 glyphs in code page 865 order (the classic EGA
// shapes). Code page 865 differs from 437 only at 155, 157 and 175, so those
// three glyphs are taken from EXTRA (a PSF1 or PSF2 font with a Unicode table)
// by looking up U+00A2 (cent), U+00A5 (yen) and U+00BB (right guillemet).
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kGlyphHeight = 14;
constexpr int kGlyphCount = 256;

struct Font {
  int height = 0;
  std::vector<std::vector<std::uint8_t>> glyphs;
  std::map<char32_t, int> glyphOfCodePoint;  // from the Unicode table, if any
};

std::optional<std::vector<std::uint8_t>> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return static_cast<std::uint32_t>(d[at]) | (static_cast<std::uint32_t>(d[at + 1]) << 8) |
         (static_cast<std::uint32_t>(d[at + 2]) << 16) |
         (static_cast<std::uint32_t>(d[at + 3]) << 24);
}

// Decodes one UTF-8 sequence of a PSF2 table; false when malformed.
bool utf8At(const std::vector<std::uint8_t>& d, std::size_t& i, std::size_t end, char32_t& out) {
  const std::uint8_t b0 = d[i];
  int extra = 0;
  if (b0 < 0x80) {
    out = b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    out = b0 & 0x1F;
    extra = 1;
  } else if ((b0 & 0xF0) == 0xE0) {
    out = b0 & 0x0F;
    extra = 2;
  } else if ((b0 & 0xF8) == 0xF0) {
    out = b0 & 0x07;
    extra = 3;
  } else
    return false;
  if (i + static_cast<std::size_t>(extra) >= end) return false;
  for (int k = 1; k <= extra; ++k) {
    const std::uint8_t b = d[i + static_cast<std::size_t>(k)];
    if ((b & 0xC0) != 0x80) return false;
    out = (out << 6) | (b & 0x3F);
  }
  i += 1 + static_cast<std::size_t>(extra);
  return true;
}

std::optional<Font> parsePsf(const std::vector<std::uint8_t>& d, std::string& error) {
  Font font;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    const std::uint8_t mode = d[2];
    font.height = d[3];
    const int count = (mode & 0x01) ? 512 : 256;
    const std::size_t size = static_cast<std::size_t>(font.height);
    const std::size_t tableAt = 4 + size * static_cast<std::size_t>(count);
    if (d.size() < tableAt) {
      error = "PSF1 font is truncated";
      return std::nullopt;
    }
    for (int g = 0; g < count; ++g) {
      const auto* p = d.data() + 4 + size * static_cast<std::size_t>(g);
      font.glyphs.emplace_back(p, p + size);
    }
    if (mode &
        0x06) {  // a Unicode table: 16-bit entries, 0xFFFE starts a sequence, 0xFFFF ends a glyph
      std::size_t at = tableAt;
      for (int g = 0; g < count && at + 1 < d.size(); ++g) {
        bool inSequence = false;
        while (at + 1 < d.size()) {
          const char32_t u = static_cast<char32_t>(d[at] | (d[at + 1] << 8));
          at += 2;
          if (u == 0xFFFF) break;
          if (u == 0xFFFE) {
            inSequence = true;
            continue;
          }
          if (!inSequence) font.glyphOfCodePoint.emplace(u, g);
        }
      }
    }
    return font;
  }
  if (d.size() >= 32 && d[0] == 0x72 && d[1] == 0xB5 && d[2] == 0x4A && d[3] == 0x86) {
    const std::uint32_t headerSize = le32(d, 8);
    const std::uint32_t flags = le32(d, 12);
    const std::uint32_t count = le32(d, 16);
    const std::uint32_t bytesPerGlyph = le32(d, 20);
    const std::uint32_t height = le32(d, 24);
    const std::uint32_t width = le32(d, 28);
    if (width != 8 || bytesPerGlyph != height || count > 4096) {
      error = "PSF2 font is not 8 pixels wide";
      return std::nullopt;
    }
    font.height = static_cast<int>(height);
    const std::size_t tableAt = headerSize + static_cast<std::size_t>(count) * bytesPerGlyph;
    if (d.size() < tableAt) {
      error = "PSF2 font is truncated";
      return std::nullopt;
    }
    for (std::uint32_t g = 0; g < count; ++g) {
      const auto* p = d.data() + headerSize + static_cast<std::size_t>(g) * bytesPerGlyph;
      font.glyphs.emplace_back(p, p + bytesPerGlyph);
    }
    if (flags & 0x01) {  // UTF-8 table: 0xFE starts a sequence, 0xFF ends a glyph
      std::size_t at = tableAt;
      for (std::uint32_t g = 0; g < count && at < d.size(); ++g) {
        bool inSequence = false;
        while (at < d.size()) {
          const std::uint8_t b = d[at];
          if (b == 0xFF) {
            ++at;
            break;
          }
          if (b == 0xFE) {
            inSequence = true;
            ++at;
            continue;
          }
          char32_t u = 0;
          if (!utf8At(d, at, d.size(), u)) {
            error = "bad PSF2 Unicode table";
            return std::nullopt;
          }
          if (!inSequence) font.glyphOfCodePoint.emplace(u, static_cast<int>(g));
        }
      }
    }
    return font;
  }
  error = "not a PSF font";
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: psf2cpp BASE.psf EXTRA.psf OUT.cpp\n");
    return 2;
  }
  std::optional<Font> fonts[2];
  for (int k = 0; k < 2; ++k) {
    const auto data = readFile(argv[1 + k]);
    if (!data) {
      std::fprintf(stderr, "psf2cpp: cannot read %s\n", argv[1 + k]);
      return 1;
    }
    std::string error;
    fonts[k] = parsePsf(*data, error);
    if (!fonts[k]) {
      std::fprintf(stderr, "psf2cpp: %s: %s\n", argv[1 + k], error.c_str());
      return 1;
    }
    if (fonts[k]->height != kGlyphHeight || fonts[k]->glyphs.size() < kGlyphCount) {
      std::fprintf(stderr, "psf2cpp: %s: need 256 glyphs of height 14\n", argv[1 + k]);
      return 1;
    }
  }
  std::vector<std::vector<std::uint8_t>> table(fonts[0]->glyphs.begin(),
                                               fonts[0]->glyphs.begin() + kGlyphCount);
  const struct {
    int code;
    char32_t unicode;
  } replacements[] = {{155, 0x00A2}, {157, 0x00A5}, {175, 0x00BB}};
  for (const auto& r : replacements) {
    const auto it = fonts[1]->glyphOfCodePoint.find(r.unicode);
    if (it == fonts[1]->glyphOfCodePoint.end()) {
      std::fprintf(stderr, "psf2cpp: %s has no glyph for U+%04X\n", argv[2],
                   static_cast<unsigned>(r.unicode));
      return 1;
    }
    table[static_cast<std::size_t>(r.code)] =
        fonts[1]->glyphs[static_cast<std::size_t>(it->second)];
  }

  std::FILE* out = std::fopen(argv[3], "w");
  if (!out) {
    std::fprintf(stderr, "psf2cpp: cannot write %s\n", argv[3]);
    return 1;
  }
  std::fprintf(out,
               "// Generated by tools/psf2cpp from the Debian console fonts; do not edit.\n"
               "#include \"platform/font.h\"\n\n"
               "namespace platform::detail {\n"
               "const std::array<GlyphRows, 256> kFontGlyphs = {{\n");
  for (int g = 0; g < kGlyphCount; ++g) {
    std::fprintf(out, "    {{");
    for (int r = 0; r < kGlyphHeight; ++r)
      std::fprintf(out, "0x%02X%s", table[static_cast<std::size_t>(g)][static_cast<std::size_t>(r)],
                   r + 1 < kGlyphHeight ? ", " : "");
    std::fprintf(out, "}},  // %d\n", g);
  }
  std::fprintf(out, "}};\n}  // namespace platform::detail\n");
  if (std::fclose(out) != 0) {
    std::fprintf(stderr, "psf2cpp: write failed\n");
    return 1;
  }
  return 0;
}
