// The real window: presents the emulated screen at 4:3, turns host keys into
// the PC's keystrokes, and waits without spending CPU.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <dirent.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <thread>

#include "platform/xdg.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/scaler.h"
#include "platform/sdl/x11_wait.h"
#include "platform/virtual_sound.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#if __has_include("platform/sdl/audio.h")
#include "platform/sdl/audio.h"
#define VARKON_HAVE_SDL_AUDIO 1
#endif

namespace platform {
namespace {

// Set by SIGTERM and SIGINT; the next wait notices it.
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void onQuitSignal(int) { quitSignalled = 1; }

void installQuitHandlers() {
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  // A second signal ends the program at once, should the first go unnoticed.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

// The system libraries behind SDL (D-Bus, the GL driver) keep a few blocks
// for the whole run, and some are unloaded again before the leak check could
// see who holds them. In a sanitizer build what they allocate while the
// window opens is not counted as a leak; everything else still is.
class LibraryAllocations {
 public:
  LibraryAllocations() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
  }
  ~LibraryAllocations() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
  }
  LibraryAllocations(const LibraryAllocations&) = delete;
  LibraryAllocations& operator=(const LibraryAllocations&) = delete;
};

bool envSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Xlib reads the keyboard's compose table of the locale (thousands of lines
// in a UTF-8 locale: most of the time SDL takes to start) whenever a window
// opens. It keeps what it read in a cache directory of the player's when it
// is given one, and the next start reads that instead. A directory the
// player has chosen is left as it is.
void useComposeCache() {
  if (envSet("XCOMPOSECACHE")) return;
  const std::filesystem::path cache = xdgBaseDirectory("XDG_CACHE_HOME", ".cache");
  if (cache.empty()) return;
  const std::filesystem::path directory = cache / "casino-varkon" / "compose";
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) return;
  setenv("XCOMPOSECACHE", directory.c_str(), 0);
}

// Whether the machine has a graphics processor to draw with (a render node
// of the kernel's graphics drivers). Without one every OpenGL is drawn by the
// CPU, slower than our own drawing into the window's pixels, and loading it
// costs tens of milliseconds and megabytes: it is then not even tried.
bool hasRenderNode() {
  DIR* dir = ::opendir("/dev/dri");
  if (dir == nullptr) return false;
  bool found = false;
  while (const dirent* entry = ::readdir(dir))
    if (std::strncmp(entry->d_name, "renderD", 7) == 0) found = true;
  ::closedir(dir);
  return found;
}

// Whether the renderer draws through an OpenGL that runs on the CPU.
bool onSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
  const std::string name = info.name;
  if (name.rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* glName = getString(kGlRenderer);
  if (glName == nullptr) return false;
  const std::string gl = reinterpret_cast<const char*>(glName);
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (gl.find(cpu) != std::string::npos) return true;
  }
  return false;
}

constexpr double kFrameSeconds = 1.0 / 60.0;
// The text blink changes phase every 16 frames of the 70 Hz display.
constexpr double kBlinkPhaseSeconds = 16.0 / 70.0;
// A wait wakes up at least this often: a quit signal cuts the event wait
// short at once, and should it not, it is noticed by then.
constexpr int kLongestSleepMs = 500;
// After anything has come from the host, SDL is asked again at every wake
// (at least once a frame) for this long, whatever the connection shows: an
// input method answers on a bus of its own, and SDL finishes a change of
// focus a little later by its own clock.
constexpr double kActivitySeconds = 0.5;
// SDL is asked at least this often even when nothing comes: its pump also
// keeps the screen saver from starting while a game runs.
constexpr double kLongestWithoutPumpSeconds = 5.0;
// The frame is shown as a 640x480-proportioned picture.
constexpr int kAspectWidth = 4, kAspectHeight = 3;

class SdlBackend final : public Backend {
 public:
  SdlBackend() = default;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;
  ~SdlBackend() override;

  bool open(const SdlOptions& options, std::string& error);

  void attach(Screen& screen, KeyboardState& keyboard) override {
    screen_ = &screen;
    keyboard_ = &keyboard;
    redrawNeeded_ = true;  // another screen may have been shown meanwhile
  }
  double now() override { return elapsed(); }
  WallTime wallTime() override;
  void sleepUntil(double deadline) override;
  void waitForKey() override;
  void pollFrame() override;
  void peek() override;
  SoundSink& sound() override { return *sound_; }
  SdlWindowState windowState();
  SdlPresentStats presentStats() const { return stats_; }

