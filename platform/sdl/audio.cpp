// The note queue on the sound card. The program's thread schedules entries on
// a steady clock and puts each, with its first and last sample, into a
// single-producer/single-consumer ring; the audio callback plays them at those
// samples. The speaker's square wave is integrated over each sample and gently
// filtered (a 4.5 kHz low-pass and a 120 Hz high-pass) so it sounds like the
// small cone it stands for.
#include "platform/sdl/audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <numbers>
#include <utility>

namespace platform {

namespace {

constexpr double kPitClockHz = 1193182.0;
constexpr int kWantedRate = 48000;
constexpr int kBufferSamples = 512;
constexpr float kAmplitude = 0.25f;
// The player's volume (--volume) as a factor of kAmplitude.
std::atomic<float> volumeGain{1.0f};
constexpr double kLowPassHz = 4500.0;
constexpr double kHighPassHz = 120.0;
// Entries the clock has finished may still wait for the callback: room for
// many more than the speaker's 32.
constexpr std::size_t kRingSize = 256;
// How far ahead of what the callback has produced a new entry is placed when
// the queue was idle: a little margin, so that it is in the very next buffer;
// a whole buffer more while a buffer is being produced. Outside the limits
// the clock is set again (only while the queue is idle, so no tune is bent).
// A parked device (below) takes the entry at once, in the buffer it holds.
constexpr double kTargetLeadSamples = 64;
constexpr double kLowestLeadSamples = 32;
constexpr double kHighestLeadSamples = 4 * kBufferSamples;
// A silent speaker costs nothing: once the queue has been empty and the
// filters at rest for half a second (a pause between the notes of a game
// does not stop the device), the callback parks in its buffer until the next
// entry comes, or this long has passed, so it never waits on a device that
// is being closed.
constexpr double kQuietBeforeParkSeconds = 0.5;
constexpr auto kLongestPark = std::chrono::milliseconds(1000);
// An entry queued this soon after the queue ran dry follows the last one
// directly: the program was only busy returning from its wait. A wait wakes a
// little after its deadline (the system's scheduling, up to a millisecond or
// so); without this the lateness would be added to every step of a count,
// where the original machine had none. Anything later than this is a real
// pause of the program and the entry starts when it is queued.
constexpr double kFollowOnSeconds = 0.005;

struct ScheduledEntry {
  double frequencyHz = 0.0;
  std::int64_t firstSample = 0;
  std::int64_t endSample = 0;  // one past the last
};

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
    } else {
      nextHalfPeriod_ = halfPeriod != halfPeriod_ ? halfPeriod : 0.0;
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

double onePoleCoefficient(double cutoffHz, double sampleRate) {
  return 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / sampleRate);
}

}  // namespace

struct SdlAudioSink::Device {
  SDL_AudioDeviceID id = 0;
  bool ownsSubsystem = false;
  int sampleRate = kWantedRate;
  int channels = 1;
  int bufferSamples = kBufferSamples;

  // The ring: the program writes entries and `written`; the callback reads
  // them and advances `consumed` past each entry it has played to its end.
  std::array<ScheduledEntry, kRingSize> ring{};
  std::atomic<std::uint64_t> written{0};
  std::atomic<std::uint64_t> consumed{0};
  std::atomic<std::int64_t> rendered{0};  // samples produced so far
  std::atomic<bool> rendering{false};     // a buffer is being produced now
  // The parking of the callback: `parked` is read and written under the mutex.
  std::mutex parkMutex;
  std::condition_variable parkSignal;
  bool parked = false;
  std::atomic<bool> closing{false};
  std::atomic<std::uint64_t> parks{0};  // how often the callback has parked

  // Only the callback touches these.
  std::int64_t position = 0;
  std::int64_t quietSamples = 0;  // settled silence produced since the last sound
  double sounding = 0.0;          // the frequency the wave was last given
  SquareWave wave;
  double lowPassCoefficient = 0.0;
  double highPassCoefficient = 0.0;
  double lowPassed = 0.0;
  double slowPart = 0.0;  // what the high-pass takes away

