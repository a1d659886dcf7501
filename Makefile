# Two commands do all the set-up: `make run` builds and starts the game,
# `make test` builds everything and runs every test (the browser game's in Chromium too),
# checks the sources with clang-tidy, then runs the same suite under the sanitizers
# (AddressSanitizer, UBSan, LeakSanitizer), then a few seconds of fuzzing, then builds and
# checks the Debian packages.
# Longer runs: `make soak` (random play on every screen) and `make fuzz` (the plist reader).
JOBS ?= $(shell nproc)
SOAK_SECONDS ?= 600
FUZZ_SECONDS ?= 60

.PHONY: deps run test test-dev test-asan test-deb deb tidy bench fuzz soak format check-format clean \
	web web-serve test-web bench-web

deps:
	@scripts/install-deps.sh

build/release/build.ninja: | deps
	cmake --preset release >/dev/null

build/dev/build.ninja: | deps
	cmake --preset dev >/dev/null

build/asan/build.ninja: | deps
	cmake --preset asan >/dev/null

run: deps build/release/build.ninja
	cmake --build --preset release --target ovenlark -j $(JOBS)
	build/release/app/ovenlark --assets build/release/assets $(ARGS)

# One after the other, also under make -j.
test:
	@$(MAKE) --no-print-directory check-format
	@$(MAKE) --no-print-directory test-dev
	@$(MAKE) --no-print-directory test-web
	@$(MAKE) --no-print-directory tidy
	@$(MAKE) --no-print-directory test-asan
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=5
	@$(MAKE) --no-print-directory test-deb

test-dev: deps build/dev/build.ninja
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

test-asan: deps build/asan/build.ninja
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The browser game in build/web/ (a static folder to host anywhere): the assets generated
# natively, the libraries from Debian's source packages built once into a cache folder
# (scripts/build-web-deps.sh), then the game compiled with emscripten.
WEB_PORT ?= 8960
web: deps build/dev/build.ninja
	cmake --build --preset dev --target assets -j $(JOBS)
	@deps=$$(JOBS=$(JOBS) scripts/build-web-deps.sh) && \
	  NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DOVL_WEB_DEPS="$$deps" -DOVL_WEB_ASSETS="$(CURDIR)/build/dev/assets" -DOVL_WEB_OUT="$(CURDIR)/build/web" >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build build/web-cmake -j $(JOBS)

# The browser game in Debian's Chromium (Playwright): skipped with a message only where
# Chromium cannot start. The native game's screenshot is its reference.
test-web: web
	cmake --build --preset dev --target ovenlark -j $(JOBS)
	scripts/test-web.sh

# Size and speed of the browser game in headless Chromium: first visit bytes, navigation to
# the first frame, a busy level's frame time (a measurement, never a test).
bench-web: web
	scripts/test-web.sh --install-only
	node tests/web/bench.mjs

# Serves build/web/ on 127.0.0.1 (WEB_PORT, default 8960) until interrupted.
web-serve:
	@test -f build/web/index.html || { echo "build/web/ is missing: run make web first"; exit 1; }
	node tests/web/serve.mjs build/web $(WEB_PORT)

# The Debian packages (ovenlark, ovenlark-data) from a clean copy of the tree, in build/deb.
deb: deps
	JOBS=$(JOBS) scripts/build-deb.sh build/deb

# The packages unpacked into a scratch root and played there, their desktop entry and
# metainfo validated, and lintian --pedantic (tests/packaging/check_deb.sh).
test-deb: deb
	tests/packaging/check_deb.sh build/deb

# clang-tidy (.clang-tidy) over the generator, engine, game and program sources, every finding
# an error; it reads the dev build's compile_commands.json. TIDY_FILES="a.cpp b.cpp" checks
# only those sources (and the headers they include).
tidy: deps build/dev/build.ninja
	JOBS=$(JOBS) scripts/tidy.sh $(TIDY_FILES)

# The plist reader under libFuzzer (or the seeded mutation loop where clang lacks it).
fuzz: deps
	scripts/fuzz-plist.sh $(FUZZ_SECONDS)

# Seeded random play on every screen under the sanitizers, new seeds each round.
soak: deps build/asan/build.ninja
	cmake --build --preset asan -j $(JOBS)
	JOBS=$(JOBS) scripts/soak.sh $(SOAK_SECONDS)

bench: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench/bench_*; do $$b; done

# Fixture sources are test data (their line numbers are asserted), not formatted code.
SOURCES = git ls-files '*.cpp' '*.h' ':!:tests/fixtures/*'

format:
	$(SOURCES) | xargs clang-format -i

check-format: deps
	@$(SOURCES) | xargs clang-format --dry-run --Werror && echo "formatting: clean"

clean:
	rm -rf build
