// key_tone: how soon a key's tone reaches the sound card. A window of the
// real SDL back-end waits for keys; a second thread types "p" into it through
// the X server's test extension, noting the time; for each key the program
// queues a tone, and the time until the audio callback has handed that tone's
// first sample to the device is measured.
//
//   key_tone KEYS SPACING_MS      (DISPLAY set, SDL_AUDIODRIVER as wanted)
//
// Prints one line per key: milliseconds from the key to the first sample
// handed over, then the summary. Built and run by tools/bench.sh.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"

namespace {

using Clock = std::chrono::steady_clock;
using FakeKey = int (*)(Display*, unsigned int, int, unsigned long);

std::mutex sentMutex;
std::vector<Clock::time_point> sent;

}  // namespace

int main(int argc, char** argv) {
  const int keys = argc > 1 ? std::atoi(argv[1]) : 20;
  const int spacingMs = argc > 2 ? std::atoi(argv[2]) : 1000;
  void* xtest = dlopen("libXtst.so.6", RTLD_NOW);
  auto fakeKey = xtest ? reinterpret_cast<FakeKey>(dlsym(xtest, "XTestFakeKeyEvent")) : nullptr;
  if (fakeKey == nullptr) {
    std::fprintf(stderr, "key_tone: the X test extension library (libXtst.so.6) is missing\n");
    return 1;
  }
  platform::SdlOptions options;
  options.windowTitle = "key_tone";
  std::string error;
  std::unique_ptr<platform::Backend> backend = platform::makeSdlBackend(options, error);
  if (!backend) {
    std::fprintf(stderr, "key_tone: %s\n", error.c_str());
    return 1;
  }
  if (!platform::sdlAudioFigures(*backend)) {
    std::fprintf(stderr, "key_tone: no sound device\n");
    return 1;
  }
  platform::Machine machine(*backend);
  machine.screen().print(1, 1, "KEY TONE", 15, 1);
  machine.pause(1.0);  // the window is up and has the focus

  std::thread typist([&] {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    const unsigned int code = XKeysymToKeycode(display, XK_p);
    std::mt19937 jitter(1);
    for (int i = 0; i < keys; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(spacingMs + jitter() % 37));
      {
        const std::lock_guard<std::mutex> lock(sentMutex);
        sent.push_back(Clock::now());
      }
      fakeKey(display, code, True, 0);
      fakeKey(display, code, False, 0);
      XFlush(display);
    }
    XCloseDisplay(display);
  });

  std::vector<double> handedMs;
  machine.play("mb");  // tones are queued and not waited for
  for (int i = 0; i < keys; ++i) {
    if (machine.waitKey() != 'p') {
      --i;
      continue;
    }
    machine.sound(523, 1.0);
    const std::int64_t first = platform::sdlAudioFigures(*backend)->lastFirstSample;
    while (platform::sdlAudioFigures(*backend)->renderedSamples <= first) std::this_thread::yield();
    const Clock::time_point handed = Clock::now();
    Clock::time_point typed;
    {
      const std::lock_guard<std::mutex> lock(sentMutex);
      typed = sent[static_cast<std::size_t>(i)];
    }
    handedMs.push_back(std::chrono::duration<double, std::milli>(handed - typed).count());
    std::printf("key %d: %.2f ms\n", i + 1, handedMs.back());
  }
  typist.join();
  const platform::SdlAudioFigures figures = *platform::sdlAudioFigures(*backend);
  std::sort(handedMs.begin(), handedMs.end());
  const double bufferMs = 1000.0 * figures.bufferSamples / figures.sampleRate;
  std::printf("handed over: min %.2f median %.2f max %.2f ms; buffers of %d samples (%.1f ms)\n",
              handedMs.front(), handedMs[handedMs.size() / 2], handedMs.back(),
              figures.bufferSamples, bufferMs);
  std::printf("median %.2f\n", handedMs[handedMs.size() / 2]);
  std::printf("speaker %.2f\n", handedMs[handedMs.size() / 2] + bufferMs);
  return 0;
}