 private:
  // Gathers what the host has sent and handles it; never waits.
  void pumpEvents();
  // As pumpEvents, but on an X connection only when something may have
  // come (a look at the connection is far cheaper than SDL's pump).
  void lookAtHost();
  // On the X connection: waits at most `seconds` (0: only looks) for the
  // server to send something, and pumps SDL when something came or SDL must
  // be asked anyway (after it talked to the server, for a while after
  // anything came, when a pump is overdue).
  void waitOnConnection(double seconds);
  void cameFromHost();
  // Sleeps until the host sends something or `seconds` have passed, and
  // gathers what came: on the X connection itself where there is one,
  // otherwise in SDL's event wait.
  void sleepForEvents(double seconds, bool mayEndLate);
  double elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  bool recentlyActive() const { return elapsed() - lastActivity_ < kActivitySeconds; }
  bool pumpOverdue() const { return elapsed() - lastPump_ >= kLongestWithoutPumpSeconds; }
  // Handles the events SDL has queued already, without asking the host.
  void takeQueuedEvents();
  void handleEvent(const SDL_Event& event);
  // Pumps events until `done()` holds or the clock reaches `deadline`,
  // sleeping for events in between. On the X connection a sleep ends on
  // time. SDL's event wait times whole milliseconds: a wait that may end up
  // to a millisecond late (a frame of a polling loop) sleeps there once,
  // rounded up; the others end on time, with a short sleep after the event
  // wait for the part of a millisecond it cannot time.
  template <typename Done>
  void waitUntil(double deadline, Done done, bool mayEndLate = false);
  bool keyAvailable() const {
    return !keyboard_->buffer.empty() || (keyboard_->arrowEvents && !keyboard_->arrowQueue.empty());
  }
  void checkQuit() {
    if (quitSignalled != 0 || quitRequested_) throw QuitRequested{};
  }
  bool blinkVisible(double t) const {
    return static_cast<long long>(std::floor(t / kBlinkPhaseSeconds)) % 2 == 0;
  }
  double nextBlinkChange(double t) const {
    return (std::floor(t / kBlinkPhaseSeconds) + 1.0) * kBlinkPhaseSeconds;
  }
  // Presents the screen when it differs from what was presented last. A
  // wait presents at once; an incidental look (`onlyAfterAFrame`) only a
  // change that has stayed unshown for a frame since a look first saw it:
  // a busy animation is still seen sixty times a second, and a picture taken
  // apart and drawn again before the next wait is shown once, whole. (A
  // change seen by one look and then by no look or wait for a long while
  // stays unshown that while: a program looks or waits often.)
  void presentIfDue(bool onlyAfterAFrame);
  void present(bool blinkOn);
  // Brings frame_ up to the screen, rendering again only the text rows that
  // changed since the last time.
  void renderFrame(bool blinkOn);
  // The two ways to the screen: our own sharp scaling into the window's
  // pixels, or a renderer's textures. Both are given the rectangle of the
  // frame that differs from what the window shows (all of it after a redraw).
  void presentToSurface(const std::array<std::uint32_t, 16>& rgb, const PixelRect& changed);
  void presentWithRenderer(const std::array<std::uint32_t, 16>& rgb, const PixelRect& changed);
  bool ensureScaledTexture(int width, int height);
  bool openRenderer(bool accelerated);

  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frameTexture_ = nullptr;   // 640x350, uploaded every present
  SDL_Texture* scaledTexture_ = nullptr;  // integer-upscaled copy (sharp bilinear)
  int scaledFactorX_ = 0, scaledFactorY_ = 0;
  bool sdlInitialised_ = false;
  bool sharpBilinear_ = false;  // the renderer can afford the two-step scaling
  bool toSurface_ = false;      // drawn by our own scaler into the window's pixels
  SharpScaler scaler_;
  std::vector<std::uint32_t> upload_;  // ARGB rows of the changed rectangle, for a texture

