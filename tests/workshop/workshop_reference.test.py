#!/usr/bin/env python3
"""Every number ruota-script's workshop writes (--identify, --check, --mate with --json) against
the same formula in 40-digit arithmetic (mpmath), from the very doubles the program started
from: each must be within 1e-9 of the exact value, relative; for ISO's rack and the table's, at
each pressure angle, shifted and not, for the wheels of KEYS and those --teeth names.
  workshop_reference.test.py RUOTA_SCRIPT"""
import json
import struct
import subprocess
import sys

try:
    from mpmath import mp, mpf, acos, cos, sin, tan, sqrt, pi, findroot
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


def expect(condition, what):
    if not condition:
        print(what)
    return bool(condition)


def inverse_inv(v):
    """The angle whose involute is v, by halving (inv rises steeply near 90°)."""
    low, high = mpf(0), pi / 2
    for _ in range(200):
        mid = (low + high) / 2
        low, high = (mid, high) if inv(mid) < v else (low, mid)
    return (low + high) / 2


def close(what, got, exact, scale=None, say=True):
    """`got` within LIMIT of `exact`, relative to `scale` (a length of the wheel, for figures that
    may come near 0) or to itself."""
    err = abs(mpf(got) - exact) / abs(scale if scale is not None else exact)
    if err > LIMIT:
        if say:
            print(f"{what}: {got!r}, exact {mp.nstr(exact, 25)}, relative error {mp.nstr(err, 3)}")
        return False
    if err > worst[0]:
        worst[0], worst[1] = err, what
    return True


WHEELS = [(m, z) for m in ("0.1", "0.5", "1", "1.25", "2", "3", "4.5", "10", "25", "50")
          for z in (5, 8, 12, 17, 20, 21, 37, 64, 101, 300)]

# The racks as --rack names them: addendum, dedendum, cutter tip radius, in modules.
RACKS = {"iso": (mpf(1), mpf("1.25"), mpf("0.38")), "table": (mpf("0.85"), mpf("1.17"), mpf("0.38"))}
# The teeth each wheel is checked with: --rack, --alpha, --shift.
TEETH = [("iso", "20", "0"), ("table", "20", "0"), ("iso", "20", "0.3"), ("iso", "20", "-0.4"),
         ("iso", "14.5", "0.5"), ("iso", "25", "1.2"), ("table", "25", "-1"), ("iso", "20", "2")]


def wheel_keys():
    return "".join(f"41{m}{{Enter}}{z}{{Enter}}\n" for m, z in WHEELS)


def tables():
    return [r["ruota"] for r in run(["--batch", "--json"], wheel_keys())]


def tooth_args(tooth):
    rack, alpha, shift = tooth
    return ["--rack", rack, "--alpha", alpha, "--shift", shift]


class Tooth:
    """The tooth of z teeth of module m cut by a rack at an angle with a shift, exactly."""

    def __init__(self, m, z, rack, alpha_deg, shift):
        self.m, self.z, self.x = m, z, mpf(shift)
        self.ha, self.hf, rho = RACKS[rack]
        self.a = pi * mpf(alpha_deg) / 180
        a = self.a
        self.d = z * m
        self.db = self.d * cos(a)
        # The cutter's tip radius, or the largest that fits its tip.
        fits = (pi * m / 4 - self.hf * m * tan(a)) / (1 / cos(a) - tan(a))
        self.rho = min(rho * m, fits)
        self.da = self.d + 2 * m * (self.ha + self.x)
        self.df = self.d - 2 * m * (self.hf - self.x)
        self.s = m * (pi / 2 + 2 * self.x * tan(a))
        aa = acos(self.db / self.da)
        self.sa = self.da * (self.s / self.d + inv(a) - inv(aa))
        depth = self.hf - self.rho / m * (1 - sin(a))
        self.least = depth - z * sin(a) ** 2 / 2
        self.roll = self.d / 2 * sin(a) - (depth - self.x) * m / sin(a)
        self.undercut = self.roll < 0
        self.form = 2 * sqrt((self.db / 2) ** 2 + self.roll ** 2) if not self.undercut else None
        bound = 2 * (depth - self.x) / sin(a) ** 2
        self.fewest = max(5, int(mp.ceil(bound)))

    def pins(self, dp):
        """The measurement over pins dp, where they touch, and their outer diameter."""
        a, z, db = self.a, self.z, self.db
        v = self.s / self.d + dp / db + inv(a) - pi / z
        phi = inverse_inv(v)
        over = db / cos(phi) * (1 if z % 2 == 0 else cos(pi / (2 * z))) + dp
        rb = db / 2
        along = rb * tan(phi) - dp / 2  # from the base circle's tangent point to the contact
        contact = 2 * sqrt(rb ** 2 + along ** 2) if along > 0 else mpf(0)
        return over, contact, db / cos(phi) + dp

    def pin_touching_at(self, diameter):
        """KHK's ideal pin, touching the flanks on the circle of `diameter`."""
        psi = pi / self.z - self.s / self.d - inv(self.a)
        phi = tan(acos(self.db / diameter)) + psi
        return self.db * (inv(phi) + psi)


