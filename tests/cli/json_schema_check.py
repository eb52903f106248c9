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


def check_extras(call, solve, plain):
    """True when the solve is a quadratic that lacks its section: only a value beyond the exact
    range (a radicand past 10^15) leaves it out."""
    extras = solve.pop("extras", None)
    if solve != plain:
        sys.exit(f"{call!r}: --extras changed the object above its extras key")
    if extras is not None and not all(extras.values()) and any(extras.values()):
        sys.exit(f"{call!r}: a part of the section without lines")
    coefficients = solve["coefficients"]
    quadratic = (solve["status"] == "solved" and coefficients is not None
                 and coefficients["a"]["numerator"] != 0)
    return quadratic and extras is None


def main():
    exe, data, mix = sys.argv[1:4]
    with open(os.path.join(data, "solve.schema.json"), encoding="utf-8") as f:
        schema = json.load(f)
    validator = jsonschema.Draft202012Validator(schema)
    random_calls = subprocess.run([sys.executable, mix, "3000", "13"], check=True,
                                  capture_output=True, text=True).stdout.splitlines()
    plain_calls = batch_lines(data) + random_calls
    # Each call also with the section after the steps: the same object and an "extras" key.
    calls = plain_calls + ["--extras " + call for call in plain_calls]
    run = subprocess.run([exe, "--batch", "--output", "json"], input="\n".join(calls) + "\n",
                         capture_output=True, text=True)
    out = run.stdout.splitlines()
    if len(out) != len(calls):
        sys.exit(f"{len(calls)} calls gave {len(out)} lines")
    checked = 0
    without_section = []
    for number, (call, line) in enumerate(zip(calls, out)):
        if line.startswith("error: "):
            continue
        solve = json.loads(line)
        if number >= len(plain_calls):
            if check_extras(call, solve, json.loads(out[number - len(plain_calls)])):
                without_section.append(call)
        elif "extras" in solve:
            sys.exit(f"{call!r}: an extras key without --extras\n{line}")
        errors = sorted(validator.iter_errors(solve), key=str)
        if errors:
            sys.exit(f"{call!r}: {errors[0].message}\n{line}")
        for root in solve["roots"]:
            if root["re"] is None or root["im"] is None:
                sys.exit(f"{call!r}: a root without its value\n{line}")
            if not math.isfinite(root["re"]) or not math.isfinite(root["im"]):
                sys.exit(f"{call!r}: a root value is not finite\n{line}")
        checked += 1
    if len(without_section) * 100 > len(plain_calls):
        sys.exit(f"{len(without_section)} quadratics without the section, such as "
                 f"{without_section[0]!r}")
    if checked < 2000:
        sys.exit(f"only {checked} objects checked")
    print(f"{checked} objects match the schema")


main()
