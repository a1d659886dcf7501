# Two commands do all the set-up: `make run` builds and starts the game,
# `make test` builds everything and runs every test, then the same suite under the
# sanitizers (AddressSanitizer, UBSan, LeakSanitizer).
JOBS ?= $(shell nproc)

.PHONY: deps run test test-dev test-asan bench format check-format clean

deps:
	@scripts/install-deps.sh

build/release/build.ninja: | deps
	cmake --preset release >/dev/null

build/dev/build.ninja: | deps
	cmake --preset dev >/dev/null

build/asan/build.ninja: | deps
	cmake --preset asan >/dev/null

run: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS)
	build/release/app/ovenlark --assets build/release/assets $(ARGS)

# One after the other, also under make -j.
test:
	@$(MAKE) --no-print-directory test-dev
	@$(MAKE) --no-print-directory test-asan

test-dev: deps build/dev/build.ninja
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

test-asan: deps build/asan/build.ninja
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench/bench_*; do $$b; done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

check-format:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