def check_tooth_fields(name, got, t, ok=True):
    tooth, d, th = got["tooth"], got["diameters"], got["thickness"]
    ok &= close(name + " addendum", tooth["addendum"], t.m * (t.ha + t.x))
    ok &= close(name + " dedendum", tooth["dedendum"], t.m * (t.hf - t.x), t.m)
    ok &= close(name + " cutter tip radius", tooth["cutter_tip_radius"], t.rho)
    ok &= close(name + " pitch diameter", d["pitch"], t.d)
    ok &= close(name + " base diameter", d["base"], t.db)
    ok &= close(name + " tip", d["tip"], t.da)
    ok &= close(name + " root", d["root"], t.df)
    if t.form is not None:
        ok &= close(name + " form", d["form"], t.form)
    else:
        # Undercut: the form circle is where the trochoid crosses the involute, above the base.
        ok &= expect(d["base"] < d["form"], f"{name}: form {d['form']} below the base circle")
    ok &= close(name + " thickness", th["pitch"], t.s)
    ok &= close(name + " tip land", th["tip"], t.sa, t.m)
    return ok


def check_all(table, span, pin, tooth=("iso", "20", "0"), bore=None):
    ok = True
    args = ["--check", "--batch", "--json"] + (["--span", str(span)] if span else [])
    if pin:
        args += ["--pins", pin]
    if bore:
        args += ["--bore", bore]
    # One pin for every line: it fits only some of the wheels, the others answer an error.
    for t, got in zip(table, run(args + tooth_args(tooth), wheel_keys())):
        if "error" in got:
            continue
        m, z = stored(t["M"]), int(t["N"])
        name = f"m {t['M']} z {z} {' '.join(tooth)}"
        ok &= check_wheel(name, got, Tooth(m, z, *tooth), span, pin, bore)
    return ok


