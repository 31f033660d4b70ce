# make run: install what is missing, build, open the program.
# make test: install what is missing, build, run every test, then again under ASan + UBSan,
# then fuzz the number parser, the formatter and the key syntax for a minute each; every source
# must be laid out as .clang-format says.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
# Warnings are errors in CI.
WERROR := $(if $(filter true,$(CI)),ON,OFF)

.PHONY: all deps build run test test-format test-plain test-sanitize test-fuzz bench soak install package screenshots format clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DRUOTA_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/ruota

test: test-format test-plain test-sanitize test-fuzz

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

bench: build
	tools/bench.sh $(BUILD)

soak: build
	tools/soak.sh $(BUILD)

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

package: build
	cd $(BUILD) && cpack -G DEB

screenshots: build
	tools/screenshots.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