  Screen* screen_ = nullptr;
  KeyboardState* keyboard_ = nullptr;
  SdlKeyTranslator keys_;
  Screen::Frame frame_{};
  Screen::Frame shown_{};  // what the window shows
  std::array<TextCell, Screen::kRows * Screen::kCols> renderedCells_{};
  bool renderedText_ = false;
  bool renderedBlinkOn_ = true;
  std::array<std::uint32_t, 16> shownRgb_{};
  SDL_Rect shownTarget_{};
  bool shownValid_ = false;
  SdlPresentStats stats_;
  std::unique_ptr<SoundSink> sound_;

  std::uint64_t presentedVersion_ = 0;
  bool presentedBlinkOn_ = true;
  bool redrawNeeded_ = true;
  double changeSeen_ = -1.0;  // when a look first saw the change not yet shown; -1: none
  bool quitRequested_ = false;
  bool waitedSinceLastPoll_ = false;
  std::unique_ptr<X11Connection> x11_;  // none: the window is not on X
  // SDL has talked to the X server since it was last pumped (a present, a
  // switch to full screen): Xlib may hold events it read meanwhile.
  bool pumpBeforeSleep_ = true;
  double lastActivity_ = 0.0;
  double lastPump_ = 0.0;
  int windowedWidth_ = 0, windowedHeight_ = 0;  // the size out of full screen
};

SdlBackend::~SdlBackend() {
  sound_.reset();
  if (scaledTexture_ != nullptr) SDL_DestroyTexture(scaledTexture_);
  if (frameTexture_ != nullptr) SDL_DestroyTexture(frameTexture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (sdlInitialised_) SDL_Quit();
}

bool SdlBackend::open(const SdlOptions& options, std::string& error) {
  const bool driverNamed = envSet("SDL_VIDEODRIVER");
  if (!driverNamed && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) {
    error = "cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
  const LibraryAllocations libraries;
  // Our own handlers turn SIGTERM and SIGINT into a clean quit.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The desktop groups the window with its entry by this class.
  if (!options.windowClass.empty()) {
    setenv("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass.c_str(), 0);
  }
  useComposeCache();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  sdlInitialised_ = true;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!driverNamed && (driver == "offscreen" || driver == "dummy")) {
    error = "cannot open a window: no display (only the " + driver + " video driver is available)";
    return false;
  }

  // A sensible default size: the largest half-step multiple of 640x480 that
  // fits well inside the display.
  int width = 960, height = 720;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    double best = 1.0;
    for (double scale = 1.0; scale <= 8.0; scale += 0.5) {
      if (640.0 * scale <= usable.w * 0.9 && 480.0 * scale <= usable.h * 0.9) best = scale;
    }
    width = static_cast<int>(640 * best);
    height = static_cast<int>(480 * best);
  }
  if (options.windowWidth > 0 && options.windowHeight > 0) {
    width = options.windowWidth;
    height = options.windowHeight;
  }
  windowedWidth_ = width;
  windowedHeight_ = height;
  // The way to the screen is chosen before the window is made, so that it is
  // made once, with what that way needs: a renderer where a graphics
  // processor can draw (or where the player names one in SDL_RENDER_DRIVER),
  // otherwise our own drawing into the window's pixels.
  const bool rendererNamed = envSet("SDL_RENDER_DRIVER");
  const bool withRenderer = rendererNamed || hasRenderNode();
  const char* named = std::getenv("SDL_RENDER_DRIVER");
  const bool openGl = withRenderer && (!rendererNamed || std::strncmp(named, "opengl", 6) == 0);
  window_ = SDL_CreateWindow(
      options.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (openGl ? SDL_WINDOW_OPENGL : 0) |
          (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (window_ == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  const int iconSide = options.iconSize;
  if (iconSide > 0 && options.iconPixels.size() == static_cast<std::size_t>(iconSide * iconSide)) {
    std::vector<std::uint32_t> pixels = options.iconPixels;  // SDL copies them
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), iconSide, iconSide, 32,
                                                           iconSide * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon != nullptr) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    }
  }
  SDL_SetWindowMinimumSize(window_, 320, 240);
  // The window's own pixels, not through a texture of a renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  bool drawing = withRenderer && openRenderer(true);
  if (!drawing) {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    toSurface_ = surface != nullptr && surface->format->BytesPerPixel == 4;
    drawing = toSurface_;
  }
  // A window whose pixels are not 32 bits: SDL's own software renderer.
  if (!drawing) drawing = openRenderer(false);
  if (!drawing) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  stats_.software = toSurface_ || !sharpBilinear_;
  x11_ = X11Connection::of(window_);
  SDL_StartTextInput();
  installQuitHandlers();

  auto nowFn = [this] { return now(); };
  auto sleepFn = [this](double deadline) { sleepUntil(deadline); };
#ifdef VARKON_HAVE_SDL_AUDIO
  setSdlAudioVolume(options.volumePercent);
  sound_ = makeSdlAudioSink(nowFn, sleepFn);
#endif
  if (!sound_) {
    std::fprintf(stderr, "%s: no sound device: playing without sound\n",
                 options.windowTitle.c_str());
    // No audio device: the speaker is silent but keeps its exact time. Like the
    // sound card's sink it lets a note queued right after the queue ran dry
    // start where the last one ended, so a wake-up delay never slows a count.
    auto silent = std::make_unique<VirtualSoundSink>(nowFn, sleepFn);
    silent->setFollowOnSeconds(0.005);
    sound_ = std::move(silent);
  }
  return true;
}

WallTime SdlBackend::wallTime() {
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
  wall.secondsSinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                              std::clamp(fraction, 0.0, 0.999999);
  return wall;
}

void SdlBackend::handleEvent(const SDL_Event& event) {
  lastActivity_ = now();
  switch (event.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      return;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          quitRequested_ = true;
          return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          keys_.reset();
          return;
        // The window's pixels stay as they are.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_ENTER:
        case SDL_WINDOWEVENT_LEAVE:
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_TAKE_FOCUS:
          return;
        default:
          redrawNeeded_ = true;  // shown, exposed, resized, restored...
          return;
      }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      redrawNeeded_ = true;
      return;
    default:
      break;
  }
  if (keyboard_ == nullptr) return;
  if (keys_.handle(event, *keyboard_) == KeyAction::ToggleFullScreen) {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    redrawNeeded_ = true;
    pumpBeforeSleep_ = true;
  }
}

