#!/bin/bash
# Installs the build into a prefix, moves the prefix, and checks what a desktop and a
# packager expect there: the binary and assets, a valid .desktop entry and AppStream
# metainfo, the hicolor icons at every size and scalable, the section-6 manual page, a game
# that still runs, and the command line's help, version and errors on their proper streams.
#   install_check.sh BUILD_DIR WORKDIR
set -u
build=$1 work=$2
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

rm -rf "$work" && mkdir -p "$work" || exit 1
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || {
    cat "$work/install.log"
    exit 1
}
mv "$work/prefix" "$work/moved"
p=$work/moved

for f in bin/ovenlark share/ovenlark/assets/manifest.json share/applications/ovenlark.desktop \
    share/icons/hicolor/48x48/apps/ovenlark.png share/icons/hicolor/64x64/apps/ovenlark.png \
    share/icons/hicolor/128x128/apps/ovenlark.png share/icons/hicolor/256x256/apps/ovenlark.png \
    share/icons/hicolor/scalable/apps/ovenlark.svg share/man/man6/ovenlark.6 \
    share/metainfo/com.quillbay.ovenlark.metainfo.xml; do
    [ -s "$p/$f" ] && pass "$f" || fail "$f missing"
done

for size in 48 64 128 256; do
    got=$(file -b "$p/share/icons/hicolor/${size}x${size}/apps/ovenlark.png" | grep -o '[0-9]* x [0-9]*')
    [ "$got" = "$size x $size" ] && pass "icon $size px" || fail "icon for ${size}x${size} is $got"
done
grep -q "<svg" "$p/share/icons/hicolor/scalable/apps/ovenlark.svg" && pass "scalable icon is an SVG" ||
    fail "scalable icon is no SVG"

entry=$p/share/applications/ovenlark.desktop
for key in "Name=Ovenlark" "Comment=" "Exec=ovenlark" "Icon=ovenlark" "Categories=Game;"; do
    grep -q "^$key" "$entry" && pass "entry has $key" || fail "entry lacks $key"
done
if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$entry" 2>&1)
    [ -z "$out" ] && pass "desktop-file-validate is content" || fail "desktop-file-validate: $out"
else
    echo "note: desktop-file-validate not installed (desktop-file-utils); entry not validated"
fi

if command -v appstreamcli >/dev/null; then
    out=$(appstreamcli validate-tree --no-net --pedantic "$p" 2>&1)
    [ $? = 0 ] && ! grep -qE '^[EWIP]: ' <<<"$out" && pass "AppStream metainfo validates (pedantic)" ||
        fail "appstreamcli validate-tree: $out"
else
    echo "note: appstreamcli not installed (appstream); metainfo not validated"
fi

if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 man --warnings -l "$p/share/man/man6/ovenlark.6" 2>&1 >/dev/null)
    [ -z "$warnings" ] && pass "manual page formats without warnings" || fail "man: $warnings"
fi
grep -q '^\.TH OVENLARK 6 ' "$p/share/man/man6/ovenlark.6" && pass "manual page is in section 6" ||
    fail "manual page header"

version=$("$p/bin/ovenlark" --version) && [[ $version =~ ^ovenlark\ [0-9.]+$ ]] &&
    pass "moved binary: $version" || fail "--version from the moved prefix: $version"
# The command line: help and version on standard output with 0, errors on standard error with 2.
"$p/bin/ovenlark" --help >"$work/help.out" 2>"$work/help.err"
rc=$?
[ $rc = 0 ] && grep -q -- "--fullscreen" "$work/help.out" && grep -q "F11" "$work/help.out" && [ ! -s "$work/help.err" ] &&
    pass "--help on standard output, exit 0" || fail "--help: exit $rc, stderr $(cat "$work/help.err")"
"$p/bin/ovenlark" --no-such-option >"$work/bad.out" 2>"$work/bad.err"
rc=$?
[ $rc = 2 ] && [ ! -s "$work/bad.out" ] && grep -q "unknown option '--no-such-option'" "$work/bad.err" &&
    pass "a bad option goes to standard error, exit 2" || fail "bad option: exit $rc, stdout $(cat "$work/bad.out")"
state=$(printf 'frames 2\nstate\n' | "$p/bin/ovenlark" --headless --script - --data-dir "$work/data")
[[ $state == *'"scene":"TutorialScene"'* ]] && pass "moved prefix runs the game on its own assets" ||
    fail "moved prefix: $state"

[ $failures = 0 ]
