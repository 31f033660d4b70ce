#!/usr/bin/python3
"""The wheel's sheet as real readers see it, and ruota-script's refusals.

  sheet_files.test.py RUOTA_SCRIPT

qpdf checks each PDF; pdfinfo gives its pages and their size; pdftotext finds every figure of
the data table equal to --json's and --check --json's at three decimals; MuPDF (python3-fitz)
measures, in the PDF's own coordinates, the outline's tip and root radii and the bore within
5 um of the tip's, the root's (--check --json's diameters) and the bore's, and the check bars within 0.01 mm of 100 mm and 4 in; a wheel
400 mm across is tiled, and its tiles, each clipped to the part its crop marks frame and moved
back by the shift of its outline, put together give the whole outline, with 10 mm shared
between neighbours, their registration marks on one another, each page's place as its shift
says, and the table clear of the outline; mutool draw and pdftoppm render every page, nothing
of the outline past a tile's part. Then the bad inputs: exit 2 (1 for a path that cannot be
written), one line on standard error, no file left behind; "-" writes the same bytes as a file,
and a second run the same bytes again. Exits 77 (skip) without the readers.
"""
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

try:
    import fitz
    from shapely import affinity
    from shapely.geometry import Polygon, box
    from shapely.ops import unary_union
except ImportError as e:
    print(f"SKIP: {e}")
    sys.exit(77)
for tool in ("qpdf", "pdfinfo", "pdftotext", "pdftoppm", "mutool"):
    if shutil.which(tool) is None:
        print(f"SKIP: {tool} is not installed")
        sys.exit(77)

SCRIPT = os.path.abspath(sys.argv[1])
WORK = tempfile.mkdtemp()
MM = 25.4 / 72  # mm a point
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def run(*args):
    return subprocess.run([SCRIPT, *args], capture_output=True, cwd=WORK)


def sheet(name, wheel, options):
    path = os.path.join(WORK, name + ".pdf")
    got = run("--pdf", path, *options, *wheel)
    check(got.returncode == 0, f"{name}: exit {got.returncode} {got.stderr!r}")
    return path


def option(options, name, default=None):
    return options[options.index(name) + 1] if name in options else default


# --- The table, as pdftotext reads it --------------------------------------------------------

def shortest(v):
    text = repr(v)
    return text[:-2] if text.endswith(".0") else text


def count_and_module(wheel):
    """N and M of the wheel: the table's for KEYS, else --teeth's and --module's."""
    if "--teeth" in wheel:
        return int(option(wheel, "--teeth")), float(option(wheel, "--module"))
    table = json.loads(run("--json", wheel[-1]).stdout)["ruota"]
    return table["N"], table["M"]


RACK = {"iso": ("ISO 53 profilo A", "ISO 53 profile A"),
        "table": ("il dente della tabella", "the results table's tooth")}


def expected_rows(wheel, options):
    n, m = count_and_module(wheel)
    c = json.loads(run("--check", "--json", *wheel).stdout)
    mm = lambda v: f"{v:.3f} mm"
    k = c["span"]["teeth"]
    it = option(options, "--lang", "it") == "it"
    tooth, d = c["tooth"], c["diameters"]
    shift = tooth["shift"]
    rows = [
        ("Numero dei denti" if it else "Number of teeth", shortest(n)),
        ("Modulo" if it else "Module", shortest(m) + " mm"),
        ("Angolo di pressione" if it else "Pressure angle", shortest(tooth["pressure_angle"]) + "°"),
        ("Profilo di riferimento" if it else "Basic rack", RACK[tooth["rack"]][0 if it else 1]),
        ("Spostamento di profilo" if it else "Profile shift",
         ("+" if shift > 0 else "") + shortest(shift)),
        ("Diametro primitivo" if it else "Pitch diameter", mm(d["pitch"])),
        ("Diametro di base" if it else "Base diameter", mm(d["base"])),
        ("Diametro di testa" if it else "Tip diameter", mm(d["tip"])),
        ("Diametro di piede" if it else "Root diameter", mm(d["root"])),
        ("Spessore del dente sul primitivo" if it else "Tooth thickness on the pitch circle",
         mm(c["thickness"]["pitch"])),
        (f"Quota W su {k} denti" if it else f"Span over {k} teeth", mm(c["span"]["length"])),
        (("Quota su due rulli da " if it else "Measurement over two pins of ")
         + mm(c["pins"]["diameter"]), mm(c["pins"]["over"])),
        ("Spessore cordale" if it else "Chordal thickness", mm(c["chordal"]["thickness"])),
        ("Altezza cordale" if it else "Chordal height", mm(c["chordal"]["height"])),
    ]
    if option(options, "--backlash"):
        rows.append(("Gioco tolto al dente disegnato" if it else
                     "Backlash taken off the drawn tooth", mm(float(option(options, "--backlash")))))
    if option(options, "--bore"):
        rows.append(("Foro" if it else "Bore", mm(float(option(options, "--bore")))))
    return c, rows


