#include "platform/sdl/window_module.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/sdl/window_entry.h"

#ifndef VARKON_VERSION
#define VARKON_VERSION "unknown"
#endif
#ifndef VARKON_WINDOW_MODULE_FROM_PROGRAM
#define VARKON_WINDOW_MODULE_FROM_PROGRAM ""
#endif
#ifndef VARKON_BUILD_DIR
#define VARKON_BUILD_DIR ""
#endif
#ifndef VARKON_BUILT_WINDOW_MODULE
#define VARKON_BUILT_WINDOW_MODULE ""
#endif

namespace platform {

namespace {

bool isFile(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// Whether `path` lies inside `dir` (both absolute and without "..").
bool inside(const std::filesystem::path& path, const std::filesystem::path& dir) {
  const auto [end, ignored] = std::mismatch(dir.begin(), dir.end(), path.begin(), path.end());
  return !dir.empty() && end == dir.end();
}

}  // namespace

std::string findWindowModule(const std::string& executable, const std::string& fromProgram,
                             const std::string& buildDir, const std::string& builtModule) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::weakly_canonical(executable, error);
  if (!error && !fromProgram.empty()) {
    const std::filesystem::path installed = program.parent_path() / fromProgram;
    if (isFile(installed)) return installed.lexically_normal().string();
  }
  if (!buildDir.empty() && !builtModule.empty()) {
    const std::filesystem::path build = std::filesystem::weakly_canonical(buildDir, error);
    if (!error && inside(program, build) && isFile(builtModule)) return builtModule;
  }
  return {};
}

int runSdlWindowModule(const ProgramInfo& info, const std::function<void(Machine&)>& game,
                       const WindowRequest& request) {
  const std::string name(info.name);
  const std::string module = findWindowModule("/proc/self/exe", VARKON_WINDOW_MODULE_FROM_PROGRAM,
                                               VARKON_BUILD_DIR, VARKON_BUILT_WINDOW_MODULE);
  if (module.empty()) {
    std::fprintf(stderr, "%s: cannot open a window: the window module %s is not installed\n",
                 name.c_str(),
                 std::filesystem::path(VARKON_WINDOW_MODULE_FROM_PROGRAM).filename().c_str());
    return 1;
  }
  // Loaded for good: SDL's libraries keep threads and handlers of their own.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "%s: cannot open a window: %s\n", name.c_str(), dlerror());
    return 1;
  }
  const auto* version = static_cast<const char* const*>(dlsym(handle, kWindowModuleVersionSymbol));
  const auto run = reinterpret_cast<WindowRunner>(dlsym(handle, kWindowModuleEntrySymbol));
  if (version == nullptr || run == nullptr || std::strcmp(*version, VARKON_VERSION) != 0) {
    std::fprintf(stderr, "%s: cannot open a window: %s is not the window module of version %s\n",
                 name.c_str(), module.c_str(), VARKON_VERSION);
    return 1;
  }
  return run(info, game, request);
}

}  // namespace platform
