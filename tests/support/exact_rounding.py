"""Exact rounding of rationals to binary floating point, for the reference scripts.

A value is a fractions.Fraction, or a Python float for an infinity or NaN. Rounding is to
nearest, ties to even, with subnormals below the format's least exponent and an infinity above
its greatest, as IEEE 754 says. The reference scripts import it with

  sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))
"""
import math
from fractions import Fraction as F

INF = float("inf")
NAN = float("nan")


def round_binary(x, bits, emin, emax):
    """x rounded to nearest, ties to even, with `bits` of significand; subnormals below emin."""
    if not isinstance(x, F) or x == 0:
        return x
    n, d = abs(x.numerator), x.denominator
    e = n.bit_length() - d.bit_length()  # 2^e <= n/d < 2^(e+1) after the correction
    if (n << max(0, -e)) < (d << max(0, e)):
        e -= 1
    e = max(e, emin)
    shift = bits - 1 - e  # the significand is n/d scaled by 2^shift
    q, rem = divmod(n << shift, d) if shift >= 0 else divmod(n, d << -shift)
    den = d if shift >= 0 else d << -shift
    if 2 * rem > den or (2 * rem == den and q & 1):
        q += 1
    limit = emax + 1 + shift  # 2^(emax+1), in units of the significand's last place
    if limit < 0 or q >= 1 << limit:
        return math.copysign(INF, x)
    v = F(q, 1 << shift) if shift >= 0 else F(q << -shift)
    return v if x > 0 else -v


def to_float(x):
    return round_binary(x, 24, -126, 127)


def to_double(x):
    return round_binary(x, 53, -1022, 1023)


def to_extended(x):
    """The Extended every formula's operations are rounded to: a 64-bit significand."""
    return round_binary(x, 64, -16382, 16383)


def typed(text):
    """The float that a decimal as typed (or a C hex float literal) becomes."""
    if text.startswith("0x"):
        return to_float(F(float.fromhex(text)))
    return to_float(F(text))


def hex_float(x):
    """As C's %a prints the value (Python's float.hex)."""
    return float(x).hex() if math.isfinite(x) else ("inf" if x > 0 else "-inf")
