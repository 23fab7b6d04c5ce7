// first_frame: the time from starting a program to the first picture in its
// window, and the memory the program then holds.
//
//   first_frame TITLE PROGRAM [ARGUMENTS...]      (DISPLAY set)
//
// TITLE ending in "*" matches every title that begins with the rest ("DOSBox*").
// Starts the program, watches the X server for a window titled TITLE and
// reads its pixels until one is not black: that moment is the first visible
// frame. The watching must not hold up the program's own drawing on the one
// X server both use: the window is found when the server reports it mapped,
// and its pixels are read (through shared memory, MIT-SHM) each time the
// server reports it drawn (the DAMAGE extension). Without those extensions
// the window is looked for and read every half millisecond. A second later
// it reads the program's resident memory, then ends the program. A window
// that is mapped before it is given its title (as SDL 1.2 does) is watched
// until it is. Prints "first_frame_ms N" and "resident_kb N". Built and run
// by tools/bench.sh.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

bool titled(Display* display, Window window, const char* title) {
  char* name = nullptr;
  const std::size_t length = std::strlen(title);
  const bool prefix = length > 0 && title[length - 1] == '*';
  const bool match = XFetchName(display, window, &name) != 0 && name != nullptr &&
                     (prefix ? std::strncmp(name, title, length - 1) == 0
                             : std::strcmp(name, title) == 0);
  if (name != nullptr) XFree(name);
  return match;
}

// The window titled `title`: `under` itself or one inside it; 0 when none is.
Window findWindow(Display* display, Window under, const char* title) {
  if (titled(display, under, title)) return under;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i)
    found = findWindow(display, children[i], title);
  if (children != nullptr) XFree(children);
  return found;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// The window's pixels, read into shared memory. The memory, as large as the
// screen, is made, attached and gone through once before the program
// starts, so that none of that server work falls in the program's start.
class WindowPixels {
 public:
  explicit WindowPixels(Display* display) : display_(display) {
    if (XShmQueryExtension(display) == 0) return;
    const int screen = DefaultScreen(display);
    XImage* probe =
        XShmCreateImage(display, DefaultVisual(display, screen),
                        static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, nullptr,
                        &segment_, static_cast<unsigned>(DisplayWidth(display, screen)),
                        static_cast<unsigned>(DisplayHeight(display, screen)));
    if (probe == nullptr) return;
    const std::size_t bytes =
        static_cast<std::size_t>(probe->bytes_per_line) * static_cast<std::size_t>(probe->height);
    XDestroyImage(probe);
    segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment_.shmid < 0) return;
    void* memory = shmat(segment_.shmid, nullptr, 0);
    shmctl(segment_.shmid, IPC_RMID, nullptr);  // gone once both sides let go
    if (memory == reinterpret_cast<void*>(-1)) return;
    segment_.shmaddr = static_cast<char*>(memory);
    segment_.readOnly = False;
    if (XShmAttach(display, &segment_) == 0) {
      shmdt(memory);
      segment_.shmaddr = nullptr;
      return;
    }
    shared_ = true;
    // One read of the whole screen now: the memory's pages are then there on
    // both sides, and the first read of the window is as quick as the others.
    XImage* screenImage = XShmCreateImage(display, DefaultVisual(display, screen),
                                          static_cast<unsigned>(DefaultDepth(display, screen)),
                                          ZPixmap, segment_.shmaddr, &segment_,
                                          static_cast<unsigned>(DisplayWidth(display, screen)),
                                          static_cast<unsigned>(DisplayHeight(display, screen)));
    if (screenImage != nullptr) {
      XShmGetImage(display, RootWindow(display, screen), screenImage, 0, 0, AllPlanes);
      screenImage->data = nullptr;
      XDestroyImage(screenImage);
    }
    XSync(display, False);
  }
  WindowPixels(const WindowPixels&) = delete;
  WindowPixels& operator=(const WindowPixels&) = delete;
  ~WindowPixels() {
    if (!shared_) return;
    XShmDetach(display_, &segment_);
    XSync(display_, False);
    shmdt(segment_.shmaddr);
  }

  // Whether any pixel of the window (every second one in both directions) is
  // not black.
  bool showsSomething(Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0) return false;
    if (attributes.map_state != IsViewable || attributes.width <= 0) return false;
    const auto width = static_cast<unsigned>(attributes.width);
    const auto height = static_cast<unsigned>(attributes.height);
    XImage* image = nullptr;
    if (shared_ && attributes.width <= DisplayWidth(display_, DefaultScreen(display_)) &&
        attributes.height <= DisplayHeight(display_, DefaultScreen(display_))) {
      image = XShmCreateImage(display_, attributes.visual, static_cast<unsigned>(attributes.depth),
                              ZPixmap, segment_.shmaddr, &segment_, width, height);
      if (image != nullptr && XShmGetImage(display_, window, image, 0, 0, AllPlanes) == 0) {
        image->data = nullptr;  // the shared memory is not the image's to free
        XDestroyImage(image);
        return false;
      }
    } else {
      image = XGetImage(display_, window, 0, 0, width, height, AllPlanes, ZPixmap);
    }
    if (image == nullptr) return false;
    bool lit = false;
    for (int y = 0; y < image->height && !lit; y += 2)
      for (int x = 0; x < image->width && !lit; x += 2)
        lit = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    if (image->data == segment_.shmaddr) image->data = nullptr;
    XDestroyImage(image);
    return lit;
  }

 private:
  Display* display_;
  bool shared_ = false;
  XShmSegmentInfo segment_{};
};

long residentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: first_frame TITLE PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_frame: no X display\n");
    return 1;
  }
  XSetErrorHandler(ignoreErrors);  // a window may go while it is looked at
  const Window root = DefaultRootWindow(display);
  int damageEvent = 0, damageError = 0;
  const bool damageReports = XDamageQueryExtension(display, &damageEvent, &damageError) != 0;
  // Told of every window mapped from now on.
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  double frameMs = -1.0;
  long resident = -1;
  {
    WindowPixels pixels(display);  // let go before the display closes
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
      execv(argv[2], argv + 2);
      _exit(127);
    }
    Window window = 0;
    bool look = false;  // the window may show something now
    // With damage reports the window is read only when it has been drawn:
    // it is found as it is mapped, before anything can be drawn in it (a
    // picture drawn in the moment between would only be seen at the next).
    const auto found = [&](Window candidate) {
      window = candidate;
      if (damageReports) XDamageCreate(display, window, XDamageReportNonEmpty);
    };
    while (Clock::now() - start < std::chrono::seconds(10)) {
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && window == 0) {
          // The window itself, or a window manager's frame around it.
          const Window candidate = findWindow(display, event.xmap.window, argv[1]);
          if (candidate != 0) {
            found(candidate);
          } else {
            // Its title may come only after it was mapped.
            XSelectInput(display, event.xmap.window, PropertyChangeMask);
            if (findWindow(display, event.xmap.window, argv[1]) != 0) found(event.xmap.window);
          }
        } else if (event.type == PropertyNotify && window == 0 &&
                   event.xproperty.atom == XA_WM_NAME) {
          if (titled(display, event.xproperty.window, argv[1])) found(event.xproperty.window);
        } else if (damageReports && event.type == damageEvent + XDamageNotify) {
          XDamageSubtract(display, reinterpret_cast<XDamageNotifyEvent*>(&event)->damage, None,
                          None);
          look = true;
        }
      }
      if (window == 0 && !damageReports) {
        const Window candidate = findWindow(display, root, argv[1]);
        if (candidate != 0) found(candidate);
      }
      if (window != 0 && (look || !damageReports)) {
        look = false;
        if (pixels.showsSomething(window)) {
          frameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
          break;
        }
      }
      if (damageReports) {
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 10);
      } else {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
      }
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    resident = residentKb(child);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
  }
  XCloseDisplay(display);
  std::printf("first_frame_ms %.1f\nresident_kb %ld\n", frameMs, resident);
  return frameMs < 0 ? 1 : 0;
}
