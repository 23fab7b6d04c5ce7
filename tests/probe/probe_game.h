// The platform probe's program: a fixed colour pattern, then every key it
// reads shown on the screen and (when PROBE_LOG names a file) logged, one
// line each, flushed at once. Commands, read by waitKey as typed:
//   q  quit                      n  Num Lock on (the keypad gives digits)
//   p  a pause of 1 s            m  a music string in the foreground
//   b  the same in the background  s  a tone of 440 Hz for 9.1 ticks
//   w  pollKey until a key comes   a  arrow events on/off
//   i  inkey once                  t  the time of day and the date
//   e  the end tune in the background, then the program ends at once
// Log lines: "key N" for each character code read, "arrow Up|Down|Left|Right",
// "poll N [N]" for the key the w loop found (codes), "inkey N [N]" (or
// "inkey" alone), "numlock on", "arrows on|off", "pause", "music", "tone",
// "time HH:MM:SS MM-DD-YYYY", "end" as the e command returns, and "ready"
// once the pattern is shown.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/cp437.h"
#include "platform/machine.h"

namespace probe {

inline constexpr const char* kMusic = "mft200o3l16cdefg";
// Four quarter notes at 120 a minute: 2 s, each note sounding 7/8 of its 0.5 s.
inline constexpr const char* kEndTune = "mbt120o4l4cdeg";

class ProbeLog {
 public:
  ProbeLog() {
    if (const char* path = std::getenv("PROBE_LOG"); path != nullptr && *path != '\0')
      file_ = std::fopen(path, "a");
  }
  ~ProbeLog() {
    if (file_ != nullptr) std::fclose(file_);
  }
  ProbeLog(const ProbeLog&) = delete;
  ProbeLog& operator=(const ProbeLog&) = delete;
  void line(const std::string& text) {
    if (file_ == nullptr) return;
    std::fprintf(file_, "%s\n", text.c_str());
    std::fflush(file_);
  }

 private:
  std::FILE* file_ = nullptr;
};

inline std::string codesOf(const std::string& keyText) {
  std::string out;
  for (char c : keyText) out += " " + std::to_string(static_cast<unsigned char>(c));
  return out;
}

inline const char* arrowName(platform::Arrow arrow) {
  switch (arrow) {
    case platform::Arrow::Up:
      return "Up";
    case platform::Arrow::Down:
      return "Down";
    case platform::Arrow::Left:
      return "Left";
    case platform::Arrow::Right:
      return "Right";
  }
  return "?";
}

// Text mode: row 1 the title in 15 on 1; row 2 sixteen two-cell bars, colour c
// as the background of columns 2c+1 and 2c+2; row 3 "c" hex digits in colour c
// on 0 at column c+1; row 4 "BLINK" blinking yellow on red; row 5 "äÖ►⌡".
// Graphics mode: the same rows, bars as filled 16x14 boxes, no blinking; a
// circle and a line below.
inline void drawPattern(platform::Machine& machine, bool graphics) {
  using namespace platform::literals;
  platform::Screen& screen = machine.screen();
  screen.setMode(graphics ? platform::ScreenMode::Graphics : platform::ScreenMode::Text);
  screen.clear();
  screen.print(1, 1, "PLATFORM PROBE"_cp, 15, 1);
  for (int c = 0; c < 16; ++c) {
    if (graphics)
      screen.fillBox(c * 16, 14, c * 16 + 15, 27, c);
    else
      screen.print(2, 2 * c + 1, "  ", 7, c);
    screen.print(3, c + 1, std::string(1, "0123456789ABCDEF"[c]), c == 0 ? 8 : c, 0);
  }
  screen.print(4, 1, "BLINK"_cp, graphics ? 14 : 14 + 16, 4);
  screen.print(5, 1, "äÖ►⌡"_cp, 10, 0);
  if (graphics) {
    screen.circle(320, 250, 40, 14);
    screen.line(0, 349, 639, 300, 12);
  }
}

inline void showKey(platform::Machine& machine, const std::string& what) {
  machine.screen().print(12, 1, std::string(40, ' '), 7, 0);
  machine.screen().print(12, 1, what, 11, 0);
}

inline void run(platform::Machine& machine, bool graphics) {
  ProbeLog log;
  drawPattern(machine, graphics);
  log.line("ready");
  for (;;) {
    const int code = machine.waitKey();
    if (code < 0) {
      while (const auto arrow = machine.takeArrow()) {
        showKey(machine, std::string("ARROW ") + arrowName(*arrow));
        log.line(std::string("arrow ") + arrowName(*arrow));
      }
      continue;
    }
    showKey(machine, "KEY " + std::to_string(code));
    log.line("key " + std::to_string(code));
    switch (code) {
      case 'q':
        return;
      case 'n':
        machine.setNumLock(true);
        log.line("numlock on");
        break;
      case 'p':
        machine.pause(1.0);
        log.line("pause");
        break;
      case 'm':
        machine.play(kMusic);
        log.line("music");
        break;
      case 'b':
        machine.play(std::string("mb") + (kMusic + 2));
        log.line("music");
        break;
      case 's':
        machine.sound(440, 9.1);
        log.line("tone");
        break;
      case 'e':
        machine.play(kEndTune);
        log.line("end");
        return;
      case 'a': {
        const bool on = !machine.keyboard().arrowEvents;
        machine.setArrowEvents(on);
        log.line(on ? "arrows on" : "arrows off");
        break;
      }
      case 'w': {
        std::string key;
        while (key.empty()) key = machine.pollKey();
        showKey(machine, "POLL" + codesOf(key));
        log.line("poll" + codesOf(key));
        break;
      }
      case 'i': {
        const std::string key = machine.inkey();
        log.line("inkey" + codesOf(key));
        break;
      }
      case 't': {
        const std::string when = machine.timeOfDay() + " " + machine.date();
        showKey(machine, when);
        log.line("time " + when);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace probe
