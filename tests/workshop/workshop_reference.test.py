#!/usr/bin/env python3
"""Every number ruota-script's workshop writes (--identify, --check, --mate with --json) against
the same formula in 40-digit arithmetic (mpmath), from the very doubles the program started
from: each must be within 1e-9 of the exact value, relative.
  workshop_reference.test.py RUOTA_SCRIPT"""
import json
import struct
import subprocess
import sys

try:
    from mpmath import mp, mpf, cos, sin, tan, sqrt, pi, findroot
except ImportError:
    print("python3-mpmath is not installed")
    sys.exit(77)

mp.dps = 40
SCRIPT = sys.argv[1].split()
ALPHA = pi / 9
LIMIT = mpf("1e-9")
worst = [mpf(0), ""]


def run(args, stdin=None):
    # A line whose pin does not fit its wheel gives an error line and exit status 2.
    out = subprocess.run(SCRIPT + args, input=stdin, capture_output=True, text=True)
    if out.returncode not in (0, 2) or not out.stdout:
        sys.exit(f"{' '.join(args)}: exit status {out.returncode}: {out.stderr}")
    return [json.loads(line) for line in out.stdout.splitlines()]


def stored(text):
    """The float a table's shortest decimal stands for, exactly."""
    return mpf(struct.unpack("f", struct.pack("f", float(text)))[0])


def inv(a):
    return tan(a) - a


def close(what, got, exact, scale=None):
    err = abs(mpf(got) - exact) / abs(scale if scale is not None else exact)
    if err > worst[0]:
        worst[0], worst[1] = err, what
    if err > LIMIT:
        print(f"{what}: {got!r}, exact {mp.nstr(exact, 25)}, relative error {mp.nstr(err, 3)}")
        return False
    return True


WHEELS = [(m, z) for m in ("0.1", "0.5", "1", "1.25", "2", "3", "4.5", "10", "25", "50")
          for z in (5, 12, 17, 20, 21, 37, 64, 101, 300)]


def wheel_keys():
    return "".join(f"41{m}{{Enter}}{z}{{Enter}}\n" for m, z in WHEELS)


def tables():
    return [r["ruota"] for r in run(["--batch", "--json"], wheel_keys())]


def check_all(table, span, pin_per_module):
    ok = True
    args = ["--check", "--batch", "--json"] + (["--span", str(span)] if span else [])
    if pin_per_module:
        args += ["--pins", pin_per_module]
    # One pin for every line: it fits only some of the wheels, the others answer an error.
    for t, got in zip(table, run(args, wheel_keys())):
        if "error" in got:
            continue
        m, z = stored(t["M"]), int(t["N"])
        name = f"m {t['M']} z {z}"
        d = z * m
        db = d * cos(ALPHA)
        ok &= close(name + " base_diameter", got["base_diameter"], db)
        ok &= close(name + " base_pitch", got["base_pitch"], pi * m * cos(ALPHA))
        k = got["span"]["teeth"]
        w = m * cos(ALPHA) * (pi * (k - mpf("0.5")) + z * inv(ALPHA))
        ok &= close(name + " span", got["span"]["length"], w)
        ok &= close(name + " span contact", got["span"]["contact_diameter"], 2 * sqrt((db / 2) ** 2 + (w / 2) ** 2))
        dp = mpf(got["pins"]["diameter"])
        v = pi * m / 2 / d + dp / db + inv(ALPHA) - pi / z
        phi = findroot(lambda a: inv(a) - v, mpf("0.5"))
        over = db / cos(phi) * (1 if z % 2 == 0 else cos(pi / (2 * z))) + dp
        ok &= close(name + " pins", got["pins"]["over"], over)
        rb = db / 2
        ok &= close(name + " pin contact", got["pins"]["contact_diameter"],
                    2 * sqrt(rb ** 2 + (rb * tan(phi) - dp / 2) ** 2))
        ha = (stored(t["DE"]) - stored(t["DP"])) / 2
        ok &= close(name + " chordal thickness", got["chordal"]["thickness"], d * sin(pi / (2 * z)))
        ok &= close(name + " chordal height", got["chordal"]["height"], ha + d / 2 * (1 - cos(pi / (2 * z))))
    return ok


