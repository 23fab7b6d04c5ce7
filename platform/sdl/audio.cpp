// The note queue on the sound card. The program's thread puts entries into a
// single-producer/single-consumer ring; the audio callback takes them out,
// plays each for exactly its length in samples (carrying the fractions, so a
// long tune does not drift) and marks it finished. The speaker's square wave
// is integrated over each sample and gently filtered (a 4.5 kHz low-pass and
// a 120 Hz high-pass) so it sounds like the small cone it stands for.
#include "platform/sdl/audio.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

namespace {

constexpr double kPitClockHz = 1193182.0;
constexpr int kWantedRate = 48000;
constexpr int kBufferSamples = 512;
constexpr float kAmplitude = 0.25f;
constexpr double kLowPassHz = 4500.0;
constexpr double kHighPassHz = 120.0;
constexpr std::size_t kRingSize = 64;  // more than the speaker's 32 entries
constexpr double kShortestSleepSeconds = 0.002;
constexpr double kLongestSleepSeconds = 0.05;

// The square wave of the timer channel. A new frequency takes effect at the
// end of the current period, as a new divisor does, so there are no clicks;
// switching off is at once, like the speaker gate.
class SquareWave {
 public:
  void setRate(double samplesPerSecond) {
    rate_ = samplesPerSecond;
    highestHz_ = samplesPerSecond / 4.0;
  }

  void setFrequency(double frequencyHz) {
    if (!(frequencyHz > 0.0) || frequencyHz > highestHz_) {
      halfPeriod_ = 0.0;  // a rest, or a whistle no one can hear
      nextHalfPeriod_ = 0.0;
      return;
    }
    // The timer counts whole divisor steps.
    const double divisor = std::max(1.0, std::round(kPitClockHz / frequencyHz));
    const double halfPeriod = rate_ * divisor / kPitClockHz / 2.0;
    if (halfPeriod_ == 0.0) {
      halfPeriod_ = halfPeriod;
      phase_ = 0.0;
      level_ = 1.0;
      nextHalfPeriod_ = 0.0;
    } else if (halfPeriod != halfPeriod_) {
      nextHalfPeriod_ = halfPeriod;
    } else {
      nextHalfPeriod_ = 0.0;
    }
  }

  // The mean of the wave over the next sample.
  double nextSample() {
    if (halfPeriod_ == 0.0) return 0.0;
    double left = 1.0;
    double sum = 0.0;
    while (left > 0.0) {
      const double toEdge = halfPeriod_ - phase_;
      if (toEdge > left) {
        sum += level_ * left;
        phase_ += left;
        break;
      }
      sum += level_ * toEdge;
      left -= toEdge;
      phase_ = 0.0;
      level_ = -level_;
      if (level_ > 0.0 && nextHalfPeriod_ > 0.0) {  // a period has ended
        halfPeriod_ = nextHalfPeriod_;
        nextHalfPeriod_ = 0.0;
      }
    }
    return sum;
  }

 private:
  double rate_ = kWantedRate;
  double highestHz_ = kWantedRate / 4.0;
  double halfPeriod_ = 0.0;  // in samples; 0 when silent
  double nextHalfPeriod_ = 0.0;
  double phase_ = 0.0;
  double level_ = 1.0;
};

void audioCallback(void* userdata, Uint8* stream, int length);

}  // namespace

struct SdlAudioSink::Device {
  SDL_AudioDeviceID id = 0;
  bool ownsSubsystem = false;
  int sampleRate = kWantedRate;
  int channels = 1;
  std::function<void(double)> idleWait;

  // The ring: the program writes entries and `written`, the callback reads
  // them and advances `finished` when an entry has been played to its end.
  std::array<SoundEntry, kRingSize> ring{};
  std::atomic<std::uint64_t> written{0};
  std::atomic<std::uint64_t> finished{0};
  // Samples the sounding entry still has, for the waiting side's estimate.
  std::atomic<std::int64_t> samplesLeft{0};

  // Only the callback touches these.
  bool playing = false;
  double remainingSamples = 0.0;
  SquareWave wave;
  double lowPassCoefficient = 0.0;
  double highPassCoefficient = 0.0;
  double lowPassed = 0.0;
  double slowPart = 0.0;  // what the high-pass takes away

