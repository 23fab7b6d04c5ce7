// first_frame: the time from starting a program to the first picture in its
// window, and the memory the program then holds.
//
//   first_frame TITLE PROGRAM [ARGUMENTS...]      (DISPLAY set)
//
// Starts the program, watches the X server for a window titled TITLE and
// reads its pixels until one is not black: that moment is the first visible
// frame. A second later it reads the program's resident memory, then ends
// the program. Prints "first_frame_ms N" and "resident_kb N". Built and run
// by tools/bench.sh.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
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

Window findWindow(Display* display, Window under, const char* title) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
      if (std::strcmp(name, title) == 0) found = children[i];
      XFree(name);
    }
    if (found == 0) found = findWindow(display, children[i], title);
  }
  if (children != nullptr) XFree(children);
  return found;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

bool showsSomething(Display* display, Window window) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
  if (attributes.map_state != IsViewable || attributes.width <= 0) return false;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool lit = false;
  for (int y = 0; y < image->height && !lit; y += 2)
    for (int x = 0; x < image->width && !lit; x += 2) lit = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
  XDestroyImage(image);
  return lit;
}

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
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  double frameMs = -1.0;
  Window window = 0;
  while (Clock::now() - start < std::chrono::seconds(10)) {
    if (window == 0) window = findWindow(display, DefaultRootWindow(display), argv[1]);
    if (window != 0 && showsSomething(display, window)) {
      frameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const long resident = residentKb(child);
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  XCloseDisplay(display);
  std::printf("first_frame_ms %.1f\nresident_kb %ld\n", frameMs, resident);
  return frameMs < 0 ? 1 : 0;
}
