/*
 * Converts text between CP437 bytes and UTF-8, with Unicode code points as the step between. A
 * table lookup and appendUtf8 lead out; decodeUtf8 and cp437FromUnicode lead back.
 */
#include "platform/cp437.h"

namespace platform {

namespace {
// Appends one to four bytes by the size of u: 0xE4 becomes C3 A4, and 0x2550 becomes E2 95 90.
void appendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}
}  // namespace

std::string utf8Of(unsigned char code) {
  std::string out;
  appendUtf8(out, kCp437Unicode[code]);
  return out;
}

std::string toUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() * 2);
  // Where char is signed, a byte such as 0xCD would be a negative index without the cast.
  for (char c : cp437) appendUtf8(out, kCp437Unicode[static_cast<unsigned char>(c)]);
  return out;
}

std::string fromUtf8(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // This call moves i forward; the loop has no other step.
    const char32_t u = detail::decodeUtf8(utf8, i);
    const int code = cp437FromUnicode(u);
    out += static_cast<char>(code < 0 ? '?' : code);
  }
  return out;
}

}  // namespace platform
