// The speaker on the sound card: the note queue is played by the SDL audio
// callback as a square wave at the timer's frequency.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/sound_sink.h"

namespace platform {

class SdlAudioSink final : public SoundSink {
 public:
  struct Device;  // the audio device and what its callback plays

  explicit SdlAudioSink(std::unique_ptr<Device> device);
  SdlAudioSink(const SdlAudioSink&) = delete;
  SdlAudioSink& operator=(const SdlAudioSink&) = delete;
  ~SdlAudioSink() override;

  void enqueue(const SoundEntry& entry) override;
  // Entries the callback has not finished, the sounding one included.
  std::size_t pending() override;
  void waitUntilPendingBelow(std::size_t count) override;

  // What the device gave: samples a second, interleaved channels (32-bit floats).
  int sampleRate() const;
  int channels() const;

 private:
  std::unique_ptr<Device> device_;
};

// Opens the default audio device (48 kHz, 512-sample buffers); nullptr when
// none opens. While waiting for the queue the sink calls `idleWait` with the
// longest time worth sleeping, so the caller can keep its window alive; with
// no `idleWait` it just sleeps.
std::unique_ptr<SdlAudioSink> openSdlAudio(std::function<void(double maxSeconds)> idleWait);

// The same for a back-end that waits by deadlines on its own clock.
std::unique_ptr<SoundSink> makeSdlAudioSink(std::function<double()> now,
                                            std::function<void(double deadline)> sleepUntil);

}  // namespace platform
