/*
 * Runs a game from a key script and turns what it leaves into values a test can check. The game
 * runs either in this process through platform::runReplay or as a forked child given --replay and
 * output files. Both ways end alike: the text and colour outputs are cut into rows by Screen, the
 * sound log goes through parseSounds, and a Replay carries them with the exit status. A run in
 * this process changes the current directory of the whole process for its duration, so such runs
 * must not overlap; a child changes only its own.
 */
#include "tests/support/replay_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "platform/replay/replay.h"
#include "tests/support/file_bytes.h"

namespace support {

namespace fs = std::filesystem;

namespace {

// A final newline adds no empty last line, but a blank line in between is kept, so line numbers
// still match screen rows.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The running test's name as a file name, or nothing outside a test.
std::string testName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info == nullptr ? std::string() : std::string(info->name());
  std::replace(name.begin(), name.end(), '/', '_');  // a parameterised test's "Name/0"
  return name;
}

// Makes a directory current while it lives.
class CurrentDirectory {
 public:
  // The old path is read before the change; the destructor then restores it even when the run
  // throws.
  explicit CurrentDirectory(const fs::path& dir) : old_(fs::current_path()) {
    fs::current_path(dir);
  }
  ~CurrentDirectory() { fs::current_path(old_); }
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  fs::path old_;
};

}  // namespace

