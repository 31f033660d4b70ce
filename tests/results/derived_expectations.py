#!/usr/bin/env python3
"""Expected figures of derived_test.cpp, worked out with exact fractions.

Each formula is evaluated with every operation rounded to a 64-bit significand (Extended),
then the result rounded once to float, both to nearest, ties to even. Run it to print the
hex floats.
"""
import math
import struct
from fractions import Fraction as F


def round_bits(x, bits, min_exp=None, max_exp=None):
    """x rounded to `bits` significant bits; min_exp/max_exp bound the binary exponent."""
    if x == 0:
        return x
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = math.floor(math.log2(x.numerator) - math.log2(x.denominator))
    while F(2) ** e > x:
        e -= 1
    while F(2) ** (e + 1) <= x:
        e += 1
    if min_exp is not None and e < min_exp:
        e = min_exp  # subnormal: fixed quantum
    quantum = F(2) ** (e - bits + 1)
    q, rem = divmod(x, quantum)
    if rem * 2 > quantum or (rem * 2 == quantum and q % 2 == 1):
        q += 1
    r = q * quantum
    if max_exp is not None and r >= F(2) ** (max_exp + 1):
        return sign * math.inf
    return sign * r


def ld(x):
    return round_bits(x, 64)


def flt(x):
    if isinstance(x, float):
        return x
    return round_bits(x, 24, -126, 127)


def f32(v):
    """The float nearest to a decimal literal, as a Fraction."""
    return F(struct.unpack("f", struct.pack("f", v))[0])


def hexf(x):
    if x in (math.inf, -math.inf):
        return "inf" if x > 0 else "-inf"
    return float(x).hex()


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