def check_wheel(name, got, t, span, pin, bore):
    ok = check_tooth_fields(name, got, t)
    m, z, a = t.m, t.z, t.a
    ok &= close(name + " base_diameter", got["base_diameter"], t.db)
    ok &= close(name + " base_pitch", got["base_pitch"], pi * m * cos(a))
    k = got["span"]["teeth"]
    if span:
        ok &= expect(k == span, f"{name}: span over {k}, not {span}")
    elif z > 8:
        grown = 1 + 2 * t.x / z
        across = sqrt(grown ** 2 - cos(a) ** 2) if grown > cos(a) else 0
        usual = (int(mp.floor(z * a / pi)) + 1 if t.x == 0 else
                 min(z - 1, max(1, int(mp.floor(z * (across / cos(a) - inv(a)
                                                     - 2 * t.x / z * tan(a)) / pi + 1)))))
        ok &= expect(k == usual, f"{name}: span over {k}, not the usual {usual}")
    w = m * cos(a) * (pi * (k - mpf("0.5")) + z * inv(a)) + 2 * t.x * m * sin(a)
    ok &= close(name + " span", got["span"]["length"], w)
    contact = 2 * sqrt((t.db / 2) ** 2 + (w / 2) ** 2)
    ok &= close(name + " span contact", got["span"]["contact_diameter"], contact)
    dp = mpf(got["pins"]["diameter"])
    over, touch, outer = t.pins(dp)
    ok &= close(name + " pins", got["pins"]["over"], over)
    ok &= close(name + " pin contact", got["pins"]["contact_diameter"], touch)
    ok &= close(name + " pins' outer diameter", got["pins"]["outer_diameter"], outer)
    form = mpf(got["diameters"]["form"])
    near = t.d + 2 * t.x * m
    at = near if form < near < t.da else (form + t.da) / 2
    ideal = t.pin_touching_at(at)
    ok &= close(name + " pitch circle pin", got["pins"]["pitch_circle_pin"], ideal)
    if pin:
        ok &= close(name + " pin asked", dp, mpf(pin))
    elif not close(name + " the usual pin", dp, mpf("1.728") * m, None, False):
        # Another pin only where the usual one stands below the tips or misses the flanks.
        ok &= close(name + " the pin near the pitch circle", dp, ideal)
        usual = mpf("1.728") * m
        _, usual_touch, usual_outer = t.pins(usual)
        ok &= expect(not (0 < usual_touch < t.da and usual_outer > t.da),
                     f"{name}: the usual pin passed over")
    psi = t.s / t.d
    ok &= close(name + " chordal thickness", got["chordal"]["thickness"], t.d * sin(psi))
    ok &= close(name + " chordal height", got["chordal"]["height"],
                (t.da - t.d) / 2 + t.d / 2 * (1 - cos(psi)))
    ok &= close(name + " least shift", got["min_shift"], t.least, 1)
    ok &= expect(got["undercut"] == t.undercut, f"{name}: undercut {got['undercut']}")
    ok &= expect(got["min_teeth"] == t.fewest, f"{name}: min_teeth {got['min_teeth']}, not {t.fewest}")
    warnings = ([w for w, on in (("undercut", t.undercut), ("pointed_tip", t.sa < m / 4),
                                 ("pins_below_tips", outer <= t.da),
                                 ("thin_rim", bore and (t.df - mpf(bore)) / 2 < 2 * m)) if on])
    ok &= expect(got["warnings"] == warnings, f"{name}: warnings {got['warnings']}, not {warnings}")
    return ok


def named_all():
    """Wheels named by --teeth and --module or --diametral-pitch: the module a double."""
    ok = True
    for z, flag, value, tooth in [(12, "--module", "2", ("iso", "20", "0.3")),
                                  (12, "--module", "10", ("iso", "20", "0.3")),
                                  (7, "--module", "1.5", ("iso", "20", "0.6")),
                                  (9, "--diametral-pitch", "24", ("iso", "14.5", "1")),
                                  (30, "--diametral-pitch", "7", ("table", "25", "-0.25")),
                                  (18, "--module", "0.7", ("iso", "25", "0"))]:
        got = run(["--check", "--json", "--teeth", str(z), flag, value] + tooth_args(tooth))[0]
        m = mpf(float(value)) if flag == "--module" else mpf(25.4 / float(value))
        name = f"--teeth {z} {flag} {value} {' '.join(tooth)}"
        ok &= check_wheel(name, got, Tooth(m, z, *tooth), None, None, None)
    return ok


