#!/bin/sh
# Runs the real zetra-solve: exit statuses, what goes to which stream, --help, batch input that
# is awkward to give in memory, and the golden batch.
# Usage: zetra_solve_test.sh PATH_TO_ZETRA_SOLVE TEST_DATA_DIR
set -u
exe=$1
data=$2
. "$(dirname "$0")/../shell_checks.sh"

# run STDIN_FILE ARGS...: runs the tool; leaves $tmp/out, $tmp/err and $status.
run() {
  input=$1
  shift
  "$exe" "$@" <"$input" >"$tmp/out" 2>"$tmp/err"
  status=$?
}

expect_status() {
  [ "$status" -eq "$1" ] || fail "$2: exit status $status, expected $1"
}

# A solved call and a rejected one: output on stdout, nothing on stderr, no colour in a pipe.
run /dev/null
expect_status 0 "default entry"
[ -s "$tmp/err" ] && fail "default entry wrote to stderr"
[ "$(head -n 1 "$tmp/out")" = "−2.5x² − 10x + 5.2 = 0" ] || fail "default entry: $(head -n 1 "$tmp/out")"
grep -q "$(printf '\033')" "$tmp/out" && fail "colour codes in a pipe"

run /dev/null --output solution 1.2.3
expect_status 1 "rejected entry"
[ "$(cat "$tmp/out")" = "<p><font color='#E51B16'>Incorrect coefficients!</font></p>" ] ||
  fail "rejected entry: $(cat "$tmp/out")"

# The text output of a rejected entry is an error message: standard error, status 1.
run /dev/null 1.2.3
expect_status 1 "rejected text"
[ -s "$tmp/out" ] && fail "rejected text wrote to stdout"
[ "$(cat "$tmp/err")" = "Incorrect coefficients!" ] || fail "rejected text: $(cat "$tmp/err")"

# Cells carry their signs; an equation solves as its cells.
run /dev/null 1 -3 2
expect_status 0 "1 -3 2"
[ "$(head -n 3 "$tmp/out" | tr '\n' '|')" = "x² − 3x + 2 = 0|  x₁ = 1|  x₂ = 2|" ] ||
  fail "1 -3 2: $(head -n 3 "$tmp/out")"
run /dev/null 1 -5 6
cp "$tmp/out" "$tmp/cells"
run /dev/null "x^2 - 5x + 6 = 0"
expect_status 0 "equation"
cmp -s "$tmp/out" "$tmp/cells" || fail "the equation's steps differ from the cells' steps"
run /dev/null "x^2 + 5y = 0"
expect_status 2 "second variable"
[ "$(cat "$tmp/err")" = 'zetra-solve: equation "x^2 + 5y = 0", column 8: a second variable "y" cannot be entered as cells: the equation is in x' ] ||
  fail "second variable: $(cat "$tmp/err")"

# Piped lines without cells are a batch.
printf '1 -3 2\nx^2 - 5x + 6 = 0\n' | "$exe" --output solution >"$tmp/out" 2>"$tmp/err"
[ "$(cat "$tmp/out")" = "$(printf 'x<sub>1</sub> = 1<br>x<sub>2</sub> = 2\nx<sub>1</sub> = 2<br>x<sub>2</sub> = 3')" ] ||
  fail "piped batch: $(cat "$tmp/out")"

run /dev/null --signs ++ 0 0 5
expect_status 0 "no solutions"

# Usage errors: one line on stderr naming the argument, nothing on stdout.
for args in "12345678" "--frob" "1 2 3 4" "--form" "--form 1e3" "--form 99" "--signs +" \
  "--fractions 1:2" "--output xml" "--output=xml" "--batch 5" "--batch --jobs 0" "x^3"; do
  # shellcheck disable=SC2086 # the arguments are split on purpose
  run /dev/null $args
  expect_status 2 "zetra-solve $args"
  [ -s "$tmp/out" ] && fail "zetra-solve $args wrote to stdout"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "zetra-solve $args: stderr is not one line"
  grep -q '^zetra-solve: ' "$tmp/err" || fail "zetra-solve $args: stderr: $(cat "$tmp/err")"
done
run /dev/null 12345678
[ "$(cat "$tmp/err")" = 'zetra-solve: cell "12345678" is longer than 7 characters' ] ||
  fail "long cell message: $(cat "$tmp/err")"

for help in --help -h; do
  run /dev/null $help
  expect_status 0 "$help"
  head -n 1 "$tmp/out" | grep -q '^Usage: zetra-solve' || fail "$help: $(head -n 1 "$tmp/out")"
done
run /dev/null --version
expect_status 0 "--version"
grep -Eqx 'zetra-solve [0-9]+\.[0-9]+\.[0-9]+' "$tmp/out" || fail "--version: $(cat "$tmp/out")"

# The language from the environment.
env -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$exe" --output solution 0 0 5 >"$tmp/out" </dev/null
[ "$(cat "$tmp/out")" = "<font color='#E51B16'>Keine Lösungen!</font>" ] ||
  fail "LANG=de_DE.UTF-8: $(cat "$tmp/out")"

