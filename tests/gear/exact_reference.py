#!/usr/bin/env python3
"""Reference values for the gear formula tests, computed apart from the C++ code.

Every value is an exact rational (fractions.Fraction). Each operation of a formula is done
exactly and then rounded, ties to even, to a 64-bit significand (the Extended the formulas use);
the result stored in a field is rounded once more, to float. Entered values are the floats
nearest to the decimals typed. pi is the double nearest to 3.141592653589, 0.3 the float nearest
to 0.3. Infinities and NaN follow IEEE 754.

  python3 tests/gear/exact_reference.py

checks the reference against the documented edge cases, then prints the table of
tests/gear/formulas_test.cpp: the expected fields of each case and the faults each case catches.
"""
import math
import pathlib
import sys
from fractions import Fraction as F

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))
from exact_rounding import INF, NAN, to_double, to_extended, to_float, typed  # noqa: E402


def _norm(x):
    return F(x) if isinstance(x, float) and math.isfinite(x) else x


def add(a, b):
    return a + b if isinstance(a, F) and isinstance(b, F) else _norm(float(a) + float(b))


def sub(a, b):
    return a - b if isinstance(a, F) and isinstance(b, F) else _norm(float(a) - float(b))


def mul(a, b):
    return a * b if isinstance(a, F) and isinstance(b, F) else _norm(float(a) * float(b))


def div(a, b):
    fa, fb = float(a), float(b)
    if fb == 0:
        return NAN if fa == 0 or math.isnan(fa) else math.copysign(INF, fa)
    if isinstance(a, F) and isinstance(b, F):
        return a / b
    return _norm(fa / fb)


PI = F(float("3.141592653589"))  # Python parses to the nearest double
CLEARANCE = typed("0.3")
TWO = F(2)


class Rules:
    """How a formula is evaluated: the rules, or one of the faults the tests must catch."""

    def __init__(self, step=to_extended, pi=PI, clearance=CLEARANCE, store=to_float,
                 order="as written"):
        self.step, self.pi, self.clearance, self.store, self.order = step, pi, clearance, store, order


RIGHT = Rules()
FAULTS = {
    "double intermediates": Rules(step=to_double),
    "float intermediates": Rules(step=to_float),
    "full pi": Rules(pi=F(math.pi)),
    "0.3 as double": Rules(clearance=F(0.3)),
    "fields kept unrounded": Rules(store=to_extended),
    "regrouped": Rules(order="regrouped"),
    "distributed": Rules(order="distributed"),
}


# The nine formulas; r maps field names to values.
def N_from_DP_and_P(r, k):
    s = k.step
    if k.order == "regrouped":
        return s(mul(r["DP"], s(div(k.pi, r["P"]))))  # DP x (pi / P)
    if k.order == "distributed":
        return s(mul(s(div(r["DP"], r["P"])), k.pi))  # DP / P x pi
    return s(div(s(mul(r["DP"], k.pi)), r["P"]))


def N_from_DP_and_M(r, k):
    return k.step(div(r["DP"], r["M"]))


def N_from_DE_C_and_M(r, k):
    s = k.step
    if k.order in ("regrouped", "distributed"):  # DE / M + C / M - 2
        return s(sub(s(add(s(div(r["DE"], r["M"])), s(div(r["C"], r["M"])))), TWO))
    return s(sub(s(div(s(add(r["DE"], r["C"])), r["M"])), TWO))


def M_from_P(r, k):
    if k.order == "regrouped":
        return k.step(mul(r["P"], k.step(div(F(1), k.pi))))  # P x (1 / pi)
    return k.step(div(r["P"], k.pi))


def M_from_DP_and_N(r, k):
    return k.step(div(r["DP"], r["N"]))


def P_from_M(r, k):
    return k.step(mul(r["M"], k.pi))


def C_from_M(r, k):
    return k.step(mul(k.clearance, r["M"]))


def DP_from_N_and_M(r, k):
    return k.step(mul(r["N"], r["M"]))


