// The emulated PC as the games see it: one object passed by reference to every
// game routine. Game code never touches SDL.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/speaker.h"

namespace platform {

class Machine {
 public:
  static constexpr double kTicksPerSecond = 18.2;

  explicit Machine(Backend& backend);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Screen& screen() { return screen_; }
  Speaker& speaker() { return speaker_; }
  KeyboardState& keyboard() { return keyboard_; }
  Backend& backend() { return backend_; }

  // --- keyboard -----------------------------------------------------------
  // Blocks for one character. An extended key gives 0, then its scan code.
  int waitKey();
  // One pass of a loop that waits for the player (title screens, marquees,
  // name entry): "" when no key, one character, or 0 + scan code.
  std::string pollKey();
  // An incidental look during an animation: as pollKey, but never delays and
  // in a replay never makes the script type.
  std::string inkey();
  // The program switches Num Lock on: the keypad then gives digits.
  void setNumLock(bool on) { keyboard_.numLockForced = on; }
  // Arrow keys as events (taken with takeArrow) instead of buffered keys.
  void setArrowEvents(bool on);
  std::optional<Arrow> takeArrow();

  // --- clock ---------------------------------------------------------------
  // Seconds since midnight with fractions.
  double timer();
  // "hh:mm:ss"
  std::string timeOfDay();
  // "mm-dd-yyyy"
  std::string date();
  WallTime wallTime() { return backend_.wallTime(); }
  // Waits a number of seconds (keeping the window alive).
  void pause(double seconds);
  // Waits a number of clock ticks (18.2 a second).
  void waitTicks(double ticks);

  // --- random numbers ------------------------------------------------------
  // Seeds from the clock (a replay seeds with its --seed).
  void randomize();
  void seed(std::uint64_t value) { random_.seed(value); }
  // Uniform in [0, 1).
  double rnd() { return random_.next(); }

  // --- speaker (shortcuts) ---------------------------------------------------
  bool play(std::string_view music) { return speaker_.play(music); }
  bool sound(double frequencyHz, double durationTicks) {
    return speaker_.tone(frequencyHz, durationTicks);
  }

  // The PC model byte of the firmware. This machine is none of the PC models
  // the byte names, so it reads as an unknown model.
  std::uint8_t modelByte() const { return 0x00; }

 private:
  Backend& backend_;
  Screen screen_;
  KeyboardState keyboard_;
  Speaker speaker_;
  Random random_;
};

}  // namespace platform