// The process id keeps test programs running side by side apart, and the counter separates several
// directories made within one test. Prefix "replay_", process 4711 and test Title give
// "replay_4711_Title_0", then "replay_4711_Title_1".
Scratch::Scratch(std::string_view prefix) {
  static std::atomic<int> made{0};
  std::string name = std::string(prefix) + std::to_string(::getpid()) + "_" + testName();
  name += "_" + std::to_string(made++);
  path_ = fs::temp_directory_path() / name;
  // Process ids come round again, so a directory left by an earlier process could have this name;
  // it is cleared to start empty.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

Scratch::~Scratch() {
  // With an error code remove_all reports a failed removal instead of throwing, which in a
  // destructor would end the program.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

// Binary mode keeps line ends as given, and an older file of that name is replaced. A folder
// within the name must exist already.
void Scratch::put(const fs::path& name, std::string_view bytes) const {
  std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Scratch::read(const fs::path& name) const { return readBytes(path_ / name); }

bool Scratch::has(const fs::path& name) const { return fs::exists(path_ / name); }

// The rows are cut from the members, since the parameters have been moved from by then. Converting
// to CP437 makes one byte one cell, which lets cellsOf find a column by plain arithmetic.
Screen::Screen(std::string textOutput, std::string colorsOutput)
    : textOutput_(std::move(textOutput)), colorsOutput_(std::move(colorsOutput)) {
  for (const std::string& line : splitLines(textOutput_)) rows_.push_back(platform::fromUtf8(line));
  const std::vector<std::string> lines = splitLines(colorsOutput_);
  for (std::size_t i = 0; i < lines.size(); ++i)
    (i < 25 ? colourRows_ : blinkRows_).push_back(lines[i]);
}

namespace {

// `length` characters of a row from a column (1-based), clipped to the row.
std::string cellsOf(const std::vector<std::string>& rows, int row, int col, std::size_t width,
                    std::size_t length) {
  // Checked before the casts below, where a row or column under 1 would wrap to a huge index.
  if (row < 1 || static_cast<std::size_t>(row) > rows.size() || col < 1) return {};
  const std::string& line = rows[static_cast<std::size_t>(row - 1)];
  // `width` is the characters per cell: 2 in the colour map, otherwise 1. Column 35 of the colour
  // map starts at 34 x 2 = 68.
  const std::size_t from = static_cast<std::size_t>(col - 1) * width;
  return from >= line.size() ? std::string() : line.substr(from, length * width);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -2;
}

}  // namespace

std::string Screen::text(int row, int col, std::size_t length) const {
  return cellsOf(rows_, row, col, 1, length);
}

std::string Screen::colour(int row, int col) const { return cellsOf(colourRows_, row, col, 2, 1); }

int Screen::foreground(int row, int col) const {
  const std::string cell = colour(row, col);
  if (cell == "..") return -1;
  return cell.size() == 2 && hexDigit(cell[0]) >= 0 ? hexDigit(cell[1]) : -2;
}

// The mirror of foreground: "1E" gives 1. A blank graphics cell has no case of its own here and
// gives -2.
int Screen::background(int row, int col) const {
  const std::string cell = colour(row, col);
  return cell.size() == 2 && hexDigit(cell[1]) >= 0 ? hexDigit(cell[0]) : -2;
}

// Without blink rows the lookup is empty, so the answer is false.
bool Screen::blinking(int row, int col) const { return cellsOf(blinkRows_, row, col, 1, 1) == "*"; }

std::vector<Sound> parseSounds(std::string_view soundOutput) {
  std::vector<Sound> sounds;
  for (const std::string& line : splitLines(soundOutput)) {
    std::istringstream in(line);
    Sound s;
    // A line that does not begin with three numbers is skipped, not reported.
    if (in >> s.start >> s.duration >> s.frequency) sounds.push_back(s);
  }
  return sounds;
}

Replay replay(const Game& game, const ReplayRun& run, const fs::path& dir) {
  platform::ReplayOptions options;
  if (run.scriptFile.empty())
    options.scriptText = run.script;
  else
    options.scriptPath = run.scriptFile.string();
  options.seed = run.seed;
  options.startTime = run.time;
  platform::ReplayResult result;
  {
    // The block ends the directory change before the results are unpacked. A relative script path
    // is meant from `dir`, so the run must happen inside it.
    const CurrentDirectory here(dir);
    result = platform::runReplay(options, game);
  }
  Replay out;
  // Assigns only the Screen part of the Replay; its other fields are filled one by one below.
  static_cast<Screen&>(out) = Screen(std::move(result.text), std::move(result.colors));
  out.exitCode = result.exitCode;
  out.error = std::move(result.error);
  out.virtualSeconds = result.virtualSeconds;
  out.soundOutput = std::move(result.sound);
  out.sounds = parseSounds(out.soundOutput);
  return out;
}

Replay replay(const Game& game, const ReplayRun& run) {
  // The directory goes when this returns, so files the game wrote cannot be read afterwards; use
  // the overload with `dir` for those.
  const Scratch dir("replay_");
  return replay(game, run, dir.path());
}

Replay replayProgram(const fs::path& program, const ReplayRun& run, const fs::path& dir) {
  // The outputs get a directory of their own, so `dir` holds just what the test and the game put
  // there.
  const Scratch outputs("replay_outputs_");
  fs::path script = run.scriptFile;
  if (script.empty()) {
    script = outputs / "script.txt";
    outputs.put("script.txt", run.script);
  }
  const std::vector<std::string> args = {"--replay", script.string(),
                                         "--seed",   std::to_string(run.seed),
                                         "--time",   run.time,
                                         "--text",   (outputs / "text").string(),
                                         "--colors", (outputs / "colors").string(),
                                         "--sound",  (outputs / "sound").string()};
  Replay out;
  const int child = startProgram(program, args, dir, outputs / "stderr");
  out.exitCode = waitProgram(child);
  // Negative when the fork or the wait failed. A program that could not be executed arrives as 127
  // instead and goes on below.
  if (out.exitCode < 0) {
    out.error = "could not start " + program.string();
    return out;
  }
  out.error = outputs.read("stderr");
  static_cast<Screen&>(out) = Screen(outputs.read("text"), outputs.read("colors"));
  out.soundOutput = outputs.read("sound");
  out.sounds = parseSounds(out.soundOutput);
  return out;
}

fs::path programPath(std::string_view game) {
  return fs::path(VARKON_BINARY_DIR) / "games" / game / game;
}

int startProgram(const fs::path& program, const std::vector<std::string>& args, const fs::path& dir,
                 const fs::path& errors) {
  // argv points into these strings, so the list must be complete before the pointers are taken and
  // must outlive the execv call.
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  const std::string errorsFile = errors.string();
  const pid_t child = ::fork();
  if (child == 0) {
    if (!errorsFile.empty()) {
      // Opened before chdir: a relative `errors` path counts from the caller's directory, while a
      // relative program path counts from `dir`.
      const int fd = ::open(errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd >= 0) ::dup2(fd, 2);
    }
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Without its directory the program is not run at all, as it would read and write files
    // elsewhere. Either failure ends the child with 127; _exit leaves the parent's copied output
    // buffers unflushed, so nothing is printed twice.
    if (::chdir(dir.c_str()) == 0) ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return child;
}

int waitProgram(int pid) {
  int status = 0;
  // waitpid takes 0 or a negative number as a group of children or any child, so a failed start
  // must not reach it. A program can be waited for once; a second call gives -1.
  if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  // A program killed by signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int countTone(std::span<const Sound> sounds, double frequency, std::optional<double> duration) {
  int n = 0;
  // The log rounds to 0.1 Hz, an error of up to 0.05; the limit of 0.06 accepts that yet refuses
  // the neighbouring value 0.1 away.
  for (const Sound& s : sounds)
    if (std::fabs(s.frequency - frequency) < 0.06 &&
        (!duration || std::fabs(s.duration - *duration) < 0.0001))
      ++n;
  return n;
}

std::optional<std::size_t> findSweep(std::span<const Sound> sounds, int from, int to, int step,
                                     std::optional<double> durationDivisor) {
  std::vector<double> wanted;
  // The sign of the step picks the direction of the test. From 40 to 47 by 3 the tones wanted are
  // 40, 43 and 46.
  for (int f = from; step > 0 ? f <= to : f >= to; f += step) wanted.push_back(f);
  if (step == 0 || wanted.empty()) return std::nullopt;
  // Adding on the left avoids an unsigned subtraction that would wrap when the log is shorter than
  // the sweep. The earliest match wins, and a rest between two tones breaks one.
  for (std::size_t start = 0; start + wanted.size() <= sounds.size(); ++start) {
    bool all = true;
    for (std::size_t i = 0; i < wanted.size() && all; ++i) {
      const Sound& s = sounds[start + i];
      all = std::fabs(s.frequency - wanted[i]) < 0.06 &&
            (!durationDivisor ||
             std::fabs(s.duration - wanted[i] / *durationDivisor / 18.2) < 0.0001);
    }
    if (all) return start;
  }
  return std::nullopt;
}

fs::path fixture(const fs::path& relative) { return fs::path(VARKON_FIXTURES) / relative; }

void expectGolden(const Screen& screen, const fs::path& base) {
  const std::string actual = screen.textOutput() + screen.colorsOutput();
  // The suffix is appended to the string, so a dot within the base name survives.
  const fs::path golden = base.string() + ".golden.txt";
  const fs::path actualPath = base.string() + ".actual.txt";
  const char* update = std::getenv("VARKON_UPDATE_GOLDEN");
  // Just the value "1" rewrites. Nothing is compared then, and a leftover actual screen is removed
  // as out of date.
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(golden, std::ios::binary | std::ios::trunc) << actual;
    fs::remove(actualPath);
    return;
  }
  const std::string expected = readBytes(golden);
  // readBytes gives an empty string for a missing file too, so both cases fail here, and no actual
  // screen is written.
  if (expected.empty()) {
    ADD_FAILURE() << golden << " is missing or empty; make it with VARKON_UPDATE_GOLDEN=1";
    return;
  }
  if (actual == expected) {
    // Clears what an earlier mismatch left, so an actual file beside a golden one means the latest
    // comparison differed.
    fs::remove(actualPath);
    return;
  }
  std::ofstream(actualPath, std::ios::binary | std::ios::trunc) << actual;
  ADD_FAILURE() << "the screen differs from " << golden << "; see " << actualPath;
}

}  // namespace support
