// The speaker in a browser: the note queue keeps its time on the page's clock
// (as the silent speaker does, entry after entry), and every entry with a
// tone is handed to Web Audio with its first and last sample on the audio
// context's own sample clock, where the page's audio processor plays it as
// the speaker's square wave. Plain C++: the page gives the AudioOutput.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/sound_sink.h"
#include "platform/virtual_sound.h"

namespace platform::web {

// The page's side: the audio context and its processor.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Whether the context plays: not before the player's first key or click,
  // which browsers wait for before they allow sound.
  virtual bool running() = 0;
  virtual double sampleRate() = 0;
  // The context's sample clock: the samples it has produced so far.
  virtual double renderedSamples() = 0;
  // A tone from sample `first` up to (not including) sample `end`.
  virtual void play(double frequencyHz, std::int64_t first, std::int64_t end) = 0;
};

// Places the queue's entries on the output's sample clock. The clock is tied
// to the page's clock again only when the queue has played everything it
// was given and the lead of the next entry has left its range (the context
// was suspended, or the clocks have drifted apart): within a tune every
// entry keeps its start and length to the sample.
class SampleSchedule {
 public:
  // How far ahead of the context's sample clock an entry after an idle
  // output is placed: room for the message to reach the audio thread
  // before that sample is produced, which it does a render callback at a
  // time.
  static constexpr double kTargetLeadSeconds = 0.012;
  static constexpr double kLowestLeadSeconds = 0.004;
  static constexpr double kHighestLeadSeconds = 0.1;

  SampleSchedule(AudioOutput& output, std::function<double()> now);
  // An entry of the queue as the clock plays it; rests only keep their time.
  void place(const LoggedSound& entry);

 private:
  std::int64_t samplePosition(double seconds, double rate) const;

  AudioOutput& output_;
  std::function<double()> now_;
  bool anchored_ = false;
  double anchorSeconds_ = 0.0;
  double anchorSample_ = 0.0;
  std::int64_t lastEndSample_ = 0;
  double lastEndSeconds_ = 0.0;  // the end of the last tone given, on the page's clock
};

// The speaker's sink: the queue on `now` (waits through `sleepUntil`), its
// tones on `output`. Until the output runs, the speaker is silent and every
// entry keeps its time.
std::unique_ptr<SoundSink> makeWebAudioSink(AudioOutput& output, std::function<double()> now,
                                            std::function<void(double deadline)> sleepUntil);

}  // namespace platform::web
