// The Machine on a scripted back-end: which back-end call each read and wait
// makes, the clock texts, and seeding.
#include "platform/machine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "platform/virtual_sound.h"

namespace {

using platform::Key;

// Records the calls; waitForKey and pollFrame type the keys queued for them.
class FakeBackend : public platform::Backend {
 public:
  // The sink reads and moves this same clock, so a foreground tone shows up as a sleep on the
  // back-end.
  FakeBackend() : sink_([this] { return clock; }, [this](double t) { sleepUntil(t); }) {}

  void attach(platform::Screen& screen, platform::KeyboardState& keyboard) override {
    attachedScreen = &screen;
    keyboard_ = &keyboard;
  }
  double now() override { return clock; }
  platform::WallTime wallTime() override { return wall; }
  // Logs the call even when the deadline has passed, but the clock never runs backwards.
  void sleepUntil(double deadline) override {
    calls.push_back("sleep");
    sleepDeadlines.push_back(deadline);
    if (deadline > clock) clock = deadline;
  }
  void waitForKey() override {
    calls.push_back("wait");
    typeOne();
  }
  void pollFrame() override {
    calls.push_back("poll");
    typeOne();
  }
  // Types nothing, so a key still in toType stays invisible to a program that just peeks.
  void peek() override { calls.push_back("peek"); }
  platform::SoundSink& sound() override { return sink_; }
  std::optional<std::uint64_t> seedOverride() override { return seed; }

  // Valid once a Machine has been built on this back-end, since attach sets the pointer.
  platform::KeyboardState& keyboard() { return *keyboard_; }

  std::deque<Key> toType;
  std::vector<std::string> calls;
  std::vector<double> sleepDeadlines;
  // Starts away from zero, so that a duration passed by mistake as a deadline would show.
  double clock = 10.0;
  platform::WallTime wall;
  std::optional<std::uint64_t> seed;
  platform::Screen* attachedScreen = nullptr;

