# Casino Varkon. Every target does its own set-up on a fresh Debian 12:
#   make play [GAME=tumpa]   install what is missing, build, play in a window
#   make test                the same, and run the whole suite (Xvfb included)
#   make test-sanitize       the suite built with the address and UB sanitizers
#   make fuzz [FUZZ_SECONDS=60]  the parsers' fuzz targets under libFuzzer (clang)
#   make install [PREFIX=/usr/local]
GAME ?= tarno1
JOBS ?= 4
BUILD_TYPE ?= RelWithDebInfo

.PHONY: all deps deps-test build play test test-sanitize fuzz install clean

all: build

deps:
	tools/install-deps.sh

deps-test:
	tools/install-deps.sh --test

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build build -j$(JOBS)

play: build
	tools/play.sh build $(GAME)

test: deps-test
	cmake -S . -B build -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build build -j$(JOBS)
	cd build && ctest --output-on-failure -j$(JOBS)

test-sanitize: deps-test
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVARKON_SANITIZE=ON
	cmake --build build-sanitize -j$(JOBS)
	cd build-sanitize && ctest --output-on-failure -j$(JOBS)

fuzz:
	tools/install-deps.sh --fuzz
	tests/fuzz/run.sh $(or $(FUZZ_SECONDS),60)

install: build
	cmake --install build $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf build build-sanitize
