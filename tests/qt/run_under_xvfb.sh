#!/bin/sh
# Runs a Qt test program under a virtual X display of its own; exit status 77 (the test's skip
# code) when xvfb-run is not installed.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run not found: the Qt host test is skipped (scripts/install-deps installs xvfb)"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x800x24" "$@"
