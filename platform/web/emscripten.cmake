# The WebAssembly build (emcmake cmake -B build-web): no SDL, no X. The
# programs of the native build are built as Node programs that run the replay
# machine on the real files of their directory (the build's own generators
# among them: CMake runs them under Node); the page (web/) links the web
# back-end instead and overrides these options.
set(VARKON_NODE "node" CACHE STRING "The Node program that runs the WebAssembly programs")
# An Emscripten 3.1.6 program under Node 20 would fetch its .wasm by path.
set(CMAKE_CROSSCOMPILING_EMULATOR "${VARKON_NODE};--no-experimental-fetch" CACHE STRING
    "How the build runs a program it built" FORCE)
# The games throw and catch (a quit unwinds to main).
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                 -sALLOW_MEMORY_GROWTH=1)