def mate_all(table, z2, internal, tooth=("iso", "20", "0")):
    ok = True
    args = ["--mate", str(z2), "--batch", "--json"] + (["--internal"] if internal else [])
    for t, got in zip(table, run(args + tooth_args(tooth), wheel_keys())):
        if "error" in got:
            continue
        m, z1 = stored(t["M"]), int(t["N"])
        name = f"m {t['M']} z {z1} with {z2}{' inside' if internal else ''} {' '.join(tooth)}"
        ok &= close(name + " ratio", got["ratio"], mpf(z2) / z1)
        a = m * (z2 - z1 if internal else z1 + z2) / 2
        ok &= close(name + " centre distance", got["centre_distance"], a)
        ha, hf, _ = RACKS[tooth[0]]
        alpha = pi * mpf(tooth[1]) / 180
        ra1 = (z1 + 2 * ha) * m / 2
        ra2 = (z2 - 2 * ha) * m / 2 if internal else (z2 + 2 * ha) * m / 2
        rf2 = (z2 + 2 * hf) * m / 2 if internal else (z2 - 2 * hf) * m / 2
        ok &= close(name + " the mate's tip", got["mate"]["DE"], 2 * ra2)
        ok &= close(name + " the mate's root", got["mate"]["DI"], 2 * rf2)
        ok &= close(name + " the mate's tip, again", got["mate"]["diameters"]["tip"], 2 * ra2)
        ok &= close(name + " the wheel's tip", got["diameters"]["tip"], 2 * ra1)
        rb1, rb2 = z1 * m * cos(alpha) / 2, z2 * m * cos(alpha) / 2
        reach2 = sqrt(ra2 ** 2 - rb2 ** 2) if ra2 > rb2 else 0
        along = (sqrt(ra1 ** 2 - rb1 ** 2) - reach2 + a * sin(alpha) if internal
                 else sqrt(ra1 ** 2 - rb1 ** 2) + reach2 - a * sin(alpha))
        ok &= close(name + " contact ratio", got["contact_ratio"], along / (pi * m * cos(alpha)))
        for row in got["rpm"]:
            ok &= close(name + " rpm", row["mate"], stored(row["wheel"]) * z1 / z2)
    return ok


def pair_all():
    """Shifted pairs named by flags: the working angle and centre distance of the shifts, or the
    shift sum of --centre, y, k, both tips shortened (or not, --keep-tips) and the contact ratio
    at the working angle."""
    ok = True
    cases = [(12, 24, "3", "0.6", ["--shift2", "0.36"], False, False),
             (12, 36, "2", "0.3", [], False, False),
             (19, 104, "4", "0.5", ["--shift2", "0.15", "--keep-tips"], False, True),
             (12, 24, "3", "0.6", ["--centre", "56.5"], False, False),
             (12, 24, "3", None, ["--centre", "56.5"], False, False),
             (8, 40, "1", None, ["--centre", "24.6"], False, False),
             (20, 60, "2", "0.2", ["--centre", "41"], True, False),
             (20, 60, "2", "-0.1", ["--shift2", "0.4"], True, False)]
    for z1, z2, m_text, x1_text, extra, internal, keep in cases:
        args = ["--mate", str(z2), "--json", "--teeth", str(z1), "--module", m_text] + extra
        if x1_text is not None:
            args += ["--shift", x1_text]
        if internal:
            args.append("--internal")
        got = run(args)[0]
        name = " ".join(args)
        m, alpha = mpf(m_text), ALPHA
        x1, x2 = mpf(got["tooth"]["shift"]), mpf(got["mate"]["tooth"]["shift"])
        if x1_text is not None:
            ok &= expect(x1 == mpf(float(x1_text)), name + ": the wheel's shift kept")
        total = x2 - x1 if internal else x1 + x2
        a0 = m * ((z2 - z1) if internal else (z1 + z2)) / 2
        if "--centre" in extra:
            a = mpf(extra[extra.index("--centre") + 1])
            aw = acos(a0 * cos(alpha) / a)
            ok &= close(name + " shift sum", got["shift_sum"],
                        ((z2 - z1) if internal else (z1 + z2)) * (inv(aw) - inv(alpha)) / (2 * tan(alpha)))
        else:
            given = extra[extra.index("--shift2") + 1] if "--shift2" in extra else "0"
            ok &= expect(x2 == mpf(float(given)), name + ": x2")
            aw = inverse_inv(2 * tan(alpha) * total / ((z2 - z1) if internal else (z1 + z2)) + inv(alpha))
            a = a0 * cos(alpha) / cos(aw)
        ok &= close(name + " shifts' sum", got["shift_sum"], total, 1)
        ok &= close(name + " working angle", got["working_pressure_angle"], aw * 180 / pi)
        ok &= close(name + " centre distance", got["centre_distance"], a)
        y = (a - a0) / m
        ok &= close(name + " y", got["centre_distance_factor"], y, 1)
        k = 0 if keep or internal else total - y
        ok &= close(name + " k", got["tip_shortening"], k, 1)
        ra1 = z1 * m / 2 + m * (1 + x1 - k)
        ra2 = z2 * m / 2 - m * (1 - x2) if internal else z2 * m / 2 + m * (1 + x2 - k)
        ok &= close(name + " the wheel's tip", got["diameters"]["tip"], 2 * ra1)
        ok &= close(name + " the mate's tip", got["mate"]["DE"], 2 * ra2)
        ok &= close(name + " the mate's tip, again", got["mate"]["diameters"]["tip"], 2 * ra2)
        rb1, rb2 = z1 * m * cos(alpha) / 2, z2 * m * cos(alpha) / 2
        reach2 = sqrt(ra2 ** 2 - rb2 ** 2) if ra2 > rb2 else 0
        along = (sqrt(ra1 ** 2 - rb1 ** 2) - reach2 + a * sin(aw) if internal
                 else sqrt(ra1 ** 2 - rb1 ** 2) + reach2 - a * sin(aw))
        ok &= close(name + " contact ratio", got["contact_ratio"], along / (pi * m * cos(alpha)))
    return ok


