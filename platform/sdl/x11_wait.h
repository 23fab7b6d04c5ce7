// Waiting on the window's X connection itself. SDL's event wait looks at the
// connection several times on every call, and a loop that polls the keyboard
// sixty times a second would spend more on those looks than on anything it
// does; this wait costs one system call a wake. Xlib's types stay in the
// source, away from the back-end's names.
#pragma once

#include <memory>

struct SDL_Window;

namespace platform {

class X11Connection {
 public:
  // The connection of an X11 window; nothing for any other kind of window.
  static std::unique_ptr<X11Connection> of(SDL_Window* window);

  // Events Xlib has read from the connection already but not handed on (it
  // reads them while it waits for the replies of other requests). Events
  // the connection's lower layer has read during such a wait but Xlib has
  // not yet taken are not seen here, nor on the connection: the back-end
  // pumps SDL after everything of SDL's that waits for a reply.
  bool hasQueuedEvents() const;
  // Waits until the server has sent something, at most `seconds` (0: only
  // looks). False when the time ran out or a signal came. Requests are not
  // sent from here: SDL's pump sends what Xlib holds, and the back-end pumps
  // after everything of SDL's that talks to the server before it sleeps.
  bool waitReadable(double seconds) const;

 private:
  X11Connection(void* display, int fd) : display_(display), fd_(fd) {}
  void* display_;
  int fd_;
};

}  // namespace platform
