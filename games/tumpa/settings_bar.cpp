// The settings bar on row 22: count speed, sounds and music.
#include "games/tumpa/settings_bar.h"

#include "cards/text_fill.h"
#include "platform/cp437.h"
#include "platform/numtext.h"

namespace tumpa {

using namespace platform::literals;

using cards::fillRow;

namespace {

constexpr int kRow = 22;
constexpr int kSpeedCol = 31;
constexpr int kSoundsCol = 46;
constexpr int kMusicCol = 61;

std::string_view onOff(bool on) { return on ? "ON " : "OFF"; }

void printValues(platform::Screen& screen, const Settings& settings) {
  screen.print(kRow, 26, platform::numText(static_cast<std::int64_t>(settings.countSpeed)), 14, 4);
  screen.print(kRow, 41, onOff(settings.sounds), 14, 4);
  screen.print(kRow, 56, onOff(settings.music), 14, 4);
}

}  // namespace

bool settingsKey(int key, Settings& settings, int& cursorCol) {
  switch (key) {
    case '6':
      cursorCol += 15;
      if (cursorCol > kMusicCol) cursorCol = kSpeedCol;
      return false;
    case '4':
      cursorCol -= 15;
      if (cursorCol < kSpeedCol) cursorCol = kMusicCol;
      return false;
    case '8':
      if (cursorCol == kSpeedCol)
        settings.countSpeed = settings.countSpeed >= 5 ? 1 : settings.countSpeed + 1;
      if (cursorCol == kSoundsCol) settings.sounds = true;
      if (cursorCol == kMusicCol) settings.music = true;
      return true;
    case '2':
      if (cursorCol == kSpeedCol)
        settings.countSpeed = settings.countSpeed <= 1 ? 5 : settings.countSpeed - 1;
      if (cursorCol == kSoundsCol) settings.sounds = false;
      if (cursorCol == kMusicCol) settings.music = false;
      return true;
    default:
      return false;
  }
}

void settingsBar(platform::Machine& machine, Settings& settings) {
  platform::Screen& screen = machine.screen();
  fillRow(screen, kRow, 4);
  screen.print(kRow, 65, "Paina enter", 3, 4);
  screen.print(kRow, 1, "TUMPAN ASETUKSET", 28, 4);
  // Deliberate: the count speed carries the sounds label too.
  screen.print(kRow, 20, "ÄÄNET"_cp, 10, 4);
  screen.print(kRow, 35, "ÄÄNET"_cp, 10, 4);
  screen.print(kRow, 50, "MUSAT", 10, 4);
  printValues(screen, settings);
  int cursorCol = kSpeedCol;
  screen.print(kRow, cursorCol, "◄"_cp, 15, 4);
  for (;;) {
    const int key = machine.waitKey();
    if (key == 13) break;
    screen.print(kRow, cursorCol, " ", 15, 4);
    if (settingsKey(key, settings, cursorCol)) printValues(screen, settings);
    screen.print(kRow, cursorCol, "◄"_cp, 15, 4);
  }
  fillRow(screen, kRow, 7);
}

}  // namespace tumpa