def identify_all():
    ok = True
    cases = [(["20", "44.1"], None), (["21", "45.83", "--odd"], None), (["40", "16.74"], None),
             (["137", "2000"], None), (["9", "8.5", "--odd"], None),
             (["40", "16.74", "--span", "4:4.323:5.495"], (4, "4.323", "5.495")),
             (["24", "80.4", "--span", "4:32.827:41.683"], (4, "32.827", "41.683")),
             (["24", "--span", "4:32.827:41.683", "--resolution", "0.01"], (4, "32.827", "41.683"))]
    for args, span in cases:
        got = run(["--identify", "--json"] + args)[0]
        z = int(args[0])
        name = "identify " + " ".join(args)
        tip_read = args[1][0].isdigit() if len(args) > 1 else False
        outside = None
        if tip_read:
            measured = mpf(args[1])
            outside = measured / cos(pi / (2 * z)) if "--odd" in args else measured
            ok &= close(name + " outside", got["outside"], outside)
        else:
            ok &= expect(got["outside"] is None, f"{name}: an outside diameter not read")
        for c in got["candidates"]:
            m = mpf(c["module"])
            exact_m = mpf("25.4") / mpf(c["value"]) if c["system"] == "diametral_pitch" else m
            ok &= close(name + " module", c["module"], exact_m)
            alpha = pi * mpf(c["pressure_angle"]) / 180
            pb = pi * exact_m * cos(alpha)
            ok &= close(name + " base pitch", c["base_pitch"], pb)
            x = mpf(0)
            if span:
                k, wk, wk1 = span[0], mpf(span[1]), mpf(span[2])
                w0 = exact_m * cos(alpha) * (pi * (k - mpf("0.5")) + z * inv(alpha))
                x = (wk - w0) / (2 * exact_m * sin(alpha))
                ok &= close(name + " shift", c["shift"], x, 1)
                resolution = mpf(got["resolution"])
                ok &= close(name + " shift uncertainty", c["shift_uncertainty"],
                            resolution / (2 * exact_m * sin(alpha)))
                ok &= close(name + " span residual", c["readings"]["span"], wk1 - wk - pb, wk1)
            else:
                ok &= expect(c["shift"] == 0 and c["shift_uncertainty"] is None,
                             f"{name}: a shift from the tip alone")
            ha = RACKS[c["rack"]][0]
            tip = (z + 2 * (ha + x)) * exact_m
            ok &= close(name + " tip", c["tip"], tip)
            if outside is not None:
                ok &= close(name + " tip residual", c["readings"]["tip"], outside - tip, outside)
                ok &= close(name + " percent", c["percent"], (outside - tip) / tip * 100,
                            outside / tip * 100)
        if span:
            ok &= close(name + " read base pitch", got["span"]["base_pitch"],
                        mpf(span[2]) - mpf(span[1]))
    return ok