def DE_from_N_M_and_C(r, k):
    s = k.step
    if k.order == "regrouped":  # N x M + 2 x M - C
        return s(sub(s(add(s(mul(r["N"], r["M"])), s(mul(TWO, r["M"])))), r["C"]))
    if k.order == "distributed":  # (N + 2) x M - 0.3 x M, C taken again from M
        return s(sub(s(mul(s(add(r["N"], TWO)), r["M"])), s(mul(k.clearance, r["M"]))))
    return s(sub(s(mul(s(add(r["N"], TWO)), r["M"])), r["C"]))


FORMULA = {
    "N=DPxpi/P": ("N", N_from_DP_and_P),
    "N=DP/M": ("N", N_from_DP_and_M),
    "N=(DE+C)/M-2": ("N", N_from_DE_C_and_M),
    "M=P/pi": ("M", M_from_P),
    "M=DP/N": ("M", M_from_DP_and_N),
    "P=Mxpi": ("P", P_from_M),
    "C=0.3xM": ("C", C_from_M),
    "DP=NxM": ("DP", DP_from_N_and_M),
    "DE=(N+2)xM-C": ("DE", DE_from_N_M_and_C),
}

# What each calculation screen computes, by its number.
COMPUTED = {1: "N", 2: "M", 3: "P", 4: "DE", 5: "DP"}

# The seventeen methods: screen, key, the two fields entered and the formulas in their order.
C, DE = "C=0.3xM", "DE=(N+2)xM-C"
METHODS = [
    (1, 1, "DP", "P", ["N=DPxpi/P", "M=P/pi", C, DE]),
    (1, 2, "DP", "M", ["N=DP/M", "P=Mxpi", C, DE]),
    (1, 3, "DE", "M", [C, "N=(DE+C)/M-2", "P=Mxpi", "DP=NxM"]),
    (1, 4, "DE", "P", ["M=P/pi", C, "N=(DE+C)/M-2", "DP=NxM"]),
    (2, 1, "P", "N", ["M=P/pi", "DP=NxM", C, DE]),
    (2, 2, "DP", "N", ["M=DP/N", "P=Mxpi", C, DE]),
    (2, 3, "DE", "P", ["M=P/pi", C, "N=(DE+C)/M-2", "DP=NxM"]),
    (3, 1, "M", "N", ["DP=NxM", "P=Mxpi", C, DE]),
    (3, 2, "DP", "N", ["M=DP/N", "P=Mxpi", C, DE]),
    (3, 3, "DE", "M", ["P=Mxpi", C, "N=(DE+C)/M-2", "DP=NxM"]),
    (4, 1, "M", "N", [C, DE, "DP=NxM", "P=Mxpi"]),
    (4, 2, "DP", "N", ["M=DP/N", "P=Mxpi", C, DE]),
    (4, 3, "DP", "M", ["P=Mxpi", "N=DP/M", C, DE]),
    (4, 4, "P", "N", ["M=P/pi", C, DE, "DP=NxM"]),
    (5, 1, "M", "N", [C, DE, "DP=NxM", "P=Mxpi"]),
    (5, 2, "DE", "M", ["P=Mxpi", C, "N=(DE+C)/M-2", "DP=NxM"]),
    (5, 3, "P", "N", ["M=P/pi", C, DE, "DP=NxM"]),
]

FIELDS = ["N", "M", "P", "DP", "DE", "C"]


def run(formulas, entered, rules=RIGHT):
    r = dict(entered)
    for name in formulas:
        target, f = FORMULA[name]
        r[target] = rules.store(f(r, rules))
    return {k: to_float(v) for k, v in r.items()}


def same(a, b):
    if isinstance(a, float) and math.isnan(a):
        return isinstance(b, float) and math.isnan(b)
    return a == b


def hex_literal(v):
    if isinstance(v, float) and math.isnan(v):
        return "kNaN"
    if v == INF:
        return "kInf"
    if v == -INF:
        return "-kInf"
    if v == 0:
        return "0x0p+0f"
    h = float(v).hex()  # exact: a double holds every float
    mantissa, exponent = h.split("p")
    if "." in mantissa:
        mantissa = mantissa.rstrip("0").rstrip(".")
    return f"{mantissa}p{exponent}f"


