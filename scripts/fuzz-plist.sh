#!/usr/bin/env bash
# Fuzzes the plist reader for SECONDS (default 60): under libFuzzer with AddressSanitizer and
# UBSan when clang can build it, else with the seeded mutation loop of the sanitizer build,
# one seed after another. Inputs that break the reader are kept in build/fuzz/.
#   scripts/fuzz-plist.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
corpus=tests/fuzz/corpus/plist
out=build/fuzz
mkdir -p "$out/found"

cxx=""
for candidate in clang++-14 clang++; do
    if command -v "$candidate" >/dev/null; then cxx="$candidate"; break; fi
done
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I.)
if [ -n "$cxx" ] && "$cxx" "${flags[@]}" tests/fuzz/PlistFuzzTarget.cpp engine/resource/Plist.cpp \
        -lpugixml -o "$out/plist_fuzzer" 2>"$out/build.log"; then
    # New inputs go to build/fuzz/found; the corpus in the repository is only read.
    exec "$out/plist_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -artifact_prefix="$out/" -print_final_stats=1 "$out/found" "$corpus"
fi

echo "libFuzzer is not available (see $out/build.log): running the seeded mutation loop instead"
loop=""
for dir in build/asan build/dev; do
    if [ -x "$dir/tests/fuzz/plist_mutation_loop" ]; then loop="$dir/tests/fuzz/plist_mutation_loop"; break; fi
done
if [ -z "$loop" ]; then
    echo "no plist_mutation_loop built: run make test-asan (or make test-dev) first" >&2
    exit 1
fi
end=$((SECONDS + seconds))
# Seed 1 is the test suite's own run; carry on from there.
seed=2
while [ "$SECONDS" -lt "$end" ]; do
    "$loop" --iterations 20000 --seed "$seed" "$corpus"
    seed=$((seed + 1))
done