 private:
  // Puts at most one key into the buffer directly, without looking at the arrow-event setting.
  void typeOne() {
    if (toType.empty()) return;
    keyboard_->buffer.push(toType.front());
    toType.pop_front();
  }
  platform::KeyboardState* keyboard_ = nullptr;
  platform::VirtualSoundSink sink_;
};

TEST(Machine, AttachesItsScreenAndKeyboardToTheBackend) {
  FakeBackend backend;
  platform::Machine machine(backend);
  EXPECT_EQ(backend.attachedScreen, &machine.screen());
  EXPECT_EQ(&backend.keyboard(), &machine.keyboard());
}

TEST(Machine, WaitKeyWaitsOnlyWhenTheBufferIsEmptyAndSplitsExtendedKeys) {
  FakeBackend backend;
  platform::Machine machine(backend);
  backend.toType = {Key::extended(platform::scan::kLeft)};
  EXPECT_EQ(machine.waitKey(), 0);
  // The half left pending by the first call satisfies this one.
  EXPECT_EQ(machine.waitKey(), 'K');  // the scan code comes without another wait
  machine.keyboard().buffer.push(Key::character('a'));
  EXPECT_EQ(machine.waitKey(), 'a');
  // Three reads, one wait: the second was served by the pending half and the third by the key
  // pushed by hand.
  EXPECT_EQ(backend.calls, std::vector<std::string>{"wait"});
}

TEST(Machine, PollKeyPollsAFrameAndInkeyOnlyPeeks) {
  FakeBackend backend;
  platform::Machine machine(backend);
  backend.toType = {Key::extended(platform::scan::kUp)};
  // The up arrow is already queued in the back-end, but a peek does not deliver it.
  EXPECT_EQ(machine.inkey(), "");
  EXPECT_EQ(machine.pollKey(), std::string("\0H", 2));  // both characters at once
  EXPECT_EQ(machine.pollKey(), "");
  // The extra parentheses keep the commas of the list from splitting the macro's arguments.
  EXPECT_EQ(backend.calls, (std::vector<std::string>{"peek", "poll", "poll"}));
}

TEST(Machine, WaitKeyReturnsMinusOneForAnArrowEventInsteadOfSpinning) {
  FakeBackend backend;
  platform::Machine machine(backend);
  machine.setArrowEvents(true);
  machine.keyboard().arrowQueue = {platform::Arrow::Right, platform::Arrow::Up};
  // The arrow stays in its queue for takeArrow. As the buffer is empty and the back-end has
  // nothing to type, waiting on for a character would not end.
  EXPECT_EQ(machine.waitKey(), -1);
  EXPECT_EQ(machine.takeArrow(), platform::Arrow::Right);
  EXPECT_EQ(machine.takeArrow(), platform::Arrow::Up);
  EXPECT_EQ(machine.takeArrow(), std::nullopt);
  EXPECT_TRUE(backend.calls.empty());
  machine.keyboard().arrowQueue = {platform::Arrow::Left};
  machine.setArrowEvents(false);  // arrows not taken are forgotten
  EXPECT_FALSE(machine.keyboard().arrowEvents);
  EXPECT_EQ(machine.takeArrow(), std::nullopt);
}

TEST(Machine, PauseSleepsUntilNowPlusTheSecondsAndNotAtAllForNoTime) {
  FakeBackend backend;
  platform::Machine machine(backend);
  // NaN fails every ordered comparison, so it has to count as no time just as zero and negative
  // values do.
  for (double nothing : {0.0, -1.5, std::nan("")}) machine.pause(nothing);
  EXPECT_TRUE(backend.calls.empty());
  machine.pause(0.25);
  machine.waitTicks(18.2);  // 18.2 ticks are one second
  ASSERT_EQ(backend.sleepDeadlines.size(), 2u);
  EXPECT_DOUBLE_EQ(backend.sleepDeadlines[0], 10.25);
  // The first sleep moved the clock to 10.25, and one second more gives 11.25.
  EXPECT_DOUBLE_EQ(backend.sleepDeadlines[1], 11.25);
  machine.waitTicks(0);
  EXPECT_EQ(backend.sleepDeadlines.size(), 2u);
}

TEST(Machine, ClockTexts) {
  struct Case {
    platform::WallTime wall;
    const char* timeOfDay;
    const char* date;
  };
  // The texts cut the fraction off and do not round: 3661.9 s is 01:01:01, and 86399.99 s stays on
  // the same day as 23:59:59. The timer keeps the fraction.
  const Case cases[] = {
      {{2000, 1, 1, 0.0}, "00:00:00", "01-01-2000"},
      {{2026, 12, 22, 3661.9}, "01:01:01", "12-22-2026"},
      {{1999, 7, 9, 86399.99}, "23:59:59", "07-09-1999"},
      {{2024, 2, 29, 12 * 3600 + 34 * 60 + 56.5}, "12:34:56", "02-29-2024"},
  };
  for (const Case& c : cases) {
    FakeBackend backend;
    backend.wall = c.wall;
    platform::Machine machine(backend);
    EXPECT_EQ(machine.timeOfDay(), c.timeOfDay);
    EXPECT_EQ(machine.date(), c.date);
    EXPECT_DOUBLE_EQ(machine.timer(), c.wall.secondsSinceMidnight);
  }
}

TEST(Machine, RandomizeTakesTheBackendsSeedElseTheClock) {
  FakeBackend fixed;
  fixed.seed = 7;
  platform::Machine machine(fixed);
  machine.randomize();
  platform::Random expected(7);
  // Drawing exactly what a generator seeded with 7 draws proves that the override was used
  // unchanged.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(machine.rnd(), expected.next());

  // Builds a new machine for each call, so that nothing but the clock can make two results differ.
  auto firstAfterRandomize = [](double secondsSinceMidnight) {
    FakeBackend clocked;
    clocked.wall.secondsSinceMidnight = secondsSinceMidnight;
    platform::Machine m(clocked);
    m.randomize();
    return m.rnd();
  };
  EXPECT_EQ(firstAfterRandomize(100.5), firstAfterRandomize(100.5));
  // The two times lie in the same second, so the seed has to depend on its fraction.
  EXPECT_NE(firstAfterRandomize(100.5), firstAfterRandomize(100.55));
}

TEST(Machine, ForegroundToneWaitsOnTheBackendClock) {
  FakeBackend backend;
  platform::Machine machine(backend);
  // 9.1 ticks at 18.2 a second are 0.5 s, which moves the clock from 10 to 10.5.
  ASSERT_TRUE(machine.sound(440, 9.1));  // half a second
  EXPECT_DOUBLE_EQ(backend.clock, 10.5);
}

}  // namespace