def check_table(name, pdf, rows, warning):
    text = subprocess.run(["pdftotext", "-layout", "-f", "1", "-l", "1", pdf, "-"],
                          capture_output=True, text=True).stdout
    for label, value in rows:
        pattern = r"^\s*" + re.escape(label) + r"\s{2,}" + re.escape(value) + r"\s*$"
        check(re.search(pattern, text, re.M), f"{name}: no row {label!r} {value!r} in\n{text}")
    if warning:
        check(warning in text, f"{name}: no warning {warning!r}")


# --- What MuPDF measures ---------------------------------------------------------------------

def outline_path(page):
    grey = [p for p in page.get_drawings()
            if p.get("fill") and abs(p["fill"][0] - 0.85) < 1e-3 and p.get("even_odd")]
    return max(grey, key=lambda p: len(p["items"])) if grey else None


def vertices(path):
    return [(it[1].x, it[1].y) for it in path["items"] if it[0] == "l"]


def centre_mark(page):
    for p in page.get_drawings():
        items = p["items"]
        if len(items) == 2 and all(it[0] == "l" for it in items):
            (a, b), (c, d) = [(it[1], it[2]) for it in items]
            if abs(a.y - b.y) < 1e-3 and abs(c.x - d.x) < 1e-3 and abs(abs(a.x - b.x) * MM - 8) < 1e-3:
                return ((a.x + b.x) / 2, (c.y + d.y) / 2)
    return None


def check_measures(name, pdf, c, options):
    doc = fitz.open(pdf)
    page = doc[0]
    centre = centre_mark(page)
    path = outline_path(page)
    check(centre and path, f"{name}: no centre mark or outline")
    if not (centre and path):
        return
    radii = [math.hypot(x - centre[0], y - centre[1]) * MM for x, y in vertices(path)]
    tip, root = c["diameters"]["tip"] / 2, c["diameters"]["root"] / 2
    check(abs(max(radii) - tip) <= 0.005, f"{name}: tip radius {max(radii)} vs {tip}")
    check(abs(min(radii) - root) <= 0.005, f"{name}: root radius {min(radii)} vs {root}")
    ends = [it[4] for it in path["items"] if it[0] == "c"]
    if option(options, "--bore"):
        bore = float(option(options, "--bore")) / 2
        check(len(ends) == 8 and all(abs(math.hypot(p.x - centre[0], p.y - centre[1]) * MM - bore)
                                     <= 0.005 for p in ends), f"{name}: the bore")
    bars = sorted((it[1].width * MM for p in page.get_drawings() if p.get("fill") == (0, 0, 0)
                   for it in p["items"] if it[0] == "re"))
    check(len(bars) == 2 and abs(bars[0] - 100) <= 0.01 and abs(bars[1] - 101.6) <= 0.01,
          f"{name}: check bars {bars}")
    print(f"{name}: tip {max(radii):.6f} ({tip}), root {min(radii):.6f} ({root}), "
          f"bars {bars[0]:.6f} {bars[1]:.6f}")


def check_document(name, pdf, paper, pages):
    got = subprocess.run(["qpdf", "--check", pdf], capture_output=True, text=True)
    check(got.returncode == 0 and "WARNING" not in got.stdout + got.stderr,
          f"{name}: qpdf {got.stdout} {got.stderr}")
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    size = "595.276 x 841.89 pts (A4)" if paper == "a4" else "612 x 792 pts (letter)"
    check(f"Page size:       {size}" in info, f"{name}: page size in {info}")
    check(re.search(rf"^Pages:\s+{pages}$", info, re.M), f"{name}: not {pages} pages in {info}")
    doc = fitz.open(pdf)
    check(doc.xref_get_key(doc.pdf_catalog(), "ViewerPreferences")[1] == "<</PrintScaling/None>>",
          f"{name}: print scaling")
    check(doc.xref_get_key(-1, "ID") == ("null", "null") and doc.metadata["creationDate"] == "",
          f"{name}: an identifier or a date")
    notice = ("se queste non misurano 100 mm e 4 in, il foglio è stato scalato",
              "if these do not measure 100 mm and 4 in, the sheet was scaled")
    check(any(n in doc[0].get_text() for n in notice), f"{name}: the check bars' notice")
    out = os.path.join(WORK, "render")
    shutil.rmtree(out, ignore_errors=True)
    os.mkdir(out)
    ppm = subprocess.run(["pdftoppm", "-r", "20", "-png", pdf, os.path.join(out, "p")],
                         capture_output=True)
    check(ppm.returncode == 0 and len(os.listdir(out)) == pages, f"{name}: pdftoppm {ppm.stderr}")


