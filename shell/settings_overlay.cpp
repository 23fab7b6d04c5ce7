// The settings box of the dice games.
#include "shell/settings_overlay.h"

#include <string>

#include "platform/cp437.h"
#include "platform/numtext.h"

namespace shell {

namespace {

using namespace platform::literals;

// The corners are also the area openSettings saves and restores, so drawing outside them would
// stay on the screen after the box closes.
constexpr int kBoxX1 = 150, kBoxY1 = 100, kBoxX2 = 450, kBoxY2 = 250;
// The rows must stay consecutive: labels are picked by row - kFirstRow (row 13 takes label 2) and
// the cursor moves one row at a time.
constexpr int kFirstRow = 11, kLastRow = 15;
constexpr int kCountSpeedRow = 11, kSoundsRow = 12, kMusicRow = 13, kBackgroundRow = 14,
              kPauseRow = 15;
constexpr int kLabelCol = 22, kValueCol = 35, kBackgroundCol = 34, kCursorCol = 50;
constexpr int kTitleRow = 9, kTitleCol = 30, kTipRow = 17;
constexpr int kLabelColour = 2, kValueColour = 9, kCursorColour = 15, kTitleColour = 12,
              kTipColour = 3;
constexpr int kMaxBackground = 60;
// The pause is kept in tenths: 50 is shown as 5.0 and one key press moves it by 0.2.
constexpr int kMaxPauseTenths = 50, kPauseStepTenths = 2;
constexpr int kEnter = 13, kEsc = 27;
constexpr double kClickHz = 40.0, kClickTicks = 0.04;

std::string_view onOff(bool on) { return on ? "PÄÄLLÄ"_cp : "POIS  "_cp; }

void writeCursor(platform::Screen& screen, int row) {
  screen.print(row, kCursorCol, "\x11\x11\x11", kCursorColour);
}

void writePause(platform::Screen& screen, const Settings& settings) {
  screen.print(kPauseRow, kValueCol, platform::usingText(settings.pauseTenths / 10.0, "#.#"),
               kValueColour);
}

void writeBackground(platform::Screen& screen, const Settings& settings) {
  screen.print(kBackgroundRow, kBackgroundCol,
               platform::numText(static_cast<std::int64_t>(settings.background)), kValueColour);
}

// The values rewritten after every key (the pause only when it changes).
void writeValues(platform::Screen& screen, const Settings& settings) {
  writeCursor(screen, settings.cursorRow);
  screen.print(kCountSpeedRow, kValueCol, platform::usingText(settings.countSpeed, "#.##"),
               kValueColour);
  writeBackground(screen, settings);
  screen.print(kSoundsRow, kValueCol, onOff(settings.sounds), kValueColour);
  screen.print(kMusicRow, kValueCol, onOff(settings.music), kValueColour);
}

// With a random number from 0 up to but not including 1 the result is 1 to count: count 10 and
// 0.37 give 1 + INT(3.7) = 4.
int drawOneTo(platform::Machine& machine, int count) {
  return 1 + static_cast<int>(platform::basicInt(static_cast<double>(count) * machine.rnd()));
}

// A tipDraw of 0 or less shows no tip and takes no random number. The first group that reaches n
// wins, so groups must be listed with rising upTo: with tipDraw 10 and groups up to 3 and 5, an n
// of 4 picks the second and 6 to 10 leave the row empty.
void writeTip(platform::Machine& machine, const SettingsLook& look, const TipData& data) {
  if (look.tipDraw <= 0) return;
  const int n = drawOneTo(machine, look.tipDraw);
  const TipGroup* group = nullptr;
  for (const TipGroup& g : look.tips)
    if (n <= g.upTo) {
      group = &g;
      break;
    }
  if (group == nullptr || group->tips.empty()) return;
  std::size_t m = 0;
  // A group of one tip skips the second draw and so uses up one random number less.
  if (group->tips.size() > 1)
    m = static_cast<std::size_t>(drawOneTo(machine, static_cast<int>(group->tips.size())) - 1);
  if (m >= group->tips.size()) m = group->tips.size() - 1;
  const Tip& tip = group->tips[m];
  std::string text(tip.text);
  switch (tip.kind) {
    case TipKind::Nothing:
      return;
    case TipKind::Text:
      break;
    case TipKind::LastWin:
      text += platform::numText(data.lastWin);
      break;
    case TipKind::Count:
      text += platform::numText(data.count);
      text += tip.after;
      break;
    case TipKind::Clock:
      text += machine.timeOfDay();
      break;
  }
  machine.screen().print(kTipRow, tip.col, text, kTipColour);
}

// Tests the maximum first: with the range 1 to 5 and countSpeedAfterMax 1, 6 becomes 1 and 0
// becomes 5. countSpeedAfterMax must not lie below the minimum, or the second test would turn it
// into the maximum.
void wrapCountSpeed(Settings& settings, const SettingsLook& look) {
  if (settings.countSpeed > look.maxCountSpeed) settings.countSpeed = look.countSpeedAfterMax;
  if (settings.countSpeed < look.minCountSpeed) settings.countSpeed = look.maxCountSpeed;
}

void wrapBackground(Settings& settings) {
  if (settings.background > kMaxBackground) settings.background = 0;
  if (settings.background < 0) settings.background = kMaxBackground;
}

// Keeps the pause in 0.0-5.0; true when it wrapped.
bool wrapPause(Settings& settings) {
  // A step up from 50 reaches 52, which becomes 0; a step down from 0 reaches -2, which becomes
  // 50.
  if (settings.pauseTenths > kMaxPauseTenths) {
    settings.pauseTenths = 0;
    return true;
  }
  if (settings.pauseTenths < 0) {
    settings.pauseTenths = kMaxPauseTenths;
    return true;
  }
  return false;
}

// Starts one column left of the value and may cover it, so callers write the pause again
// afterwards.
void writePauseWrapBlanks(platform::Screen& screen, const SettingsLook& look) {
  if (look.pauseWrapBlanks > 0)
    screen.print(kPauseRow, kBackgroundCol,
                 std::string(static_cast<std::size_t>(look.pauseWrapBlanks), ' '), kValueColour);
}

// "6" (more) or "4" (less) on the cursor row. The waited loop wraps at once;
// the polled one wraps the count speed and the pause on its next pass.
void changeValue(platform::Screen& screen, Settings& settings, const SettingsLook& look,
                 bool more) {
  // The waited loop blocks until the next key, so a value out of range has to be wrapped here
  // before it is shown; the polled loop comes round by itself.
  const bool waited = look.loop == OverlayLoop::Waited;
  switch (settings.cursorRow) {
    case kCountSpeedRow:
      settings.countSpeed += more ? 1 : -1;
      if (waited) wrapCountSpeed(settings, look);
      break;
    case kSoundsRow:
      // Sets rather than toggles: "6" is on and "4" is off, so repeating a key changes nothing.
      settings.sounds = more;
      break;
    case kMusicRow:
      settings.music = more;
      break;
    case kBackgroundRow:
      settings.background += more ? 1 : -1;
      // Wrapped in both loops, because the value goes straight to the screen on the next line.
      wrapBackground(settings);
      screen.setBackground(settings.background);
      if (!waited) writeBackground(screen, settings);
      break;
    case kPauseRow:
      settings.pauseTenths += more ? kPauseStepTenths : -kPauseStepTenths;
      if (waited) {
        if (wrapPause(settings)) writePauseWrapBlanks(screen, look);
        writePause(screen, settings);
      }
      break;
    default:
      break;
  }
}

void moveCursor(Settings& settings, bool up) {
  if (up)
    settings.cursorRow = settings.cursorRow == kFirstRow ? kLastRow : settings.cursorRow - 1;
  else
    settings.cursorRow = settings.cursorRow == kLastRow ? kFirstRow : settings.cursorRow + 1;
}

void waitedLoop(platform::Machine& machine, Settings& settings, const SettingsLook& look) {
  platform::Screen& screen = machine.screen();
  for (;;) {
    const int key = platform::lowerKey(machine.waitKey());
    // Erased on the old row before a possible move; writeValues draws it again on the current one.
    screen.print(settings.cursorRow, kCursorCol, "   ", kCursorColour);
    if (key == '6' || key == '4') {
      changeValue(screen, settings, look, key == '6');
    } else {
      if (settings.sounds) machine.sound(kClickHz, kClickTicks);
      if (key == '8' || key == '2') moveCursor(settings, key == '8');
    }
    writeValues(screen, settings);
    // Tested last, so a closing key also rewrites the values and, with sounds on, clicks.
    if (key == kEnter || (look.escCloses && key == kEsc)) return;
  }
}

void polledLoop(platform::Machine& machine, Settings& settings, const SettingsLook& look) {
  platform::Screen& screen = machine.screen();
  for (;;) {
    const int key = platform::lowerKey(machine.pollKey());
    if (key == '8' || key == '2') {
      if (settings.sounds) machine.sound(kClickHz, kClickTicks);
      screen.print(settings.cursorRow, kCursorCol, "   ", kCursorColour);
      moveCursor(settings, key == '8');
      writeCursor(screen, settings.cursorRow);
    } else if (key == '6' || key == '4') {
      changeValue(screen, settings, look, key == '6');
    } else {
      // Passes without a key come here too and wrap what "6" or "4" left out of range, such as a
      // pause of 52. Closing is tested in this same branch, after the wraps, so the box does not
      // close on a count speed or pause outside its range.
      wrapCountSpeed(settings, look);
      if (wrapPause(settings)) writePauseWrapBlanks(screen, look);
      screen.print(kSoundsRow, kValueCol, onOff(settings.sounds), kValueColour);
      screen.print(kMusicRow, kValueCol, onOff(settings.music), kValueColour);
      writePause(screen, settings);
      screen.print(kCountSpeedRow, kValueCol, platform::usingText(settings.countSpeed, "#.##"),
                   kValueColour);
      writeBackground(screen, settings);
      if (key == kEnter || (look.escCloses && key == kEsc)) return;
    }
  }
}

}  // namespace

void drawSettingsBox(platform::Screen& screen, const Settings& settings, const SettingsLook& look) {
  screen.fillBox(kBoxX1, kBoxY1, kBoxX2, kBoxY2, 0);
  // The outlines are nested one pixel apart: the second runs from (151, 101) to (449, 249).
  for (int i = 0; i < static_cast<int>(look.outlineColours.size()); ++i)
    screen.box(kBoxX1 + i, kBoxY1 + i, kBoxX2 - i, kBoxY2 - i,
               look.outlineColours[static_cast<std::size_t>(i)]);
  screen.line(154, 130, 447, 130, 15);
  screen.line(154, look.lowerLineY, 447, look.lowerLineY, 15);
  screen.print(kTitleRow, kTitleCol, look.title, kTitleColour);
  for (int row = kFirstRow; row <= kLastRow; ++row)
    screen.print(row, kLabelCol, look.labels[static_cast<std::size_t>(row - kFirstRow)],
                 kLabelColour);
  writeValues(screen, settings);
  writePause(screen, settings);
}

void openSettings(platform::Machine& machine, Settings& settings, const SettingsLook& look,
                  const TipData& tip) {
  platform::Screen& screen = machine.screen();
  // The row is kept in the settings between openings. One outside 11-15, such as 0, would match no
  // case in changeValue and would put the cursor off the list.
  if (settings.cursorRow < kFirstRow || settings.cursorRow > kLastRow)
    settings.cursorRow = kFirstRow;
  // Must come before drawSettingsBox, or the saved picture would be the box itself.
  const platform::SavedRect under = screen.save(kBoxX1, kBoxY1, kBoxX2, kBoxY2);
  drawSettingsBox(screen, settings, look);
  writeTip(machine, look, tip);
  if (look.loop == OverlayLoop::Polled)
    polledLoop(machine, settings, look);
  else
    waitedLoop(machine, settings, look);
  screen.fillBox(kBoxX1, kBoxY1, kBoxX2, kBoxY2, 0);
  screen.restore(under);
}

}  // namespace shell
