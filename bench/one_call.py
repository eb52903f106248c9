#!/usr/bin/env python3
"""Wall time of single zetra-solve calls, from the start of the process to its exit.

Usage: one_call.py PATH/TO/zetra-solve [RUNS]
Prints the median and the slowest of RUNS calls (default 200) for a few typical calls.
"""
import statistics
import subprocess
import sys
import time

CALLS = [
    [],
    ["--output", "text", "--signs", "++", "1", "-5", "6"],
    ["--output", "page", "--fractions", "-:1:2", "1:1:3", "-:1:4"],
    ["--output", "body", "--signs", "+-", "9999999", "9999967", "9999999"],
]


def main():
    tool = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    for args in CALLS:
        times = []
        for _ in range(runs):
            start = time.perf_counter()
            subprocess.run([tool, *args], stdout=subprocess.DEVNULL, check=False)
            times.append((time.perf_counter() - start) * 1000)
        label = " ".join(args) or "(defaults)"
        print(f"{label:60} median {statistics.median(times):6.2f} ms  max {max(times):6.2f} ms")


if __name__ == "__main__":
    main()
