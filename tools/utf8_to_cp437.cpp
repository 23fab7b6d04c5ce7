// Converts a UTF-8 text file with LF line ends into code page 437 with CR LF
// line ends. Fails (exit status 1, a message naming the line) on a character
// that code page 437 cannot show, on a malformed UTF-8 sequence and on a
// control character.
//   utf8_to_cp437 INPUT OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace {

// One line's UTF-8 text as CP437 bytes; false at the first character that
// has no place in an instructions line.
bool convertLine(std::string_view utf8, std::string& out, std::size_t& badColumn) {
  std::size_t i = 0;
  std::size_t column = 1;
  while (i < utf8.size()) {
    const char32_t u = platform::detail::decodeUtf8(utf8, i);
    const int code = (u == 0xFFFD || u < 0x20 || u == 0x7F) ? -1 : platform::cp437FromUnicode(u);
    if (code < 0) {
      badColumn = column;
      return false;
    }
    out += static_cast<char>(code);
    ++column;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: utf8_to_cp437 INPUT OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot open\n";
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string converted;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    std::size_t badColumn = 0;
    if (!convertLine(line, converted, badColumn)) {
      std::cerr << argv[1] << ":" << lineNumber << ":" << badColumn
                << ": character not in code page 437\n";
      return 1;
    }
    converted += "\r\n";
    start = end + 1;
  }
  const std::string outName = argv[2];
  const std::string tempName = outName + ".tmp";
  {
    std::ofstream out(tempName, std::ios::binary | std::ios::trunc);
    out.write(converted.data(), static_cast<std::streamsize>(converted.size()));
    out.close();
    if (!out) {
      std::cerr << tempName << ": cannot write\n";
      std::remove(tempName.c_str());
      return 1;
    }
  }
  if (std::rename(tempName.c_str(), outName.c_str()) != 0) {
    std::cerr << outName << ": cannot replace\n";
    std::remove(tempName.c_str());
    return 1;
  }
  return 0;
}
