#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build and play Casino Varkon
# (and, with --test, to run the whole test suite; with --bench, that and the
# benchmark's helpers; with --fuzz, to run the fuzz targets under libFuzzer;
# with --deb, to build, check and test the Debian package; with --web, to
# build the web page and run it in a headless browser). Only missing packages
# are installed; nothing is done when everything is there already.
set -euo pipefail

# To build and play.
packages=(build-essential cmake pkg-config libsdl2-dev console-data console-setup-linux gzip)
# The tests: GoogleTest, the X tools of the window tests, the checkers of an
# installed copy (desktop entries, AppStream metainfo, the man page), and a
# sound server with its tools and client library for the speaker's tests.
test_packages=(libgtest-dev libgmock-dev xvfb xauth xdotool x11-xserver-utils imagemagick python3
               appstream desktop-file-utils man-db groff-base binutils pulseaudio pulseaudio-utils
               libpulse-dev)

# The benchmark's first-frame watcher learns from the X server's damage
# reports when a window is drawn, instead of reading it again and again; the
# yardstick the figures are measured beside is DOSBox at its own prompt.
bench_packages=(libxdamage-dev dosbox)

fuzz_packages=(libgtest-dev libgmock-dev clang-14 libclang-rt-14-dev)

# The Debian package: its build (the rest of its Build-Depends are the
# packages to build and play), lintian, the autopkgtest runner, and
# diffoscope to show how two builds differ.
deb_packages=(dpkg-dev debhelper lintian autopkgtest diffoscope-minimal)

# The web page: Emscripten (which runs on Node), a headless browser for its
# tests, gzip for its size and Python's web server for make web-serve.
web_packages=(emscripten nodejs chromium python3 gzip)

if [[ "${1:-}" == "--test" ]]; then
  packages+=("${test_packages[@]}" "${web_packages[@]}")
elif [[ "${1:-}" == "--bench" ]]; then
  packages+=("${test_packages[@]}" "${bench_packages[@]}")
elif [[ "${1:-}" == "--fuzz" ]]; then
  packages+=("${fuzz_packages[@]}")
elif [[ "${1:-}" == "--deb" ]]; then
  packages+=("${deb_packages[@]}")
elif [[ "${1:-}" == "--web" ]]; then
  packages+=("${web_packages[@]}")
elif [[ $# -gt 0 ]]; then
  echo "usage: $0 [--test | --bench | --fuzz | --deb | --web]" >&2
  exit 2
fi

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "install-deps: not a Debian system; please install the equivalents of: ${packages[*]}" >&2
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "install-deps: installing ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "install-deps: these packages are missing and sudo is not available: ${missing[*]}" >&2
  exit 1
fi
# console-data asks about the keymap through debconf: keep it quiet.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
