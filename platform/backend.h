// What a back-end (the SDL window or the headless replay machine) gives the
// emulated PC: time, waits that keep the window alive, typed keys, sound.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/sound_sink.h"

namespace platform {

// Thrown out of a wait when the player closes the window (or the process gets
// SIGTERM or SIGINT). It unwinds to main; a game may catch it to save what
// must not be lost, and then rethrows it.
struct QuitRequested {};

struct WallTime {
  int year = 2000, month = 1, day = 1;
  double secondsSinceMidnight = 0.0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Called once by the Machine that owns the screen and the keyboard.
  virtual void attach(Screen& screen, KeyboardState& keyboard) = 0;

  // Monotonic seconds since the program started (virtual in a replay).
  virtual double now() = 0;
  // The local date and time of day now.
  virtual WallTime wallTime() = 0;

  // A wait until `deadline` on the now() clock: presents the frame when it
  // changed, gathers typed keys, sleeps instead of spinning.
  virtual void sleepUntil(double deadline) = 0;
  // Waits until the key buffer holds a key (or an arrow event is queued when
  // arrow events are on).
  virtual void waitForKey() = 0;
  // One pass of a loop that waits for the player: gathers keys, presents, and
  // sleeps one frame (1/60 s) when nothing else has waited since the previous pass.
  virtual void pollFrame() = 0;
  // An incidental look at the keyboard during an animation: gathers typed keys
  // (never types script keys in a replay) and never delays.
  virtual void peek() = 0;

  virtual SoundSink& sound() = 0;

  // A fixed random seed (the replay's --seed); none means seed from the clock.
  virtual std::optional<std::uint64_t> seedOverride() { return std::nullopt; }
};

}  // namespace platform
