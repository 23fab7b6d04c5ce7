// CP437 text files in the current directory (and the one replace of a
// program's own file elsewhere). Every operation reports failure
// to its caller; none throws.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads lines ended by CR LF (a bare LF and a missing last line end are
// accepted). A line longer than kMaxLine bytes is cut there; the rest of it is
// skipped.
class TextReader {
 public:
  static constexpr std::size_t kMaxLine = 4096;

  TextReader() = default;
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;
  ~TextReader();

  // Opens `name` in the current directory; when no file has exactly that
  // name, a file whose name differs only in letter case is taken.
  bool open(const std::string& name);
  bool isOpen() const { return file_ != nullptr; }
  // false at the end of the file (or on a read error).
  bool readLine(std::string& line);
  bool atEnd();
  void close();

 private:
  std::FILE* file_ = nullptr;
};

// True when `name` can be opened for reading (letter case as for TextReader).
bool fileExists(const std::string& name);
// Creates an empty file when none exists; true when the file exists afterwards.
bool createEmpty(const std::string& name);
// Appends one line ended by CR LF.
bool appendLine(const std::string& name, std::string_view line);
// Replaces the whole file with these lines, each ended by CR LF, atomically:
// a crash or a full disk leaves either the old or the new file, never half of one.
// The temporary file a replace killed half way leaves behind is removed by the
// next replace of the same file.
bool replaceFile(const std::string& name, const std::vector<std::string>& lines);
// The same replace of the file at `path` (any directory) by these bytes as
// they are: a file of the program's own, such as its host settings.
bool replaceFileAt(const std::filesystem::path& path, std::string_view contents);
// The first `limit` bytes of the file at `path`, which must be a regular
// file (never a FIFO or a device, which could hang or never end); false
// when it is none or cannot be read.
bool readFileStart(const std::filesystem::path& path, std::size_t limit, std::string& bytes);
// Reads every line (as TextReader does); false when the file cannot be opened.
bool readAllLines(const std::string& name, std::vector<std::string>& lines);

}  // namespace platform
