#!/usr/bin/env python3
"""Wall time of single zetra-solve calls, from the start of the process to its exit, against
/bin/true started the same way: the floor of any process on this machine.

Usage: one_call.py PATH/TO/zetra-solve [RUNS]
For a few typical calls, runs the call and /bin/true in turn RUNS times each (default 400), so
that both see the same load, and prints the medians, the slowest call and the ratio of the
medians with its target.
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
TARGET_RATIO = 1.3


def wall_ms(command):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, check=False)
    return (time.perf_counter() - start) * 1000


def main():
    tool = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 400
    for args in CALLS:
        floor, times = [], []
        for _ in range(runs):
            floor.append(wall_ms(["/bin/true"]))
            times.append(wall_ms([tool, *args]))
        ratio = statistics.median(times) / statistics.median(floor)
        label = " ".join(args) or "(defaults)"
        print(
            f"{label:60} median {statistics.median(times):5.2f} ms  max {max(times):6.2f} ms  "
            f"/bin/true {statistics.median(floor):5.2f} ms  ratio {ratio:4.2f} "
            f"(target <= {TARGET_RATIO})"
        )


if __name__ == "__main__":
    main()
