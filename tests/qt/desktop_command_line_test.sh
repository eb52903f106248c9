#!/bin/sh
# The desktop application's command line: --help and --version answer without a display, an
# unknown option or argument is a usage error on one line of standard error.
# Usage: desktop_command_line_test.sh PATH_TO_ZETRA
set -u
exe=$1
. "$(dirname "$0")/../shell_checks.sh"

# run ARGS...: leaves $tmp/out, $tmp/err and $status; no display, Qt's offscreen platform.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp" \
    "$exe" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null
  status=$?
}

for version in --version -v; do
  run $version
  [ "$status" -eq 0 ] || fail "$version: exit status $status"
  grep -Eqx 'zetra [0-9]+\.[0-9]+\.[0-9]+' "$tmp/out" || fail "$version: $(cat "$tmp/out")"
done
for help in --help -h; do
  run $help
  [ "$status" -eq 0 ] || fail "$help: exit status $status"
  grep -q -- '--version' "$tmp/out" || fail "$help: $(cat "$tmp/out")"
done
run --frob
[ "$status" -eq 2 ] || fail "--frob: exit status $status"
[ -s "$tmp/out" ] && fail "--frob wrote to stdout"
grep -q "^zetra: Unknown option 'frob'" "$tmp/err" || fail "--frob: $(cat "$tmp/err")"
run extra
[ "$status" -eq 2 ] || fail "extra argument: exit status $status"
grep -q "^zetra: unexpected argument 'extra'" "$tmp/err" || fail "extra argument: $(cat "$tmp/err")"

finish "zetra command-line"
