#!/usr/bin/env bash
# Makes the browser package's asset folder DST from the natively generated SRC: every file
# keeps its path, so the game asks for the same names in the page as on the desktop.
#  - pictures (.png) become lossless WebP (cwebp -exact keeps the colour under transparent
#    pixels, which smooth sampling reads): the same pixels in about two thirds of the bytes;
#  - the kitchen loop (the only long .wav) becomes Ogg Vorbis, sample-exact in length so it
#    still loops without a gap: about a seventh of the bytes;
#  - everything else is copied; the desktop's window icons and the asset manifest stay out.
# The page's decoders read these by content (SDL_image and SDL_mixer sniff the format).
# Only files older than their source are made again; files gone from SRC are removed.
# Usage: pack-web-assets.sh SRC DST STAMP
set -euo pipefail
src="$1" dst="$2" stamp="$3"
jobs="${JOBS:-$(nproc)}"
for tool in cwebp oggenc; do
    command -v "$tool" >/dev/null || { echo "pack-web-assets: $tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done

# Long music loops only (space-separated paths): a short effect gains little.
compressed_music="sound/mainmusic.wav"

pack_one() {
    local rel="$1" in="$src/$1" out="$dst/$1"
    [ "$out" -nt "$in" ] && return 0
    mkdir -p "$(dirname "$out")"
    local tmp="$out.tmp"
    case "$rel" in
        *.png) cwebp -quiet -lossless -z 6 -exact -metadata none "$in" -o "$tmp" ;;
        *)
            if [[ " $compressed_music " == *" $rel "* ]]; then
                oggenc -Q -q 4 -o "$tmp" "$in"
            else
                cp "$in" "$tmp"
            fi
            ;;
    esac || { echo "pack-web-assets: cannot pack $in" >&2; rm -f "$tmp"; return 1; }
    mv -f "$tmp" "$out"
}
export -f pack_one
export src dst compressed_music

mkdir -p "$dst"
list="$(mktemp)"
trap 'rm -f "$list"' EXIT
(cd "$src" && find . -type f ! -name manifest.json ! -path './icons/*' -printf '%P\n' | LC_ALL=C sort) >"$list"
xargs -d '\n' -P "$jobs" -n 16 bash -c 'for f; do pack_one "$f" || exit 255; done' _ <"$list"

# Files that are no longer generated leave the package too.
(cd "$dst" && find . -type f -printf '%P\n') | LC_ALL=C sort | comm -13 "$list" - | while IFS= read -r gone; do
    rm -f "$dst/$gone"
done
find "$dst" -type d -empty -delete
touch "$stamp"
