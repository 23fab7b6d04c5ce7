# Casino Varkon. Every target does its own set-up on a fresh Debian 12:
#   make play [GAME=tumpa]   install what is missing, build the collection, play
#                            (the menu; GAME starts that game at once)
#   make test                the whole suite (Xvfb included), tests built in
#   make test-sanitize       the suite built with the address and UB sanitizers
#   make fuzz [FUZZ_SECONDS=60]  the parsers' fuzz targets under libFuzzer (clang)
#   make install [PREFIX=/usr/local] [PROGRAM_DIR=bin] [DESTDIR=...]   programs in
#                            PREFIX/games; each install takes the prefix given
#                            to it, or /usr/local, never one given before
#   make uninstall           removes what the last make install put there
#   make deb                 the Debian package, checked by lintian:
#                            build-deb/casino-varkon_VERSION_ARCH.deb
#   make bench               the platform's figures beside their goals (by hand)
#   make odds                docs/odds.md, every bet's exact odds from the games' rules
#   make odds-check [TURNS=1000000]  the bets played through the games' own programs
#   make web                 the collection as a static web page in build-web/site/
#   make web-serve [WEB_PORT=8080]  serves that page on http://127.0.0.1:WEB_PORT/
#   make bench-web           the page's figures in headless Chromium (by hand)
# JOBS (default: the machine's cores) sets the build's parallel jobs.
GAME ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
BUILD_TYPE ?= RelWithDebInfo
PREFIX ?= /usr/local
PROGRAM_DIR ?= games
# Only what playing needs: no tests, no GoogleTest. The prefix and the
# programs' directory are given every time, so that CMake's cache never keeps
# one from an earlier command.
PLAY_CONFIG = -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVARKON_TESTS=OFF \
              -DCMAKE_INSTALL_PREFIX=$(PREFIX) -DVARKON_PROGRAM_DIR=$(PROGRAM_DIR)

.PHONY: all deps deps-test deps-bench deps-deb deps-web build play test test-sanitize fuzz \
        install uninstall deb bench odds odds-check web web-build web-serve bench-web clean

# The web page: Emscripten's compiler runs on Node and takes its modules from
# Debian's (FACTS: NODE_PATH); the build is a configure of its own.
WEB_PORT ?= 8080
WEB_ENV = NODE_PATH=/usr/share/nodejs
WEB_CONFIG = -DCMAKE_BUILD_TYPE=MinSizeRel -DVARKON_TESTS=OFF

all: build

deps:
	tools/install-deps.sh

deps-test:
	tools/install-deps.sh --test

deps-bench:
	tools/install-deps.sh --bench

deps-deb:
	tools/install-deps.sh --deb

deps-web:
	tools/install-deps.sh --web

build: deps
	cmake -S . -B build $(PLAY_CONFIG)
	cmake --build build -j$(JOBS)

# The launcher holds every game that is built; it sets up the play directory.
play: deps
	cmake -S . -B build $(PLAY_CONFIG)
	cmake --build build -j$(JOBS) --target casino-varkon
	build/launcher/casino-varkon $(GAME)

# The suite builds and checks the Debian package too (CTest label deb), and
# includes the web page's tests (Node, headless Chromium), which use the
# WebAssembly build made here as well.
test: deps-test deps-deb
	cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVARKON_TESTS=ON -DVARKON_WERROR=ON \
	      -DVARKON_WEB_BUILD=$(CURDIR)/build-web
	cmake --build build -j$(JOBS)
	$(MAKE) web-build
	cd build && ctest --output-on-failure -j$(JOBS)

test-sanitize: deps-test
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVARKON_SANITIZE=ON -DVARKON_TESTS=ON \
	  -DVARKON_WERROR=ON
	cmake --build build-sanitize -j$(JOBS)
	cd build-sanitize && ctest --output-on-failure -j$(JOBS)

fuzz:
	tools/install-deps.sh --fuzz
	tests/fuzz/run.sh $(or $(FUZZ_SECONDS),60)

# DESTDIR, as make's variable or from the environment, puts the files under it.
install: build
	DESTDIR="$(DESTDIR)" cmake --install build --strip

uninstall:
	tools/uninstall.sh build/install_manifest.txt

# Built from a copy of the tree in build-deb/, where the packages stay.
deb: deps-deb
	JOBS=$(JOBS) tools/build-deb.sh build-deb
	lintian --pedantic --fail-on error,warning build-deb/casino-varkon_*.changes

# Times and processor shares under Xvfb: run by hand on a quiet machine.
bench: deps-bench
	cmake -S . -B build $(PLAY_CONFIG)
	cmake --build build -j$(JOBS)
	tools/bench.sh build

# The odds sheet and the counts of tarno3's games it gives (ten million a
# type of opponent: a minute or two on eight cores).
odds: deps
	cmake -S . -B build $(PLAY_CONFIG)
	cmake --build build -j$(JOBS) --target odds
	build/tools/odds/odds --write-duel-counts tools/odds/duel_counts.txt >docs/odds.md.new
	mv docs/odds.md.new docs/odds.md

# Every bet a script can play, TURNS turns (rounds) each through the games'
# own programs on all cores, beside its exact return; by hand.
odds-check: deps
	cmake -S . -B build $(PLAY_CONFIG)
	cmake --build build -j$(JOBS) --target odds-check
	build/tools/odds/odds-check --games build/games --ohjeet build/data/ohjeet.txt $(if $(TURNS),--turns $(TURNS))

# The page and, beside it, the games as Node programs (for the tests).
web: deps-web web-build

web-build:
	$(WEB_ENV) emcmake cmake -S . -B build-web $(WEB_CONFIG)
	$(WEB_ENV) cmake --build build-web -j$(JOBS)

web-serve: web
	@echo "Casino Varkon on http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops)"
	python3 -m http.server --bind 127.0.0.1 --directory build-web/site $(WEB_PORT)

# Size, first frame, processor share and sound latency of the page in
# headless Chromium: run by hand on a quiet machine.
bench-web: web
	node tools/bench-web.mjs build-web/site

clean:
	rm -rf build build-sanitize build-deb build-web
