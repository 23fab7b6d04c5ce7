// The speaker on the sound card: the note queue is played by the SDL audio
// callback as a square wave at the timer's frequency.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "platform/sound_sink.h"

namespace platform {

// The queue is kept on a steady clock, entry after entry as the speaker's
// timer would play them, so every wait takes exactly its length; each entry
// is handed to the callback with its first and last sample, so the sound is
// sample-exact and a tune never drifts. What is heard lags the clock by a
// constant few milliseconds of device latency.
//
// Why the program does not wait for the callback to report an entry done:
// the callback runs once per 512-sample buffer (10.7 ms), so a wait on it can
// only end on a buffer boundary and every foreground wait rounds up to one;
// a count (a tick and a pause per step, each waited for) ran a third slow that
// way. Here the callback still plays each entry at its own samples and retires
// it from the ring, and the program's wait ends at the very time that entry's
// last sample is due. Both follow one schedule: no length is rounded, nothing
// adds up, and a device that stalls or dies cannot hang a wait. The schedule
// is tied to the device's sample count again whenever the queue is idle; in
// between only the sound card's crystal drift (tens of parts per million)
// separates what is heard from the waits.
//
// A tone follows its key at once: an entry after an idle queue goes into the
// very next buffer the callback produces. A speaker that has been silent for
// half a second parks the callback, which then costs nothing: it waits in
// the buffer it was asked for, and the next entry wakes it and starts at that
// buffer's first sample.
class SdlAudioSink final : public SoundSink {
 public:
  struct Device;  // the audio device and what its callback plays

  SdlAudioSink(std::unique_ptr<Device> device, std::function<void(double)> idleWait);
  SdlAudioSink(const SdlAudioSink&) = delete;
  SdlAudioSink& operator=(const SdlAudioSink&) = delete;
  ~SdlAudioSink() override;

  void enqueue(const SoundEntry& entry) override;
  // Entries whose end is still ahead on the queue's clock.
  std::size_t pending() override;
  void waitUntilPendingBelow(std::size_t count) override;

  // What the device gave: samples a second, interleaved channels (32-bit floats).
  int sampleRate() const;
  int channels() const;
  // Samples the callback has produced so far.
  std::int64_t renderedSamples() const;
  // How often the callback has parked on a silent speaker (it then costs
  // nothing until the next entry), and the sample the last entry queued
  // starts at.
  std::uint64_t parks() const;
  std::int64_t lastFirstSample() const;
  // Samples in each buffer the device asks for.
  int bufferSamples() const;

 private:
  double now() const;
  void dropFinished(double now);
  // Where on the callback's sample count a time of the queue's clock falls.
  std::int64_t samplePosition(double seconds) const;
  void keepAhead(double start, double time, bool parked);

  std::unique_ptr<Device> device_;
  std::function<void(double)> idleWait_;
  std::deque<double> endTimes_;  // end of each unfinished entry, on now()
  double queueEnd_ = -1.0;
  double playedEnd_ = -1.0;  // the end of the last entry given to the callback
  double soundEnd_ = -1e9;   // the end of the last entry that is not a rest
  bool anchored_ = false;
  double anchorSeconds_ = 0.0;
  double anchorSample_ = 0.0;
  std::int64_t lastEndSample_ = 0;  // the callback plays entries in order
  std::int64_t lastFirstSample_ = 0;
};

// Opens the default audio device (48 kHz, 512-sample buffers); nullptr when
// none opens. While waiting for the queue the sink calls `idleWait` with the
// longest time worth sleeping, so the caller can keep its window alive; with
// no `idleWait` it just sleeps.
std::unique_ptr<SdlAudioSink> openSdlAudio(std::function<void(double maxSeconds)> idleWait);

// The speaker's loudness, 0-100 (100 unless set); 0 plays silence, and every
// entry keeps its time.
void setSdlAudioVolume(int percent);

// The same for a back-end that waits by deadlines on its own clock.
std::unique_ptr<SoundSink> makeSdlAudioSink(std::function<double()> now,
                                            std::function<void(double deadline)> sleepUntil);

}  // namespace platform
