// The settings box that "a" opens over the current graphics screen. A game
// gives its look (title, outlines, labels, key loop, ranges, tips) once as a
// SettingsLook, and at each opening the figures its tips show.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/machine.h"
#include "shell/money.h"
#include "shell/settings.h"

namespace shell {

// What a tip on row 17 shows (in colour 3, from its column).
enum class TipKind {
  Nothing,  // the row stays empty
  Text,     // the text
  LastWin,  // the text and the last win as a number
  Count,    // the text, the count of the TipData as a number, then `after`
  Clock,    // the text and the time of day
};
struct Tip {
  TipKind kind = TipKind::Nothing;
  std::string_view text;  // CP437
  int col = 22;
  std::string_view after;  // CP437
};
// The tips are drawn in two steps: n = 1 + INT(firstDraw x a random number)
// picks the first group with n <= upTo; a group of more than one tip then
// draws m = 1 + INT(size x a random number) among its tips.
struct TipGroup {
  int upTo = 0;
  std::span<const Tip> tips;
};

// How the box reads its keys.
enum class OverlayLoop {
  // Waits for each key: "6"/"4" change the row's value, any other key clicks
  // (with sounds on) and "8"/"2" move the cursor; every key rewrites the
  // values; Enter closes.
  Waited,
  // Polls: "8"/"2" click and move the cursor, "6"/"4" change the row's value,
  // every other pass (also one without a key) wraps and rewrites the values
  // and closes on Enter (and Esc where the look says so).
  Polled,
};

struct SettingsLook {
  std::string_view title;                  // CP437, at row 9 column 30 in colour 12
  std::array<int, 5> outlineColours{};     // the five outlines, the outermost first
  int lowerLineY = 0;                      // the y of the lower dividing line
  std::array<std::string_view, 5> labels;  // CP437, rows 11-15 at column 22
  OverlayLoop loop = OverlayLoop::Waited;
  int minCountSpeed = 1, maxCountSpeed = 5;
  int countSpeedAfterMax = 1;  // what a count speed above the maximum becomes
  bool escCloses = false;
  int pauseWrapBlanks = 0;  // blanks written at row 15 column 34 when the pause wraps
  int tipDraw = 0;
  std::span<const TipGroup> tips;
};

// The figures the tips show at this opening.
struct TipData {
  Money lastWin = 0;
  std::int64_t count = 0;  // double-ups (or triple-ups) started
};

// Shows the box, lets the player change the settings and returns when it
// closes, with the screen as before except for a changed background colour
// (applied at once and kept in settings.background).
void openSettings(platform::Machine& machine, Settings& settings, const SettingsLook& look,
                  const TipData& tip);

// The box, its title, labels, values and cursor.
void drawSettingsBox(platform::Screen& screen, const Settings& settings, const SettingsLook& look);

}  // namespace shell
