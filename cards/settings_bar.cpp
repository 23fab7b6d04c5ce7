/*
 * Runs the settings line as a loop of its own until Enter is pressed. Cursor keys go to
 * moveSettingsCursor, and other keys to the caller's change function, whose answer says which
 * values to print again. The cursor's column doubles as the name of the selected value, so it must
 * be one of the three column constants. The bar itself changes no setting.
 */
#include "cards/settings_bar.h"

#include "cards/text_fill.h"
#include "platform/cp437.h"

namespace cards {

using namespace platform::literals;

namespace {

constexpr int kRow = 22;
// Each value stands five columns left of its cursor.
constexpr int kValueOffset = 5;

// "ON " carries a blank so that it covers the last letter of "OFF".
std::string_view onOff(bool on) { return on ? "ON " : "OFF"; }

void printValue(platform::Screen& screen, const SettingsBarValues& values, int cursorCol) {
  // The cursor columns 31, 46 and 61 put the values at 26, 41 and 56.
  const int col = cursorCol - kValueOffset;
  if (cursorCol == kSettingsFirstCol) screen.print(kRow, col, values.first(), 14, 4);
  if (cursorCol == kSettingsSoundsCol)
    screen.print(kRow, col, onOff(values.switches.sounds), 14, 4);
  if (cursorCol == kSettingsMusicCol) screen.print(kRow, col, onOff(values.switches.music), 14, 4);
}

void printValues(platform::Screen& screen, const SettingsBarValues& values) {
  for (int col : {kSettingsFirstCol, kSettingsSoundsCol, kSettingsMusicCol})
    printValue(screen, values, col);
}

}  // namespace

bool moveSettingsCursor(const SettingsBarLook& look, int key, int& cursorCol) {
  if (key == look.rightKey) {
    // The value columns lie 15 apart, so a step from 31 gives 46; from 61 it gives 76, past the
    // last, and wraps to 31.
    cursorCol += 15;
    if (cursorCol > kSettingsMusicCol) cursorCol = kSettingsFirstCol;
    return true;
  }
  if (key == look.leftKey) {
    cursorCol -= 15;
    if (cursorCol < kSettingsFirstCol) cursorCol = kSettingsMusicCol;
    return true;
  }
  return false;
}

void settingsBar(platform::Machine& machine, const SettingsBarLook& look,
                 const SettingsBarValues& values) {
  platform::Screen& screen = machine.screen();
  fillRow(screen, kRow, 4);
  screen.print(kRow, 65, "Paina enter", 3, 4);
  screen.print(kRow, 1, look.title, 28, 4);
  // Deliberate: the first value carries the sounds label too.
  screen.print(kRow, 20, "ÄÄNET"_cp, 10, 4);
  screen.print(kRow, 35, "ÄÄNET"_cp, 10, 4);
  screen.print(kRow, 50, "MUSAT", 10, 4);
  printValues(screen, values);
  int cursorCol = kSettingsFirstCol;
  screen.print(kRow, cursorCol, "◄"_cp, 15, 4);
  for (;;) {
    const int key = machine.waitKey();
    // The cursor may be left standing here, as the fill after the loop blanks the whole row.
    if (key == 13) break;
    // Erased at the old column before the key can move it; otherwise a second cursor would stay
    // behind.
    screen.print(kRow, cursorCol, " ", 15, 4);
    if (!moveSettingsCursor(look, key, cursorCol)) {
      // Without a change function other keys do nothing. The switches are held by reference, so a
      // reprint shows what the function has just set in them.
      const Reprint reprint = values.change ? values.change(key, cursorCol) : Reprint::None;
      if (reprint == Reprint::All) printValues(screen, values);
      if (reprint == Reprint::Changed) printValue(screen, values, cursorCol);
    }
    screen.print(kRow, cursorCol, "◄"_cp, 15, 4);
  }
  fillRow(screen, kRow, 7);
}

}  // namespace cards
