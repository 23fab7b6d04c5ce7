/*
 * Turns a Screen or a sound log into finished bytes for the caller to write. For a PNG, pixels
 * become rows with a filter byte, then a zlib stream with its own checksum, then chunks with a CRC
 * each; nothing is compressed, so the image is a little larger than its pixels. The text and
 * colour dumps take cells directly in text mode and otherwise recover them from pixels through one
 * shared reader, so both agree on what is blank, a glyph or neither. The CRC table is the only
 * state kept between calls.
 */
#include "platform/replay/dumps.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/cp437.h"
#include "platform/font.h"

namespace platform::replay {

namespace {

// Built once, on the first call. Entry n is what byte n leaves after eight shifts, lowest bit
// first: 128 shifts down to 1 in seven steps and the eighth gives 0xEDB88320.
const std::array<std::uint32_t, 256>& crcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

// The register is inverted on entry and on return, so passing an earlier result as `crc` continues
// that sum over more bytes; 0 starts a new one.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = crcTable()[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// Highest byte first, as PNG and the zlib checksum want it: 640 goes out as 00 00 02 80.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, const char type[4],
              const std::vector<std::uint8_t>& data) {
  // The length counts the data alone, while the CRC below covers the type and the data but not the
  // length.
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // An index, not a pointer: the inserts that follow may move the vector's storage.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  putBigEndian(out, crc32(out.data() + typeAt, data.size() + 4));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> zlibStored(const std::vector<std::uint8_t>& raw) {
  // Deflate with a 32K window; the pair read as one number, 0x7801, must be a multiple of 31, and
  // is 31 * 991.
  std::vector<std::uint8_t> out = {0x78, 0x01};
  // The most a stored block's 16-bit length can say. A 640x350 RGB image has 350 rows of 1921
  // bytes, 672350 in all: ten full blocks and one of 17000.
  constexpr std::size_t kBlock = 65535;
  std::size_t at = 0;
  // The body runs at least once, so empty input still gets the final block a stream must have.
  do {
    const std::size_t length = std::min(kBlock, raw.size() - at);
    const bool last = at + length == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(length & 0xFF));
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    // The length again with its bits inverted, low byte first, which a decoder checks: 17000 is 68
    // 42, then 97 BD.
    out.push_back(static_cast<std::uint8_t>(~length & 0xFF));
    out.push_back(static_cast<std::uint8_t>((~length >> 8) & 0xFF));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < raw.size());
  // Adler-32 of the uncompressed bytes. Reducing at each step keeps both sums under 65521, so they
  // pack into 32 bits; empty input gives 1.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  putBigEndian(out, (b << 16) | a);
  return out;
}

// What a cell of the graphics screen shows.
struct CellReading {
  enum class Kind { Blank, Glyph, NoGlyph };
  Kind kind = Kind::Blank;
  std::uint8_t code = ' ';
  std::uint8_t colour = 0;
};

// Rows and columns count from 1. The pixels are reduced to one ink colour and a bit pattern, which
// is then looked up in the font.
CellReading readCell(const Screen& screen, int row, int col) {
  const int x0 = (col - 1) * Screen::kCellWidth;
  const int y0 = (row - 1) * Screen::kCellHeight;
  CellReading reading;
  GlyphRows rows{};
  bool mixed = false;
  int ink = 0;  // the one colour other than 0 in the cell, 0 while none is seen
  static_assert(Screen::kCellWidth == sizeof(std::uint64_t));
  for (int y = 0; y < Screen::kCellHeight; ++y) {
    const std::uint8_t* line = screen.pixelRow(y0 + y) + x0;
    std::uint64_t eight = 0;
    // Copies the eight pixels into one word to test them together; memcpy because the row need not
    // be aligned for a 64-bit read.
    std::memcpy(&eight, line, sizeof eight);
    if (eight == 0) continue;  // a row of the cell all in colour 0
    for (int x = 0; x < Screen::kCellWidth; ++x) {
      const int colour = line[x];
      if (colour == 0) continue;
      if (ink == 0) ink = colour;
      if (colour != ink) mixed = true;
      // The leftmost pixel is the top bit: x = 0 sets 0x80, x = 7 sets 0x01.
      rows[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
    }
  }
  if (ink == 0) return reading;
  if (mixed) {
    reading.kind = CellReading::Kind::NoGlyph;
    return reading;
  }
  reading.colour = static_cast<std::uint8_t>(ink);
  bool full = true;
  for (std::uint8_t bits : rows) full = full && bits == 0xFF;
  // Decided before the font lookup, so a solid cell always reads as 219.
  if (full) {
    reading.kind = CellReading::Kind::Glyph;
    reading.code = 219;  // █
    return reading;
  }
  if (const auto code = matchGlyph(rows)) {
    reading.kind = CellReading::Kind::Glyph;
    reading.code = *code;
    return reading;
  }
  reading.kind = CellReading::Kind::NoGlyph;
  return reading;
}

char hexDigit(int value) { return "0123456789ABCDEF"[value & 0xF]; }

// PNG's colour types of 8-bit channels.
enum class PngColour : std::uint8_t { Rgb = 2, Rgba = 6 };

// `pixels` must hold at least width * height * 3 bytes, or * 4 for Rgba; the size is not checked
// here.
std::vector<std::uint8_t> encodeImage(int width, int height, PngColour colour,
                                      const std::vector<std::uint8_t>& pixels) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  putBigEndian(header, static_cast<std::uint32_t>(width));
  putBigEndian(header, static_cast<std::uint32_t>(height));
  // 8 bits a channel, the colour type, deflate, no filter, no interlace.
  header.insert(header.end(), {8, static_cast<std::uint8_t>(colour), 0, 0, 0});
  putChunk(out, "IHDR", header);
  std::vector<std::uint8_t> raw;
  const std::size_t rowBytes =
      static_cast<std::size_t>(width) * (colour == PngColour::Rgba ? 4 : 3);
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter: none
    const auto begin =
        pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y));
    raw.insert(raw.end(), begin, begin + static_cast<std::ptrdiff_t>(rowBytes));
  }
  putChunk(out, "IDAT", zlibStored(raw));
  putChunk(out, "IEND", {});
  return out;
}

}  // namespace

