#!/usr/bin/env bash
# Builds the libraries the browser game links (SDL2, SDL2_image with libwebp, SDL2_ttf with
# FreeType, SDL2_mixer with its own Vorbis decoder, SQLite, pugixml) with emscripten from
# Debian's source packages at pinned versions, our patches (web-patches/) applied, into a
# cache folder outside the build tree, and prints that folder.
#
# The folder is named after the versions, the compiler, the patches and the recipe number
# below (raise it when a build option changes), so a change of any of them builds afresh
# and an unchanged one is reused as it is. A build that stops half-way leaves no folder
# behind that looks finished. emscripten's own ports download from the internet and are
# never used: every archive is linked by its path.
set -euo pipefail

packages=(
    libsdl2=2.26.5+dfsg-1
    libsdl2-image=2.6.3+dfsg-1
    libsdl2-ttf=2.20.1+dfsg-2
    libsdl2-mixer=2.6.2+dfsg-2
    freetype=2.12.1+dfsg-5+deb12u4
    libwebp=1.2.4-0.2+deb12u1
    sqlite3=3.40.1-2+deb12u2
    pugixml=1.13-0.2
)

recipe=2
jobs="${JOBS:-$(nproc)}"
here="$(cd "$(dirname "$0")" && pwd)"
command -v emcc >/dev/null || { echo "build-web-deps: emcc is missing: run scripts/install-deps.sh" >&2; exit 1; }

# Our fixes to the sources, one file per change, named after the source package they patch.
patches=("$here"/web-patches/*.patch)
key=$( (printf '%s\n' "${packages[@]}"; emcc --version | head -1; echo "recipe $recipe"; cat "${patches[@]}") |
    sha256sum | cut -c1-16)
cache="${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/ovenlark/web-deps/${key}"
if [ -f "$cache/.complete" ]; then
    echo "$cache"
    exit 0
fi

log() { echo "build-web-deps: $*" >&2; }
log "building the browser libraries into $cache (once; later builds reuse it)"
"$here/enable-deb-src.sh" >/dev/null
if [ -z "$(apt-cache showsrc libsdl2 2>/dev/null | head -1)" ]; then
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get update -qq
fi

mkdir -p "$(dirname "$cache")"
work="$(mktemp -d "${cache}.tmp-XXXXXX")"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
mkdir -p "$work/src" "$prefix"
(cd "$work/src" && apt-get source -qq "${packages[@]}" >"$work/source.log" 2>&1) || {
    cat "$work/source.log" >&2
    log "apt-get source failed: are the deb-src lines there (scripts/enable-deb-src.sh) and the versions in the archive?"
    exit 1
}
src() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
for p in "${patches[@]}"; do
    package="$(basename "$p")"
    package="${package%%-*}"
    patch -d "$(src "$package")" -p1 --quiet <"$p" || { log "$(basename "$p") does not apply to $package"; exit 1; }
done

# The JS optimizer needs the distribution's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
flags="-O2"
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_FIND_ROOT_PATH="$prefix"
    -DCMAKE_PREFIX_PATH="$prefix")

build_cmake() {
    local name="$1" dir="$2"
    shift 2
    log "$name ($(date +%T))"
    emcmake cmake -S "$dir" -B "$work/build/$name" "${cmake_common[@]}" "$@" >"$work/$name.log" 2>&1 &&
        cmake --build "$work/build/$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
        cmake --install "$work/build/$name" >>"$work/$name.log" 2>&1 || {
        tail -40 "$work/$name.log" >&2
        log "$name failed (log above)"
        exit 1
    }
}

build_cmake sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL_THREADS=OFF
build_cmake freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# The browser package carries its pictures as lossless WebP (scripts/pack-web-assets.sh):
# only the decoder is needed.
build_cmake libwebp "$(src libwebp)" -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF \
    -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF \
    -DWEBP_BUILD_LIBWEBPMUX=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF -DWEBP_USE_THREAD=OFF \
    -DWEBP_NEAR_LOSSLESS=OFF
sdl_dir=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
build_cmake sdl2-image "$(src libsdl2-image)" "${sdl_dir[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_WEBP_SHARED=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build_cmake sdl2-ttf "$(src libsdl2-ttf)" "${sdl_dir[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
build_cmake sdl2-mixer "$(src libsdl2-mixer)" "${sdl_dir[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
    -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON
build_cmake pugixml "$(src pugixml)" -DPUGIXML_BUILD_TESTS=OFF

# SQLite's source tree makes its one-file amalgamation with the native compiler and tclsh;
# emcc then compiles that file.
log sqlite3
sqlite_src="$(src sqlite3)"
(
    mkdir -p "$work/build/sqlite3" && cd "$work/build/sqlite3" &&
        "$sqlite_src/configure" --disable-tcl >"$work/sqlite3.log" 2>&1 &&
        make sqlite3.c >>"$work/sqlite3.log" 2>&1 &&
        emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
            -c sqlite3.c -o sqlite3.o >>"$work/sqlite3.log" 2>&1 &&
        emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$prefix/include/"
) || {
    tail -40 "$work/sqlite3.log" >&2
    log "sqlite3 failed (log above)"
    exit 1
}

printf '%s\n' "${packages[@]}" >"$prefix/VERSIONS"
rm -rf "$cache"
mv "$prefix" "$cache"
touch "$cache/.complete"
log "done"
echo "$cache"
