#!/bin/sh
# Runs a fuzz target once over every input of the corpus folders that exist (a grown corpus is
# there only after a bounded run), without mutating any.
# Usage: replay_corpus.sh TARGET MAX_LEN FOLDER...
set -eu
target=$1
max_len=$2
shift 2
for folder in "$@"; do
  if [ -d "$folder" ]; then
    echo "replaying $folder"
    "$target" -runs=0 -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 "$folder"
  fi
done
