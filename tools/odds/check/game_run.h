// One game program run headless with its script streamed: the checker
// sends keys and reads the screen the program shows, as a player would.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace odds::check {

// The 25 rows of 80 cells of a text output, each cell one character.
class ScreenText {
 public:
  static constexpr int kRows = 25, kCols = 80;
  ScreenText() = default;
  // The 25 lines of a text output (UTF-8, each ended by a new line).
  explicit ScreenText(std::string_view lines);
  // The whole number written from the column on (blanks before it skipped),
  // or nothing when there is none. Rows and columns count from 1.
  std::optional<std::int64_t> number(int row, int col) const;
  // Whether the row shows `text` (ASCII) from the column on.
  bool shows(int row, int col, std::string_view text) const;
  // A row as UTF-8.
  std::string row(int row) const;
  // The foreground colour of a cell (0-15), when the colours were read too;
  // -1 for none.
  int colour(int row, int col) const;
  // Takes the colours output of the same screen.
  void setColours(std::string_view lines);

 private:
  std::array<std::array<char32_t, kCols>, kRows> cells_{};
  std::array<std::array<signed char, kCols>, kRows> colours_{};
};

class GameRun {
 public:
  // Starts `program --replay - --seed N` in `directory`.
  GameRun(const std::string& program, std::uint64_t seed, const std::string& directory);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Script tokens for the program, each ended by a blank or a new line.
  void send(std::string_view script);
  // The screen as the program shows it when it next waits for a key, with
  // its colours when asked for (a text-mode screen: its colours output
  // ends with the blinking cells).
  ScreenText screen(bool withColours = false);
  // Closes the script and waits for the program: its exit status.
  int finish();

 private:
  std::string readLine();

  pid_t pid_ = -1;
  int toGame_ = -1;
  int fromGame_ = -1;
  std::string pending_;  // read from the program, not yet taken
  std::optional<int> status_;
};

}  // namespace odds::check
