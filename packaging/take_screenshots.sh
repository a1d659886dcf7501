#!/bin/bash
# Takes the screenshots the AppStream metainfo names, with the headless driver: a busy
# kitchen (a pizza on a plate, another baking, juice pouring, three customers waiting), the
# level selection, and the main menu.
#   take_screenshots.sh OVENLARK ASSET_DIR OUT_DIR
set -euo pipefail
game=$1 assets=$2 out=$3
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() { "$game" --headless --assets "$assets" --data-dir "$data" --seed 5 --wallclock 1000049 "$@" >/dev/null; }

run --start kitchen:45 --script - <<SCRIPT
wait 3
tap 105.7 308.2
tap 379.4 55.9
tap 482.3 51.9
drag 595.3 266.1 351.2 124.8 6
drag 666.2 266.1 351.2 124.8 6
drag 598.7 210.1 351.2 124.8 6
drag 351.2 139.8 881 218.6 8
tap 379.4 55.9
drag 666.2 266.1 351.2 124.8 6
wait 1
screenshot $out/kitchen.png
SCRIPT
run --start selection --script - <<SCRIPT
wait 5
screenshot $out/selection.png
SCRIPT
run --start menu --script - <<SCRIPT
wait 2
screenshot $out/menu.png
SCRIPT
echo "screenshots in $out: kitchen.png selection.png menu.png"
