// The settings box of the dice games.
#include "shell/settings_overlay.h"

#include <string>

#include "platform/numtext.h"

namespace shell {

namespace {

using namespace platform::literals;

constexpr int kBoxX1 = 150, kBoxY1 = 100, kBoxX2 = 450, kBoxY2 = 250;
constexpr int kFirstRow = 11, kLastRow = 15;
constexpr int kCountSpeedRow = 11, kSoundsRow = 12, kMusicRow = 13, kBackgroundRow = 14,
              kPauseRow = 15;
constexpr int kLabelCol = 22, kValueCol = 35, kBackgroundCol = 34, kCursorCol = 50;
constexpr int kTitleRow = 9, kTitleCol = 30, kTipRow = 17, kTipCol = 22;
constexpr int kLabelColour = 2, kValueColour = 9, kCursorColour = 15, kTitleColour = 12,
              kTipColour = 3;
constexpr int kMaxBackground = 60;
constexpr int kMaxPauseTenths = 50, kPauseStepTenths = 2;
constexpr int kMinCountSpeed = 1, kMaxCountSpeed = 5;
constexpr int kEnter = 13;
constexpr double kClickHz = 40.0, kClickTicks = 0.04;

std::string_view onOff(bool on) { return on ? "PÄÄLLÄ"_cp : "POIS  "_cp; }

void writeCursor(platform::Screen& screen, int row) {
  screen.print(row, kCursorCol, "\x11\x11\x11", kCursorColour);
}

void writePause(platform::Screen& screen, const Settings& settings) {
  screen.print(kPauseRow, kValueCol, platform::usingText(settings.pauseTenths / 10.0, "#.#"),
               kValueColour);
}

// The values rewritten after every key (the pause only when it changes).
void writeValues(platform::Screen& screen, const Settings& settings) {
  writeCursor(screen, settings.cursorRow);
  screen.print(kCountSpeedRow, kValueCol, platform::usingText(settings.countSpeed, "#.##"),
               kValueColour);
  screen.print(kBackgroundRow, kBackgroundCol,
               platform::numText(static_cast<std::int64_t>(settings.background)), kValueColour);
  screen.print(kSoundsRow, kValueCol, onOff(settings.sounds), kValueColour);
  screen.print(kMusicRow, kValueCol, onOff(settings.music), kValueColour);
}

void writeTip(platform::Machine& machine, const SettingsOverlayValues& values) {
  const int tip = 1 + static_cast<int>(platform::basicInt(8.0 * machine.rnd()));
  std::string text;
  switch (tip) {
    case 2:
      text = std::string("Viimeinen voittosi "_cp) + platform::numText(values.lastWin);
      break;
    case 3:
      text = std::string("Olet tuplannut "_cp) + platform::numText(values.doubleUpsStarted) +
             std::string("kertaa."_cp);
      break;
    case 4:
      text = "Pelaa Kivoa ja Zodudo"_cp;
      break;
    case 5:
      text = "Tarno 3:ssa pelaat konetta vastaan"_cp;
      break;
    case 6:
      text = "Tarno 2:ssa voit triplata"_cp;
      break;
    case 7:
      text = std::string("Koneen kello on "_cp) + machine.timeOfDay();
      break;
    case 8:
      text = "Kivo ja Tumpa on myös Rivoriza"_cp;
      break;
    default:
      break;  // tip 1 shows nothing
  }
  if (!text.empty()) machine.screen().print(kTipRow, kTipCol, text, kTipColour);
}

// "6" (more) or "4" (less) on the cursor row.
void changeValue(platform::Screen& screen, Settings& settings, bool more) {
  switch (settings.cursorRow) {
    case kCountSpeedRow:
      settings.countSpeed += more ? 1 : -1;
      if (settings.countSpeed > kMaxCountSpeed) settings.countSpeed = kMinCountSpeed;
      if (settings.countSpeed < kMinCountSpeed) settings.countSpeed = kMaxCountSpeed;
      break;
    case kSoundsRow:
      settings.sounds = more;
      break;
    case kMusicRow:
      settings.music = more;
      break;
    case kBackgroundRow:
      settings.background += more ? 1 : -1;
      if (settings.background > kMaxBackground) settings.background = 0;
      if (settings.background < 0) settings.background = kMaxBackground;
      screen.setBackground(settings.background);
      break;
    case kPauseRow: {
      settings.pauseTenths += more ? kPauseStepTenths : -kPauseStepTenths;
      bool wrapped = false;
      if (settings.pauseTenths > kMaxPauseTenths) {
        settings.pauseTenths = 0;
        wrapped = true;
      }
      if (settings.pauseTenths < 0) {
        settings.pauseTenths = kMaxPauseTenths;
        wrapped = true;
      }
      if (wrapped) screen.print(kPauseRow, kBackgroundCol, "          ", kValueColour);
      writePause(screen, settings);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void drawSettingsBox(platform::Screen& screen, const Settings& settings,
                     const SettingsOverlayValues& values) {
  screen.fillBox(kBoxX1, kBoxY1, kBoxX2, kBoxY2, 0);
  for (int i = 0; i < static_cast<int>(values.outlineColours.size()); ++i)
    screen.box(kBoxX1 + i, kBoxY1 + i, kBoxX2 - i, kBoxY2 - i,
               values.outlineColours[static_cast<std::size_t>(i)]);
  screen.line(154, 130, 447, 130, 15);
  screen.line(154, values.lowerLineY, 447, values.lowerLineY, 15);
  screen.print(kTitleRow, kTitleCol, values.title, kTitleColour);
  for (int row = kFirstRow; row <= kLastRow; ++row)
    screen.print(row, kLabelCol, values.labels[static_cast<std::size_t>(row - kFirstRow)],
                 kLabelColour);
  writeValues(screen, settings);
  writePause(screen, settings);
}

void openSettings(platform::Machine& machine, Settings& settings,
                  const SettingsOverlayValues& values) {
  platform::Screen& screen = machine.screen();
  if (settings.cursorRow < kFirstRow || settings.cursorRow > kLastRow)
    settings.cursorRow = kFirstRow;
  const platform::SavedRect under = screen.save(kBoxX1, kBoxY1, kBoxX2, kBoxY2);
  drawSettingsBox(screen, settings, values);
  writeTip(machine, values);

  for (;;) {
    const int key = platform::lowerKey(machine.waitKey());
    screen.print(settings.cursorRow, kCursorCol, "   ", kCursorColour);
    if (key == '6' || key == '4') {
      changeValue(screen, settings, key == '6');
    } else {
      if (settings.sounds) machine.sound(kClickHz, kClickTicks);
      if (key == '8')
        settings.cursorRow = settings.cursorRow == kFirstRow ? kLastRow : settings.cursorRow - 1;
      if (key == '2')
        settings.cursorRow = settings.cursorRow == kLastRow ? kFirstRow : settings.cursorRow + 1;
    }
    writeValues(screen, settings);
    if (key == kEnter) break;
  }

  screen.fillBox(kBoxX1, kBoxY1, kBoxX2, kBoxY2, 0);
  screen.restore(under);
}

}  // namespace shell
