#!/usr/bin/env python3
"""Writes a realistic batch for zetra-solve --batch: every form and entry mode, several
languages, mostly well-formed cells with some rejected ones and a few usage errors.

Usage: batch_mix.py LINES [SEED] > mix.txt
Then:  time zetra-solve --batch --output body < mix.txt > /dev/null
The usage errors make such a batch end with exit status 2, as any batch with a bad line does.
"""
import random
import sys

LANGUAGES = ["en", "de", "fr", "ru", "ja", "0", "5", "11", "17"]


def decimal_cell(rng):
    """A cell of at most 7 characters: mostly numbers like 3, -12.5, .25, sometimes odd text."""
    roll = rng.random()
    if roll < 0.03:
        return rng.choice(["1.2.3", "-", "--1", ",5", "1,,2", "0", "00", "-0"])
    if roll < 0.06:
        return '""'
    sign = "-" if rng.random() < 0.35 else ""
    if rng.random() < 0.6:
        text = str(rng.randint(0, 10 ** rng.randint(1, 6 - len(sign))))
    else:
        whole = str(rng.randint(0, 999)) if rng.random() < 0.8 else ""
        text = whole + "." + str(rng.randint(0, 10 ** rng.randint(1, 3) - 1))
    return (sign + text)[:7]


def fraction_cell(rng):
    """WHOLE:NUMERATOR:DENOMINATOR, mostly proper fractions, sometimes a mixed number."""
    roll = rng.random()
    if roll < 0.03:
        return rng.choice(["1:0:", ":1:0", ":-:", "-:3:4", "::"])
    numerator = str(rng.randint(1, 99))
    denominator = str(rng.randint(1, 99)) if rng.random() < 0.85 else ""
    whole = ""
    if rng.random() < 0.25:
        whole = str(rng.randint(1, 9))
    elif rng.random() < 0.3:
        whole = "-"
    return f"{whole}:{numerator}:{denominator}"


def line(rng):
    roll = rng.random()
    if roll < 0.01:
        return rng.choice(["--form x", "1 2 3 4", "--signs +", "--frob", "12345678"])
    if roll < 0.03:
        return ""  # the defaults
    args = []
    form = rng.choices([1, 2, 3], weights=[8, 1, 1])[0]
    if form != 1:
        args += ["--form", str(form)]
    fractions = rng.random() < 0.25
    if fractions:
        args.append("--fractions")
    if rng.random() < 0.3:
        args += ["--language", rng.choice(LANGUAGES)]
    operators = 2 if form == 1 else 1
    if rng.random() < 0.7:
        args += ["--signs", "".join(rng.choice("+-") for _ in range(operators))]
    rows = 3 if form == 1 else 2
    cell = fraction_cell if fractions else decimal_cell
    args += [cell(rng) for _ in range(rows)]
    return " ".join(args)


def main():
    args = sys.argv[1:]
    if not 1 <= len(args) <= 2 or not all(a.isdigit() for a in args):
        asked = bool(args) and args[0] in ("-h", "--help")
        (sys.stdout if asked else sys.stderr).write(__doc__)
        sys.exit(0 if asked else 2)
    count = int(args[0])
    rng = random.Random(int(args[1]) if len(args) > 1 else 2024)
    out = sys.stdout
    for _ in range(count):
        out.write(line(rng))
        out.write("\n")


if __name__ == "__main__":
    main()
