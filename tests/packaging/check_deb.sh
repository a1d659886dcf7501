#!/bin/bash
# Checks the Debian packages that scripts/build-deb.sh built: unpacks them into a scratch root
# beside the files of the font packages they depend on (as an installation would put them),
# plays the unpacked game headless from the tutorial to a kitchen level and back to the main
# menu on the assets it finds from its own path, takes the metainfo's screenshots with it,
# validates the desktop entry and the AppStream metainfo, and runs lintian, which must
# report nothing that is not overridden with a reason.
#   check_deb.sh DEB_DIR
set -u
dir=$(realpath "$1")
root_dir=$(cd "$(dirname "$0")/../.." && pwd)
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

version=$(sed -n 's/^project(Ovenlark VERSION \([0-9.]*\).*/\1/p' "$root_dir/CMakeLists.txt")
arch=$(dpkg --print-architecture)
game_deb=$dir/ovenlark_${version}_${arch}.deb
data_deb=$dir/ovenlark-data_${version}_all.deb
changes=$dir/ovenlark_${version}_${arch}.changes
for f in "$game_deb" "$data_deb" "$changes" "$dir/ovenlark_${version}.dsc"; do
    [ -f "$f" ] || {
        echo "FAILED: $f is missing (is debian/changelog at the project's version $version?)"
        exit 1
    }
done
pass "packages at the project's version $version"

for deb in "$game_deb" "$data_deb"; do
    [ "$(dpkg-deb -f "$deb" Section)" = games ] && pass "$(basename "$deb") in section games" ||
        fail "$(basename "$deb") is in section $(dpkg-deb -f "$deb" Section)"
done
data_depends=$(dpkg-deb -f "$data_deb" Depends)
font_packages=(fonts-liberation2 fonts-lobster fonts-quicksand)
for pkg in "${font_packages[@]}"; do
    [[ ", $data_depends," == *", $pkg"[\ ,]* ]] && pass "ovenlark-data depends on $pkg" ||
        fail "ovenlark-data does not depend on $pkg: $data_depends"
done
[[ $(dpkg-deb -f "$game_deb" Depends) == *"ovenlark-data (= $version)"* ]] &&
    pass "ovenlark depends on its own ovenlark-data" || fail "ovenlark's Depends: $(dpkg-deb -f "$game_deb" Depends)"
# The sound and font libraries are loaded by name at run time, so the linker's dependencies
# never name them: the package must.
game_depends=$(dpkg-deb -f "$game_deb" Depends)
for pkg in libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0; do
    [[ ", $game_depends," == *", $pkg"[\ ,]* ]] && pass "ovenlark depends on $pkg (loaded at run time)" ||
        fail "ovenlark does not depend on $pkg, which it loads at run time: $game_depends"
done

work=$dir/check
rm -rf "$work" && mkdir -p "$work/root" "$work/data" || exit 1
root=$work/root
dpkg -x "$game_deb" "$root" && dpkg -x "$data_deb" "$root" || exit 1
# The font packages' files, where dpkg would have them: the package's links must reach them.
for pkg in "${font_packages[@]}"; do
    dpkg-query -L "$pkg" | while read -r f; do
        if [ -f "$f" ] && [ ! -L "$f" ]; then mkdir -p "$root$(dirname "$f")" && cp "$f" "$root$f"; fi
    done
done

for f in usr/games/ovenlark usr/share/games/ovenlark/assets/manifest.json usr/share/applications/ovenlark.desktop \
    usr/share/icons/hicolor/48x48/apps/ovenlark.png usr/share/icons/hicolor/256x256/apps/ovenlark.png \
    usr/share/icons/hicolor/scalable/apps/ovenlark.svg usr/share/man/man6/ovenlark.6.gz \
    usr/share/metainfo/com.quillbay.ovenlark.metainfo.xml usr/share/doc/ovenlark/copyright; do
    [ -s "$root/$f" ] && pass "/$f" || fail "/$f missing"
done

