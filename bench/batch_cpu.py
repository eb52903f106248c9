#!/usr/bin/env python3
"""CPU time per line of a large realistic batch, on one thread and on the default threads.

Usage: batch_cpu.py PATH/TO/zetra-solve [LINES] [SEED]
Writes a batch with batch_mix.py (default 200000 lines, seed 1), runs
`zetra-solve --batch --output body` on it with --jobs 1 and with the default --jobs, the output
thrown away, and prints the CPU time per line (with its target for one thread), its user and
system parts, its context switches, and the wall time.
"""
import os
import resource
import subprocess
import sys
import tempfile
import time

TARGET_US_PER_LINE = 2.5


def run(tool, batch, jobs):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    with open(batch, "rb") as lines:
        # Read from a pipe and dropped, as a reader in a shell pipeline does: it reads what has
        # arrived as soon as it has, so each write the tool makes while it waits wakes it. What
        # the tool pays is its own writes into the pipe and those wake-ups.
        with subprocess.Popen([tool, "--batch", "--output", "body", *jobs], stdin=lines,
                              stdout=subprocess.PIPE) as child:
            while child.stdout.read(1 << 20):
                pass
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    user = after.ru_utime - before.ru_utime
    system = after.ru_stime - before.ru_stime
    # The tool's context switches: waits for room in the pipe, and the reader it woke taking
    # the processor.
    switches = (after.ru_nvcsw - before.ru_nvcsw) + (after.ru_nivcsw - before.ru_nivcsw)
    return user, system, wall, switches


def main():
    tool = sys.argv[1]
    lines = int(sys.argv[2]) if len(sys.argv) > 2 else 200000
    seed = sys.argv[3] if len(sys.argv) > 3 else "1"
    mix = os.path.join(os.path.dirname(os.path.abspath(__file__)), "batch_mix.py")
    with tempfile.NamedTemporaryFile(suffix=".txt") as batch:
        subprocess.run([sys.executable, mix, str(lines), seed], stdout=batch, check=True)
        batch.flush()
        for label, jobs in (("--jobs 1", ["--jobs", "1"]), ("default jobs", [])):
            user, system, wall, switches = run(tool, batch.name, jobs)
            per_line = (user + system) / lines * 1e6
            # The target is the CPU of one thread: extra threads only add their hand-over.
            target = f" (target <= {TARGET_US_PER_LINE})" if label == "--jobs 1" else ""
            # The system part is mostly the kernel's copy of the output into the pipe.
            print(f"body batch, {label:12} {per_line:5.2f} us CPU per line{target} "
                  f"(user {user / lines * 1e6:.2f}, system {system / lines * 1e6:.2f}, "
                  f"{switches / lines * 1000:.1f} context switches per 1000 lines), "
                  f"wall {wall:5.2f} s for {lines} lines")


if __name__ == "__main__":
    main()
