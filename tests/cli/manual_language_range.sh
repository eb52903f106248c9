#!/bin/sh
# The manual page names the same range of language indices as --help; both are counted from the
# language table, so a language added there shows in both.
# Usage: manual_language_range.sh ZETRA_SOLVE MANUAL_PAGE
set -eu
range=$("$1" --help | sed -n 's/^ *--language L *\(0\.\.[0-9][0-9]*\):.*/\1/p')
[ -n "$range" ] || { echo "--help names no range of language indices" >&2; exit 1; }
grep -q "^$range: a language index" "$2" || { echo "$2 does not name $range" >&2; exit 1; }
echo "--help and the manual page both name $range"