# --- Tiles -----------------------------------------------------------------------------------

def crop_frame(page):
    """The part that the crop marks frame: (left, top, right, bottom), y downwards."""
    for p in page.get_drawings():
        items = p["items"]
        if len(items) == 8 and all(it[0] == "l" for it in items):
            across = [it[1].y for it in items if abs(it[1].y - it[2].y) < 1e-3]
            down = [it[1].x for it in items if abs(it[1].x - it[2].x) < 1e-3]
            if len(across) == 4 and len(down) == 4:
                return (min(down), min(across), max(down), max(across))
    return None


def registration_centres(page):
    centres = []
    for p in page.get_drawings():
        if p.get("fill") is None and any(it[0] == "c" for it in p["items"]):
            for it in p["items"]:
                if it[0] == "l" and abs(math.dist(it[1], it[2]) * MM - 6) < 1e-3 and \
                        abs(it[1].y - it[2].y) < 1e-3:
                    centres.append(((it[1].x + it[2].x) / 2, it[1].y))
    return centres


def pgm(path):
    data = open(path, "rb").read()
    fields = data.split(maxsplit=4)
    assert fields[0] == b"P5"
    width, height = int(fields[1]), int(fields[2])
    return width, height, fields[4][-width * height:]


def check_clipped_rendering(name, pdf, index, frame):
    """mutool draws no grey of the outline outside the tile's part, and some inside it."""
    dpi = 50
    png = os.path.join(WORK, "tile.pgm")
    got = subprocess.run(["mutool", "draw", "-q", "-A", "0", "-c", "gray", "-r", str(dpi),
                          "-o", png, pdf, str(index + 1)], capture_output=True)
    check(got.returncode == 0, f"{name}: mutool draw {got.stderr}")
    width, height, pixels = pgm(png)
    scale = dpi / 72
    left, top, right, bottom = (v * scale for v in frame)
    inside = outside = 0
    for y in range(height):
        row = pixels[y * width:(y + 1) * width]
        for x in range(0, width):
            if abs(row[x] - 217) > 2:
                continue
            if left + 2 <= x <= right - 2 and top + 2 <= y <= bottom - 2:
                inside += 1
            elif not (left - 2 <= x <= right + 2 and top - 2 <= y <= bottom + 2):
                outside += 1
    check(inside > 0 and outside == 0, f"{name}, page {index + 1}: grey {inside} inside, "
                                       f"{outside} outside the part")


