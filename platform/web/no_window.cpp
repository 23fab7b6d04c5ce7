/*
 * Refuses a window run by naming the program on stderr and returning status 1; the game callback
 * is never called.
 */
#include "platform/web/no_window.h"

#include <cstdio>

namespace platform {

int runNoWindow(const ProgramInfo& info, const std::function<void(Machine&)>&, HostSettings&) {
  std::fprintf(stderr,
               "%.*s: cannot open a window: this build runs only --replay (the page is "
               "build-web/site/)\n",
               static_cast<int>(info.name.size()), info.name.data());
  return 1;
}

}  // namespace platform
