// The note queue on a virtual clock: foreground and background play, room in
// the 32-entry queue, tones, and the log of what was played.
#include "platform/speaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/virtual_sound.h"

namespace {

using platform::LoggedSound;

// Time stands still unless a test sets clock or the sink waits, so the clock after a call tells
// exactly how long that call held the program.
class SpeakerQueue : public testing::Test {
 protected:
  SpeakerQueue() { sink.setLog(&log); }

  double clock = 0.0;
  int sleeps = 0;
  // The first function tells the sink the time, the second stands in for sleeping until a
  // deadline. The sink is declared before the speaker because the speaker is constructed from it.
  platform::VirtualSoundSink sink{[this] { return clock; },
                                  [this](double deadline) {
                                    ++sleeps;
                                    // A deadline already past must not turn the clock back.
                                    clock = std::max(clock, deadline);
                                  }};
  platform::Speaker speaker{sink};
  std::vector<LoggedSound> log;
};

TEST_F(SpeakerQueue, ForegroundReturnsAfterTheLastEntry) {
  EXPECT_TRUE(speaker.play("t120l4cde"));
  EXPECT_DOUBLE_EQ(clock, 1.5);
  EXPECT_EQ(sink.pending(), 0u);
  // Three quarter notes of 0.5 s give six entries, as each is split into a sound of 7/8 and a
  // rest. The last rest starts at 1.0 + 0.4375 s and is logged with frequency 0.
  ASSERT_EQ(log.size(), 6u);
  EXPECT_DOUBLE_EQ(log[5].startSeconds, 1.4375);
  EXPECT_DOUBLE_EQ(log[5].frequencyHz, 0.0);
}

TEST_F(SpeakerQueue, BackgroundReturnsOnceQueued) {
  EXPECT_TRUE(speaker.play("mbt120l4cde"));
  EXPECT_DOUBLE_EQ(clock, 0.0);
  EXPECT_EQ(sink.pending(), 6u);
  clock = 0.5;  // the first note and its rest have ended
  EXPECT_EQ(sink.pending(), 4u);
  // A foreground string, even an empty one, waits for the queue to run dry.
  EXPECT_TRUE(speaker.play("mf"));
  EXPECT_DOUBLE_EQ(clock, 1.5);
}

struct RoomCase {
  int notes;  // legato quarter notes of 0.5 s queued in the background
  double returnsAtSeconds;
};

class QueueRoom : public SpeakerQueue, public testing::WithParamInterface<RoomCase> {};

TEST_P(QueueRoom, AFullQueueHoldsTheProgramUntilThereIsRoom) {
  // Legato notes have no rest, so a note takes one entry. The 33rd has to wait for the first to
  // end at 0.5 s; with 40 notes, eight must end first, which takes 4 s.
  EXPECT_TRUE(speaker.play("mbmlt120l4" + std::string(GetParam().notes, 'c')));
  EXPECT_DOUBLE_EQ(clock, GetParam().returnsAtSeconds);
  EXPECT_EQ(sink.pending(), static_cast<std::size_t>(std::min(GetParam().notes, 32)));
}

INSTANTIATE_TEST_SUITE_P(Entries, QueueRoom,
                         testing::Values(RoomCase{1, 0.0}, RoomCase{32, 0.0}, RoomCase{33, 0.5},
                                         RoomCase{40, 4.0}));

TEST_F(SpeakerQueue, EntriesFollowEachOtherOrStartWhenTheQueueIsIdle) {
  speaker.play("mbmlt120c");
  clock = 0.2;
  // The first string's settings still hold, so this is another legato background note. It starts
  // at 0.5, when the first ends, not at 0.2.
  speaker.play("d");  // queued behind the sounding note
  clock = 3.0;
  speaker.play("e");  // the queue ran dry: starts now
  ASSERT_EQ(log.size(), 3u);
  EXPECT_DOUBLE_EQ(log[0].startSeconds, 0.0);
  EXPECT_DOUBLE_EQ(log[1].startSeconds, 0.5);
  EXPECT_DOUBLE_EQ(log[2].startSeconds, 3.0);
  EXPECT_DOUBLE_EQ(log[2].durationSeconds, 0.5);
}

TEST_F(SpeakerQueue, ToneLastsItsTicksAndIsNotSplit) {
  // Staccato would split a note into sound and rest; the tone below must still be logged as one
  // entry.
  speaker.play("ms");
  // There are 18.2 ticks to a second, so this lasts exactly 1 s. The 0.05 ticks further down show
  // that part of a tick isn't rounded away.
  EXPECT_TRUE(speaker.tone(440.0, 18.2));
  EXPECT_DOUBLE_EQ(clock, 1.0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_DOUBLE_EQ(log[0].frequencyHz, 440.0);
  EXPECT_DOUBLE_EQ(log[0].durationSeconds, 1.0);
  EXPECT_TRUE(speaker.tone(40.0, 0.05));
  EXPECT_DOUBLE_EQ(clock, 1.0 + 0.05 / 18.2);
}

TEST_F(SpeakerQueue, ATonePassesThePlayerStateOnUntouched) {
  speaker.play("mbmso2l8t200");
  EXPECT_TRUE(speaker.tone(300.0, 1.0));
  EXPECT_FALSE(speaker.tone(20.0, 1.0));  // an error of that call changes nothing either
  EXPECT_DOUBLE_EQ(clock, 0.0);           // still in the background
  speaker.play("c");
  ASSERT_EQ(log.size(), 3u);
  // The shift gives 4519, so about 264.04 Hz: the o2 set before the tone still applies.
  EXPECT_DOUBLE_EQ(log[1].frequencyHz, 1193182.0 / (18078 >> 2));
  // A whole note at T200 is 1.2 s, an eighth 0.15 s, and staccato sounds half of that, 0.075 s.
  EXPECT_DOUBLE_EQ(log[1].durationSeconds, 240.0 / 200 / 8 / 2);  // staccato eighth at T200
  EXPECT_DOUBLE_EQ(log[1].startSeconds, 1.0 / 18.2);
  EXPECT_DOUBLE_EQ(clock, 0.0);
}

struct BadTone {
  double frequencyHz;
  double durationTicks;
  bool accepted;
  std::size_t logged;
};

class ToneLimits : public SpeakerQueue, public testing::WithParamInterface<BadTone> {};

TEST_P(ToneLimits, LowFrequenciesAreErrors) {
  EXPECT_EQ(speaker.tone(GetParam().frequencyHz, GetParam().durationTicks), GetParam().accepted);
  EXPECT_EQ(log.size(), GetParam().logged);
}

// 37 Hz is the lowest frequency here that is accepted and 36.9 is refused. A length of zero
// succeeds but logs nothing, while a negative one is an error.
INSTANTIATE_TEST_SUITE_P(Values, ToneLimits,
                         testing::Values(BadTone{37.0, 1.0, true, 1}, BadTone{36.9, 1.0, false, 0},
                                         BadTone{0.0, 1.0, false, 0},
                                         BadTone{-440.0, 1.0, false, 0},
                                         BadTone{440.0, -1.0, false, 0},
                                         BadTone{440.0, 0.0, true, 0}));

TEST_F(SpeakerQueue, ToneAfterTheCountingTickHoldsTheProgram) {
  speaker.play("mfmst250o4l64 f");
  const double afterTick = clock;
  EXPECT_GT(afterTick, 0.0);
  // The tone has no mode of its own; it waits because the string before it chose the foreground.
  EXPECT_TRUE(speaker.tone(80.0, 5.0));
  EXPECT_DOUBLE_EQ(clock, afterTick + 5.0 / 18.2);
  EXPECT_EQ(sink.pending(), 0u);
}

TEST_F(SpeakerQueue, ToneAfterTheTitleTuneIsQueuedBehindIt) {
  speaker.play("mbmnt250o0l8ffaaa+a+bbl4o1c.l16o0a+bl4o1c..");
  EXPECT_DOUBLE_EQ(clock, 0.0);
  const std::size_t tuneEntries = sink.pending();
  // Twelve notes, each with its rest. One more entry still fits in the queue of 32, so the tone
  // doesn't hold the program.
  EXPECT_EQ(tuneEntries, 24u);
  EXPECT_TRUE(speaker.tone(80.0, 5.0));
  EXPECT_DOUBLE_EQ(clock, 0.0);
  EXPECT_EQ(sink.pending(), tuneEntries + 1);
  // The tune lasts 8 eighths, a dotted quarter, two sixteenths and a
  // double-dotted quarter at T250; the tone starts when it ends.
  const double whole = 240.0 / 250;
  EXPECT_NEAR(log.back().startSeconds, whole * (1.0 + 0.375 + 0.125 + 0.4375), 1e-12);
}

struct StakeCase {
  const char* before;
  double soundingSeconds;
};

class StakeNote : public SpeakerQueue, public testing::WithParamInterface<StakeCase> {};

TEST_P(StakeNote, TakesTheArticulationLeftByTheTuneBefore) {
  speaker.play(GetParam().before);
  // Waits until a background tune has ended and switches to the foreground without touching the
  // articulation.
  speaker.play("mf");
  // Leaves just the next note and its rest to be looked at.
  log.clear();
  // Sets tempo, length and octave but no articulation. The sixteenth lasts 0.075 s and sounds for
  // 0.0375 s after the staccato tune, or 0.065625 s after the normal one.
  speaker.play("t200l16o4c");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_DOUBLE_EQ(log[0].durationSeconds, GetParam().soundingSeconds);
  EXPECT_DOUBLE_EQ(log[0].durationSeconds + log[1].durationSeconds, 240.0 / 200 / 16);
}

INSTANTIATE_TEST_SUITE_P(Tunes, StakeNote,
                         testing::Values(StakeCase{"mfmst250o4l64 f", 240.0 / 200 / 16 / 2},
                                         StakeCase{"mbmnt250o0l8ffaaa+a+bbl4o1c.l16o0a+bl4o1c..",
                                                   240.0 / 200 / 16 * 7 / 8}));

TEST_F(SpeakerQueue, ErrorStillPlaysWhatCameBeforeIt) {
  // The c before the unknown letter is queued and waited for, and l4 stays in the state, although
  // the call reports failure.
  EXPECT_FALSE(speaker.play("t120l4cX"));
  EXPECT_DOUBLE_EQ(clock, 0.5);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(speaker.state().length, 4);
}

struct FollowOnCase {
  double followOnSeconds;
  double lateSeconds;  // how long after the first note ended the second is queued
  double secondStartSeconds;
};

class FollowOn : public SpeakerQueue, public testing::WithParamInterface<FollowOnCase> {};

TEST_P(FollowOn, ANoteQueuedJustAfterTheLastOneEndedFollowsItDirectly) {
  sink.setFollowOnSeconds(GetParam().followOnSeconds);
  // Lies within the 0.005 s window of some cases, so a sink that took time 0 for the end of an
  // earlier note would start this one too early.
  clock = 0.002;  // the first note ever finds nothing to follow
  speaker.play("mlt120c");
  EXPECT_DOUBLE_EQ(clock, 0.502);
  clock += GetParam().lateSeconds;
  speaker.play("c");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_DOUBLE_EQ(log[0].startSeconds, 0.002);
  EXPECT_NEAR(log[1].startSeconds, GetParam().secondStartSeconds, 1e-12);
  // The wait ends 0.5 s after the logged start, so a note that follows on directly also makes up
  // for the lateness.
  EXPECT_NEAR(clock, GetParam().secondStartSeconds + 0.5, 1e-12);
}

// With a window of 0.005 s, a note 0.003 s late starts back at 0.502, while one 0.006 s late falls
// outside and starts when queued, at 0.508.
INSTANTIATE_TEST_SUITE_P(Gaps, FollowOn,
                         testing::Values(FollowOnCase{0.0, 0.0, 0.502},
                                         FollowOnCase{0.0, 0.003, 0.505},
                                         FollowOnCase{0.005, 0.003, 0.502},
                                         FollowOnCase{0.005, 0.0045, 0.502},
                                         FollowOnCase{0.005, 0.006, 0.508}));

TEST(VirtualSoundSink, AStoppedClockDoesNotHangAWait) {
  // The time stays at 0 and sleeping does nothing, so neither entry would end by the clock. The
  // wait must still return, and it leaves the queue empty.
  platform::VirtualSoundSink sink{[] { return 0.0; }, [](double) {}};
  sink.enqueue({440.0, 1.0});
  sink.enqueue({0.0, 1.0});
  sink.waitUntilPendingBelow(1);
  EXPECT_EQ(sink.pending(), 0u);
  sink.waitUntilPendingBelow(0);  // taken as "until silent"
  EXPECT_EQ(sink.pending(), 0u);
}

}  // namespace