def over_pins_exact(m, z, s, dp, a):
    d, db = z * m, z * m * cos(a)
    phi = inverse_inv(s / d + dp / db + inv(a) - pi / z)
    centres = db / cos(phi)
    return (centres if z % 2 == 0 else centres * cos(pi / (2 * z))) + dp


def readings_all():
    """--check with a span and pins read and an allowance: the shift and thickness deviation each
    reading implies, and the limits of the span, the pins and the chordal thickness."""
    ok = True
    upper, lower = mpf("-0.05"), mpf("-0.12")
    for z, value, tooth, w_read, m_read in [(20, "2", ("iso", "20", "0"), "15.5", "45"),
                                            (25, "3", ("iso", "14.5", "0.3"), "30.1", "85.2"),
                                            (17, "1.25", ("table", "25", "-0.2"), "8.2", "24.2"),
                                            (60, "0.8", ("iso", "20", "0.5"), "17.6", "51.6")]:
        first = run(["--check", "--json", "--teeth", str(z), "--module", value] + tooth_args(tooth))[0]
        k, dp = first["span"]["teeth"], first["pins"]["diameter"]
        args = ["--check", "--json", "--teeth", str(z), "--module", value, "--span", f"{k}:{w_read}",
                "--pins", f"{dp!r}:{m_read}", "--allowance=-0.05:-0.12"] + tooth_args(tooth)
        got = run(args)[0]
        name = " ".join(args)
        m, a, x = mpf(float(value)), pi * mpf(tooth[1]) / 180, mpf(float(tooth[2]))
        s = m * (pi / 2 + 2 * x * tan(a))
        w0 = m * cos(a) * (pi * (k - mpf("0.5")) + z * inv(a))
        x_span = (mpf(w_read) - w0) / (2 * m * sin(a))
        ok &= close(name + " span shift", got["span"]["shift"], x_span, 1)
        ok &= close(name + " span deviation", got["span"]["thickness_deviation"],
                    2 * m * tan(a) * (x_span - x), m)
        d, db, pin = z * m, z * m * cos(a), mpf(dp)
        across = db if z % 2 == 0 else db * cos(pi / (2 * z))
        phi = acos(across / (mpf(m_read) - pin))
        s_pins = d * (inv(phi) - pin / db - inv(a) + pi / z)
        x_pins = (s_pins - pi * m / 2) / (2 * m * tan(a))
        ok &= close(name + " pins shift", got["pins"]["shift"], x_pins, 1)
        ok &= close(name + " pins deviation", got["pins"]["thickness_deviation"], s_pins - s, m)
        w = w0 + 2 * x * m * sin(a)
        for i, allowance in enumerate((upper, lower)):
            ok &= close(name + " span limit", got["span"]["limits"][i], w + allowance * cos(a))
            ok &= close(name + " pins limit", got["pins"]["limits"][i],
                        over_pins_exact(m, z, s + allowance, pin, a))
            ok &= close(name + " chordal limit", got["chordal"]["limits"][i],
                        d * sin((s + allowance) / d))
    return ok


table = tables()
assert len(table) == len(WHEELS)
ok = check_all(table, None, None) & check_all(table, 2, None) & check_all(table, 4, "2.1")
ok &= check_all(table, None, "1.2", bore="5") & check_all(table, None, None, bore="12")
for tooth in TEETH:
    ok &= check_all(table, None, None, tooth)
ok &= named_all()
ok &= mate_all(table, 40, False) & mate_all(table, 13, False) & mate_all(table, 400, True)
ok &= mate_all(table, 57, True) & mate_all(table, 40, False, ("table", "20", "0"))
ok &= mate_all(table, 97, True, ("iso", "14.5", "0")) & mate_all(table, 30, False, ("iso", "25", "0"))
ok &= pair_all()
ok &= identify_all()
ok &= readings_all()
print(f"largest relative error {mp.nstr(worst[0], 3)} ({worst[1]})")
sys.exit(0 if ok else 1)