void SdlBackend::pumpEvents() {
  pumpBeforeSleep_ = false;
  lastPump_ = elapsed();
  SDL_PumpEvents();
  takeQueuedEvents();
}

void SdlBackend::lookAtHost() {
  if (!x11_) {
    pumpEvents();
    return;
  }
  waitOnConnection(0.0);
  checkQuit();
}

void SdlBackend::waitOnConnection(double seconds) {
  if (pumpBeforeSleep_ || pumpOverdue()) {
    pumpEvents();
    return;  // what came is looked at before sleeping
  }
  if (x11_->hasQueuedEvents()) {
    cameFromHost();
    return;
  }
  const bool active = recentlyActive();
  if (active) seconds = std::min(seconds, kFrameSeconds);
  if (x11_->waitReadable(seconds)) {
    cameFromHost();
  } else if (active) {
    pumpEvents();
  }
}

// Something came on the connection: whether or not SDL makes an event of it
// at once (an input method's key, a focus change SDL holds back a moment),
// SDL is asked again at every wake for a while.
void SdlBackend::cameFromHost() {
  lastActivity_ = elapsed();
  pumpEvents();
}

void SdlBackend::sleepForEvents(double seconds, bool mayEndLate) {
  seconds = std::min(seconds, kLongestSleepMs / 1000.0);
  if (x11_) {
    waitOnConnection(seconds);
    return;
  }
  if (seconds < 0.001 && !mayEndLate) {
    // Less than the event wait can time: the host has just been asked.
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return;
  }
  const double milliseconds =
      mayEndLate ? std::ceil(seconds * 1000.0) : std::floor(seconds * 1000.0);
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds)) != 0) {
    handleEvent(event);
    takeQueuedEvents();
  }
}

void SdlBackend::takeQueuedEvents() {
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    handleEvent(event);
  }
  checkQuit();
}

template <typename Done>
void SdlBackend::waitUntil(double deadline, Done done, bool mayEndLate) {
  // The event wait gathers what the host has sent before it sleeps, so the
  // loop looks at the host only there.
  bool looked = false;
  for (;;) {
    checkQuit();
    presentIfDue(false);
    if (done()) return;
    const double t = now();
    if (t >= deadline) {
      // A wait that is over at once still keeps the window alive.
      if (!looked) lookAtHost();
      return;
    }
    looked = true;
    double wake = deadline;
    if (screen_ != nullptr && screen_->hasBlinkingCells())
      wake = std::min(wake, nextBlinkChange(t));
    sleepForEvents(wake - t, mayEndLate);
  }
}