# Every font is a relative link into a font package the data depends on, never a copy.
assets=$root/usr/share/games/ovenlark/assets
for font in "$assets"/fonts/*; do
    name=fonts/$(basename "$font")
    target=$(readlink "$font")
    if [ ! -L "$font" ]; then
        fail "$name is a copy, not a link"
    elif [[ $target == /* ]]; then
        fail "$name links to the absolute $target"
    elif [ ! -f "$(readlink -f "$font")" ]; then
        fail "$name links to $target, which no font package holds"
    else
        owner=$(dpkg-query -S "$(realpath -m --relative-to="$root" "$(readlink -f "$font")" | sed 's|^|/|')" 2>/dev/null | cut -d: -f1)
        [[ " ${font_packages[*]} " == *" $owner "* ]] && pass "$name links into $owner" ||
            fail "$name links to $target, owned by '${owner:-no package}'"
    fi
done

# The unpacked game on the assets it finds beside itself: tutorial, menu, play, level
# selection, level 1 (lost when its time runs out), game over, home.
game=$root/usr/games/ovenlark
[ "$("$game" --version)" = "ovenlark $version" ] && pass "ovenlark --version is $version" ||
    fail "ovenlark --version: $("$game" --version)"
HOME=$work/home XDG_DATA_HOME=$work/home "$game" --headless --script - --data-dir "$work/data" --seed 4 \
    --wallclock 1700000000 >"$work/run.out" 2>"$work/run.err" <<'SCRIPT'
frames 2
state
tap 856 78
wait 1.1
state
tap 300 247
wait 1.2
state
tap 326 421
wait 0.6
state
wait 60.5
state
tap 479 228
frames 1
state
events
SCRIPT
rc=$?
scenes=$(grep -o '"scene":"[A-Za-z]*"' "$work/run.out" | cut -d'"' -f4 | tr '\n' ' ')
expected="TutorialScene MainScene SelectionScene PlayingScene GameOver MainScene "
[ $rc = 0 ] && [ "$scenes" = "$expected" ] && pass "installed game: $scenes" ||
    fail "installed game (exit $rc) went through '$scenes', expected '$expected'; stderr: $(head -c 2000 "$work/run.err")"
grep -q '"levelNum":1,' "$work/run.out" && pass "the kitchen played level 1" || fail "no level 1 in the run's state"
if grep -E "regenerate the assets|font '" "$work/run.err"; then fail "the installed game reported asset errors"; else
    pass "no asset errors"
fi

# The screenshots the metainfo names, taken by the unpacked game.
metainfo=$root/usr/share/metainfo/com.quillbay.ovenlark.metainfo.xml
"$root_dir/packaging/take_screenshots.sh" "$game" "$assets" "$work/screenshots" >/dev/null ||
    fail "taking the screenshots"
images=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|.*/\([^/<]*\)</image>|\1|')
[ -n "$images" ] || fail "the metainfo names no screenshot"
for image in $images; do
    [[ $(file -b "$work/screenshots/$image") == "PNG image data, 960 x 640"* ]] && pass "screenshot $image" ||
        fail "screenshot $image: $(file -b "$work/screenshots/$image")"
done
# The metainfo's release is the project's version, dated as the package's changelog entry.
released=$(date -u -d "$(dpkg-parsechangelog -l "$root_dir/debian/changelog" -S Date)" +%F)
grep -q "<release version=\"$version\" date=\"$released\"" "$metainfo" &&
    pass "metainfo release $version of $released" || fail "the metainfo has no release $version of $released"
grep -q '<launchable type="desktop-id">ovenlark.desktop</launchable>' "$metainfo" &&
    pass "metainfo launches ovenlark.desktop" || fail "metainfo launchable"

out=$(desktop-file-validate "$root/usr/share/applications/ovenlark.desktop" 2>&1)
[ -z "$out" ] && pass "desktop-file-validate is content" || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)
[ $? = 0 ] && ! grep -qE '^[EWIP]: ' <<<"$out" && pass "appstreamcli validate --pedantic: $out" ||
    fail "appstreamcli validate: $out"
out=$(appstreamcli validate-tree --no-net --pedantic "$root" 2>&1)
[ $? = 0 ] && ! grep -qE '^[EWIP]: ' <<<"$out" && pass "appstreamcli validate-tree --pedantic: $out" ||
    fail "appstreamcli validate-tree: $out"

# lintian over the .changes (the source, both packages and the build record); overridden
# tags are shown (O:) but only what is not overridden fails.
out=$(lintian --pedantic --display-info --show-overrides --tag-display-limit 0 "$changes" 2>&1 |
    grep -v "running with root privileges is not recommended")
reported=$(grep -E '^[EWIPX]: ' <<<"$out")
[ -n "$out" ] && echo "$out"
[ -z "$reported" ] && pass "lintian --pedantic reports nothing" || fail "lintian reported the lines above"

[ $failures = 0 ]
