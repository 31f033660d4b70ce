#!/usr/bin/python3
"""The outline files as the real programs read them, and ruota-script's refusals.

  outline_files.test.py RUOTA_SCRIPT

For a few wheels: ezdxf audits the DXF without an error or a fix; LibreCAD renders it headless
to a PDF; OpenSCAD imports it and extrudes it to an STL whose outermost vertices lie on the tip
circle (the tip of the wheel's tooth, ISO's unless --rack table); rsvg-convert renders the SVG, whose filled area (measured from the pixels) is the
DXF polygon's (shapely, less the bore) within 0.1 %, and which OpenSCAD extrudes with the
bore a hole. The polygon is valid and its ring simple.
Then the bad inputs: exit 2 (1 for a path that cannot be written), one line on standard error,
no file left behind; "-" writes the same bytes as a file. A pair in one file: its layers in
ezdxf, LibreCAD and OpenSCAD. Exits 77 (skip) without the programs.
"""
import math
import os
import shutil
import subprocess
import sys
import tempfile

try:
    import ezdxf
    from shapely.geometry import LinearRing, Polygon
except ImportError as e:
    print(f"SKIP: {e}")
    sys.exit(77)
for tool in ("librecad", "openscad", "rsvg-convert", "convert"):
    if shutil.which(tool) is None:
        print(f"SKIP: {tool} is not installed")
        sys.exit(77)

SCRIPT = sys.argv[1]
WORK = tempfile.mkdtemp()
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def run(*args):
    return subprocess.run([SCRIPT, *args], capture_output=True)


# name, the wheel (keys of module and teeth: outside diameter from M and N, or --teeth and its
# flags), options
WHEELS = [
    ("five teeth", ["412{Enter}5{Enter}"], []),
    ("twenty teeth, bore", ["413{Enter}20{Enter}"], ["--bore", "10", "--backlash", "0.1"]),
    ("two hundred teeth, bore", ["410.5{Enter}200{Enter}"], ["--bore", "40"]),
    ("twenty teeth of the table's tooth", ["--rack", "table", "413{Enter}20{Enter}"], []),
    ("thirty teeth at 14.5 degrees, named by flags, bore",
     ["--teeth", "30", "--module", "2", "--alpha", "14.5"], ["--bore", "12"]),
]


def tip_diameter(wheel):
    """The tip the check gives the same wheel: the outline's outermost circle."""
    import json
    return json.loads(run("--check", "--json", *wheel).stdout)["diameters"]["tip"]


def polygon_of(dxf_path):
    doc = ezdxf.readfile(dxf_path)
    auditor = doc.audit()
    check(not auditor.errors and not auditor.fixes, f"{dxf_path}: ezdxf audit")
    msp = doc.modelspace()
    rings = [[(x, y) for x, y, *_ in e.get_points()] for e in msp.query("LWPOLYLINE")]
    check(len(rings) == 1 and all(e.closed for e in msp.query("LWPOLYLINE")),
          f"{dxf_path}: one closed polyline")
    bores = [e.dxf.radius for e in msp.query("CIRCLE")]
    return rings[0], bores


def svg_filled_area(svg_path, side_mm):
    # The fill forced to black, the stroke off (the bore is a hole of the even-odd path): the
    # darkness is the area.
    text = open(svg_path).read()
    head, rest = text.split("<title>", 1)
    forced = head + ("<style>path{fill:#000 !important;stroke:none !important}</style><title>" +
                     rest)
    forced_path = svg_path + ".forced.svg"
    open(forced_path, "w").write(forced)
    png = svg_path + ".png"
    pixels = 4000
    subprocess.run(["rsvg-convert", "-b", "white", "-w", str(pixels), "-h", str(pixels), "-o", png,
                    forced_path], check=True)
    mean = subprocess.run(["convert", png, "-channel", "R", "-separate", "-precision", "15",
                           "-format", "%[fx:mean]", "info:"], capture_output=True, text=True,
                          check=True).stdout
    return (1 - float(mean)) * side_mm * side_mm


