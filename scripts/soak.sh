#!/usr/bin/env bash
# Random play for SECONDS (default 600) under AddressSanitizer, UBSan and LeakSanitizer:
# the touch storms of every screen, each round with new seeds (OVL_STORM_ROUND) and longer
# storms, the game's invariants checked after every step. Stops at the first failure, which
# prints the driver script that replays it.
#   scripts/soak.sh [SECONDS] [FRAMES_PER_STORM]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
frames="${2:-20000}"
jobs="${JOBS:-2}"
end=$((SECONDS + seconds))
round=1
while [ "$SECONDS" -lt "$end" ]; do
    echo "soak round $round: storms of $frames frames (seeds moved by $((round * 1000)))"
    OVL_STORM_ROUND="$round" OVL_STORM_FRAMES="$frames" \
        ctest --preset asan -j "$jobs" -R 'reliability\..*TouchStorm' --output-on-failure
    round=$((round + 1))
done
echo "soak: $((round - 1)) rounds of random play kept every invariant"