void SdlBackend::sleepUntil(double deadline) {
  waitedSinceLastPoll_ = true;
  waitUntil(deadline, [] { return false; });
}

void SdlBackend::waitForKey() {
  waitedSinceLastPoll_ = true;
  waitUntil(std::numeric_limits<double>::infinity(), [this] { return keyAvailable(); });
}

void SdlBackend::pollFrame() {
  if (waitedSinceLastPoll_) {
    lookAtHost();
    presentIfDue(false);
  } else {
    // A key typed meanwhile ends the frame's sleep early.
    const std::size_t keys = keyboard_->buffer.size();
    const std::size_t arrows = keyboard_->arrowQueue.size();
    const double nextFrame = (std::floor(now() / kFrameSeconds) + 1.0) * kFrameSeconds;
    waitUntil(
        nextFrame,
        [this, keys, arrows] {
          return keyboard_->buffer.size() > keys || keyboard_->arrowQueue.size() > arrows;
        },
        true);
  }
  waitedSinceLastPoll_ = false;
}

void SdlBackend::peek() {
  lookAtHost();
  presentIfDue(true);
}

void SdlBackend::presentIfDue(bool onlyAfterAFrame) {
  if (screen_ == nullptr) return;
  const double t = now();
  const bool blinkOn = screen_->hasBlinkingCells() ? blinkVisible(t) : true;
  if (!redrawNeeded_ && screen_->version() == presentedVersion_ && blinkOn == presentedBlinkOn_) {
    changeSeen_ = -1.0;  // nothing waits to be shown (a blink may have turned back)
    return;
  }
  if (onlyAfterAFrame) {
    if (changeSeen_ < 0.0) changeSeen_ = t;
    if (t - changeSeen_ < kFrameSeconds) return;
  }
  present(blinkOn);
  presentedVersion_ = screen_->version();
  presentedBlinkOn_ = blinkOn;
  redrawNeeded_ = false;
  changeSeen_ = -1.0;
}

bool SdlBackend::openRenderer(bool accelerated) {
  renderer_ = SDL_CreateRenderer(window_, -1,
                                 accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
  if (renderer_ != nullptr && accelerated && onSoftwareGl(renderer_)) {
    // A GL drawn by the CPU after all (a virtual display on a machine with a
    // graphics processor): our own drawing is far cheaper.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (renderer_ == nullptr) return false;
  SDL_RendererInfo info{};
  sharpBilinear_ = SDL_GetRendererInfo(renderer_, &info) == 0 &&
                   (info.flags & SDL_RENDERER_ACCELERATED) != 0 &&
                   (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  frameTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, Screen::kWidth, Screen::kHeight);
  if (frameTexture_ == nullptr) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    return false;
  }
  SDL_SetTextureScaleMode(frameTexture_, SDL_ScaleModeNearest);
  return true;
}

bool SdlBackend::ensureScaledTexture(int factorX, int factorY) {
  if (scaledTexture_ != nullptr && factorX == scaledFactorX_ && factorY == scaledFactorY_) {
    return true;
  }
  if (scaledTexture_ != nullptr) SDL_DestroyTexture(scaledTexture_);
  scaledTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     Screen::kWidth * factorX, Screen::kHeight * factorY);
  if (scaledTexture_ == nullptr) return false;
  SDL_SetTextureScaleMode(scaledTexture_, SDL_ScaleModeLinear);
  scaledFactorX_ = factorX;
  scaledFactorY_ = factorY;
  return true;
}

