#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Only plain names of the current directory are used: no paths, nothing that
// would lead out of it.
bool plainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

bool isRegular(const std::string& name) {
  struct stat st {};
  return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(const std::string& a, const char* b) {
  const std::size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

// The existing file that `name` means: the exact name, or else the file whose
// name differs only in letter case (the first in byte order when several do).
// Empty when there is none.
std::string resolveExisting(const std::string& name) {
  if (!plainName(name)) return {};
  if (isRegular(name)) return name;
  DIR* dir = ::opendir(".");
  if (!dir) return {};
  std::string best;
  while (const dirent* entry = ::readdir(dir)) {
    if (!sameIgnoringCase(name, entry->d_name)) continue;
    const std::string candidate = entry->d_name;
    if (isRegular(candidate) && (best.empty() || candidate < best)) best = candidate;
  }
  ::closedir(dir);
  return best;
}

// The name to write: an existing file of that name in any letter case, or
// the name as given.
std::string targetName(const std::string& name) {
  std::string existing = resolveExisting(name);
  return existing.empty() ? name : existing;
}

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool closeChecked(int fd) {
  // After a failed close (even EINTR) the descriptor is gone on Linux.
  return ::close(fd) == 0;
}

// The temporary file of a replace of `target` by process `pid`, attempt `n`.
std::string tempName(const std::string& target, long pid, int attempt) {
  return "." + target + ".tmp" + std::to_string(pid) + "-" + std::to_string(attempt);
}

// When process `pid` started, in seconds since 1970; -1 when it is not running.
double processStart(long pid) {
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return -1.0;
  std::FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (stat == nullptr) return 0.0;  // running, start unknown: taken as long ago
  char line[1024];
  const bool read = std::fgets(line, sizeof line, stat) != nullptr;
  std::fclose(stat);
  // The 22nd field, after the name in parentheses (which may hold blanks).
  const char* at = read ? std::strrchr(line, ')') : nullptr;
  unsigned long long startTicks = 0;
  for (int field = 2; at != nullptr && field < 22; ++field) at = std::strchr(at + 1, ' ');
  if (at == nullptr || std::sscanf(at + 1, "%llu", &startTicks) != 1) return 0.0;
  std::FILE* boot = std::fopen("/proc/stat", "r");
  if (boot == nullptr) return 0.0;
  unsigned long long bootSeconds = 0;
  while (std::fgets(line, sizeof line, boot) != nullptr)
    if (std::sscanf(line, "btime %llu", &bootSeconds) == 1) break;
  std::fclose(boot);
  const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
  if (bootSeconds == 0 || ticksPerSecond <= 0) return 0.0;
  return static_cast<double>(bootSeconds) + static_cast<double>(startTicks) / ticksPerSecond;
}

// Removes what replaces of `target` left behind when they were killed half
// way: temporary files of processes that have ended (or of this process,
// which has no other replace under way), and of a process number that has
// been given to a newer process since the file was last written.
void removeLeftovers(const std::string& directory, const std::string& target) {
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return;
  const std::string prefix = "." + target + ".tmp";
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    long pid = 0;
    int attempt = 0, used = 0;
    if (std::sscanf(name.c_str() + prefix.size(), "%ld-%d%n", &pid, &attempt, &used) != 2 ||
        prefix.size() + static_cast<std::size_t>(used) != name.size() || pid <= 0 ||
        tempName(target, pid, attempt) != name)
      continue;
    const std::string path = directory + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const double started = pid == ::getpid() ? -1.0 : processStart(pid);
    if (started < 0.0 || started > static_cast<double>(st.st_mtime) + 1.0) stale.push_back(path);
  }
  ::closedir(dir);
  for (const std::string& path : stale) ::unlink(path.c_str());
}

// Replaces `directory`/`target` by `contents` through a temporary file beside
// it, which is then renamed over it: a crash or a full disk leaves the old or
// the new file. The old file's mode is kept.
bool replaceIn(const std::string& directory, const std::string& target, std::string_view contents) {
  const std::string path = directory + "/" + target;
  struct stat old {};
  const bool hadOld = ::stat(path.c_str(), &old) == 0;
  if (hadOld && !S_ISREG(old.st_mode)) return false;

  removeLeftovers(directory, target);
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = directory + "/" + tempName(target, ::getpid(), attempt);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  bool ok = writeAll(fd, contents.data(), contents.size());
  if (ok && hadOld) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  const bool closed = closeChecked(fd);
  ok = ok && closed;
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);  // some file systems cannot sync a directory; the rename is done
    ::close(dirFd);
  }
  return true;
}

}  // namespace

TextReader::~TextReader() { close(); }

bool TextReader::open(const std::string& name) {
  close();
  const std::string existing = resolveExisting(name);
  if (existing.empty()) return false;
  file_ = std::fopen(existing.c_str(), "rb");
  return file_ != nullptr;
}

bool TextReader::readLine(std::string& line) {
  line.clear();
  if (!file_) return false;
  bool any = false;
  bool cut = false;
  for (;;) {
    const int c = std::getc(file_);
    if (c == EOF) break;
    any = true;
    if (c == '\n') {
      if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    if (line.size() < kMaxLine) {
      line += static_cast<char>(c);
    } else if (!cut) {
      // Cut here; the CR of a CR LF right after the limit is not part of the line.
      cut = true;
    }
  }
  if (!any) return false;
  if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
  return !std::ferror(file_) || !line.empty();
}

bool TextReader::atEnd() {
  if (!file_) return true;
  const int c = std::getc(file_);
  if (c == EOF) return true;
  std::ungetc(c, file_);
  return false;
}

void TextReader::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

bool fileExists(const std::string& name) { return !resolveExisting(name).empty(); }

bool createEmpty(const std::string& name) {
  if (!plainName(name)) return false;
  if (fileExists(name)) return true;
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST && isRegular(name);  // never truncates what is there
  return closeChecked(fd);
}

bool appendLine(const std::string& name, std::string_view line) {
  if (!plainName(name)) return false;
  const std::string target = targetName(name);
  if (!isRegular(target) && ::access(target.c_str(), F_OK) == 0) return false;
  const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::string record(line);
  record += "\r\n";
  const bool written = writeAll(fd, record.data(), record.size());
  const bool closed = closeChecked(fd);
  return written && closed;
}

bool replaceFile(const std::string& name, const std::vector<std::string>& lines) {
  if (!plainName(name)) return false;
  std::string contents;
  for (const std::string& line : lines) {
    contents += line;
    contents += "\r\n";
  }
  return replaceIn(".", targetName(name), contents);
}

bool replaceFileAt(const std::filesystem::path& path, std::string_view contents) {
  const std::string name = path.filename().string();
  if (!plainName(name)) return false;
  const std::filesystem::path directory = path.parent_path();
  return replaceIn(directory.empty() ? "." : directory.string(), name, contents);
}

bool readFileStart(const std::filesystem::path& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  // Opened without waiting (a FIFO would block here), then looked at.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  char buffer[4096];
  while (ok && bytes.size() < limit) {
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!ok) bytes.clear();
  return ok;
}

bool readAllLines(const std::string& name, std::vector<std::string>& lines) {
  lines.clear();
  TextReader reader;
  if (!reader.open(name)) return false;
  std::string line;
  while (reader.readLine(line)) lines.push_back(line);
  return true;
}

}  // namespace platform
