// The speaker through a real sound server: a PulseAudio server of the test's
// own (a null sink, no sound card), SDL's pulseaudio driver and the parked
// callback of platform/sdl/audio.cpp. What is checked is what the server
// says: the underruns it logs, the latency it reports for the stream, and
// the sound that reached its sink, recorded from the sink's monitor.
#include <SDL.h>
#include <gtest/gtest.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/audio.h"
#include "platform/speaker.h"


// The sound server's client library keeps a small allocation of its own
// until the process ends (it is no memory of ours): the leak checker of the
// sanitizer build is told to pass over it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libpulse.so\n"; }

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRecordRate = 48000;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The server, in a runtime directory of its own, logging at debug level (its
// underruns are logged there). Started once for the suite.
class Server {
 public:
  Server() {
    char pattern[] = "/tmp/varkon-pulse-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) return;
    dir_ = made;
    chmod(dir_.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    setenv("HOME", dir_.c_str(), 1);
    unsetenv("PULSE_SERVER");
    log_ = dir_ + "/server.log";
    pid_ = fork();
    if (pid_ == 0) {
      const std::string logTarget = "--log-target=file:" + log_;
      execlp("pulseaudio", "pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
             "--load=module-null-sink sink_name=varkon", "--load=module-native-protocol-unix",
             "--log-level=debug", logTarget.c_str(), "--use-pid-file=no", "--disallow-exit",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    const std::string socket = dir_ + "/pulse/native";
    for (int i = 0; i < 500 && !std::filesystem::exists(socket); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    running_ = std::filesystem::exists(socket);
  }
  ~Server() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  bool running() const { return running_; }
  // The underruns the server has logged so far: a stream that ran dry
  // ("Found underrun ... bytes ago") and the end of one ("end of underrun").
  int underruns() const {
    std::ifstream log(log_);
    int count = 0;
    for (std::string line; std::getline(log, line);)
      if (line.find("Found underrun") != std::string::npos ||
          line.find("end of underrun") != std::string::npos)
        ++count;
    return count;
  }
  // The latency the server reports for the one stream playing into it, in
  // microseconds: its buffer ("Buffer Latency" of pactl list sink-inputs),
  // or with `withSink` the buffer and the sink's own ("Sink Latency").
  std::optional<long> streamLatencyMicros(bool withSink = false) const {
    std::FILE* pipe = popen("pactl list sink-inputs 2>/dev/null", "r");
    if (pipe == nullptr) return std::nullopt;
    std::optional<long> latency;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
      long micros = 0;
      if (std::sscanf(line, " Buffer Latency: %ld usec", &micros) == 1)
        latency = latency.value_or(0) + micros;
      if (withSink && std::sscanf(line, " Sink Latency: %ld usec", &micros) == 1)
        latency = latency.value_or(0) + micros;
    }
    pclose(pipe);
    return latency;
  }

 private:
  std::string dir_, log_;
  pid_t pid_ = -1;
  bool running_ = false;
};

// The sink's monitor, recorded in a thread of its own: what reached the sink.
class Recorder {
 public:
  bool start() {
    pa_sample_spec spec{PA_SAMPLE_S16LE, kRecordRate, 1};
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.fragsize = kRecordRate / 500 * 2;  // 2 ms a fragment
    int error = 0;
    stream_ = pa_simple_new(nullptr, "varkon-sound-test", PA_STREAM_RECORD, "varkon.monitor",
                            "monitor", &spec, nullptr, &attributes, &error);
    if (stream_ == nullptr) return false;
    thread_ = std::thread([this] { record(); });
    return true;
  }
  ~Recorder() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (stream_ != nullptr) pa_simple_free(stream_);
  }
  // The samples recorded so far that are louder than `level`.
  std::size_t loudSamples(int level) {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::size_t loud = 0;
    for (const std::vector<std::int16_t>& chunk : chunks_)
      loud += static_cast<std::size_t>(std::count_if(
          chunk.begin(), chunk.end(), [level](std::int16_t v) { return std::abs(v) > level; }));
    return loud;
  }

 private:
  void record() {
    std::vector<std::int16_t> buffer(kRecordRate / 500);
    while (!stop_) {
      int error = 0;
      if (pa_simple_read(stream_, buffer.data(), buffer.size() * 2, &error) < 0) return;
      const std::lock_guard<std::mutex> lock(mutex_);
      chunks_.push_back(buffer);
    }
  }
  pa_simple* stream_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::vector<std::int16_t>> chunks_;
};

class SoundServer : public testing::Test {
 protected:
  static void SetUpTestSuite() { server = new Server(); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(server->running())
        << "no PulseAudio server started (tools/install-deps.sh --test installs pulseaudio)";
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    sink = platform::openSdlAudio(nullptr);
    ASSERT_NE(sink, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    sink.reset();
    SDL_Quit();
  }
  // Waits until the silent speaker has parked its callback once more.
  void waitForPark() {
    const std::uint64_t before = sink->parks();
    const auto start = Clock::now();
    while (sink->parks() == before && secondsSince(start) < 5.0)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_GT(sink->parks(), before) << "the speaker did not park";
  }
  static Server* server;
  std::unique_ptr<platform::SdlAudioSink> sink;
};
Server* SoundServer::server = nullptr;

// A tune and a count as the games play them: a music string in the
// foreground, and a count's steps (a short tick, then a pause, each waited
// for) after a park. The server logs no underrun while either plays.
TEST_F(SoundServer, TunesAndCountsPlayWithoutAnUnderrun) {
  platform::Speaker speaker(*sink);
  waitForPark();
  // The wake: whatever the server logged while the speaker was parked (the
  // stream ran dry then, and nobody heard it) is behind us.
  ASSERT_TRUE(speaker.tone(880, 0.2));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const int before = server->underruns();
  ASSERT_TRUE(speaker.play("T180 O3 L8 CDEFGAB O4 C P8 L16 CEGCEGCEG L4 C"));
  for (int step = 0; step < 40; ++step) {
    ASSERT_TRUE(speaker.tone(1200, 0.3));
    ASSERT_TRUE(speaker.play("P64"));
  }
  ASSERT_TRUE(speaker.play("O2 L8 GFEDC"));
  const int after = server->underruns();
  std::printf("underruns the server logged: %d before the tune (while parked), %d while playing\n",
              before, after - before);
  EXPECT_EQ(after, before) << "the server logged underruns while the speaker played";
}

// The latency the server reports for the stream stays what it was after the
// callback has parked and woken again.
TEST_F(SoundServer, AParkAndAWakeDoNotGrowTheStreamsLatency) {
  platform::Speaker speaker(*sink);
  ASSERT_TRUE(speaker.play("T200 O3 L8 CDEFG"));
  const std::optional<long> first = server->streamLatencyMicros();
  ASSERT_TRUE(first.has_value()) << "the server lists no stream";
  for (int round = 0; round < 3; ++round) {
    waitForPark();
    ASSERT_TRUE(speaker.play("T200 O3 L8 CDEFG"));
    const std::optional<long> after = server->streamLatencyMicros();
    ASSERT_TRUE(after.has_value());
    std::printf("stream latency: %ld us at the start, %ld us after park and wake %d\n", *first,
                *after, round + 1);
    // One buffer of the callback (10.7 ms) is the server's own unevenness.
    EXPECT_LE(*after, *first + 11000) << "after park and wake " << round + 1;
  }
}

// A stake key's tone, queued on a parked speaker as the key is read, starts
// at the sink within 20 ms (the median of five keys, each after a park): the
// time until the callback has handed the tone's first sample to SDL, and
// then the latency the server reports for the stream and its sink. The
// recording of the sink's monitor shows that every tone reached it.
TEST_F(SoundServer, AKeysToneStartsAtTheSinkWithinTwentyMilliseconds) {
  Recorder recorder;
  ASSERT_TRUE(recorder.start()) << "cannot record the sink's monitor";
  platform::Speaker speaker(*sink);
  ASSERT_TRUE(speaker.play("MB"));  // the tone is queued and the key's wait goes on
  constexpr double kToneTicks = 1.0;  // 55 ms
  std::vector<double> delays;
  for (int key = 0; key < 5; ++key) {
    waitForPark();
    const auto pressed = Clock::now();
    ASSERT_TRUE(speaker.tone(1000, kToneTicks));  // the stake key's tone
    const std::int64_t first = sink->lastFirstSample();
    while (sink->renderedSamples() <= first && secondsSince(pressed) < 1.0)
      std::this_thread::yield();
    const double handedMs = std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
    const std::optional<long> latency = server->streamLatencyMicros(true);
    ASSERT_TRUE(latency.has_value()) << "the server lists no stream";
    delays.push_back(handedMs + static_cast<double>(*latency) / 1000.0);
    std::printf("key %d: first sample handed after %.2f ms, stream and sink latency %.2f ms\n",
                key + 1, handedMs, static_cast<double>(*latency) / 1000.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::sort(delays.begin(), delays.end());
  EXPECT_LE(delays[2], 20.0);
  // Every tone at the sink: at least half of each tone's samples loud.
  const auto start = Clock::now();
  const std::size_t wanted = static_cast<std::size_t>(5 * kToneTicks / 18.2 * kRecordRate / 2);
  while (recorder.loudSamples(1000) < wanted && secondsSince(start) < 5.0)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_GE(recorder.loudSamples(1000), wanted) << "the tones did not all reach the sink";
}

}  // namespace
