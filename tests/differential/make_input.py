#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes the differential input: the benchmark corpus, every prefix of its lines, the
# expressions of the engine's and the driver's fuzz seeds, and generated expressions over
# every built-in, powers, the range limits, comparisons and radix literals. Deterministic:
# the same tree always gives the same file.
#   tests/differential/make_input.py > tests/differential/input.txt
import pathlib
import random
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ONE = ["ARCTAN", "COS", "DEG", "RAD", "SIN", "TAN", "ABS", "EXP", "LN", "LOG", "SQR",
       "SQRT", "FRAC", "INT", "ROUND", "SGN"]
LIST = ["AND", "OR", "MAX", "MIN"]
CONSTANTS = ["PI", "E", "TRUE", "FALSE"]


def number(rng, low=-45, high=45):
    digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 12)))
    kind = rng.random()
    if kind < 0.3:
        return digits
    if kind < 0.6:
        cut = rng.randint(0, len(digits))
        return digits[:cut] + "." + digits[cut:] if digits[:cut] or digits[cut:] else "1.5"
    return digits[0] + "." + digits[1:] + "E" + str(rng.randint(low, high))


def operand(rng, depth):
    r = rng.random()
    if depth <= 0 or r < 0.35:
        return number(rng, -12, 12) if rng.random() < 0.7 else number(rng)
    if r < 0.45:
        return rng.choice(CONSTANTS)
    if r < 0.7:
        return rng.choice(ONE) + "(" + expression(rng, depth - 1) + ")"
    if r < 0.8:
        n = rng.randint(2, 4)
        return rng.choice(LIST) + "(" + ",".join(expression(rng, depth - 1) for _ in range(n)) + ")"
    if r < 0.85:
        return "XOR(" + expression(rng, depth - 1) + "," + expression(rng, depth - 1) + ")"
    return "(" + expression(rng, depth - 1) + ")"


def expression(rng, depth):
    text = ("-" if rng.random() < 0.15 else "") + operand(rng, depth)
    for _ in range(rng.randint(0, 3)):
        text += rng.choice(["+", "-", "*", "/", "^"]) + operand(rng, depth)
    return text


def generated():
    rng = random.Random(28)
    out = []
    # Each one-argument built-in over magnitudes from 1e-45 to 1e45 and both signs, and at
    # the points where the functions change behaviour.
    special = ["0", "1", "0.5", "2", "10", "87.49", "87.4982335328", "87.5", "1E19", "9.2233720368E18",
               "1E20", "PI", "PI/2", "PI/4", "3*PI/2", "1E-39", "3E-39", "1.7E38", "2147483647.5",
               "2147483648.5", "-2147483648.5", "2.5", "3.5", "1E12", "1.0000000001", "0.9999999999"]
    for f in ONE:
        for x in special:
            out.append(f"{f}({x})")
            out.append(f"{f}(-{x})")
        for _ in range(60):
            out.append(f"{f}({rng.choice(['', '-'])}{number(rng)})")
    for f in LIST:
        for _ in range(20):
            args = [rng.choice(["0", "1", number(rng, -5, 5)]) for _ in range(rng.randint(2, 17))]
            out.append(f"{f}(" + ",".join(args) + ")")
    for _ in range(30):
        out.append(f"XOR({rng.choice('01')},{rng.choice(['0', '1', '2'])})")
    # Powers: whole, fractional and negative bases and exponents, near the limits.
    for _ in range(400):
        b = rng.choice(["", "-", "(-"]) + number(rng, -20, 20)
        if b.startswith("(-"):
            b += ")"
        e = rng.choice([str(rng.randint(-40, 130)), number(rng, -6, 3), "(" + "-" + number(rng, -6, 2) + ")"])
        out.append(f"{b}^{e}")
    for b in ["2", "10", "E", "0.5", "(-2)", "(-10)", "3"]:
        for e in range(-135, 135, 7):
            out.append(f"{b}^{e}")
    # Products, quotients, sums and differences at the overflow and underflow bounds.
    for _ in range(400):
        a, b = number(rng), number(rng)
        out.append(f"{rng.choice(['', '-'])}{a}{rng.choice('*/+-')}{b}")
    for a in ["1E19", "1E38", "1.7E38", "3E-39", "2.95E-39", "1E-19", "9.99999999E37", "1.0000001E-38"]:
        for op in "*/+-":
            for b in ["1E19", "1E-19", "10", "0.1", "2.95E-39", "1E38", "1"]:
                out.append(f"{a}{op}{b}")
    # Comparisons with blanks inside the operators.
    for _ in range(300):
        op = rng.choice(["<", "<=", "<>", "=", ">=", ">", "< =", "> =", "< >"])
        a = expression(rng, 1)
        out.append(f"{a}{op}{rng.choice([a, expression(rng, 1)])}")
    # Radix literals, also in arithmetic and with a dangling operator.
    for _ in range(300):
        v = rng.randint(0, 2**32 - 1)
        lit = rng.choice([f"${v:x}", f"0x{v:X}", f"0o{v:o}", f"0b{v:b}", f"${v:X}"])
        other = rng.choice([f"0b{rng.randint(0, 255):b}", f"$ff", str(rng.randint(0, 999)), "0.5"])
        out.append(rng.choice([lit, f"{lit}+{other}", f"{lit}*{other}-", f"-{lit}/{other}"]))
    # Random nested expressions.
    for _ in range(1500):
        out.append(expression(rng, 3))
    return out


def main():
    lines = []
    corpus = (ROOT / "bench" / "corpus.txt").read_text().splitlines()
    lines += corpus
    for line in corpus:
        lines += [line[:n] for n in range(1, len(line))]
    for seed in sorted((ROOT / "fuzz" / "corpus" / "fuzz_engine").iterdir()):
        lines += seed.read_bytes().decode("latin-1").splitlines()
    # A driver seed is three control bytes, then the expression.
    for seed in sorted((ROOT / "fuzz" / "corpus" / "fuzz_driver").iterdir()):
        lines += seed.read_bytes()[3:].decode("latin-1").splitlines()
    lines += generated()
    # The NUL line of a seed stays out: vexa_eval prints one fixed failure for it.
    lines = [l for l in lines if "\0" not in l]
    sys.stdout.buffer.write(("\n".join(lines) + "\n").encode("latin-1"))


main()
