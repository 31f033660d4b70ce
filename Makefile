# make run: install what the program needs, build ruota alone, open it.
# make test: install what the tests need too, build, run every test, then again under ASan +
# UBSan, then fuzz the number parser, the formatter and the key syntax for a minute each; every
# source must be laid out as .clang-format says; then the page in Chromium; and the arm64 leg: make arm64, then the arm64
# ruota-script must show what the native one shows on every calculation of
# tests/cross/calculations.txt.
# make arm64: cross-build the core, ruota-script and the unit tests for arm64 into build-arm64
# and run the tests under qemu.
# make install / make uninstall: put the programs, their icons, manual pages and licence in
# place (PREFIX, default /usr/local), and take away what was put there.
# make web: the browser build: build-web/ruota.html (one file, runs offline) and
# build-web/ruota-script.js (ruota-script for node).
BUILD ?= build
WEB_BUILD ?= build-web
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
ARM64_BUILD ?= build-arm64
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
# Warnings are errors in CI.
WERROR := $(if $(filter true,$(CI)),ON,OFF)

# What gets installed; the tests stay out of that build, so it needs no test package.
INSTALLED_TARGETS := ruota ruota-script ruota_icons ruota_man_pages ruota_changelog

.PHONY: all deps deps-run build build-program run test test-format test-plain test-sanitize test-fuzz test-web web arm64 test-arm64 bench bench-web soak install uninstall package screenshots format clean

all: build

deps:
	@tools/install-deps.sh test

deps-run:
	@tools/install-deps.sh run

build: deps
	cmake -S . -B $(BUILD) -DRUOTA_WERROR=$(WERROR) -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)

# The same build folder with the tests turned off: only the program's own libraries are needed.
build-program: deps-run
	cmake -S . -B $(BUILD) -DRUOTA_WERROR=$(WERROR) -DBUILD_TESTING=OFF

run: build-program
	cmake --build $(BUILD) -j $(JOBS) --target ruota
	./$(BUILD)/ruota

test: test-format test-plain test-sanitize test-fuzz test-web test-arm64

# Fails on any C++ file that clang-format would change; `make format` rewrites them.
test-format: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

format: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

test-fuzz: deps
	tools/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DRUOTA_WERROR=$(WERROR) -DRUOTA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# Debian's emscripten finds its JavaScript tools (acorn) only through NODE_PATH.
web:
	@tools/install-deps.sh web
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DRUOTA_WERROR=$(WERROR)
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

# The page in Debian's chromium against the native ruota-script, and node's ruota-script too.
test-web: build web
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	tests/web/run.sh $(BUILD) $(WEB_BUILD)

bench-web: build web
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	node tests/web/bench.js $(BUILD) $(WEB_BUILD)

arm64: deps
	@tools/install-deps.sh arm64
	cmake -S . -B $(ARM64_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
	  -DRUOTA_WINDOW=OFF -DRUOTA_WERROR=$(WERROR) -DBUILD_TESTING=ON
	cmake --build $(ARM64_BUILD) -j $(JOBS)
	cd $(ARM64_BUILD) && ctest --output-on-failure -j $(JOBS)

test-arm64: build arm64
	tests/cross/compare.sh $(BUILD)/ruota-script \
	  qemu-aarch64 -L /usr/aarch64-linux-gnu $(ARM64_BUILD)/ruota-script

bench: build
	tools/bench.sh $(BUILD)

soak: build
	tools/soak.sh $(BUILD)

install: build-program
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED_TARGETS)
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

uninstall:
	cmake -DMANIFEST=$(BUILD)/install_manifest.txt -P cmake/uninstall.cmake

package: build-program
	cd $(BUILD) && cpack -G DEB

screenshots: build
	tools/screenshots.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(WEB_BUILD) $(ARM64_BUILD)