std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgb) {
  return encodeImage(width, height, PngColour::Rgb, rgb);
}

std::vector<std::uint8_t> encodePngRgba(int width, int height,
                                        const std::vector<std::uint8_t>& rgba) {
  return encodeImage(width, height, PngColour::Rgba, rgba);
}

// The frame holds palette indexes, one per pixel, and is kept on the heap because of its size.
std::vector<std::uint8_t> screenPng(const Screen& screen) {
  const auto owned = std::make_unique<Screen::Frame>();
  Screen::Frame& frame = *owned;
  screen.render(frame, true);
  const auto palette = screen.paletteRgb();
  std::vector<std::uint8_t> rgb;
  rgb.reserve(frame.size() * 3);
  for (std::uint8_t index : frame) {
    // The mask keeps the index within 16 colours. Each is 0xRRGGBB, so 0x55FF00 is pushed as 55 FF
    // 00.
    const std::uint32_t colour = palette[index & 0xF];
    rgb.push_back(static_cast<std::uint8_t>(colour >> 16));
    rgb.push_back(static_cast<std::uint8_t>(colour >> 8));
    rgb.push_back(static_cast<std::uint8_t>(colour));
  }
  return encodePng(Screen::kWidth, Screen::kHeight, rgb);
}

std::string textDump(const Screen& screen) {
  std::string out;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= Screen::kCols; ++col) {
      if (screen.mode() == ScreenMode::Text) {
        const std::uint8_t code = screen.cell(row, col).code;
        // Code 0 becomes a space so that the cell still takes up its column.
        out += code == 0 ? std::string(" ") : utf8Of(code);
        continue;
      }
      const CellReading reading = readCell(screen, row, col);
      switch (reading.kind) {
        case CellReading::Kind::Blank:
          out += ' ';
          break;
        case CellReading::Kind::Glyph:
          out += utf8Of(reading.code);
          break;
        case CellReading::Kind::NoGlyph:
          // Three bytes but one character: lines stay 80 characters long, though their byte
          // lengths differ.
          out += "\xEF\xBF\xBD";
          break;  // U+FFFD
      }
    }
    out += '\n';
  }
  return out;
}

std::string colorsDump(const Screen& screen) {
  std::string out;
  if (screen.mode() == ScreenMode::Text) {
    for (int row = 1; row <= Screen::kRows; ++row) {
      for (int col = 1; col <= Screen::kCols; ++col) {
        const TextCell& cell = screen.cell(row, col);
        // Background 1 with foreground 14 gives "1E".
        out += hexDigit(cell.bg);
        out += hexDigit(cell.fg);
      }
      out += '\n';
    }
    for (int row = 1; row <= Screen::kRows; ++row) {
      for (int col = 1; col <= Screen::kCols; ++col) out += screen.cell(row, col).blink ? '*' : '.';
      out += '\n';
    }
    return out;
  }
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= Screen::kCols; ++col) {
      const CellReading reading = readCell(screen, row, col);
      switch (reading.kind) {
        case CellReading::Kind::Blank:
          out += "..";
          break;
        case CellReading::Kind::Glyph:
          // The background digit is fixed, since readCell reports a glyph only on colour 0.
          out += '0';
          out += hexDigit(reading.colour);
          break;
        case CellReading::Kind::NoGlyph:
          out += "??";
          break;
      }
    }
    out += '\n';
  }
  return out;
}

void appendSoundLogLine(std::string& out, const LoggedSound& entry) {
  char line[96];
  std::snprintf(line, sizeof line, "%.3f %.4f %.1f\n", entry.startSeconds, entry.durationSeconds,
                entry.frequencyHz);
  out += line;
}

std::string soundLogText(const std::vector<LoggedSound>& log) {
  std::string out;
  for (const LoggedSound& entry : log) appendSoundLogLine(out, entry);
  return out;
}

}  // namespace platform::replay
