# The two everyday commands: `make run` and `make test`. Both install what is missing first.
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD_TYPE ?= RelWithDebInfo
RUN_ARGS ?=
# Tests that leave the data folder unnamed get folders of their own instead of the player's.
TEST_HOME = XDG_DATA_HOME=$(CURDIR)/$(1)/test-data-home XDG_CONFIG_HOME=$(CURDIR)/$(1)/test-config-home

.PHONY: deps build run test package sanitize tsan format clean

deps:
	bash scripts/install-deps

build/CMakeCache.txt: | deps
	cmake -S . -B build $(GENERATOR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: deps build/CMakeCache.txt
	cmake --build build -j $(JOBS)

run: build
	./build/src/app/cnyplay $(RUN_ARGS)

test: build
	cd build && $(call TEST_HOME,build) ctest --output-on-failure -j $(JOBS)

# A .deb of the game and boardgen in build/.
package: build
	cmake --build build --target package

sanitize: deps
	cmake -S . -B build-asan $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug "-DCNY_SANITIZE=address;undefined"
	cmake --build build-asan -j $(JOBS)
	cd build-asan && $(call TEST_HOME,build-asan) ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

tsan: deps
	cmake -S . -B build-tsan $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCNY_SANITIZE=thread
	cmake --build build-tsan -j $(JOBS)
	cd build-tsan && $(call TEST_HOME,build-tsan) TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS)

format:
	find src tests tools bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build build-asan build-tsan