def check_tiles(name, pdf, language):
    doc = fitz.open(pdf)
    pages = len(doc)
    check(pages > 1, f"{name}: not tiled")
    first = vertices(outline_path(doc[0]))
    whole = Polygon(first)
    pieces, frames, marks = [], [], []
    for k in range(pages):
        page = doc[k]
        points = vertices(outline_path(page))
        shift = (points[0][0] - first[0][0], points[0][1] - first[0][1])
        same = len(points) == len(first) and all(
            abs(x - shift[0] - a) < 1e-3 and abs(y - shift[1] - b) < 1e-3
            for (x, y), (a, b) in zip(points, first))
        check(same, f"{name}, page {k + 1}: not the same outline moved")
        frame = crop_frame(page)
        check(frame is not None, f"{name}, page {k + 1}: no crop marks")
        if frame is None:
            continue
        part = box(*frame)
        pieces.append(affinity.translate(Polygon(points).intersection(part), -shift[0], -shift[1]))
        frames.append((frame[0] - shift[0], frame[1] - shift[1], frame[2] - shift[0],
                       frame[3] - shift[1]))
        marks.append([(x - shift[0], y - shift[1]) for x, y in registration_centres(page)])
        # Its place, as its shift says.
        step_x = (frame[2] - frame[0]) - 10 / MM
        step_y = (frame[3] - frame[1]) - 10 / MM
        column, row = round(-shift[0] / step_x) + 1, round(-shift[1] / step_y) + 1
        place = (f"{k + 1}/{pages}, riga {row}, colonna {column}" if language == "it"
                 else f"{k + 1}/{pages}, row {row}, column {column}")
        check(place in page.get_text(), f"{name}, page {k + 1}: no {place!r}")
        if k in (0, 1):
            check_clipped_rendering(name, pdf, k, frame)
        if k == 0:
            visible = Polygon(points).intersection(part)
            for word in page.get_text("words"):
                inside = box(*word[:4])
                if part.contains(inside):
                    check(not inside.intersects(visible), f"{name}: {word[4]!r} on the outline")
    together = unary_union(pieces)
    missing = whole.symmetric_difference(together).area
    check(missing < 1e-6 * whole.area, f"{name}: the tiles differ from the outline by "
                                       f"{missing * MM * MM} mm2")
    # Neighbours share 10 mm, and each registration mark lies on one of a neighbour's.
    for i, a in enumerate(frames):
        for j, b in enumerate(frames):
            if abs(a[1] - b[1]) < 1e-3 and b[0] > a[0] and b[0] < a[2]:
                check(abs((a[2] - b[0]) * MM - 10) < 1e-3, f"{name}: pages {i + 1}, {j + 1} "
                                                           f"share {(a[2] - b[0]) * MM} mm")
            if abs(a[0] - b[0]) < 1e-3 and b[1] > a[1] and b[1] < a[3]:
                check(abs((a[3] - b[1]) * MM - 10) < 1e-3, f"{name}: pages {i + 1}, {j + 1} "
                                                           f"share {(a[3] - b[1]) * MM} mm")
    for i, own in enumerate(marks):
        check(len(own) > 0, f"{name}, page {i + 1}: no registration marks")
        for p in own:
            matched = any(math.dist(p, q) * MM < 1e-3 for j, other in enumerate(marks) if j != i
                          for q in other)
            check(matched, f"{name}, page {i + 1}: a registration mark on no other page")
    print(f"{name}: {pages} tiles, together within {missing * MM * MM:.2e} mm2 of the outline")


# --- The sheets ------------------------------------------------------------------------------

UNDERCUT = {"it": "Sottotaglio: ", "en": "Undercut: "}
# name, the wheel (keys of module and teeth: outside diameter from M and N, or --teeth and its
# flags), options, pages
SHEETS = [
    ("twenty teeth", ["413{Enter}20{Enter}"], [], 1),
    ("twelve teeth, Letter", ["412{Enter}12{Enter}"],
     ["--paper", "letter", "--lang", "en", "--bore", "8", "--backlash", "0.1"], 1),
    ("two hundred fine teeth", ["410.5{Enter}200{Enter}"], ["--lang", "en", "--bore", "40"], 1),
    ("twenty teeth of the table's tooth", ["--rack", "table", "413{Enter}20{Enter}"], [], 1),
    ("thirty teeth at 25 degrees, named by flags",
     ["--teeth", "30", "--module", "2.5", "--alpha", "25"], ["--lang", "en"], 1),
    ("a wheel 400 mm across", ["412{Enter}200{Enter}"], ["--lang", "en"], 6),
    ("a wheel 400 mm across, Letter", ["412{Enter}200{Enter}"], ["--paper", "letter", "--bore", "60"],
     9),
    ("a wheel 1 m across", ["415{Enter}198{Enter}"], [], 30),
    ("a wheel 1 m across, Letter", ["415{Enter}198{Enter}"], ["--paper", "letter"], 30),
]

for name, wheel, options, pages in SHEETS:
    pdf = sheet(name.replace(" ", "-"), wheel, options)
    if not os.path.exists(pdf):
        continue
    language = option(options, "--lang", "it")
    check_document(name, pdf, option(options, "--paper", "a4"), pages)
    c, rows = expected_rows(wheel, options)
    check_table(name, pdf, rows, UNDERCUT[language] if c["undercut"] else None)
    if pages == 1:
        check_measures(name, pdf, c, options)
    elif pages < 20:
        check_tiles(name, pdf, language)

# Standard output carries the same bytes as the file, and a second run the same again.
same = os.path.join(WORK, "twenty-teeth.pdf")
out = run("--pdf", "-", *SHEETS[0][1])
check(out.returncode == 0 and out.stdout == open(same, "rb").read(), "--pdf - differs from the file")
again = sheet("again", SHEETS[0][1], [])
check(open(again, "rb").read() == open(same, "rb").read(), "a second run differs")