for name, wheel, options in WHEELS:
    svg = os.path.join(WORK, "w.svg")
    dxf = os.path.join(WORK, "w.dxf")
    got = run("--svg", svg, "--dxf", dxf, *options, *wheel)
    check(got.returncode == 0, f"{name}: exit {got.returncode} {got.stderr!r}")
    de = tip_diameter(wheel)

    ring, bores = polygon_of(dxf)
    check(LinearRing(ring).is_simple and Polygon(ring).is_valid, f"{name}: simple polygon")
    area = Polygon(ring).area - sum(math.pi * r * r for r in bores)

    pdf = os.path.join(WORK, "w.pdf")
    lib = subprocess.run(["librecad", "dxf2pdf", "-o", pdf, dxf], capture_output=True, text=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=120)
    check(lib.returncode == 0 and os.path.getsize(pdf) > 1000, f"{name}: LibreCAD {lib.stderr}")

    scad = os.path.join(WORK, "w.scad")
    stl = os.path.join(WORK, "w.stl")
    open(scad, "w").write('linear_extrude(height = 3) import("w.dxf");\n')
    osc = subprocess.run(["openscad", "-o", stl, scad], capture_output=True, text=True, cwd=WORK,
                         timeout=300)
    check(osc.returncode == 0 and "WARNING" not in osc.stderr.upper(),
          f"{name}: OpenSCAD {osc.stderr}")
    radii = [math.hypot(float(v[1]), float(v[2])) for v in
             (line.split() for line in open(stl) if line.strip().startswith("vertex"))]
    check(abs(max(radii) - de / 2) < 1e-3, f"{name}: STL reaches {max(radii)}, not the tip {de / 2}")

    # OpenSCAD takes every path of an SVG as a filled shape: the bore is a hole only as a
    # subpath of the outline's own path, and then the extrusion has its wall.
    open(scad, "w").write('linear_extrude(height = 3) import("w.svg");\n')
    osc = subprocess.run(["openscad", "-o", stl, scad], capture_output=True, text=True, cwd=WORK,
                         timeout=300)
    check(osc.returncode == 0, f"{name}: OpenSCAD of the SVG {osc.stderr}")
    # It places the SVG's page by its corner: the wheel's centre is the middle of its extent
    # (for the even counts that have bores here).
    points = [(float(v[1]), float(v[2])) for v in
              (line.split() for line in open(stl) if line.strip().startswith("vertex"))]
    cx = (min(p[0] for p in points) + max(p[0] for p in points)) / 2
    cy = (min(p[1] for p in points) + max(p[1] for p in points)) / 2
    radii = [math.hypot(x - cx, y - cy) for x, y in points]
    if bores:
        check(abs(min(radii) - bores[0]) < 0.01,
              f"{name}: the SVG's extrusion comes in to {min(radii)}, not the bore {bores[0]}")

    side = float(open(svg).read().split('viewBox="', 1)[1].split()[2])
    svg_area = svg_filled_area(svg, side)
    check(abs(svg_area - area) <= 0.001 * area, f"{name}: SVG area {svg_area} vs DXF {area}")
    print(f"{name}: DXF area {area:.4f} mm2, SVG {svg_area:.4f} mm2 "
          f"({(svg_area - area) / area * 100:+.4f} %), {len(ring)} vertices")

# A pair in one file: ezdxf finds one closed polyline on each layer, wheel and mate, the mate's
# centred at the working centre distance; LibreCAD renders it; OpenSCAD extrudes the DXF, the
# mate's part out to its tip, and the SVG's two paths.
PAIR = ["--mate", "30", "--teeth", "12", "--module", "2", "--shift", "0.4", "--shift2", "0.1"]
import json
pair = json.loads(run("--json", *PAIR).stdout)
centres, mate_tip = pair["centre_distance"], pair["mate"]["diameters"]["tip"]
svg, dxf = os.path.join(WORK, "p.svg"), os.path.join(WORK, "p.dxf")
got = run("--svg", svg, "--dxf", dxf, *PAIR)
check(got.returncode == 0, f"pair: exit {got.returncode} {got.stderr!r}")
doc = ezdxf.readfile(dxf)
auditor = doc.audit()
check(not auditor.errors and not auditor.fixes, "pair: ezdxf audit")
for layer in ("wheel", "mate"):
    polylines = doc.modelspace().query(f'LWPOLYLINE[layer=="{layer}"]')
    check(len(polylines) == 1 and polylines[0].closed, f"pair: one closed polyline on {layer}")
    ring = [(x, y) for x, y, *_ in polylines[0].get_points()]
    check(Polygon(ring).is_valid, f"pair: the {layer}'s polygon is valid")
    if layer == "mate":
        far = max(math.hypot(x - centres, y) for x, y in ring)
        check(abs(far - mate_tip / 2) < 1e-3, f"pair: the mate reaches {far}, not {mate_tip / 2}")
