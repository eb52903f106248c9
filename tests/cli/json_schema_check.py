#!/usr/bin/env python3
"""Checks zetra-solve --output json against tests/data/solve.schema.json: the golden cases and a
few thousand random calls, every object on its own line, every root's numbers finite.

Usage: json_schema_check.py PATH_TO_ZETRA_SOLVE TEST_DATA_DIR BATCH_MIX_SCRIPT
"""
import glob
import json
import math
import os
import subprocess
import sys

import jsonschema


def batch_lines(data):
    lines = []
    for path in sorted(glob.glob(os.path.join(data, "text", "*.txt"))):
        with open(path, encoding="utf-8") as f:
            lines += [line[2:].rstrip("\n") for line in f if line.startswith("$ ")]
    return lines


def main():
    exe, data, mix = sys.argv[1:4]
    with open(os.path.join(data, "solve.schema.json"), encoding="utf-8") as f:
        schema = json.load(f)
    validator = jsonschema.Draft202012Validator(schema)
    random_calls = subprocess.run([sys.executable, mix, "3000", "13"], check=True,
                                  capture_output=True, text=True).stdout.splitlines()
    calls = batch_lines(data) + random_calls
    run = subprocess.run([exe, "--batch", "--output", "json"], input="\n".join(calls) + "\n",
                         capture_output=True, text=True)
    out = run.stdout.splitlines()
    if len(out) != len(calls):
        sys.exit(f"{len(calls)} calls gave {len(out)} lines")
    checked = 0
    for call, line in zip(calls, out):
        if line.startswith("error: "):
            continue
        solve = json.loads(line)
        errors = sorted(validator.iter_errors(solve), key=str)
        if errors:
            sys.exit(f"{call!r}: {errors[0].message}\n{line}")
        for root in solve["roots"]:
            if root["re"] is None or root["im"] is None:
                sys.exit(f"{call!r}: a root without its value\n{line}")
            if not math.isfinite(root["re"]) or not math.isfinite(root["im"]):
                sys.exit(f"{call!r}: a root value is not finite\n{line}")
        checked += 1
    if checked < 2000:
        sys.exit(f"only {checked} objects checked")
    print(f"{checked} objects match the schema")


main()
