# Sourced by the shell tests: a temporary folder removed at exit, failures counted by fail, and
# finish NAME to end with the verdict (exit status 1 when anything failed).
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "all $1 checks passed"
}