# The inputs of the tests, per pair of entered fields. Besides the values of the documented edge
# cases: values found by a brute-force search for inputs on which a faulty evaluation gives
# other floats (the search only proposed them; what each one catches is computed here, see
# caught_by), and extreme values that leave the float range.
CASES = {
    ("M", "N"): [("3", "20"), ("2.5", "20.5"), ("16.05", "132.2"), ("5.1", "6.58"),
                 ("0x1.0124eap+1", "20"), ("3e38", "3e38")],
    ("DP", "P"): [("60", "9.424778"), ("85.8122177", "8.57372856"), ("192.4", "1406"),
                  ("60", "0x1.006d32p+3"), ("3e38", "1e-30")],
    ("DP", "M"): [("100", "3"), ("120.8", "41.6"), ("9.88", "1971"), ("50", "0x1.0124eap+1"),
                  ("3e38", "1e-30")],
    ("DE", "M"): [("65.1", "3"), ("100", "3"), ("8.5", "5"), ("178.5", "105"),
                  ("240.284561", "141.343861"), ("173.2", "94.6"), ("10", "0x1.0124eap+1"),
                  ("3e38", "1e-30")],
    ("DE", "P"): [("100", "9.424778"), ("65.1", "9.424778"), ("84.562", "156.27"),
                  ("4.82650137", "8.91935783"), ("126.9", "264"), ("30", "0x1.006d32p+3"),
                  ("100", "0x1p-149")],
    ("P", "N"): [("9.424778", "20"), ("101", "1.13"), ("876", "1.15"), ("0x1.006d32p+3", "20"),
                 ("3e38", "3e38")],
    ("DP", "N"): [("60", "20"), ("1305", "15.52"), ("0x1.0124eap+3", "4"), ("0x1p-149", "3e38")],
}


def check_documented_edge_cases():
    """The reference agrees with the documented results before it is trusted for the rest."""
    def method(screen, key):
        return next(m for m in METHODS if m[0] == screen and m[1] == key)[4]

    def fields(screen, key, entered, **want):
        r = run(method(screen, key), {k: typed(v) for k, v in entered.items()})
        for k, v in want.items():
            assert r[k] == typed(v), (screen, key, entered, k, hex_literal(r[k]))

    fields(3, 1, {"M": "3", "N": "20"}, DP="60", P="9.424778", C="0.90000004", DE="65.1")
    fields(1, 3, {"DE": "65.1", "M": "3"}, N="20", DP="60")
    fields(1, 1, {"DP": "60", "P": "9.424778"}, N="20", M="3", DE="65.1")
    fields(1, 2, {"DP": "100", "M": "3"}, N="33.333332", DE="105.1")
    fields(1, 4, {"DE": "100", "P": "9.424778"}, M="3", C="0.90000004", N="31.633333", DP="94.9")
    fields(1, 3, {"DE": "100", "M": "3"}, N="31.633333", DP="94.9")
    fields(1, 3, {"DE": "8.5", "M": "5"}, C="1.5", N="0", DP="0")


def literal(text):
    if text.startswith("0x") or "e" in text or "." in text:
        return text + "f"
    return text + ".0f"


def expected_tables():
    for (f1, f2), cases in CASES.items():
        methods = [m for m in METHODS if (m[2], m[3]) == (f1, f2)]
        keys = ", ".join(f"{{Quantity::{COMPUTED[m[0]]}, '{m[1]}'}}" for m in methods)
        print(f"    {{Quantity::{f1}, Quantity::{f2}, &RUOTA::{f1}, &RUOTA::{f2},")
        print(f"     {{{keys}}},")
        print("     {")
        for a, b in cases:
            entered = {f1: typed(a), f2: typed(b)}
            r = run(methods[0][4], entered)
            for m in methods[1:]:  # the same pair gives the same fields, whatever the order
                assert all(same(r[k], v) for k, v in run(m[4], entered).items())
            cells = ", ".join(hex_literal(r[k]) for k in FIELDS)
            caught = sorted(set().union(*(caught_by(m[4], entered) for m in methods)))
            note = f"catches: {', '.join(caught)}" if caught else "the documented fraction"
            print(f"      {{{literal(a)}, {literal(b)}, {cells}}},  // {note}")
        print("     }},")


def caught_by(formulas, entered):
    right = run(formulas, entered)
    return [name for name, rules in FAULTS.items()
            if not all(same(right[k], v) for k, v in run(formulas, entered, rules).items())]


if __name__ == "__main__":
    check_documented_edge_cases()
    expected_tables()