  void render(float* out, int frames) {
    std::uint64_t done = consumed.load(std::memory_order_relaxed);
    std::uint64_t available = written.load(std::memory_order_acquire);
    const bool settled =
        done == available && sounding == 0.0 && lowPassed == 0.0 && slowPart == 0.0;
    if (!settled) quietSamples = 0;
    if (settled && quietSamples < kQuietBeforeParkSeconds * sampleRate) {
      quietSamples += frames;
      std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
      position += frames;
      rendered.store(position, std::memory_order_release);
      return;
    }
    if (settled) {
      // Idle and settled: the callback waits here, costing nothing, and the
      // next entry is played from the first sample of this very buffer.
      {
        std::unique_lock<std::mutex> lock(parkMutex);
        parked = true;
        parks.fetch_add(1, std::memory_order_relaxed);
        parkSignal.wait_for(lock, kLongestPark, [&] {
          return written.load(std::memory_order_acquire) != done ||
                 closing.load(std::memory_order_acquire);
        });
        parked = false;
        available = written.load(std::memory_order_acquire);
      }
      if (done == available) {
        std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
        position += frames;
        rendered.store(position, std::memory_order_release);
        return;
      }
    }
    rendering.store(true, std::memory_order_release);
    for (int frame = 0; frame < frames; ++frame, ++position) {
      while (done < available && ring[done % kRingSize].endSample <= position) ++done;
      double frequencyHz = 0.0;
      if (done < available && ring[done % kRingSize].firstSample <= position)
        frequencyHz = ring[done % kRingSize].frequencyHz;
      if (frequencyHz != sounding) {
        wave.setFrequency(frequencyHz);
        sounding = frequencyHz;
      }
      const double raw = wave.nextSample();
      lowPassed += lowPassCoefficient * (raw - lowPassed);
      slowPart += highPassCoefficient * (lowPassed - slowPart);
      const float value = static_cast<float>(lowPassed - slowPart) * kAmplitude *
                          volumeGain.load(std::memory_order_relaxed);
      for (int channel = 0; channel < channels; ++channel) out[frame * channels + channel] = value;
    }
    // The filters fade towards nothing; stop them before the numbers get
    // too small to compute quickly.
    if (std::fabs(lowPassed) < 1e-9) lowPassed = 0.0;
    if (std::fabs(slowPart) < 1e-9) slowPart = 0.0;
    consumed.store(done, std::memory_order_release);
    rendered.store(position, std::memory_order_release);
    rendering.store(false, std::memory_order_release);
  }
};

