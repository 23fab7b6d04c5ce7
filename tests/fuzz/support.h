// What the fuzz targets share: a check that stops the run with a message, a
// private working directory for the parsers that read files, and a plain
// reading of a text file's lines to compare the readers against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Prints what failed and aborts, so that libFuzzer and the replay driver both
// report the input.
[[noreturn]] void fail(const char* condition, const char* file, int line);

// Makes a fresh temporary directory on first use and works in it from then on;
// it is removed when the process exits normally.
void enterPrivateDirectory();

// Writes the bytes as the whole file `name` in the current directory.
void writeFile(const std::string& name, std::string_view bytes);
void removeFile(const std::string& name);

// The lines of a text file: each runs to a line feed (or the end of the
// file), one carriage return before the line feed or at the end is not part of
// it, and a longer line keeps only its first maxLine bytes. An empty file has
// no lines; a line feed at the very end starts none.
std::vector<std::string> splitLines(std::string_view bytes, std::size_t maxLine);

}  // namespace fuzz

#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::fuzz::fail(#condition, __FILE__, __LINE__))