# The golden batch.
run "$data/cli_batch.txt" --batch --output body
expect_status 2 "golden batch"
[ -s "$tmp/err" ] && fail "golden batch wrote to stderr"
cmp -s "$tmp/out" "$data/cli_batch_expected.txt" || {
  fail "golden batch differs:"
  diff "$data/cli_batch_expected.txt" "$tmp/out" | head -n 20
}

# The golden sections: the part that --extras adds to each body line (graph, vertex form,
# factored form and Vieta's check), an empty line where it adds nothing.
run "$data/cli_extras.txt" --batch --extras --output body
expect_status 0 "golden sections"
sed -e 's/.*\(<div class="extras"\)/\1/' -e '/^<div class="extras"/!s/.*//' "$tmp/out" >"$tmp/sections"
cmp -s "$tmp/sections" "$data/cli_extras_expected.txt" || {
  fail "golden sections differ:"
  diff "$data/cli_extras_expected.txt" "$tmp/sections" | cut -c 1-300 | head -n 20
}

# --jobs: the golden batch 300 times over (large enough to be shared out) gives the same bytes on
# one thread and on eight, and into a pipe (which a batch widens) as into a file, in every output.
i=0
: >"$tmp/many"
while [ "$i" -lt 300 ]; do
  cat "$data/cli_batch.txt" >>"$tmp/many"
  i=$((i + 1))
done
for output in body page solution text latex json; do
  "$exe" --batch --jobs 1 --output "$output" <"$tmp/many" >"$tmp/one" 2>&1
  "$exe" --batch --jobs 8 --output "$output" <"$tmp/many" >"$tmp/eight" 2>&1
  [ "$(wc -l <"$tmp/one")" -ge 4200 ] || fail "--jobs 1 --output $output: too short"
  cmp -s "$tmp/one" "$tmp/eight" || fail "--jobs 1 and --jobs 8 differ in --output $output"
  "$exe" --batch --jobs 1 --output "$output" <"$tmp/many" 2>&1 | cat >"$tmp/piped"
  cmp -s "$tmp/one" "$tmp/piped" || fail "a pipe and a file differ in --output $output"
done

# The golden text outputs, one file per topic: "$ ARGS" lines are the batch, every line but those
# and the comments is the expected output.
for golden in "$data"/text/*.txt; do
  sed -n 's/^\$ //p' "$golden" >"$tmp/in"
  grep -v -e '^\$ ' -e '^#' "$golden" >"$tmp/expected"
  run "$tmp/in" --batch --output text
  expect_status 0 "golden text $(basename "$golden")"
  cmp -s "$tmp/out" "$tmp/expected" || {
    fail "golden text $(basename "$golden") differs:"
    diff "$tmp/expected" "$tmp/out" | head -n 20
  }
done

# NUL bytes, CRLF, an empty line and no final line feed: one output line per input line.
printf 'a\000b\r\n\n0 0 0' >"$tmp/in"
run "$tmp/in" --batch --output solution
expect_status 2 "awkward batch"
[ "$(wc -l <"$tmp/out")" -eq 3 ] || fail "awkward batch: $(cat "$tmp/out")"

# A line of 3 MB without a line feed: an error line, no crash.
head -c 3000000 /dev/zero >"$tmp/in"
run "$tmp/in" --batch --output body
expect_status 2 "very long line"
[ "$(cat "$tmp/out")" = "error: line 1: the line holds more than 1048576 bytes of arguments" ] ||
  fail "very long line: $(head -c 200 "$tmp/out")"

# Random bytes: every line solved or a usage error, never a crash or a sanitizer report.
head -c 200000 /dev/urandom >"$tmp/in"
run "$tmp/in" --batch
[ "$status" -eq 0 ] || [ "$status" -eq 2 ] || fail "random bytes: exit status $status"
[ -s "$tmp/err" ] && fail "random bytes: $(head -c 300 "$tmp/err")"

# An output that fails ends an endless batch: a message on stderr and exit status 3, whether the
# disk is full or the reader has gone (SIGPIPE ignored, so the write fails with EPIPE).
if [ -w /dev/full ]; then
  yes '1 2 3' | timeout 60 "$exe" --batch >/dev/full 2>"$tmp/err"
  status=$?
  expect_status 3 "batch to a full disk"
  grep -q "cannot write standard output" "$tmp/err" || fail "batch to a full disk: $(cat "$tmp/err")"
fi
(
  trap '' PIPE
  yes '1 2 3' 2>/dev/null | {
    timeout 60 "$exe" --batch 2>"$tmp/err"
    echo $? >"$tmp/status"
  } | head -n 1 >/dev/null
)
status=$(cat "$tmp/status")
expect_status 3 "batch into a closed pipe"
grep -q "cannot write standard output" "$tmp/err" || fail "batch into a closed pipe: $(cat "$tmp/err")"

finish "zetra-solve"
