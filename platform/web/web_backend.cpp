// The page's back-end. The JavaScript it calls is the page's own
// (platform/web/page.js, Module.varkon): a canvas, a sleep that a key cuts
// short, the audio context and the lines under the picture.
#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/replay/replay.h"
#include "platform/host_settings.h"
#include "platform/web/keys.h"
#include "platform/web/web_audio.h"

// clang-format off
EM_JS(void, varkon_present, (const void* rgba, int x, int y, int w, int h), {
  Module.varkon.screen.present(rgba, x, y, w, h);
});
// The program's wait: its stack is unwound to the browser and rewound when
// the page calls wakeUp (Asyncify; varkon_sleep is one of its imports).
EM_JS(void, varkon_sleep, (double milliseconds), {
  Asyncify.handleSleep((wakeUp) => Module.varkon.sleep(milliseconds, wakeUp));
});
EM_JS(void, varkon_wake, (), { Module.varkon.wake(); });
EM_JS(int, varkon_audio_running, (), { return Module.varkon.audio.running() ? 1 : 0; });
EM_JS(double, varkon_audio_rate, (), { return Module.varkon.audio.sampleRate(); });
EM_JS(double, varkon_audio_rendered, (), { return Module.varkon.audio.renderedSamples(); });
EM_JS(void, varkon_audio_play, (double frequencyHz, double first, double end), {
  Module.varkon.audio.play(frequencyHz, first, end);
});
EM_JS(void, varkon_set_volume, (int percent), { Module.varkon.audio.setVolume(percent); });
// A negative result means the player has not moved the volume since the last call; takeHostEvents
// relies on that.
EM_JS(int, varkon_take_volume, (), { return Module.varkon.audio.takeVolumeChange(); });
EM_JS(void, varkon_toggle_full_screen, (), { Module.varkon.screen.toggleFullScreen(); });
EM_JS(void, varkon_say, (const char* id, const char* line), {
  Module.varkon.say(UTF8ToString(id), UTF8ToString(line));
});
// Both texts are cut to the buffer sizes given, terminator included. The hash arrives decoded and
// without its #, the search part still encoded, which is why queryValue has to undo escapes.
EM_JS(void, varkon_page_address, (char* hash, int hashSize, char* search, int searchSize), {
  stringToUTF8(decodeURIComponent(location.hash.replace(/^#/, "")), hash, hashSize);
  stringToUTF8(location.search, search, searchSize);
});
// clang-format on

namespace platform::web {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// The text blink changes phase every 16 frames of the 70 Hz display.
constexpr double kBlinkPhaseSeconds = 16.0 / 70.0;
// A wait sleeps at most this long at a time.
constexpr double kLongestSleepSeconds = 0.5;
// A program busy without waiting (incidental looks only) still gives the
// browser its event loop this often, so the page never freezes.
constexpr double kLongestBusySeconds = 0.1;

// The rectangle of pixels in which two frames differ; empty when none do.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

// Narrows the change to one bounding box over all differing rows. If only pixels (3,5) and (10,7)
// differ, top is 5, bottom 7, left 3 and right 10, so the result is x 3, y 5, w 8, h 3. Equal
// frames leave top at -1 and give the empty Rect.
Rect differing(const Screen::Frame& a, const Screen::Frame& b) {
  constexpr int w = Screen::kWidth;
  int top = -1, bottom = -1, left = w, right = -1;
  for (int y = 0; y < Screen::kHeight; ++y) {
    const std::uint8_t* rowA = a.data() + static_cast<std::ptrdiff_t>(y) * w;
    const std::uint8_t* rowB = b.data() + static_cast<std::ptrdiff_t>(y) * w;
    if (std::memcmp(rowA, rowB, w) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    // The memcmp above has found a difference in this row, so both scans stop inside it without a
    // bounds check.
    int l = 0, r = w - 1;
    while (rowA[l] == rowB[l]) ++l;
    while (rowA[r] == rowB[r]) --r;
    left = std::min(left, l);
    right = std::max(right, r);
  }
  if (top < 0) return {};
  return Rect{left, top, right - left + 1, bottom - top + 1};
}

class PageAudio final : public AudioOutput {
 public:
  bool running() override { return varkon_audio_running() != 0; }
  double sampleRate() override { return varkon_audio_rate(); }
  double renderedSamples() override { return varkon_audio_rendered(); }
  void play(double frequencyHz, std::int64_t first, std::int64_t end) override {
    // JavaScript numbers are doubles, so sample positions cross over exactly up to 2^53.
    varkon_audio_play(frequencyHz, static_cast<double>(first), static_cast<double>(end));
  }
};

// Runs a blocking program on the browser's event loop. Every wait ends up in sleepFor, the one
// place that hands control to the browser; key events arrive there, fill the attached keyboard and
// wake the sleeper. Each round of waitUntil first shows what the program has drawn, then checks
// whether the wait is over. All times are seconds on now().
class WebBackend final : public Backend {
 public:
  explicit WebBackend(const PageRequest& request);
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;
  ~WebBackend() override;

  // Must come before pollFrame or waitForKey, which use the keyboard unchecked. Only pointers are
  // kept, so both objects have to outlive their use here. Until then, keys go to the browser and
  // nothing is drawn.
  void attach(Screen& screen, KeyboardState& keyboard) override {
    screen_ = &screen;
    keyboard_ = &keyboard;
    redrawNeeded_ = true;  // another screen may have been shown meanwhile
  }
  double now() override { return (emscripten_get_now() - startMs_) / 1000.0; }
  WallTime wallTime() override;
  void sleepUntil(double deadline) override;
  void waitForKey() override;
  void pollFrame() override;
  void peek() override;
  SoundSink& sound() override { return *sound_; }
  std::optional<std::uint64_t> seedOverride() override { return seed_; }

 private:
  static EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL onKeyUp(int, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* self);
  KeyAction key(const EmscriptenKeyboardEvent& event, bool down);

  // What the page has gathered while the program ran: the volume the player set.
  void takeHostEvents();
  void sleepFor(double seconds, bool mayEndLate);
  template <typename Done>
  void waitUntil(double deadline, Done done, bool mayEndLate = false);
  // Queued arrows count only while the program has arrow events switched on; otherwise waitForKey
  // would return for input the program does not read.
  bool keyAvailable() const {
    return !keyboard_->buffer.empty() || (keyboard_->arrowEvents && !keyboard_->arrowQueue.empty());
  }
  // Even phases show the blinking cells, odd ones hide them. At t = 0.3 the quotient is about
  // 1.31, so phase 1 hides them, and nextBlinkChange gives 2 * 16/70, about 0.457.
  bool blinkVisible(double t) const {
    return static_cast<long long>(std::floor(t / kBlinkPhaseSeconds)) % 2 == 0;
  }
  double nextBlinkChange(double t) const {
    return (std::floor(t / kBlinkPhaseSeconds) + 1.0) * kBlinkPhaseSeconds;
  }
  // As the window does: a wait shows a change at once, an incidental look
  // only one that has stayed unshown for a frame.
  void presentIfDue(bool onlyAfterAFrame);
  void present(bool blinkOn);

  // Declared first because now() measures from it.
  double startMs_ = emscripten_get_now();
  std::optional<std::uint64_t> seed_;
  std::optional<WallTime> startTime_;
  Screen* screen_ = nullptr;
  KeyboardState* keyboard_ = nullptr;
  KeyTranslator keys_;
  Screen::Frame frame_{};
  // The last picture sent to the canvas, as palette indexes, with the palette it was sent in.
  // Together they decide what present may leave out.
  Screen::Frame shown_{};
  std::array<std::uint32_t, 16> shownRgb_{};
  bool shownValid_ = false;
  std::vector<std::uint8_t> upload_;  // RGBA rows of the changed rectangle
  std::uint64_t presentedVersion_ = 0;
  bool presentedBlinkOn_ = true;
  bool redrawNeeded_ = true;
  // When peek first met a change not yet shown; negative while none is pending.
  double changeSeen_ = -1.0;
  // Set by sleepUntil and waitForKey, cleared by pollFrame: tells whether the program paces itself
  // or needs pollFrame to do it.
  bool waitedSinceLastPoll_ = false;
  // When the browser last had its turn; compared with kLongestBusySeconds.
  double lastSleep_ = 0.0;
  // Has to stay above settings_, whose initialiser reads this path.
  std::filesystem::path settingsFile_ = hostSettingsPath();
  HostSettings settings_ = loadHostSettings(settingsFile_);
  // sound_ keeps a reference to this object, so it is declared after it and destroyed before it.
  PageAudio audio_;
  std::unique_ptr<SoundSink> sound_;
};

WebBackend::WebBackend(const PageRequest& request)
    : seed_(request.seed), startTime_(request.startTime) {
  // The sink waits through this back-end's own sleepUntil, so the picture keeps blinking and keys
  // are still collected while foreground music plays.
  sound_ = makeWebAudioSink(
      audio_, [this] { return now(); }, [this](double deadline) { sleepUntil(deadline); });
  varkon_set_volume(settings_.volumePercent);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onKeyDown);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onKeyUp);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onBlur);
}

// The handlers carry a pointer to this object, so they must be gone before it is.
WebBackend::~WebBackend() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

WallTime WebBackend::wallTime() {
  // With a start time from the address, the date is that moment plus the seconds run so far,
  // independent of the host's clock.
  if (startTime_) return addSeconds(*startTime_, now());
  const auto clock = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(clock);
  std::tm local{};
  localtime_r(&seconds, &local);
  const double fraction =
      std::chrono::duration<double>(clock - std::chrono::system_clock::from_time_t(seconds))
          .count();
  WallTime wall;
  wall.year = local.tm_year + 1900;
  wall.month = local.tm_mon + 1;
  wall.day = local.tm_mday;
  // The clamp keeps the fraction within the second already counted, even if the conversion to
  // time_t rounded up.
  wall.secondsSinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                              std::clamp(fraction, 0.0, 0.999999);
  return wall;
}

// The browser calls these between the program's waits, while it sleeps.
EM_BOOL WebBackend::onKeyDown(int, const EmscriptenKeyboardEvent* event, void* self) {
  // True tells Emscripten to suppress the browser's default action, so only keys the translator
  // passes on still scroll, reload or open menus.
  return static_cast<WebBackend*>(self)->key(*event, true) != KeyAction::Pass;
}

EM_BOOL WebBackend::onKeyUp(int, const EmscriptenKeyboardEvent* event, void* self) {
  return static_cast<WebBackend*>(self)->key(*event, false) != KeyAction::Pass;
}

EM_BOOL WebBackend::onBlur(int, const EmscriptenFocusEvent*, void* self) {
  // The keyup that would finish an Alt code may go to another window, so digits left over would
  // otherwise join the next code.
  static_cast<WebBackend*>(self)->keys_.reset();
  return EM_FALSE;
}

KeyAction WebBackend::key(const EmscriptenKeyboardEvent& event, bool down) {
  if (keyboard_ == nullptr) return KeyAction::Pass;
  // The views point into the browser's event and are valid only during this call.
  const KeyEvent host{event.code, event.key, event.ctrlKey != 0, event.altKey != 0,
                      event.repeat != 0};
  const KeyAction action = down ? keys_.keyDown(host, *keyboard_) : keys_.keyUp(host, *keyboard_);
  if (action == KeyAction::ToggleFullScreen) {
    varkon_toggle_full_screen();  // in the key's own event, as browsers want it
  }
  // Wakes the sleeper for anything taken, even a lone Alt. That is harmless, because waitUntil
  // tests its condition again and goes back to sleep.
  if (action != KeyAction::Pass) varkon_wake();
  return action;
}

void WebBackend::takeHostEvents() {
  const int volume = varkon_take_volume();
  if (volume < 0 || volume == settings_.volumePercent) return;
  settings_.volumePercent = volume;
  // Without a settings path the new volume lasts for this run only.
  if (!settingsFile_.empty()) saveHostSettings(settingsFile_, settings_);
}

void WebBackend::sleepFor(double seconds, bool mayEndLate) {
  // Also turns the endless wait of waitForKey into rounds of half a second, and a deadline already
  // passed into a sleep of 0.
  seconds = std::clamp(seconds, 0.0, kLongestSleepSeconds);
  // Rounding up lets a single sleep reach the frame boundary: 13.3 ms becomes 14 rather than
  // falling just short and needing a second sleep. Exact deadlines, such as those of the note
  // queue, keep their fraction.
  const double milliseconds = mayEndLate ? std::ceil(seconds * 1000.0) : seconds * 1000.0;
  varkon_sleep(milliseconds);
  // Runs only after the page has resumed the program, so key handlers may have changed the
  // keyboard since the line above.
  lastSleep_ = now();
  takeHostEvents();
}

// Shows changes before testing anything, so even a wait that ends at once leaves the screen up to
// date. The condition is tested before the deadline: a key already there ends the wait without a
// sleep. A sleep may end early, through a key, a blink or the half-second limit, so each round
// works out the remaining time afresh.
template <typename Done>
void WebBackend::waitUntil(double deadline, Done done, bool mayEndLate) {
  bool slept = false;
  for (;;) {
    presentIfDue(false);
    if (done()) return;
    const double t = now();
    if (t >= deadline) {
      // A wait that is over at once still gives the browser its turn when
      // the program has been busy for long.
      if (!slept && t - lastSleep_ >= kLongestBusySeconds) sleepFor(0.0, false);
      return;
    }
    slept = true;
    double wake = deadline;
    // Wakes for the next blink phase too, or the cells would freeze during a long wait. Screens
    // without blinking cells skip these extra wakes.
    if (screen_ != nullptr && screen_->hasBlinkingCells())
      wake = std::min(wake, nextBlinkChange(t));
    sleepFor(wake - t, mayEndLate);
  }
}

void WebBackend::sleepUntil(double deadline) {
  waitedSinceLastPoll_ = true;
  // The condition never holds, so a key may interrupt a sleep but cannot shorten the whole wait.
  waitUntil(deadline, [] { return false; });
}

void WebBackend::waitForKey() {
  waitedSinceLastPoll_ = true;
  // No time reaches an infinite deadline; only a key ends this wait.
  waitUntil(std::numeric_limits<double>::infinity(), [this] { return keyAvailable(); });
}

// A program that has waited since the last poll is not slowed a second time. One that only polls
// is held to 60 rounds a second.
void WebBackend::pollFrame() {
  if (waitedSinceLastPoll_) {
    presentIfDue(false);
    if (now() - lastSleep_ >= kLongestBusySeconds) sleepFor(0.0, false);
  } else {
    // A key typed meanwhile ends the frame's sleep early.
    const std::size_t keys = keyboard_->buffer.size();
    const std::size_t arrows = keyboard_->arrowQueue.size();
    // The next multiple of 1/60 s, not a full frame from now: at 0.020 the quotient is 1.2, so the
    // wait ends at 2/60, about 0.0333. Time the program spent working is thus absorbed.
    const double nextFrame = (std::floor(now() / kFrameSeconds) + 1.0) * kFrameSeconds;
    waitUntil(
        nextFrame,
        [this, keys, arrows] {
          // Looks for growth rather than for waiting keys. A key the program leaves unread would
          // otherwise end every sleep at once, and the loop would run unpaced.
          return keyboard_->buffer.size() > keys || keyboard_->arrowQueue.size() > arrows;
        },
        true);
  }
  waitedSinceLastPoll_ = false;
}

void WebBackend::peek() {
  presentIfDue(true);
  if (now() - lastSleep_ >= kLongestBusySeconds) sleepFor(0.0, false);
}

void WebBackend::presentIfDue(bool onlyAfterAFrame) {
  if (screen_ == nullptr) return;
  const double t = now();
  // Without blinking cells the phase is held at true, so its passing causes no redraw.
  const bool blinkOn = screen_->hasBlinkingCells() ? blinkVisible(t) : true;
  if (!redrawNeeded_ && screen_->version() == presentedVersion_ && blinkOn == presentedBlinkOn_) {
    changeSeen_ = -1.0;
    return;
  }
  if (onlyAfterAFrame) {
    // Collects drawing in progress: a change first seen at 1.000 stays hidden from looks before
    // about 1.017, then goes out with everything drawn since.
    if (changeSeen_ < 0.0) changeSeen_ = t;
    if (t - changeSeen_ < kFrameSeconds) return;
  }
  present(blinkOn);
  // Recorded even when present found no differing pixel, so the same version is not rendered
  // again.
  presentedVersion_ = screen_->version();
  presentedBlinkOn_ = blinkOn;
  // Cleared only after present, which reads it to decide on a whole upload.
  redrawNeeded_ = false;
  changeSeen_ = -1.0;
}

// Only the rectangle that differs from the picture shown goes to the canvas,
// and a frame equal to it is not drawn at all.
void WebBackend::present(bool blinkOn) {
  screen_->render(frame_, blinkOn);
  const std::array<std::uint32_t, 16> rgb = screen_->paletteRgb();
  // A new palette changes colours while the indexes stay equal, which differing cannot see, so it
  // forces a whole upload.
  const bool whole = redrawNeeded_ || !shownValid_ || rgb != shownRgb_;
  const Rect changed = whole ? Rect{0, 0, Screen::kWidth, Screen::kHeight} : differing(frame_, shown_);
  if (changed.empty()) return;
  upload_.resize(static_cast<std::size_t>(changed.w) * static_cast<std::size_t>(changed.h) * 4);
  std::uint8_t* out = upload_.data();
  for (int y = 0; y < changed.h; ++y) {
    const std::uint8_t* source =
        frame_.data() + static_cast<std::ptrdiff_t>(changed.y + y) * Screen::kWidth + changed.x;
    for (int x = 0; x < changed.w; ++x) {
      // The mask keeps the index inside the 16 palette entries. The colour is split from the top
      // byte down: 0xAA5500 becomes 170, 85, 0 and an opaque 255.
      const std::uint32_t colour = rgb[source[x] & 15];
      *out++ = static_cast<std::uint8_t>(colour >> 16);
      *out++ = static_cast<std::uint8_t>(colour >> 8);
      *out++ = static_cast<std::uint8_t>(colour);
      *out++ = 255;
    }
  }
  varkon_present(upload_.data(), changed.x, changed.y, changed.w, changed.h);
  // Copies the whole frame although only a part was sent; the rest was already equal.
  shown_ = frame_;
  shownRgb_ = rgb;
  shownValid_ = true;
}

std::optional<std::uint64_t> parseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // The whole text must be one number that fits 64 bits: "12a", "-1", an empty text and an
  // overflow all give no seed.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

// "%20" and "+" in a query value are blanks; other escapes are left as they are.
std::string queryValue(std::string_view search, std::string_view name) {
  if (!search.empty() && search.front() == '?') search.remove_prefix(1);
  // Takes one pair off the front each round and returns the first match. For "time" in
  // "?seed=7&time=12%3A30", the pair seed=7 is passed over and the next gives "12:30". A name
  // without "=" does not count.
  while (!search.empty()) {
    const std::size_t amp = search.find('&');
    const std::string_view pair = search.substr(0, amp);
    search = amp == std::string_view::npos ? std::string_view{} : search.substr(amp + 1);
    const std::size_t equals = pair.find('=');
    if (pair.substr(0, equals) != name || equals == std::string_view::npos) continue;
    std::string value;
    const std::string_view raw = pair.substr(equals + 1);
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '+') {
        value += ' ';
      } else if (raw.substr(i, 3) == "%20") {
        value += ' ';
        // The loop's own step adds the third character of the escape.
        i += 2;
      } else if (raw.substr(i, 3) == "%3A" || raw.substr(i, 3) == "%3a") {
        value += ':';
        i += 2;
      } else {
        value += raw[i];
      }
    }
    return value;
  }
  // A missing name and an empty value look the same to the caller.
  return {};
}

}  // namespace

PageRequest pageRequest() {
  std::array<char, 256> hash{};
  std::array<char, 1024> search{};
  varkon_page_address(hash.data(), static_cast<int>(hash.size()), search.data(),
                      static_cast<int>(search.size()));
  PageRequest request;
  request.game = hash.data();
  request.seed = parseSeed(queryValue(search.data(), "seed"));
  const std::string time = queryValue(search.data(), "time");
  // Skipped when absent or empty, which leaves wallTime on the host's clock.
  if (!time.empty()) request.startTime = parseStartTime(time);
  return request;
}

std::unique_ptr<Backend> makeWebBackend(const PageRequest& request) {
  return std::make_unique<WebBackend>(request);
}

void sayOnPage(std::string_view id, std::string_view line) {
  // A string_view need not end in a zero byte, which UTF8ToString looks for, so both are copied
  // first.
  const std::string idText(id), lineText(line);
  varkon_say(idText.c_str(), lineText.c_str());
}

}  // namespace platform::web
