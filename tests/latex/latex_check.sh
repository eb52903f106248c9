#!/bin/sh
# Renders zetra-solve --output latex with KaTeX: the golden cases and a few thousand random calls,
# each also with --extras.
# Usage: latex_check.sh PATH_TO_ZETRA_SOLVE TEST_DATA_DIR BATCH_MIX_SCRIPT
set -eu
exe=$1
data=$2
mix=$3
here=$(dirname "$0")
if [ ! -d "$here/node_modules/katex" ]; then
  echo "KaTeX is missing: run ./scripts/install-deps (npm ci in tests/latex)"
  exit 1
fi
# Each call twice: as it is, and with the section after the steps (--extras).
{
  sed -n 's/^\$ //p' "$data"/text/*.txt
  python3 "$mix" 3000 17
} | sed 'p; s/^/--extras /' | "$exe" --batch --output latex | node "$here/check_katex.js"