namespace {

// The largest 4:3 rectangle in an output of this size, centred (black bars
// around it).
SDL_Rect pictureIn(int outputW, int outputH) {
  SDL_Rect target{0, 0, outputW, outputH};
  if (outputW * kAspectHeight > outputH * kAspectWidth) {
    target.w = outputH * kAspectWidth / kAspectHeight;
  } else {
    target.h = outputW * kAspectHeight / kAspectWidth;
  }
  target.x = (outputW - target.w) / 2;
  target.y = (outputH - target.h) / 2;
  return target;
}

// The rectangle of pixels in which two frames differ; empty when none do.
PixelRect differing(const Screen::Frame& a, const Screen::Frame& b) {
  constexpr int w = Screen::kWidth;
  int top = -1, bottom = -1, left = w, right = -1;
  for (int y = 0; y < Screen::kHeight; ++y) {
    const std::uint8_t* rowA = a.data() + static_cast<std::ptrdiff_t>(y) * w;
    const std::uint8_t* rowB = b.data() + static_cast<std::ptrdiff_t>(y) * w;
    if (std::memcmp(rowA, rowB, w) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    int l = 0, r = w - 1;
    while (rowA[l] == rowB[l]) ++l;
    while (rowA[r] == rowB[r]) --r;
    left = std::min(left, l);
    right = std::max(right, r);
  }
  if (top < 0) return {};
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

// Only what differs from the window's picture is drawn again, and a frame
// equal to it is not presented at all.
void SdlBackend::renderFrame(bool blinkOn) {
  // Text rows whose cells are as they were last rendered keep their pixels.
  const bool text = screen_->mode() == ScreenMode::Text;
  const bool all = !text || !renderedText_ || blinkOn != renderedBlinkOn_;
  for (int row = 1; row <= Screen::kRows; ++row) {
    const TextCell* cells = &screen_->cell(row, 1);
    auto* kept = renderedCells_.data() + static_cast<std::ptrdiff_t>(row - 1) * Screen::kCols;
    if (!all && std::equal(cells, cells + Screen::kCols, kept)) continue;
    std::copy(cells, cells + Screen::kCols, kept);
    int last = row;  // a run of rows in one call
    while (last < Screen::kRows) {
      const TextCell* next = &screen_->cell(last + 1, 1);
      auto* keptNext = renderedCells_.data() + static_cast<std::ptrdiff_t>(last) * Screen::kCols;
      if (!all && std::equal(next, next + Screen::kCols, keptNext)) break;
      std::copy(next, next + Screen::kCols, keptNext);
      ++last;
    }
    screen_->render(frame_, blinkOn, row, last);
    row = last;
  }
  renderedText_ = text;
  renderedBlinkOn_ = blinkOn;
}

void SdlBackend::present(bool blinkOn) {
  // The window has just been shown: the events of its showing are taken
  // first, so that their redraw is this very present and not a second one.
  if (!shownValid_) pumpEvents();
  renderFrame(blinkOn);
  const std::array<std::uint32_t, 16> rgb = screen_->paletteRgb();
  const bool whole = redrawNeeded_ || !shownValid_ || rgb != shownRgb_;
  const PixelRect changed =
      whole ? PixelRect{0, 0, Screen::kWidth, Screen::kHeight} : differing(frame_, shown_);
  if (changed.empty()) {
    ++stats_.skipped;
    return;
  }
  if (toSurface_) {
    presentToSurface(rgb, changed);
  } else {
    presentWithRenderer(rgb, changed);
  }
  shown_ = frame_;
  shownRgb_ = rgb;
  shownValid_ = true;
  pumpBeforeSleep_ = true;
  ++stats_.presents;
}

void SdlBackend::presentToSurface(const std::array<std::uint32_t, 16>& rgb,
                                  const PixelRect& changed) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);  // made again after a resize
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return;
  const SDL_Rect target = pictureIn(surface->w, surface->h);
  const bool whole = changed.w == Screen::kWidth && changed.h == Screen::kHeight;
  const bool moved = target.x != shownTarget_.x || target.y != shownTarget_.y ||
                     target.w != shownTarget_.w || target.h != shownTarget_.h;
  scaler_.setSizes(Screen::kWidth, Screen::kHeight, target.w, target.h);
  const PixelRect area =
      whole || moved ? PixelRect{0, 0, target.w, target.h} : scaler_.reach(changed);
  std::array<std::uint32_t, 16> mapped{};
  for (std::size_t i = 0; i < mapped.size(); ++i)
    mapped[i] = SDL_MapRGB(surface->format, static_cast<Uint8>(rgb[i] >> 16),
                           static_cast<Uint8>(rgb[i] >> 8), static_cast<Uint8>(rgb[i]));
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  if (whole || moved) {
    // The black bars around the picture; the picture is drawn whole below.
    const SDL_Rect bars[] = {
        {0, 0, surface->w, target.y},
        {0, target.y + target.h, surface->w, surface->h - target.y - target.h},
        {0, target.y, target.x, target.h},
        {target.x + target.w, target.y, surface->w - target.x - target.w, target.h}};
    SDL_FillRects(surface, bars, 4, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  const int pitch = surface->pitch / 4;
  scaler_.draw(frame_.data(), mapped, area, pixels + target.y * pitch + target.x, pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (whole || moved) {
    SDL_UpdateWindowSurface(window_);
    stats_.pixelsDrawn +=
        static_cast<std::uint64_t>(surface->w) * static_cast<std::uint64_t>(surface->h);
  } else {
    const SDL_Rect rect{target.x + area.x, target.y + area.y, area.w, area.h};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    stats_.pixelsDrawn += static_cast<std::uint64_t>(area.w) * static_cast<std::uint64_t>(area.h);
  }
  shownTarget_ = target;
}

void SdlBackend::presentWithRenderer(const std::array<std::uint32_t, 16>& rgb,
                                     const PixelRect& changed) {
  // Only the changed rectangle of the frame goes up to the texture.
  upload_.resize(static_cast<std::size_t>(changed.w) * static_cast<std::size_t>(changed.h));
  for (int y = 0; y < changed.h; ++y) {
    const std::uint8_t* source =
        frame_.data() + static_cast<std::ptrdiff_t>(changed.y + y) * Screen::kWidth + changed.x;
    std::uint32_t* row = upload_.data() + static_cast<std::ptrdiff_t>(y) * changed.w;
    for (int x = 0; x < changed.w; ++x) row[x] = 0xFF000000u | rgb[source[x] & 15];
  }
  const SDL_Rect rect{changed.x, changed.y, changed.w, changed.h};
  SDL_UpdateTexture(frameTexture_, &rect, upload_.data(), changed.w * 4);

  int outputW = 0, outputH = 0;
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
  const SDL_Rect target = pictureIn(outputW, outputH);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Sharp bilinear: whole-pixel enlargement without blur, then a smooth last
  // step to the exact size. SDL's software renderer has no target textures:
  // there the nearest pixel is the affordable choice.
  // The smallest whole enlargement at least the picture's size, as our own
  // scaler does.
  const int factorX = std::max(1, (target.w + Screen::kWidth - 1) / Screen::kWidth);
  const int factorY = std::max(1, (target.h + Screen::kHeight - 1) / Screen::kHeight);
  bool drawn = false;
  if (sharpBilinear_ && ensureScaledTexture(factorX, factorY) &&
      SDL_SetRenderTarget(renderer_, scaledTexture_) == 0) {
    SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    drawn = SDL_RenderCopy(renderer_, scaledTexture_, nullptr, &target) == 0;
  }
  if (!drawn) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frameTexture_, nullptr, &target);
  }
  SDL_RenderPresent(renderer_);
  stats_.pixelsDrawn += static_cast<std::uint64_t>(outputW) * static_cast<std::uint64_t>(outputH);
}

SdlWindowState SdlBackend::windowState() {
  SdlWindowState state;
  state.fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!state.fullScreen) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  state.width = windowedWidth_;
  state.height = windowedHeight_;
  return state;
}

}  // namespace

std::unique_ptr<Backend> makeSdlBackend(const SdlOptions& options, std::string& error) {
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->open(options, error)) return nullptr;
  return backend;
}

std::optional<SdlPresentStats> sdlPresentStats(Backend& backend) {
  auto* sdl = dynamic_cast<SdlBackend*>(&backend);
  if (sdl == nullptr) return std::nullopt;
  return sdl->presentStats();
}

std::optional<SdlAudioFigures> sdlAudioFigures(Backend& backend) {
#ifdef VARKON_HAVE_SDL_AUDIO
  auto* sink = dynamic_cast<SdlAudioSink*>(&backend.sound());
  if (sink == nullptr) return std::nullopt;
  return SdlAudioFigures{sink->renderedSamples(), sink->lastFirstSample(), sink->parks(),
                         sink->sampleRate(), sink->bufferSamples()};
#else
  (void)backend;
  return std::nullopt;
#endif
}

std::optional<SdlWindowState> sdlWindowState(Backend& backend) {
  auto* sdl = dynamic_cast<SdlBackend*>(&backend);
  if (sdl == nullptr) return std::nullopt;
  return sdl->windowState();
}

}  // namespace platform
