#include "script/option_rows.h"

#include <utility>

#include "script/typed_number.h"
#include "workshop/ranges.h"

namespace ruota {

namespace {

std::string named(const Given& g) {
  return std::string(g.name);
}
std::string quoted(const std::string& value) {
  return "\"" + value + "\"";
}

std::string file_into(std::optional<std::string>& slot, const Given& g) {
  if (g.value.empty()) return named(g) + " needs a FILE";
  slot = g.value;
  return "";
}

// --paper and --lang: one of a few words.
template <class T, std::size_t N>
std::string word_into(T& slot, const Given& g, const std::pair<const char*, T> (&words)[N]) {
  std::string names;
  for (std::size_t i = 0; i < N; ++i) {
    if (g.value == words[i].first) {
      slot = words[i].second;
      return "";
    }
    names += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(words[i].first);
  }
  return named(g) + " needs " + names + ", not " + quoted(g.value);
}

constexpr std::pair<const char*, const workshop::BasicRack*> kRacks[] = {
    {"iso", &workshop::kIsoRack}, {"table", &workshop::kTableRack}};
constexpr std::pair<const char*, const workshop::PressureAngle*> kAngles[] = {
    {"20", &workshop::kAngle20}, {"14.5", &workshop::kAngle14_5}, {"25", &workshop::kAngle25}};
constexpr std::pair<const char*, Paper> kPapers[] = {{"a4", Paper::a4}, {"letter", Paper::letter}};
constexpr std::pair<const char*, SheetLanguage> kLanguages[] = {{"it", SheetLanguage::italian},
                                                                {"en", SheetLanguage::english}};

std::string mm_into(std::optional<double>& slot, const Given& g) {
  const std::optional<double> mm = parse_decimal(g.value);
  if (!mm) return named(g) + " needs a finite number of mm, not " + quoted(g.value);
  slot = *mm;
  return "";
}

WorkshopRequest& request(ScriptOptions& o) {
  return *o.workshop;
}

// A flag's row: it sets its member.
template <bool ScriptOptions::*flag>
std::string set(ScriptOptions& o, const Given&) {
  o.*flag = true;
  return "";
}
template <bool WorkshopRequest::*flag>
std::string set_in_request(ScriptOptions& o, const Given&) {
  request(o).*flag = true;
  return "";
}

// K:WK:WK1 of --identify --span.
std::string span_readings(ScriptOptions& o, const Given& g) {
  const std::string& text = g.value;
  const std::size_t first = text.find(':'), second = text.find(':', first + 1);
  std::optional<int> k;
  std::optional<double> wk, wk1;
  if (first != std::string::npos && second != std::string::npos) {
    k = parse_whole(text.substr(0, first));
    wk = parse_decimal(text.substr(first + 1, second - first - 1));
    wk1 = parse_decimal(text.substr(second + 1));
  }
  if (!k || !wk || !wk1)
    return "--span needs K:WK:WK1, the teeth K and the spans over K and K + 1 in mm, not " +
           quoted(text);
  request(o).span_teeth = *k;
  request(o).span_length = *wk;
  request(o).next_span_length = *wk1;
  return "";
}

// "A:B" as its two parts; none without the colon.
std::optional<std::pair<std::string, std::string>> halves(const std::string& text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  return std::pair{text.substr(0, colon), text.substr(colon + 1)};
}

// --check's K, or K:W with the span measured over K teeth.
std::string span_teeth(ScriptOptions& o, const Given& g) {
  const auto parts = halves(g.value);
  request(o).span_teeth = parse_whole(parts ? parts->first : g.value);
  if (parts) request(o).measured_span = parse_decimal(parts->second);
  if (!request(o).span_teeth || (parts && !request(o).measured_span))
    return "--span needs the number of teeth K, or K:W with the span W measured over them in mm, "
           "not " +
           quoted(g.value);
  return "";
}

std::string bad_pins(const Given& g) {
  return "--pins needs a diameter in mm greater than 0, or D:M with the measurement M over them "
         "in mm, not " +
         quoted(g.value);
}

// --check's D, or D:M with the measurement over the pins.
std::string pin_diameter(ScriptOptions& o, const Given& g) {
  const auto parts = halves(g.value);
  const std::optional<double> d = parse_decimal(parts ? parts->first : g.value);
  if (!d || !(*d > 0)) return bad_pins(g);
  request(o).pin_diameter = d;
  if (parts) {
    request(o).measured_pins = parse_decimal(parts->second);
    if (!request(o).measured_pins) return bad_pins(g);
  }
  return "";
}

// --identify's D:M: both are readings.
std::string pins_reading(ScriptOptions& o, const Given& g) {
  const auto parts = halves(g.value);
  if (!parts || !parse_decimal(parts->first) || !parse_decimal(parts->second))
    return "--pins needs D:M, the pins' diameter and the measurement over them in mm, not " +
           quoted(g.value);
  request(o).pin_diameter = parse_decimal(parts->first);
  request(o).measured_pins = parse_decimal(parts->second);
  return "";
}

std::string resolution(ScriptOptions& o, const Given& g) {
  const std::optional<double> r = parse_decimal(g.value);
  if (!r) return named(g) + " needs a number of mm, not " + quoted(g.value);
  request(o).resolution = *r;
  return "";
}

// UPPER:LOWER, the tooth-thickness allowances in mm, upper above lower.
std::string allowance(ScriptOptions& o, const Given& g) {
  const auto parts = halves(g.value);
  std::optional<double> upper, lower;
  if (parts) upper = parse_decimal(parts->first), lower = parse_decimal(parts->second);
  if (!upper || !lower || !(*upper >= *lower))
    return named(g) +
           " needs UPPER:LOWER, the tooth-thickness allowances in mm, upper not below lower "
           "(-0.05:-0.12), not " +
           quoted(g.value);
  const workshop::Allowance a{*upper, *lower};
  if (o.workshop)
    o.workshop->allowance = a;
  else
    o.sheet.allowance = a;
  return "";
}

std::string teeth(ScriptOptions& o, const Given& g) {
  const std::optional<int> z = parse_whole(g.value);
  if (!z) return "the number of teeth must be a whole number, not " + quoted(g.value);
  request(o).teeth = *z;
  return "";
}

std::string outside(ScriptOptions& o, const Given& g) {
  const std::optional<double> d = parse_decimal(g.value);
  if (!d) return "the outside diameter must be a number in mm, not " + quoted(g.value);
  request(o).outside = *d;
  return "";
}

std::string mate_teeth(ScriptOptions& o, const Given& g) {
  const std::optional<int> z = parse_whole(g.value);
  if (!z) return "the mate's number of teeth must be a whole number, not " + quoted(g.value);
  request(o).mate_teeth = *z;
  return "";
}

// --teeth, --module, --diametral-pitch and --shift: each a number within the workshop's ranges.
std::string wheel_teeth(ScriptOptions& o, const Given& g) {
  const std::optional<int> z = parse_whole(g.value);
  if (!z || workshop::teeth_out_of_range("", *z))
    return named(g) + " needs " + workshop::teeth_range() + ", not " + quoted(g.value);
  o.wheel.teeth = z;
  return "";
}

std::string wheel_module(ScriptOptions& o, const Given& g) {
  const std::optional<double> m = parse_decimal(g.value);
  if (!m || !(*m > 0) || workshop::module_out_of_range(*m))
    return named(g) + " needs a number of mm from 0.01 to 1000, not " + quoted(g.value);
  o.wheel.module = m;
  return "";
}

std::string diametral_pitch(ScriptOptions& o, const Given& g) {
  const std::optional<double> p = parse_decimal(g.value);
  if (!p || !(*p > 0) || workshop::module_out_of_range(workshop::kMmPerInch / *p))
    return named(g) +
           " needs teeth per inch that give a module (25.4 / P) from 0.01 to 1000 mm, not " +
           quoted(g.value);
  o.wheel.diametral_pitch = p;
  return "";
}

std::string wheel_shift(ScriptOptions& o, const Given& g) {
  const std::optional<double> x = parse_decimal(g.value);
  if (!x || workshop::shift_out_of_range(*x))
    return named(g) + " needs a number of modules from -1 to 2, not " + quoted(g.value);
  o.wheel.shift = *x;
  o.wheel.shift_given = true;
  return "";
}

std::string check_bore(ScriptOptions& o, const Given& g) {
  const std::optional<double> mm = parse_decimal(g.value);
  if (!mm || !(*mm >= 0)) return named(g) + " needs a number of mm from 0, not " + quoted(g.value);
  request(o).bore = mm;
  return "";
}

// --mate's own: the mate's shift, the centre distance and the tips.
std::string mate_shift(ScriptOptions& o, const Given& g) {
  const std::optional<double> x = parse_decimal(g.value);
  if (!x || workshop::shift_out_of_range(*x))
    return named(g) + " needs a number of modules from -1 to 2, not " + quoted(g.value);
  request(o).mate_shift = *x;
  return "";
}

std::string mate_centre(ScriptOptions& o, const Given& g) {
  const std::optional<double> a = parse_decimal(g.value);
  if (!a || !workshop::positive_finite(*a) || *a > workshop::kMaxDiameterMm)
    return named(g) + " needs a number of mm greater than 0, up to 1000000, not " + quoted(g.value);
  request(o).centre = a;
  return "";
}

// A pair's files take the outline's and the sheet's options as the screens' do.
std::string pair_svg(ScriptOptions& o, const Given& g) {
  return file_into(o.outline.svg_path, g);
}
std::string pair_dxf(ScriptOptions& o, const Given& g) {
  return file_into(o.outline.dxf_path, g);
}
std::string pair_pdf(ScriptOptions& o, const Given& g) {
  return file_into(o.sheet.pdf_path, g);
}
std::string pair_paper(ScriptOptions& o, const Given& g) {
  return word_into(o.sheet.paper, g, kPapers);
}
std::string pair_language(ScriptOptions& o, const Given& g) {
  return word_into(o.sheet.language, g, kLanguages);
}
std::string pair_backlash(ScriptOptions& o, const Given& g) {
  return mm_into(o.outline.backlash_mm, g);
}
std::string pair_bore(ScriptOptions& o, const Given& g) {
  return mm_into(o.outline.bore_mm, g);
}
std::string pair_tolerance(ScriptOptions& o, const Given& g) {
  return mm_into(o.outline.tolerance_mm, g);
}

constexpr Modes kScreens = static_cast<Modes>(Mode::screens);
constexpr Modes kMate = static_cast<Modes>(Mode::mate);
// The modes that take a wheel: its outline and sheet, --check and --mate.
constexpr Modes kWheelModes = Mode::screens | Mode::check | Mode::mate;

const OptionRow kOptions[] = {
    {"--png", "FILE", kScreens,
     [](ScriptOptions& o, const Given& g) { return file_into(o.png_path, g); },
     "also write the screen as a PNG image: 640 x 480 for the graphics screen,\n"
     "640 x 400 for the text screen (8 x 16 glyphs, blinking text shown); \"-\",\n"
     "/dev/stdout, /dev/fd/1 or /proc/self/fd/1: standard output, instead of the\n"
     "screen; every file is written whole or not at all"},
    {"--colours", nullptr, kScreens, set<&ScriptOptions::colours>,
     "after the rows, a line \"--\", then one line per row with one character per\n"
     "column: the colour of the cell's character as a hex digit 0-f, \".\" for a\n"
     "blank or a cell that is not text; trailing dots trimmed"},
    {"--status", nullptr, kScreens, set<&ScriptOptions::status>,
     "as the last line on standard error:\n"
     "screen=graphics|text beeps=N state=key|number|ended\n"
     "(state: waiting for a key, typing a number, or the program has ended)"},
    {"--json", nullptr, kEveryMode, set<&ScriptOptions::json>,
     "instead of the rows, one JSON object on one line: the screen the run stopped\n"
     "on, state, beeps, every number of RUOTA exactly, the speed rows of the\n"
     "results table with the revolutions of each, and the rows as text\n"
     "(man ruota-script lists the fields); not with --colours or --status"},
    {"--batch", nullptr, Mode::screens | Mode::identify | Mode::check | Mode::mate,
     set<&ScriptOptions::batch>,
     "KEYS from standard input, one run per line, each from the start; a run's\n"
     "output is its rows and a line with a form feed, or with --json one JSON\n"
     "line. A line that is not a key script gives {\"line\":N,\"error\":\"...\"} with\n"
     "--json, else its error on standard error and an empty page; the other\n"
     "lines still run. Not with --png, --status or a KEYS argument"},
    {"--svg", "FILE", kScreens,
     [](ScriptOptions& o, const Given& g) { return file_into(o.outline.svg_path, g); },
     "also write the wheel's outline, 1:1 in mm, as SVG (standard output as\n"
     "with --png, instead of the screen); the keys must reach the results table of\n"
     "a whole wheel from 5 to 10000 teeth"},
    {"--dxf", "FILE", kScreens,
     [](ScriptOptions& o, const Given& g) { return file_into(o.outline.dxf_path, g); },
     "the same outline as an ASCII DXF (R2000, one closed LWPOLYLINE)"},
    {"--pdf", "FILE", kScreens,
     [](ScriptOptions& o, const Given& g) { return file_into(o.sheet.pdf_path, g); },
     "also write the wheel's sheet as a PDF (standard output as with --png): the\n"
     "outline at 1:1 with its data table and check bars of 100 mm and 4 in; a\n"
     "wheel larger than the page is tiled over at most 35 pages"},
    {"--paper", "a4|letter", kScreens,
     [](ScriptOptions& o, const Given& g) { return word_into(o.sheet.paper, g, kPapers); },
     "the sheet's paper: A4 or Letter, portrait (default a4)"},
    {"--lang", "it|en", kScreens,
     [](ScriptOptions& o, const Given& g) { return word_into(o.sheet.language, g, kLanguages); },
     "the sheet's language: Italian or English (default it)"},
    {"--backlash", "MM", kScreens,
     [](ScriptOptions& o, const Given& g) { return mm_into(o.outline.backlash_mm, g); },
     "take MM off the tooth thickness on the pitch circle (default 0)"},
    {"--bore", "MM", kScreens,
     [](ScriptOptions& o, const Given& g) { return mm_into(o.outline.bore_mm, g); },
     "a bore of diameter MM that leaves the teeth whole: its circle stays the\n"
     "tolerance inside the outline (default none)"},
    {"--tolerance", "MM", kScreens,
     [](ScriptOptions& o, const Given& g) { return mm_into(o.outline.tolerance_mm, g); },
     "the chords' largest distance from the true curves (default and finest\n"
     "0.001)"},
    {"--teeth", "Z", kWheelModes, wheel_teeth,
     "in place of KEYS: the wheel of Z teeth (5 to 10000), with --module or\n"
     "--diametral-pitch, for --check, --mate and the outline's and sheet's files"},
    {"--module", "M", kWheelModes, wheel_module, "the module of --teeth's wheel, in mm"},
    {"--diametral-pitch", "P", kWheelModes, diametral_pitch,
     "or its diametral pitch, in teeth per inch (the module 25.4 / P)"},
    {"--shift", "X", kWheelModes, wheel_shift,
     "the profile shift, in modules from -1 to 2 (default 0), of --teeth's\n"
     "wheel or of the wheel of KEYS"},
    {"--alpha", "20|14.5|25", kWheelModes,
     [](ScriptOptions& o, const Given& g) { return word_into(o.wheel.alpha, g, kAngles); },
     "the pressure angle in degrees (default 20)"},
    {"--rack", "iso|table", kWheelModes,
     [](ScriptOptions& o, const Given& g) { return word_into(o.wheel.rack, g, kRacks); },
     "the basic rack: ISO 53 profile A (addendum 1 M, dedendum 1.25 M, cutter tip\n"
     "radius 0.38 M; the default), or the results table's tooth (0.85 M, 1.17 M)"},
    {"--odd", nullptr, static_cast<Modes>(Mode::identify), set_in_request<&WorkshopRequest::odd>,
     nullptr},
    {"--span", "K:WK:WK1", static_cast<Modes>(Mode::identify), span_readings, nullptr},
    {"--span", "K[:W]", static_cast<Modes>(Mode::check), span_teeth, nullptr},
    {"--pins", "D[:M]", static_cast<Modes>(Mode::check), pin_diameter, nullptr},
    {"--bore", "MM", static_cast<Modes>(Mode::check), check_bore, nullptr},
    {"--pins", "D:M", static_cast<Modes>(Mode::identify), pins_reading, nullptr},
    {"--resolution", "R", static_cast<Modes>(Mode::identify), resolution, nullptr},
    {"--allowance", "UPPER:LOWER", static_cast<Modes>(Mode::check), allowance, nullptr},
    {"--allowance", "UPPER:LOWER", kScreens, allowance,
     "the sheet's tooth-thickness allowances in mm (DIN 3967, -0.05:-0.12): the\n"
     "thickness, span, pins and chordal thickness with their limits"},
    {"--internal", nullptr, static_cast<Modes>(Mode::mate),
     set_in_request<&WorkshopRequest::internal>, nullptr},
    {"--shift2", "X2", kMate, mate_shift, nullptr},
    {"--centre", "A", kMate, mate_centre, nullptr},
    {"--keep-tips", nullptr, kMate, set_in_request<&WorkshopRequest::keep_tips>, nullptr},
    {"--svg", "FILE", kMate, pair_svg, nullptr},
    {"--dxf", "FILE", kMate, pair_dxf, nullptr},
    {"--pdf", "FILE", kMate, pair_pdf, nullptr},
    {"--paper", "a4|letter", kMate, pair_paper, nullptr},
    {"--lang", "it|en", kMate, pair_language, nullptr},
    {"--backlash", "MM", kMate, pair_backlash, nullptr},
    {"--bore", "MM", kMate, pair_bore, nullptr},
    {"--tolerance", "MM", kMate, pair_tolerance, nullptr},
    {"--help", nullptr, kEveryMode, [](ScriptOptions&, const Given&) { return std::string(); },
     "print this text and exit"},
};

const PositionalRow kIdentifyPositionals[] = {{teeth}, {outside}};
const PositionalRow kMatePositionals[] = {{mate_teeth}};

const ModeRow kModes[] = {
    {Mode::screens,
     "",
     {},
     "",
     true,
     "ruota-script [--png FILE] [--colours] [--status] [--json] KEYS\n"
     "ruota-script --batch [--json | --colours] < LINES\n"
     "ruota-script [--svg FILE] [--dxf FILE] [--backlash MM] [--bore MM] ... KEYS\n"
     "ruota-script --pdf FILE [--paper a4|letter] [--lang it|en] ... KEYS\n"
     "ruota-script --svg FILE ... --teeth Z (--module M | --diametral-pitch P)\n"
     "             [--shift X] [--alpha 20|14.5|25] [--rack iso|table]",
     nullptr},
    {Mode::identify, "--identify", kIdentifyPositionals,
     "--identify needs Z: the teeth, then the outside diameter D, --span or --pins", false,
     "ruota-script --identify Z [D] [--odd] [--span K:WK:WK1] [--pins D:M]\n"
     "             [--resolution R] [--json] | --identify --batch [--json] < LINES",
     "--identify Z [D] [--odd] [--span K:WK:WK1] [--pins D:M] [--resolution R]\n"
     "the standard pitches (ISO 54 and DIN 780 modules, diametral pitches; 20,\n"
     "14.5 and 25 degrees when spans or pins are read; ISO's rack and the table's)\n"
     "that explain Z teeth and what was read, best first: each with the shift its\n"
     "spans or pins imply and how far each reading is from it. D: the outside\n"
     "diameter (--odd: read straight across an odd count). --span: the spans over\n"
     "K and K + 1 teeth. --pins: the measurement M over pins of diameter D.\n"
     "--resolution: the spans' and pins' reading step (default 0.02 mm).\n"
     "--batch: one request a line, the arguments after --identify",
     1},
    {Mode::check,
     "--check",
     {},
     "",
     true,
     "ruota-script --check [--span K[:W]] [--pins D[:M]] [--bore MM]\n"
     "             [--allowance UPPER:LOWER] [--json] KEYS | --batch\n"
     "             | --teeth Z --module M ...",
     "--check [--span K[:W]] [--pins D[:M]] [--bore MM] [--allowance UPPER:LOWER] KEYS\n"
     "for the wheel KEYS compute, or --teeth names, and its tooth: the tooth (rack,\n"
     "pressure angle, shift), pitch, base, tip, root and form diameters, the\n"
     "thickness on the pitch circle and at the tip, base pitch, the span over K\n"
     "teeth (the usual K when not given), the measurement over two pins of\n"
     "diameter D (1.728 M when not given and it serves), chordal thickness and\n"
     "height, undercut, and warnings: undercut, a pointed tip, pins below the tips,\n"
     "a rim under 2 M left by the bore MM. W and M: a span and a measurement over\n"
     "the pins as read, each answered with the shift and the thickness deviation it\n"
     "implies. --allowance: the tooth-thickness allowances in mm, each measurement\n"
     "with its limits [upper, lower]"},
    {Mode::mate, "--mate", kMatePositionals, "--mate needs Z2, the mate's number of teeth", true,
     "ruota-script --mate Z2 [--shift2 X2] [--centre A] [--internal] [--keep-tips]\n"
     "             [--json] KEYS | --batch | --teeth Z ...\n"
     "ruota-script --mate Z2 ... --svg FILE | --dxf FILE | --pdf FILE ...",
     "--mate Z2 [--shift2 X2] [--centre A] [--internal] [--keep-tips] KEYS\n"
     "a mate of Z2 teeth (--internal: a ring) with the same rack for the wheel KEYS\n"
     "compute, or --teeth names, shifted X2 (default 0): ratio, the working\n"
     "pressure angle and centre distance, the shift sum, y and the tip shortening\n"
     "k (both tips shortened unless --keep-tips), contact ratio, the mate's DP,\n"
     "DE, DI, revolutions, warnings. --centre A: the shift sum that sets the\n"
     "wheels A mm apart, the mate taking the rest of the wheel's --shift, or\n"
     "without --shift shared by balanced specific sliding. --svg, --dxf: both\n"
     "wheels in one file, the mate on +x at the centre distance (--backlash: the\n"
     "pair's, on the working pitch circle; --bore: the wheel's); --pdf: the\n"
     "pair's sheet. A ring has no outline yet"},
};

const ExclusionRow kExclusions[] = {
    {"--colours", "--json", ""},
    {"--status", "--json", ", which has the state and the beeps"},
    {"--svg", "--batch", ""},
    {"--dxf", "--batch", ""},
    {"--png", "--batch", ""},
    {"--status", "--batch", "; --json has the state"},
    {"--pdf", "--batch", ""},
    {"--module", "--diametral-pitch", ": either gives the module"},
    {"--shift2", "--centre", ": the centre distance gives the mate's shift", kMate},
    {"--teeth", "--batch", ": it names one wheel"},
    {"--teeth", "--png", ": it names a wheel without a screen", kScreens},
    {"--teeth", "--colours", ": it names a wheel without a screen", kScreens},
    {"--teeth", "--status", ": it names a wheel without a screen", kScreens},
    {"--teeth", "--json", ": it names a wheel without a screen", kScreens},
    {"--odd", "--batch", ": each line holds the request"},
    {"--span", "--batch", ": each line holds the request", static_cast<Modes>(Mode::identify)},
    {"--pins", "--batch", ": each line holds the request", static_cast<Modes>(Mode::identify)},
    {"--resolution", "--batch", ": each line holds the request"},
};

constexpr const char* kOutlineFiles[] = {"--svg", "--dxf", "--pdf"};
constexpr const char* kSheetFile[] = {"--pdf"};
constexpr const char* kModuleFlags[] = {"--module", "--diametral-pitch"};
constexpr const char* kTeethFlag[] = {"--teeth"};

const NeedsRow kNeeds[] = {
    {"--backlash", kOutlineFiles},
    {"--bore", kOutlineFiles, kScreens},
    {"--bore", kOutlineFiles, kMate},
    {"--tolerance", kOutlineFiles},
    {"--paper", kSheetFile},
    {"--lang", kSheetFile},
    {"--allowance", kSheetFile, kScreens},
    {"--teeth", kModuleFlags},
    {"--module", kTeethFlag},
    {"--diametral-pitch", kTeethFlag},
    {"--teeth", kOutlineFiles, kScreens},
    {"--shift", kOutlineFiles, kScreens},
    {"--alpha", kOutlineFiles, kScreens},
    {"--rack", kOutlineFiles, kScreens},
};

}  // namespace

std::span<const ModeRow> mode_rows() {
  return kModes;
}
std::span<const OptionRow> option_rows() {
  return kOptions;
}
std::span<const ExclusionRow> exclusion_rows() {
  return kExclusions;
}
std::span<const NeedsRow> needs_rows() {
  return kNeeds;
}

}  // namespace ruota
