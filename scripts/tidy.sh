#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the sources of the asset generator,
# the engine, the game and the program, JOBS at a time, every finding an error. A header is
# checked through the sources that include it; each finding is printed once however many
# sources reach it. Needs build/dev/compile_commands.json (`cmake --preset dev`).
#   scripts/tidy.sh [SOURCE.cpp...]     (default: every .cpp under tools/artgen, engine, game, app)
set -euo pipefail
cd "$(dirname "$0")/.."
db=build/dev
jobs="${JOBS:-$(nproc)}"
if [ ! -f "$db/compile_commands.json" ]; then
    echo "tidy: $db/compile_commands.json is missing; run cmake --preset dev" >&2
    exit 2
fi
if [ $# -gt 0 ]; then
    sources=("$@")
else
    mapfile -t sources < <(git ls-files 'tools/artgen/*.cpp' 'engine/*.cpp' 'game/*.cpp' 'app/*.cpp' \
        ':!:app/web/*' ':!:engine/backend/web/*')
fi
# The browser's sources (app/web, engine/backend/web) build only with emscripten, so the
# native database cannot check them: they are left to the browser build's compiler.

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
status=0
# One log per source, named by its position in the list, so parallel runs never interleave.
# The database is the compiler's: clang ignores the warning options only that compiler knows.
for i in "${!sources[@]}"; do printf '%s\0%s\0' "$i" "${sources[$i]}"; done |
    xargs -0 -n 2 -P "$jobs" sh -c \
        'clang-tidy -p "$0" --quiet --warnings-as-errors="*" --extra-arg=-Wno-unknown-warning-option \
            "$3" >"$1/$2.log" 2>&1' "$db" "$logs" ||
    status=$?

# A finding starts at a "[file:line:col: ]warning|error:" line and runs to the next one; keep
# the first copy of each and drop clang-tidy's per-source tallies.
mapfile -d '' -t outputs < <(find "$logs" -name '*.log' -print0 | sort -zV)
findings=$(awk '
    FNR == 1 { keep = 1 }
    /^([^ ]+:[0-9]+:[0-9]+: )?(warning|error): / { keep = !($0 in seen); seen[$0] = 1; if (keep) n++ }
    /^[0-9]+ (warning|error)s?( and [0-9]+ errors?)? (generated|treated as errors)/ { next }
    /^(Error while processing|Suppressed [0-9]+ warnings)/ { next }
    keep { print }
    END { print n + 0 > "/dev/stderr" }' "${outputs[@]}" /dev/null 2>"$logs/count" | sed "s|^$PWD/||")
count=$(cat "$logs/count")
[ -n "$findings" ] && printf '%s\n' "$findings"
if [ "$status" -ne 0 ] || [ "$count" -ne 0 ]; then
    echo "tidy: $count finding(s) in ${#sources[@]} source(s)" >&2
    exit 1
fi
echo "tidy: clean (${#sources[@]} sources)"
