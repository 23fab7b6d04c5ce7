/*
 * Finds the X display behind an SDL window and sleeps on its socket; a caller checks Xlib's own
 * queue first, because events already read no longer wake the poll.
 */
#include "platform/sdl/x11_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <cmath>
#include <ctime>

namespace platform {

std::unique_ptr<X11Connection> X11Connection::of(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL fills the structure only when the caller has set its version first.
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr)
    return nullptr;
  Display* display = info.info.x11.display;
  return std::unique_ptr<X11Connection>(new X11Connection(display, ConnectionNumber(display)));
}

bool X11Connection::hasQueuedEvents() const {
  return XEventsQueued(static_cast<Display*>(display_), QueuedAlready) > 0;
}

bool X11Connection::waitReadable(double seconds) const {
  // Written negated so that NaN also becomes 0.
  if (!(seconds > 0.0)) seconds = 0.0;
  const double whole = std::floor(seconds);
  timespec timeout{};
  timeout.tv_sec = static_cast<time_t>(whole);
  // 2.25 seconds gives 2 whole seconds and 250000000 nanoseconds.
  timeout.tv_nsec = static_cast<long>((seconds - whole) * 1e9);
  pollfd connection{fd_, POLLIN, 0};
  return ::ppoll(&connection, 1, &timeout, nullptr) > 0;
}

}  // namespace platform
