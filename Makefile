# The two everyday commands: `make run` and `make test`. Both install what is missing first.
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD_TYPE ?= RelWithDebInfo
RUN_ARGS ?=
FUZZ_SECONDS ?= 60
# Tests that leave the data folder unnamed get folders of their own instead of the player's.
TEST_HOME = XDG_DATA_HOME=$(CURDIR)/$(1)/test-data-home XDG_CONFIG_HOME=$(CURDIR)/$(1)/test-config-home

# The browser build's libraries and tools live outside the source tree, built once.
CNY_WEB_CACHE ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/cnyplay-web
export CNY_WEB_CACHE
export CNY_WEB_PREFIX = $(CNY_WEB_CACHE)/prefix
# Its three library build chains run side by side, so each gets a third of the jobs.
export CNY_WEB_DEPS_JOBS ?= $(shell echo $$(( ($(JOBS) + 2) / 3 )))

.PHONY: deps build run test package screenshots sanitize tsan fuzz format clean deps-web web serve-web test-web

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

# Every README screenshot taken again from the command beside it (docs/screenshots/NAME.command);
# browser_phone.png and browser_app.png from make test-web's browser screenshots, when they are there.
screenshots: build
	bash scripts/screenshots build/src/app/cnyplay docs/screenshots
	@if [ -f build-web/browser-test/01-start-menu.png ]; then \
		bash scripts/browser-screenshot build-web/browser-test docs/screenshots/browser_phone.png; \
	else \
		echo "browser_phone.png left as it is: run make test-web first for its browser screenshots"; \
	fi
	@if [ -f build-web/phone-app-test/01-new-version-offered.png ]; then \
		bash scripts/browser-screenshot build-web/phone-app-test docs/screenshots/browser_app.png browser_app; \
	else \
		echo "browser_app.png left as it is: run make test-web first for its browser screenshots"; \
	fi

sanitize: deps
	cmake -S . -B build-asan $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug "-DCNY_SANITIZE=address;undefined"
	cmake --build build-asan -j $(JOBS)
	cd build-asan && $(call TEST_HOME,build-asan) ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

tsan: deps
	cmake -S . -B build-tsan $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCNY_SANITIZE=thread
	cmake --build build-tsan -j $(JOBS)
	cd build-tsan && $(call TEST_HOME,build-tsan) TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS; an input that fails is kept under build-fuzz/artifacts/.
fuzz: deps
	cmake -S . -B build-fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		"-DCNY_SANITIZE=address;undefined" -DCNY_FUZZ=ON -DCNY_BUILD_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
	bash tests/fuzz/run-fuzzers build-fuzz $(FUZZ_SECONDS)

deps-web:
	bash scripts/install-deps --web

build-web/CMakeCache.txt: | deps-web
	cmake --preset web

web: deps-web build-web/CMakeCache.txt
	cmake --build --preset web -j $(JOBS)

# The page on http://127.0.0.1:$(WEB_PORT)/cnyplay.html, until stopped with Ctrl-C.
WEB_PORT ?= 8080
serve-web: web
	python3 scripts/serve-web build-web/src/app $(WEB_PORT)

# The engine's and the game rules' test suites as WebAssembly under node, then the page played by
# touch in headless chromium (screenshots in build-web/browser-test/), then the page as a phone
# app: closing, hiding, idling (build-web/phone-app-test/).
test-web: web
	ctest --preset web -j $(JOBS)
	NODE_PATH=$(CNY_WEB_CACHE)/node/node_modules node tests/web/browser_test.js \
		build-web/src/app build-web/browser-test
	bash scripts/browser-screenshot --check build-web/browser-test build-web/browser-screenshot
	NODE_PATH=$(CNY_WEB_CACHE)/node/node_modules node tests/web/phone_app_test.js \
		build-web/src/app build-web/phone-app-test
	bash scripts/browser-screenshot --check build-web/phone-app-test build-web/browser-screenshot browser_app

format:
	find src tests tools bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build build-asan build-tsan build-fuzz build-web