# Bad inputs: status, one line on standard error, and no file made.
BAD = [
    (2, ["--pdf", "x.pdf", "--paper", "a5", "413{Enter}20{Enter}"], "paper A5"),
    (2, ["--pdf", "x.pdf", "--lang", "fr", "413{Enter}20{Enter}"], "French"),
    (2, ["--pdf", "x.pdf", ""], "no wheel computed"),
    (2, ["--pdf", "x.pdf", "413{Enter}20.5{Enter}"], "fractional teeth"),
    (2, ["--pdf", "x.pdf", "--bore", "53", "413{Enter}20{Enter}"], "bore cutting the root"),
    (2, ["--pdf", "x.pdf", "4110{Enter}150{Enter}"], "a wheel 1.5 m across: 63 pages"),
    (2, ["--pdf", "x.pdf", "--svg", "x.svg", "4110{Enter}150{Enter}"], "the same, with an SVG"),
    (2, ["--paper", "letter", "413{Enter}20{Enter}"], "paper without a sheet"),
    (1, ["--pdf", "no/such/dir/x.pdf", "413{Enter}20{Enter}"], "unwritable path"),
]
for status, args, what in BAD:
    before = set(os.listdir(WORK))
    got = run(*args)
    lines = got.stderr.decode().splitlines()
    check(got.returncode == status and len(lines) == 1 and lines[0].startswith("ruota-script: "),
          f"{what}: exit {got.returncode}, stderr {got.stderr!r}")
    check(set(os.listdir(WORK)) == before, f"{what}: left {set(os.listdir(WORK)) - before}")

# A pair's sheet: both wheels at the working centre distance, measured between their centre
# marks in the PDF's own coordinates, and the mate's rows and the pair's warnings in its text.
def centre_marks(page):
    """The centres of the crosses of 8 mm arms: pairs of lines, one level, one upright."""
    marks = []
    for p in page.get_drawings():
        lines = [(it[1], it[2]) for it in p["items"] if it[0] == "l"]
        if len(lines) != len(p["items"]) or len(lines) % 2:
            continue
        for (a, b), (c, d) in zip(lines[0::2], lines[1::2]):
            if abs(a.y - b.y) < 1e-3 and abs(c.x - d.x) < 1e-3 and abs(abs(a.x - b.x) * MM - 8) < 1e-3:
                marks.append(((a.x + b.x) / 2, (c.y + d.y) / 2))
    return marks


PAIRS = [("pair", ["--mate", "40", "--teeth", "8", "--module", "1"], "it"),
         ("pair at a centre distance", ["--mate", "40", "--teeth", "8", "--module", "1", "--centre", "24.5",
                                        ], "en")]
for name, args, language in PAIRS:
    pdf = os.path.join(WORK, name.replace(" ", "-") + ".pdf")
    got = run(*args, "--pdf", pdf, "--lang", language)
    check(got.returncode == 0, f"{name}: exit {got.returncode} {got.stderr!r}")
    answer = json.loads(run(*args, "--json").stdout)
    doc = fitz.open(pdf)
    marks = centre_marks(doc[0])
    check(len(marks) == 2, f"{name}: {len(marks)} centre marks, not 2")
    if len(marks) == 2:
        apart = math.hypot(marks[1][0] - marks[0][0], marks[1][1] - marks[0][1]) * MM
        print(f"{name}: centres {apart:.6f} mm apart ({answer['centre_distance']})")
        check(abs(apart - answer["centre_distance"]) < 0.005,
              f"{name}: centres {apart} mm apart, not {answer['centre_distance']}")
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
    for figure in (str(answer["mate"]["N"]), f"{answer['centre_distance']:.3f} mm",
                   f"{answer['contact_ratio']:.3f}"):
        check(figure in text, f"{name}: {figure} not in the sheet's text")
    words = {"it": "Interasse", "en": "Centre distance"}[language]
    check(words in text, f"{name}: no row {words!r}")
    # A word of each warning's label, in the sheet's language.
    said = {"undercut_wheel": ("sottotagliata", "undercut"),
            "involute_interference": ("interferenza", "interference"),
            "pointed_tip_wheel": ("appuntito", "pointed")}
    check(answer["warnings"], f"{name}: no warning to find")
    for code in answer["warnings"]:
        word = said[code][0 if language == "it" else 1]
        check(word in text.lower(), f"{name}: {code} not in words")
before = set(os.listdir(WORK))
got = run("--mate", "60", "--internal", "--pdf", "ring.pdf", "412{Enter}20{Enter}")
check(got.returncode == 2 and len(got.stderr.decode().splitlines()) == 1, f"a ring's sheet: {got.stderr!r}")
check(set(os.listdir(WORK)) == before, "a ring's sheet left a file")

shutil.rmtree(WORK)
sys.exit(1 if failures else 0)
