#!/usr/bin/env bash
# Installs whatever of scripts/packages.txt is missing. Silent when nothing is missing;
# runs apt-get update only when something has to be installed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$here/packages.txt")

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# The browser build compiles its libraries from Debian's source packages (apt-get source),
# which needs deb-src entries beside the deb ones.
if [ "$("$here/enable-deb-src.sh")" = changed ]; then
    echo "Added deb-src entries for the browser build's library sources"
    $sudo apt-get update -qq
fi

missing=()
for pkg in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
