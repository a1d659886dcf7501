#!/usr/bin/env bash
# Builds the Debian packages (ovenlark and ovenlark-data) and the source package with
# dpkg-buildpackage from a clean copy of the tree: the files git tracks or would track, as
# they are in the working tree, without any build folder. The packages, the source (.dsc and
# .tar.xz), .buildinfo and .changes land in OUT_DIR.
#   build-deb.sh [OUT_DIR]      (JOBS: parallel jobs, default: every core;
#                                DEB_BUILD_OPTIONS: added to parallel=JOBS, default terse)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/build/deb}")"
jobs="${JOBS:-$(nproc)}"

rm -rf "$out"
mkdir -p "$out/ovenlark"
# Tracked files deleted in the working tree are left out, as a commit of the tree would.
git -C "$root" ls-files -z --cached --others --exclude-standard |
    (cd "$root" && while IFS= read -r -d '' f; do if [ -e "$f" ] || [ -L "$f" ]; then printf '%s\0' "$f"; fi; done) |
    tar -C "$root" --null -T - -cf - | tar -C "$out/ovenlark" -xf -

cd "$out/ovenlark"
# Terse (no compiler command lines) unless DEB_BUILD_OPTIONS says otherwise.
DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS-terse}" dpkg-buildpackage -us -uc
ls -l "$out"/*.deb
