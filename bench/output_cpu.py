#!/usr/bin/env python3
"""What the readable outputs cost against the page body, on one thread.

Usage: output_cpu.py PATH/TO/zetra-solve [LINES] [SEED] [--rounds N] [--instructions]
Writes a batch with batch_mix.py (default 20000 lines, seed 1) and runs
`zetra-solve --batch --jobs 1 --output F` on it for body, text, latex and json in turn, the
output read from a pipe and thrown away. Prints each output's CPU time per line (user and
system, the median of the rounds; the outputs take turns within a round so that a drift of the
machine's speed touches them alike) and its ratio to the body's, beside the target. With
--instructions it also counts the instructions of one run of each under callgrind (valgrind),
which a loaded machine does not disturb.
"""
import argparse
import os
import resource
import statistics
import subprocess
import sys
import tempfile

OUTPUTS = ["body", "text", "latex", "json"]
TARGET_RATIO = 1.5  # text, LaTeX and JSON against the body


def cpu_seconds(tool, batch, output):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(batch, "rb") as lines:
        with subprocess.Popen([tool, "--batch", "--jobs", "1", "--output", output],
                              stdin=lines, stdout=subprocess.PIPE) as child:
            while child.stdout.read(1 << 20):
                pass
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def instructions(tool, batch, output):
    with tempfile.TemporaryDirectory() as folder:
        with open(batch, "rb") as lines:
            run = subprocess.run(
                ["valgrind", "--tool=callgrind", f"--callgrind-out-file={folder}/out",
                 tool, "--batch", "--jobs", "1", "--output", output],
                stdin=lines, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    for line in run.stderr.splitlines():
        if "Collected :" in line:
            return int(line.split(":")[-1].strip())
    raise RuntimeError(f"callgrind counted nothing for {output}: {run.stderr[-400:]}")


def print_table(label, unit, values, per_line):
    print(label)
    for output in OUTPUTS:
        value = values[output]
        line = f"  {output:6} {value / per_line:9.2f} {unit} per line"
        if output != "body":
            ratio = value / values["body"]
            verdict = "ok" if ratio <= TARGET_RATIO else "over"
            line += f"   {ratio:4.2f} x body (target <= {TARGET_RATIO}, {verdict})"
        print(line)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tool")
    parser.add_argument("lines", nargs="?", type=int, default=20000)
    parser.add_argument("seed", nargs="?", default="1")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--instructions", action="store_true")
    args = parser.parse_args()
    mix = os.path.join(os.path.dirname(os.path.abspath(__file__)), "batch_mix.py")
    with tempfile.NamedTemporaryFile(suffix=".txt") as batch:
        subprocess.run([sys.executable, mix, str(args.lines), args.seed], stdout=batch,
                       check=True)
        batch.flush()
        times = {output: [] for output in OUTPUTS}
        for _ in range(args.rounds):
            for output in OUTPUTS:
                times[output].append(cpu_seconds(args.tool, batch.name, output))
        medians = {output: statistics.median(times[output]) for output in OUTPUTS}
        print_table(f"CPU time, --jobs 1, {args.lines} lines (seed {args.seed}), median of "
                    f"{args.rounds}:", "us", {k: v * 1e6 for k, v in medians.items()},
                    args.lines)
        if args.instructions:
            counts = {output: instructions(args.tool, batch.name, output) for output in OUTPUTS}
            print_table("Instructions (callgrind), one run each:", "k",
                        {k: v / 1000 for k, v in counts.items()}, args.lines)


if __name__ == "__main__":
    main()
