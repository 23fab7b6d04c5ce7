/*
 * Runs a game program as a child process with pipes on its standard input and output, feeds it
 * script text and turns the screens it prints into cells. Asking for a screen sends a request down
 * the same script as the keys and blocks until its 25 lines, or 75 with colours, have come back,
 * so requests and answers stay in step by line count alone. Bytes read past a line wait in
 * pending_ for the next one. Finishing closes the script, drains the output and reaps the child;
 * the destructor does so when the caller has not.
 */
#include "tools/odds/check/game_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/cp437.h"

namespace odds::check {

ScreenText::ScreenText(std::string_view lines) {
  // One position runs through the whole text. A short line leaves the rest of its row at 0, and
  // whatever lies past column 80 is skipped, so the next row starts on its own line.
  std::size_t at = 0;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols && at < lines.size() && lines[at] != '\n'; ++c)
      cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
          platform::detail::decodeUtf8(lines, at);
    while (at < lines.size() && lines[at] != '\n') ++at;
    if (at < lines.size()) ++at;
  }
}

std::optional<std::int64_t> ScreenText::number(int row, int col) const {
  if (row < 1 || row > kRows || col < 1) return std::nullopt;
  const auto& cells = cells_[static_cast<std::size_t>(row - 1)];
  auto c = static_cast<std::size_t>(col - 1);
  while (c < cells.size() && cells[c] == U' ') ++c;
  bool negative = false;
  if (c < cells.size() && cells[c] == U'-') {
    negative = true;
    ++c;
  }
  std::int64_t value = 0;
  // Tells a written 0 from no digits at all: a lone "-" or a blank rest of the row gives nothing,
  // while "  -42 mk" gives -42.
  bool any = false;
  for (; c < cells.size() && cells[c] >= U'0' && cells[c] <= U'9'; ++c) {
    value = value * 10 + static_cast<std::int64_t>(cells[c] - U'0');
    any = true;
  }
  if (!any) return std::nullopt;
  return negative ? -value : value;
}

bool ScreenText::shows(int row, int col, std::string_view text) const {
  // Text that would run past the last column counts as not shown: six characters fit from column
  // 75 (74 + 6 = 80) but not from 76.
  if (row < 1 || row > kRows || col < 1 || col - 1 + static_cast<int>(text.size()) > kCols)
    return false;
  const auto& cells = cells_[static_cast<std::size_t>(row - 1)];
  for (std::size_t i = 0; i < text.size(); ++i)
    if (cells[static_cast<std::size_t>(col - 1) + i] != static_cast<char32_t>(text[i]))
      return false;
  return true;
}

std::string ScreenText::row(int row) const {
  std::string text;
  for (char32_t u : cells_[static_cast<std::size_t>(row - 1)]) {
    if (u < 0x80) {
      text += static_cast<char>(u == 0 ? ' ' : u);
    } else if (u < 0x800) {
      // Two bytes up to U+07FF: Ä, U+00C4, becomes C3 84. The branch below writes three, enough up
      // to U+FFFF.
      text += static_cast<char>(0xC0 | (u >> 6));
      text += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (u >> 12));
      text += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return text;
}

int ScreenText::colour(int row, int col) const {
  if (row < 1 || row > kRows || col < 1 || col > kCols) return -1;
  return colours_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
}

void ScreenText::setColours(std::string_view lines) {
  const auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::size_t at = 0;
  for (int r = 0; r < kRows; ++r) {
    // Each cell takes two characters, and the second, an upper-case hex digit, is the one kept:
    // "1F" gives 15.
    for (int c = 0; c < kCols && at + 1 < lines.size() && lines[at] != '\n'; ++c, at += 2)
      colours_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
          static_cast<signed char>(hex(lines[at + 1]));
    while (at < lines.size() && lines[at] != '\n') ++at;
    if (at < lines.size()) ++at;
  }
}

GameRun::GameRun(const std::string& program, std::uint64_t seed, const std::string& directory) {
  // Closed on exec: a program started by another thread keeps no end of
  // these pipes open.
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
  }
  const std::string seedText = std::to_string(seed);
  // Built before the fork: allocating in the child of a threaded process could wait for ever on a
  // lock another thread held.
  std::vector<char*> args = {const_cast<char*>(program.c_str()),
                             const_cast<char*>("--replay"),
                             const_cast<char*>("-"),
                             const_cast<char*>("--seed"),
                             const_cast<char*>(seedText.c_str()),
                             nullptr};
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork: " + std::string(std::strerror(errno)));
  if (pid_ == 0) {
    // Only what is safe between fork and exec.
    dup2(in[0], STDIN_FILENO);
    // The copies made by dup2 do not inherit close-on-exec, so they outlive the exec while the
    // original ends close.
    dup2(out[1], STDOUT_FILENO);
    if (chdir(directory.c_str()) != 0) _exit(127);
    execv(program.c_str(), args.data());
    _exit(127);
  }
  // The parent must drop the child's ends: with out[1] open here, the drain in finish() would
  // never see the end of the output.
  close(in[0]);
  close(out[1]);
  toGame_ = in[1];
  fromGame_ = out[0];
}

GameRun::~GameRun() {
  if (!status_) {
    try {
      finish();
    } catch (...) {
    }
  }
}

void GameRun::send(std::string_view script) {
  while (!script.empty()) {
    // A pipe may take only part of the script, so the rest is offered again. A vanished reader
    // shows up as an error here only while SIGPIPE is ignored, as main() arranges.
    const ssize_t put = write(toGame_, script.data(), script.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) throw std::runtime_error("the game program stopped reading its script");
    script.remove_prefix(static_cast<std::size_t>(put));
  }
}

std::string GameRun::readLine() {
  for (;;) {
    const std::size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end + 1);
      pending_.erase(0, end + 1);
      return line;
    }
    char chunk[8192];
    const ssize_t got = read(fromGame_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw std::runtime_error("the game program ended before showing its screen");
    pending_.append(chunk, static_cast<std::size_t>(got));
  }
}

ScreenText GameRun::screen(bool withColours) {
  // The leading new line ends a key token the caller may have left open.
  send(withColours ? "\ntext - colors -\n" : "\ntext -\n");
  std::string lines;
  for (int r = 0; r < ScreenText::kRows; ++r) lines += readLine();
  ScreenText screen(lines);
  if (withColours) {
    // The colours of the cells, then the blinking ones.
    std::string colours;
    for (int r = 0; r < ScreenText::kRows; ++r) colours += readLine();
    // Read only to be dropped; left in the pipe, these lines would pass for the top of the next
    // screen.
    for (int r = 0; r < ScreenText::kRows; ++r) readLine();
    screen.setColours(colours);
  }
  return screen;
}

int GameRun::finish() {
  if (status_) return *status_;
  // Closing comes first, to give the program the end of its script. The output is then drained
  // before the wait, since a program blocked on a full pipe could not exit.
  if (toGame_ >= 0) close(toGame_);
  toGame_ = -1;
  char chunk[4096];
  while (read(fromGame_, chunk, sizeof chunk) > 0) {
  }
  close(fromGame_);
  fromGame_ = -1;
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // Death by a signal becomes 128 plus its number, as in a shell: signal 11 gives 139.
  status_ =
      WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  return *status_;
}

}  // namespace odds::check
