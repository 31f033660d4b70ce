#!/usr/bin/env python3
"""Expected figures of derived_test.cpp, worked out with exact fractions.

Each formula is evaluated with every operation rounded to a 64-bit significand (Extended),
then the result rounded once to float, both to nearest, ties to even. Run it to print the
hex floats.
"""
import math
import pathlib
import sys
from fractions import Fraction as F

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))
from exact_rounding import hex_float as hexf, to_extended as ld, to_float as flt  # noqa: E402


def f32(v):
    """The float nearest to a decimal, as a Fraction."""
    return flt(F(repr(v)))


PI = F(3.141592653589)  # the double nearest
SIX, TEN, FIFTEEN = F(6), F(10), F(15)
K475, HALF, K4, TWO, K234 = f32(0.475), F(1, 2), f32(0.4), F(2), f32(2.34)


def derived(M, P, DP):
    return {
        "L": flt(ld(M * SIX)), "L1": flt(ld(M * TEN)), "L2": flt(ld(M * FIFTEEN)),
        "S": flt(ld(P * K475)), "S1": flt(ld(P * HALF)), "S2": flt(ld(P * K4)),
        "H": flt(ld(M * TWO)), "DI": flt(ld(DP - ld(M * K234))),
    }


def revolutions(K, DP):
    if DP == 0:
        return math.inf
    return flt(ld(F(K) / ld(DP * PI)))


CASES = [  # M, P, DP as the calculation screens leave them
    (f32(3), f32(9.424778), f32(60)),
    (f32(13.198), f32(41.462738), f32(118.782)),  # double constants would give other floats
    (f32(5), f32(15.707963), f32(1)),  # DI negative
    (f32(1234.5), f32(3878.2964), f32(98765.4)),
]

if __name__ == "__main__":
    for M, P, DP in CASES:
        d = derived(M, P, DP)
        print(hexf(M), hexf(P), hexf(DP), {k: hexf(v) for k, v in d.items()})
    for DP in [f32(60), f32(118.782), f32(-2.5), f32(1e-37), F(0)]:
        print(hexf(DP), [hexf(revolutions(K, DP)) for K in (300000, 540000, 780000)])
