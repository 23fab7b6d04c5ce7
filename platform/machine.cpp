#include "platform/machine.h"

#include <cmath>
#include <cstdio>

namespace platform {

Machine::Machine(Backend& backend) : backend_(backend), speaker_(backend.sound()) {
  backend_.attach(screen_, keyboard_);
}

// With arrow events on, the player may press only arrows while the program
// waits for a character: then no character comes and -1 is returned, so the
// caller can take the arrow and wait again (a back-end's waitForKey returns
// as soon as an arrow is queued, so waiting on would spin).
int Machine::waitKey() {
  for (;;) {
    if (!keyboard_.buffer.empty()) {
      if (const auto code = keyboard_.buffer.readChar()) return *code;
    }
    if (keyboard_.arrowEvents && !keyboard_.arrowQueue.empty()) return -1;
    backend_.waitForKey();
  }
}

std::string Machine::pollKey() {
  backend_.pollFrame();
  return keyboard_.buffer.readText();
}

std::string Machine::inkey() {
  backend_.peek();
  return keyboard_.buffer.readText();
}

// Arrows that were queued but not taken are forgotten when events go off.
void Machine::setArrowEvents(bool on) {
  keyboard_.arrowEvents = on;
  if (!on) keyboard_.arrowQueue.clear();
}

std::optional<Arrow> Machine::takeArrow() {
  if (keyboard_.arrowQueue.empty()) return std::nullopt;
  const Arrow arrow = keyboard_.arrowQueue.front();
  keyboard_.arrowQueue.pop_front();
  return arrow;
}

double Machine::timer() { return backend_.wallTime().secondsSinceMidnight; }

namespace {
// Whole seconds of the day, 0-86399.
int wholeSecondOfDay(double secondsSinceMidnight) {
  const double whole = std::floor(secondsSinceMidnight);
  if (!(whole >= 0.0)) return 0;
  if (whole > 86399.0) return 86399;
  return static_cast<int>(whole);
}

std::string twoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value % 100);
  return text;
}
}  // namespace

std::string Machine::timeOfDay() {
  const int second = wholeSecondOfDay(backend_.wallTime().secondsSinceMidnight);
  return twoDigits(second / 3600) + ":" + twoDigits(second / 60 % 60) + ":" +
         twoDigits(second % 60);
}

std::string Machine::date() {
  const WallTime now = backend_.wallTime();
  char year[16];
  std::snprintf(year, sizeof year, "%04d", now.year % 10000);
  return twoDigits(now.month) + "-" + twoDigits(now.day) + "-" + year;
}

void Machine::pause(double seconds) {
  if (!(seconds > 0.0)) return;
  backend_.sleepUntil(backend_.now() + seconds);
}

void Machine::waitTicks(double ticks) { pause(ticks / kTicksPerSecond); }

// The seed comes from the time of day, as on the original machine; the date
// is mixed in so that runs on different days differ too.
void Machine::randomize() {
  if (const auto fixed = backend_.seedOverride()) {
    random_.seed(*fixed);
    return;
  }
  const WallTime now = backend_.wallTime();
  const auto day = static_cast<std::uint64_t>(now.year * 372 + now.month * 31 + now.day);
  // __builtin_bit_cast: Emscripten's library has no std::bit_cast.
  random_.seed(__builtin_bit_cast(std::uint64_t, now.secondsSinceMidnight) ^ (day << 40));
}

}  // namespace platform