namespace {

void audioCallback(void* userdata, Uint8* stream, int length) {
  auto* device = static_cast<SdlAudioSink::Device*>(userdata);
  const int frames = length / static_cast<int>(sizeof(float)) / device->channels;
  device->render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

SdlAudioSink::SdlAudioSink(std::unique_ptr<Device> device, std::function<void(double)> idleWait)
    : device_(std::move(device)), idleWait_(std::move(idleWait)) {}

SdlAudioSink::~SdlAudioSink() {
  {
    const std::lock_guard<std::mutex> lock(device_->parkMutex);
    device_->closing.store(true, std::memory_order_release);
  }
  device_->parkSignal.notify_all();
  SDL_CloseAudioDevice(device_->id);  // returns once the callback has stopped
  if (device_->ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioSink::sampleRate() const { return device_->sampleRate; }
int SdlAudioSink::channels() const { return device_->channels; }
int SdlAudioSink::bufferSamples() const { return device_->bufferSamples; }
std::int64_t SdlAudioSink::renderedSamples() const {
  return device_->rendered.load(std::memory_order_acquire);
}

double SdlAudioSink::now() const {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void SdlAudioSink::dropFinished(double now) {
  while (!endTimes_.empty() && endTimes_.front() <= now) endTimes_.pop_front();
}

std::int64_t SdlAudioSink::samplePosition(double seconds) const {
  const double position = anchorSample_ + (seconds - anchorSeconds_) * device_->sampleRate;
  return std::llround(std::clamp(position, -1e18, 1e18));  // absurd lengths stay in range
}

// While the callback has nothing to play: make sure an entry starting at `start`
// lands a little ahead of what the callback has produced (the device clock
// and the steady clock drift apart slowly; a stalled device stops producing).
// The schedule is tied again at that very start, so an entry that follows on
// keeps its whole length and the waits keep their time; an entry that starts
// after rests still to come is tied at `time`, now, so that the rests keep
// their length before it.
void SdlAudioSink::keepAhead(double start, double time, bool parked) {
  const double at = std::min(start, time);
  const double rendered = static_cast<double>(renderedSamples());
  const double lead = anchorSample_ + (at - anchorSeconds_) * device_->sampleRate - rendered;
  if (!parked && anchored_ && lead >= kLowestLeadSamples && lead <= kHighestLeadSamples) return;
  anchored_ = true;
  anchorSeconds_ = at;
  // A parked callback plays the entry from the first sample of the buffer
  // it holds; one producing a buffer now plays it in the next.
  double target = rendered;
  if (!parked) target += kTargetLeadSamples;
  if (!parked && device_->rendering.load(std::memory_order_acquire))
    target += device_->bufferSamples;
  anchorSample_ = std::max(target, static_cast<double>(lastEndSample_));
}

void SdlAudioSink::enqueue(const SoundEntry& entry) {
  const double time = now();
  dropFinished(time);
  double start = time;
  if (queueEnd_ >= 0.0 && queueEnd_ + kFollowOnSeconds >= time) start = queueEnd_;
  queueEnd_ = start + std::max(entry.durationSeconds, 0.0);
  endTimes_.push_back(queueEnd_);
  // A rest that starts within the half second after sound (in which the
  // callback never parks) is played by the callback as a part of the tune,
  // so that the next note keeps its place to the sample. A rest away from
  // any sound only keeps its time: a loop paced by rests lets the callback
  // park as silence does.
  const bool rest = !(entry.frequencyHz > 0.0);
  if (rest && start > soundEnd_ + kQuietBeforeParkSeconds) return;

  Device& d = *device_;
  // With nothing left to play the callback may be parked: it is woken, and
  // the schedule tied to it again, under the lock it parks with.
  std::unique_lock<std::mutex> parking(d.parkMutex, std::defer_lock);
  if (playedEnd_ <= time) {
    parking.lock();
    keepAhead(start, time, d.parked);
  }
  playedEnd_ = queueEnd_;
  if (!rest) soundEnd_ = queueEnd_;

  const std::uint64_t at = d.written.load(std::memory_order_relaxed);
  // Only a stalled device lets the ring fill up: the entry is then not heard,
  // but its time is kept all the same.
  if (at - d.consumed.load(std::memory_order_acquire) >= kRingSize) return;
  const std::int64_t firstSample = std::max(samplePosition(start), lastEndSample_);
  lastEndSample_ = std::max(samplePosition(queueEnd_), firstSample);
  d.ring[at % kRingSize] = ScheduledEntry{entry.frequencyHz, firstSample, lastEndSample_};
  lastFirstSample_ = firstSample;
  d.written.store(at + 1, std::memory_order_release);
  if (parking.owns_lock()) d.parkSignal.notify_one();
}

std::uint64_t SdlAudioSink::parks() const { return device_->parks.load(std::memory_order_relaxed); }

std::int64_t SdlAudioSink::lastFirstSample() const { return lastFirstSample_; }

std::size_t SdlAudioSink::pending() {
  dropFinished(now());
  return endTimes_.size();
}

void SdlAudioSink::waitUntilPendingBelow(std::size_t count) {
  if (count == 0) count = 1;  // waiting for fewer than none would never end
  double time = now();
  dropFinished(time);
  if (endTimes_.size() < count) return;
  // Room is made when the entry that leaves count - 1 behind it has ended.
  const double deadline = endTimes_[endTimes_.size() - count];
  while (time < deadline) {
    const double seconds = deadline - time;
    if (idleWait_) {
      idleWait_(seconds);
    } else {
      SDL_Delay(static_cast<Uint32>(std::ceil(seconds * 1000.0)));
    }
    time = now();
  }
  dropFinished(time);
}

namespace {

// The sound libraries under SDL write their own lines to stderr when there is
// no device; the program says it in one line of its own instead.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace

void setSdlAudioVolume(int percent) {
  volumeGain.store(static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f,
                   std::memory_order_relaxed);
}

std::unique_ptr<SdlAudioSink> openSdlAudio(std::function<void(double maxSeconds)> idleWait) {
  const QuietStderr quiet;
  auto device = std::make_unique<SdlAudioSink::Device>();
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
  device->id =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device->id == 0 || obtained.freq <= 0 || obtained.channels == 0) {
    if (device->id != 0) SDL_CloseAudioDevice(device->id);
    if (device->ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  device->sampleRate = obtained.freq;
  device->channels = obtained.channels;
  device->bufferSamples = obtained.samples > 0 ? obtained.samples : kBufferSamples;
  device->wave.setRate(obtained.freq);
  device->lowPassCoefficient = onePoleCoefficient(kLowPassHz, obtained.freq);
  device->highPassCoefficient = onePoleCoefficient(kHighPassHz, obtained.freq);
  const SDL_AudioDeviceID id = device->id;
  auto sink = std::make_unique<SdlAudioSink>(std::move(device), std::move(idleWait));
  SDL_PauseAudioDevice(id, 0);
  return sink;
}

std::unique_ptr<SoundSink> makeSdlAudioSink(std::function<double()> now,
                                            std::function<void(double deadline)> sleepUntil) {
  return openSdlAudio([now = std::move(now), sleepUntil = std::move(sleepUntil)](
                          double maxSeconds) { sleepUntil(now() + maxSeconds); });
}

}  // namespace platform
