/*
 * Gives the fuzz targets their common ground: input bytes are written to a file inside a private
 * temporary directory, and splitLines reads the same bytes independently for comparison. The
 * directory's path lives in one static string, empty until the first entry, which guards against a
 * second creation. Any failure here ends in an abort.
 */
#include "support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fuzz {

namespace {

std::string& privateDirectory() {
  static std::string path;
  return path;
}

void removePrivateDirectory() {
  if (privateDirectory().empty()) return;
  std::error_code ignored;
  std::filesystem::current_path(std::filesystem::temp_directory_path(ignored), ignored);
  std::filesystem::remove_all(privateDirectory(), ignored);
}

}  // namespace

void fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::fflush(stderr);
  std::abort();
}

void enterPrivateDirectory() {
  if (!privateDirectory().empty()) return;
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  std::string pattern = (error ? std::filesystem::path("/tmp") : base) / "varkon-fuzz-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) fail("mkdtemp", __FILE__, __LINE__);
  privateDirectory() = pattern;
  if (::chdir(pattern.c_str()) != 0) fail("chdir", __FILE__, __LINE__);
  // The path string was constructed before this registration, so it is still alive when the
  // handler runs at exit. An abort skips the handler and leaves the directory in place.
  std::atexit(removePrivateDirectory);
}

void writeFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the test below also catches late write errors.
  out.close();
  if (!out) fail("writing the input file", __FILE__, __LINE__);
}

void removeFile(const std::string& name) { std::remove(name.c_str()); }

std::vector<std::string> splitLines(std::string_view bytes, std::size_t maxLine) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const bool ended = end != std::string_view::npos;
    if (!ended) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    // The carriage return goes before the cut: with maxLine 3, "abcd\r" gives "abc".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line.substr(0, maxLine));
    start = ended ? end + 1 : end;
  }
  return lines;
}

}  // namespace fuzz