def mate_all(table, z2, internal):
    ok = True
    args = ["--mate", str(z2), "--batch", "--json"] + (["--internal"] if internal else [])
    for t, got in zip(table, run(args, wheel_keys())):
        if "error" in got:
            continue
        m, z1 = stored(t["M"]), int(t["N"])
        name = f"m {t['M']} z {z1} with {z2}{' inside' if internal else ''}"
        ok &= close(name + " ratio", got["ratio"], mpf(z2) / z1)
        a = m * (z2 - z1 if internal else z1 + z2) / 2
        ok &= close(name + " centre distance", got["centre_distance"], a)
        ra1, ra2 = stored(t["DE"]) / 2, stored(got["mate"]["DE"]) / 2
        rb1, rb2 = z1 * m * cos(ALPHA) / 2, z2 * m * cos(ALPHA) / 2
        reach2 = sqrt(ra2 ** 2 - rb2 ** 2) if ra2 > rb2 else 0
        along = (sqrt(ra1 ** 2 - rb1 ** 2) - reach2 + a * sin(ALPHA) if internal
                 else sqrt(ra1 ** 2 - rb1 ** 2) + reach2 - a * sin(ALPHA))
        ok &= close(name + " contact ratio", got["contact_ratio"], along / (pi * m * cos(ALPHA)))
        for row in got["rpm"]:
            ok &= close(name + " rpm", row["mate"], stored(row["wheel"]) * z1 / z2)
    return ok


def identify_all():
    ok = True
    cases = [(["20", "44.1"], None), (["21", "45.83", "--odd"], None), (["40", "16.74"], None),
             (["137", "2000"], None), (["9", "8.5", "--odd"], None),
             (["40", "16.74", "--span", "4:4.326:5.264"], (4, "4.326", "5.264"))]
    for args, span in cases:
        got = run(["--identify", "--json"] + args)[0]
        z, measured = int(args[0]), mpf(args[1])
        outside = measured / cos(pi / (2 * z)) if "--odd" in args else measured
        name = "identify " + " ".join(args)
        ok &= close(name + " outside", got["outside"], outside)
        for c in got["candidates"]:
            m = mpf(c["module"])
            exact_m = mpf("25.4") / mpf(c["value"]) if c["system"] == "diametral_pitch" else m
            ok &= close(name + " module", c["module"], exact_m)
            nominal = (mpf("25.4") * (z + 2) / mpf(c["value"]) if c["system"] == "diametral_pitch"
                       else (z + mpf("1.7") if c["convention"] == "ruota" else z + 2) * mpf(c["value"]))
            ok &= close(name + " nominal", c["outside"], nominal)
            ok &= close(name + " difference", c["difference"], outside - nominal, outside)
            ok &= close(name + " percent", c["percent"], (outside - nominal) / nominal * 100,
                        outside / nominal * 100)
            alpha = pi * mpf(c["pressure_angle"]) / 180
            ok &= close(name + " base pitch", c["base_pitch"], pi * mpf(c["module"]) * cos(alpha))
        if span:
            ok &= close(name + " read base pitch", got["span"]["base_pitch"],
                        mpf(span[2]) - mpf(span[1]))
    return ok


table = tables()
assert len(table) == len(WHEELS)
ok = check_all(table, None, None) & check_all(table, 2, None) & check_all(table, 4, "2.1")
ok &= mate_all(table, 40, False) & mate_all(table, 13, False) & mate_all(table, 400, True)
ok &= mate_all(table, 57, True)
ok &= identify_all()
print(f"largest relative error {mp.nstr(worst[0], 3)} ({worst[1]})")
sys.exit(0 if ok else 1)