  void render(float* out, int frames) {
    std::uint64_t done = finished.load(std::memory_order_relaxed);
    const std::uint64_t available = written.load(std::memory_order_acquire);
    for (int frame = 0; frame < frames; ++frame) {
      for (;;) {
        if (playing && remainingSamples > 0.0) break;
        if (playing) {
          playing = false;
          ++done;
          finished.store(done, std::memory_order_release);
        }
        if (done < available) {
          const SoundEntry& entry = ring[done % kRingSize];
          remainingSamples += std::max(entry.durationSeconds, 0.0) * sampleRate;
          wave.setFrequency(entry.frequencyHz);
          playing = true;
          continue;
        }
        remainingSamples = 0.0;  // idle: the next entry starts on a fresh sample
        wave.setFrequency(0.0);
        break;
      }
      const double raw = wave.nextSample();
      lowPassed += lowPassCoefficient * (raw - lowPassed);
      slowPart += highPassCoefficient * (lowPassed - slowPart);
      const float value = static_cast<float>(lowPassed - slowPart) * kAmplitude;
      for (int channel = 0; channel < channels; ++channel) out[frame * channels + channel] = value;
      if (playing) remainingSamples -= 1.0;
    }
    samplesLeft.store(playing ? static_cast<std::int64_t>(std::ceil(remainingSamples)) : 0,
                      std::memory_order_relaxed);
  }

  bool alive() const { return SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING; }
};

namespace {

void audioCallback(void* userdata, Uint8* stream, int length) {
  auto* device = static_cast<SdlAudioSink::Device*>(userdata);
  const int frames = length / static_cast<int>(sizeof(float)) / device->channels;
  device->render(reinterpret_cast<float*>(stream), frames);
}

double onePoleCoefficient(double cutoffHz, double sampleRate) {
  return 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / sampleRate);
}

}  // namespace

SdlAudioSink::SdlAudioSink(std::unique_ptr<Device> device) : device_(std::move(device)) {}

SdlAudioSink::~SdlAudioSink() {
  SDL_CloseAudioDevice(device_->id);  // returns once the callback has stopped
  if (device_->ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioSink::sampleRate() const { return device_->sampleRate; }
int SdlAudioSink::channels() const { return device_->channels; }

void SdlAudioSink::enqueue(const SoundEntry& entry) {
  Device& d = *device_;
  const std::uint64_t at = d.written.load(std::memory_order_relaxed);
  // The speaker waits for room first; a full ring only happens when the
  // device has stopped, and then the entry is dropped.
  if (at - d.finished.load(std::memory_order_acquire) >= kRingSize) return;
  d.ring[at % kRingSize] = entry;
  d.written.store(at + 1, std::memory_order_release);
}

std::size_t SdlAudioSink::pending() {
  const Device& d = *device_;
  return static_cast<std::size_t>(d.written.load(std::memory_order_relaxed) -
                                  d.finished.load(std::memory_order_acquire));
}

void SdlAudioSink::waitUntilPendingBelow(std::size_t count) {
  Device& d = *device_;
  if (count == 0) count = 1;  // waiting for fewer than none would never end
  for (;;) {
    const std::uint64_t done = d.finished.load(std::memory_order_acquire);
    const std::uint64_t queued = d.written.load(std::memory_order_relaxed);
    const std::size_t waiting = static_cast<std::size_t>(queued - done);
    if (waiting < count) return;
    // A stopped device finishes nothing: go on rather than hang.
    if (!d.alive()) return;
    // Until the entry that makes room ends: what the sounding one has left
    // and the whole of those queued behind it.
    double seconds = static_cast<double>(d.samplesLeft.load(std::memory_order_relaxed)) / d.sampleRate;
    for (std::uint64_t i = done + 1; i <= queued - count; ++i)
      seconds += d.ring[i % kRingSize].durationSeconds;
    seconds = std::clamp(seconds, kShortestSleepSeconds, kLongestSleepSeconds);
    if (d.idleWait) {
      d.idleWait(seconds);
    } else {
      SDL_Delay(static_cast<Uint32>(std::ceil(seconds * 1000.0)));
    }
  }
}

std::unique_ptr<SdlAudioSink> openSdlAudio(std::function<void(double maxSeconds)> idleWait) {
  auto device = std::make_unique<SdlAudioSink::Device>();
  device->idleWait = std::move(idleWait);
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    device->ownsSubsystem = true;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = audioCallback;
  wanted.userdata = device.get();
  SDL_AudioSpec obtained{};
  device->id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device->id == 0 || obtained.freq <= 0 || obtained.channels == 0) {
    if (device->id != 0) SDL_CloseAudioDevice(device->id);
    if (device->ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  device->sampleRate = obtained.freq;
  device->channels = obtained.channels;
  device->wave.setRate(obtained.freq);
  device->lowPassCoefficient = onePoleCoefficient(kLowPassHz, obtained.freq);
  device->highPassCoefficient = onePoleCoefficient(kHighPassHz, obtained.freq);
  const SDL_AudioDeviceID id = device->id;
  auto sink = std::make_unique<SdlAudioSink>(std::move(device));
  SDL_PauseAudioDevice(id, 0);
  return sink;
}

std::unique_ptr<SoundSink> makeSdlAudioSink(std::function<double()> now,
                                            std::function<void(double deadline)> sleepUntil) {
  return openSdlAudio([now = std::move(now), sleepUntil = std::move(sleepUntil)](double maxSeconds) {
    sleepUntil(now() + maxSeconds);
  });
}

}  // namespace platform
