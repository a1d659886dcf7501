#!/usr/bin/env bash
# The browser tests: playwright-core at the version tests/web/package-lock.json pins,
# installed into tests/web/node_modules when missing, then Node's test runner over
# tests/web/*.test.mjs against build/web/ (make web) in Debian's Chromium. With
# --install-only it stops after the install (the benchmark uses the same package).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
web="$root/tests/web"
pinned=$(node -e 'console.log(require(process.argv[1]).packages["node_modules/playwright-core"].version)' \
    "$web/package-lock.json")
installed=$(node -e 'try { console.log(require(process.argv[1]).version) } catch { console.log("") }' \
    "$web/node_modules/playwright-core/package.json")
if [ "$installed" != "$pinned" ]; then
    echo "Installing playwright-core $pinned for the browser tests"
    npm ci --prefix "$web" --no-audit --no-fund --loglevel=error
fi
[ "${1:-}" = "--install-only" ] && exit 0
cd "$web"
exec node --test --test-concurrency=1 "$@" ./*.test.mjs
