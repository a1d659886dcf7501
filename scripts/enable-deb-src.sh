#!/usr/bin/env bash
# Adds deb-src entries for the archives the machine already installs from, so that
# `apt-get source` can fetch the pinned library sources the browser build compiles.
# Does nothing when source entries exist. Prints "changed" when it added some.
set -euo pipefail
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi

has_src() {
    grep -qsE '^\s*(deb-src\s|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        /etc/apt/sources.list.d/*.sources
}
has_src && exit 0

out=/etc/apt/sources.list.d/ovenlark-deb-src
# deb822 files: copy each stanza whose Types include deb, with the type set to deb-src.
shopt -s nullglob
stanzas=""
for f in /etc/apt/sources.list.d/*.sources; do
    stanzas+=$(awk '
        BEGIN { RS=""; ORS="\n\n" }
        /(^|\n)Types:([^\n]* )?deb( |\n|$)/ && !/(^|\n)Enabled: *no/ {
            sub(/Types:[^\n]*/, "Types: deb-src"); print
        }' "$f")$'\n'
done
lines=""
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    lines+=$(sed -nE 's/^\s*deb(\s+\[[^]]*\])?\s+/deb-src\1 /p' "$f")$'\n'
done
if [ -n "${stanzas//[$'\n']/}" ]; then
    printf '%s' "$stanzas" | $sudo tee "$out.sources" >/dev/null
fi
if [ -n "${lines//[$'\n']/}" ]; then
    printf '%s' "$lines" | $sudo tee "$out.list" >/dev/null
fi
echo changed
