/*
 * Compares the built-in glyph table with console fonts installed on the machine, then checks its
 * shapes and the reverse lookup. readPsf1 unpacks a font into 14-row shapes and a Unicode map; the
 * first test uses both to tell which font each code's glyph comes from, and is skipped where the
 * fonts are missing. The other tests need no font file: they look at pixels and feed glyphs back
 * through matchGlyph.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::GlyphRows;
using platform::glyphs;

// A console font read here on its own, to compare the built-in table with.
struct ConsoleFont {
  std::vector<GlyphRows> shapes;
  // Holds the first glyph listed for a character, as an index into shapes.
  std::map<char32_t, int> glyphOf;
};

// Appends to the font, so pass an empty one. A missing file gives an empty pipe and fails the size
// test below.
bool readPsf1(const char* path, ConsoleFont& font) {
  const std::string command = std::string("gzip -dc '") + path + "' 2>/dev/null";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return false;
  std::vector<unsigned char> d;
  // The int keeps a 0xFF byte apart from EOF.
  for (int c; (c = std::fgetc(pipe)) != EOF;) d.push_back(static_cast<unsigned char>(c));
  ::pclose(pipe);
  // The size is tested first so that the header bytes exist: 4 of header and 256 glyphs of 14 rows
  // make 3588.
  if (d.size() < 4 + 256 * 14 || d[0] != 0x36 || d[1] != 0x04 || d[3] != 14) return false;
  for (int g = 0; g < 256; ++g) {
    GlyphRows rows{};
    for (int r = 0; r < 14; ++r) rows[r] = d[4 + g * 14 + r];
    font.shapes.push_back(rows);
  }
  std::size_t at = 4 + 256 * 14;
  // Bit 2 of the mode byte tells that a Unicode table follows the shapes.
  for (int g = 0; g < 256 && (d[2] & 2); ++g) {
    bool sequence = false;
    for (; at + 1 < d.size();) {
      const char32_t u = d[at] | (d[at + 1] << 8);
      at += 2;
      // 0xFFFF ends the list of one glyph. After 0xFFFE come combining sequences, which are
      // skipped up to that end.
      if (u == 0xFFFF) break;
      if (u == 0xFFFE)
        sequence = true;
      else if (!sequence)
        font.glyphOf.emplace(u, g);
    }
  }
  return true;
}

int pixelCount(const GlyphRows& rows) {
  int n = 0;
  for (auto r : rows) n += __builtin_popcount(r);
  return n;
}

TEST(Font, CodePage437TakesThreeGlyphsFromTheLatinFont) {
  ConsoleFont base, latin;
  if (!readPsf1("/usr/share/consolefonts/cp865-8x14.psf.gz", base) ||
      !readPsf1("/usr/share/consolefonts/Lat15-VGA14.psf.gz", latin))
    GTEST_SKIP() << "console fonts not installed";
  const struct {
    int code;
    char32_t unicode;
  } swapped[] = {{155, 0x00A2}, {157, 0x00A5}, {175, 0x00BB}};
  for (const auto& s : swapped) {
    // Without this check operator[] below would insert 0 and compare with glyph 0.
    ASSERT_TRUE(latin.glyphOf.count(s.unicode));
    EXPECT_EQ(glyphs()[s.code], latin.shapes[latin.glyphOf[s.unicode]]) << s.code;
    EXPECT_NE(glyphs()[s.code], base.shapes[s.code]) << s.code;  // not ø, Ø, ¤
  }
  for (int code = 0; code < 256; ++code) {
    if (code != 155 && code != 157 && code != 175) {
      ASSERT_EQ(glyphs()[code], base.shapes[code]) << code;
    }
  }
}

TEST(Font, YenAndGuillemetHaveTheirShapes) {
  const GlyphRows& yen = glyphs()[157];
  // The first drawn row holds two separate strokes; lower down they meet.
  int first = 0;
  while (first < 14 && yen[first] == 0) ++first;
  // Keeps first + 3 inside the 14 rows.
  ASSERT_LT(first, 10);
  auto runs = [](std::uint8_t row) {
    int n = 0;
    // Counts a set pixel whose left neighbour is clear: 0xC6 is 11000110, which gives 2.
    for (int b = 0; b < 8; ++b) n += (row & (0x80 >> b)) && !(b > 0 && (row & (0x80 >> (b - 1))));
    return n;
  };
  EXPECT_EQ(runs(yen[first]), 2);
  EXPECT_EQ(runs(yen[first + 3]), 1);
  // The guillemet points right: the rows of its chevrons move right down to
  // its middle row and back left below it.
  const GlyphRows& guillemet = glyphs()[175];
  // The lowest set bit is the rightmost pixel: 0x18 has ctz 3, so column 4. Blank rows are left
  // out because ctz of 0 is undefined.
  std::vector<int> rightmost;
  for (auto row : guillemet)
    if (row) rightmost.push_back(7 - __builtin_ctz(row));
  // With three rows or more the middle one is neither the first nor the last.
  ASSERT_GE(rightmost.size(), 3u);
  const std::size_t middle = rightmost.size() / 2;
  EXPECT_GT(rightmost[middle], rightmost.front());
  EXPECT_GT(rightmost[middle], rightmost.back());
}

TEST(Font, ShapesAreDistinctAndControlPicturesDrawn) {
  std::set<GlyphRows> seen;
  for (int code = 33; code <= 126; ++code) EXPECT_TRUE(seen.insert(glyphs()[code]).second) << code;
  for (int code = 1; code <= 31; ++code) EXPECT_GT(pixelCount(glyphs()[code]), 0) << code;
  EXPECT_GT(pixelCount(glyphs()[127]), 0);
  EXPECT_EQ(pixelCount(glyphs()[' ']), 0);
  EXPECT_NE(glyphs()['A'], glyphs()['B']);
}

TEST(Font, MatchGlyphReadsBackEveryCode) {
  for (int code = 0; code < 256; ++code) {
    const auto match = platform::matchGlyph(glyphs()[code]);
    ASSERT_TRUE(match.has_value()) << code;
    // Codes with equal shapes may come back as one another, so shapes are compared; printable
    // ASCII must return its own code.
    EXPECT_EQ(glyphs()[*match], glyphs()[code]) << code;
    if (code >= 33 && code <= 126) {
      EXPECT_EQ(*match, code);
    }
  }
  EXPECT_EQ(platform::matchGlyph(GlyphRows{}), ' ');  // 0 and 255 look the same
  GlyphRows odd{};
  odd.fill(0xA5);
  EXPECT_FALSE(platform::matchGlyph(odd).has_value());
}

}  // namespace