pdf = os.path.join(WORK, "p.pdf")
lib = subprocess.run(["librecad", "dxf2pdf", "-o", pdf, dxf], capture_output=True, text=True,
                     env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=120)
check(lib.returncode == 0 and os.path.getsize(pdf) > 1000, f"pair: LibreCAD {lib.stderr}")
for source in ("p.dxf", "p.svg"):
    scad, stl = os.path.join(WORK, "p.scad"), os.path.join(WORK, "p.stl")
    open(scad, "w").write(f'linear_extrude(height = 3) import("{source}");\n')
    osc = subprocess.run(["openscad", "-o", stl, scad], capture_output=True, text=True, cwd=WORK,
                         timeout=300)
    check(osc.returncode == 0 and "WARNING" not in osc.stderr.upper(),
          f"pair: OpenSCAD of {source} {osc.stderr}")
    if source == "p.dxf":
        points = [(float(v[1]), float(v[2])) for v in
                  (line.split() for line in open(stl) if line.strip().startswith("vertex"))]
        far = max(math.hypot(x - centres, y) for x, y in points if x > centres)  # the mate's half
        check(abs(far - mate_tip / 2) < 1e-3,
              f"pair: the mate's extrusion reaches {far}, not its tip {mate_tip / 2}")

# Standard output carries the same bytes as the file, and no screen with them.
for option, path in (("--svg", "w.svg"), ("--dxf", "w.dxf")):
    out = run(option, "-", *WHEELS[-1][2], *WHEELS[-1][1])
    check(out.returncode == 0 and out.stdout == open(os.path.join(WORK, path), "rb").read(),
          f"{option} - differs from the file")

# Bad inputs: status, one line on standard error, and no file made.
BAD = [
    (2, ["--svg", "x.svg", ""], "no wheel computed"),
    (2, ["--svg", "x.svg", "413{Enter}4{Enter}"], "four teeth"),
    (2, ["--dxf", "x.dxf", "413{Enter}20.5{Enter}"], "fractional teeth"),
    (2, ["--svg", "x.svg", "--backlash", "2.4", "413{Enter}20{Enter}"], "backlash leaving no tooth"),
    (2, ["--svg", "x.svg", "--bore", "53", "413{Enter}20{Enter}"], "bore cutting the root"),
    (2, ["--svg", "x.svg", "--teeth", "20", "--module", "3", "--bore", "52.5"],
     "bore on the root of a wheel named by flags"),
    (2, ["--svg", "x.svg", "--teeth", "4", "--module", "3"], "four teeth named by flags"),
    (2, ["--svg", "x.svg", "--teeth", "20", "--module", "3", "--shift", "2.5"], "a shift beyond 2"),
    (2, ["--svg", "x.svg", "--teeth", "20", "--module", "3", "--rack", "din"], "an unknown rack"),
    (2, ["--svg", "x.svg", "--bore", "nan", "413{Enter}20{Enter}"], "bore not finite"),
    (2, ["--dxf", "x.dxf", "--backlash", "inf", "413{Enter}20{Enter}"], "backlash not finite"),
    (2, ["--backlash", "0.1", "413{Enter}20{Enter}"], "backlash without a file"),
    (1, ["--svg", "no/such/dir/x.svg", "413{Enter}20{Enter}"], "unwritable path"),
]
for status, args, what in BAD:
    before = set(os.listdir(WORK))
    got = subprocess.run([SCRIPT, *args], capture_output=True, cwd=WORK)
    lines = got.stderr.decode().splitlines()
    check(got.returncode == status and len(lines) == 1 and lines[0].startswith("ruota-script: "),
          f"{what}: exit {got.returncode}, stderr {got.stderr!r}")
    check(set(os.listdir(WORK)) == before, f"{what}: left {set(os.listdir(WORK)) - before}")

shutil.rmtree(WORK)
sys.exit(1 if failures else 0)
