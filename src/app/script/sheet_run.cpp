#include "script/sheet_run.h"

#include "export/pdf_writer.h"
#include "screen_base/configured_settings.h"
#include "script/json_text.h"
#include "script/report_text.h"
#include "script/tooth_report.h"
#include "workshop/outline_files.h"
#include "workshop/rack.h"
#include "workshop/tooth_name.h"

namespace ruota {

namespace {

// The sheet's words in its two languages.
struct Words {
  const char* it;
  const char* en;
};

const char* in(SheetLanguage language, const Words& words) {
  return language == SheetLanguage::italian ? words.it : words.en;
}

using report::mm;  // as the workshop's text writes a length

// The table's stored float as the shortest decimal that reads back as it: 0.3, not the double.
std::string shortest(double stored) {
  std::string out;
  json::append_float(out, static_cast<float>(stored));
  return out;
}

// The basic rack's name in the sheet's words.
const char* rack_name(const workshop::BasicRack& rack, SheetLanguage l) {
  if (std::string(rack.name) == workshop::kTableRack.name)
    return in(l, {"il dente della tabella", "the results table's tooth"});
  return in(l, {"ISO 53 profilo A", "ISO 53 profile A"});
}

// A shift worked out, to three decimals: "+0.218".
std::string signed_three(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%+.3f", v);
  return text;
}

// "15.274 / 15.208 mm": a measurement's limits, upper then lower.
std::string limits_text(const workshop::Limits& limits) {
  return report::fixed(limits.upper, 3) + " / " + mm(limits.lower);
}

// The labels of the rows an allowance qualifies.
struct LimitedRows {
  std::string thickness, span, pins, chordal;
};

// With an allowance, the rows of the tooth's thickness allowances and of its measurements'
// limits, each after the row it qualifies.
void add_limits(std::vector<SheetRow>& rows, const LimitedRows& labels, const workshop::Check& c,
                const std::optional<workshop::Allowance>& allowance, SheetLanguage l) {
  if (!allowance || !c.span_limits || !c.pins_limits || !c.chordal_limits) return;
  const auto after = [&rows](const std::string& label, SheetRow row) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].label == label) {
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(row));
        return;
      }
  };
  const char* limits = in(l, {"  limiti", "  limits"});
  after(labels.chordal, {limits, limits_text(*c.chordal_limits)});
  after(labels.pins, {limits, limits_text(*c.pins_limits)});
  after(labels.span, {limits, limits_text(*c.span_limits)});
  after(labels.thickness,
        {in(l, {"  scostamenti (DIN 3967)", "  allowances (DIN 3967)"}),
         report::signed_fixed(allowance->upper, 3) + " / " + report::signed_mm(allowance->lower)});
}

std::vector<SheetRow> table(const workshop::Outline& outline, const workshop::Check& c,
                            SheetLanguage l, const std::optional<workshop::Allowance>& allowance) {
  const workshop::Wheel& w = outline.wheel;
  const workshop::ToothSizes& s = c.sizes;
  const bool it = l == SheetLanguage::italian;
  const std::string k = std::to_string(c.span_teeth);
  const std::string degrees =
      grid_decimal(to_grid(workshop::pressure_angle_degrees(c.tooth.pressure_angle)));
  const LimitedRows limited{
      in(l, {"Spessore del dente sul primitivo", "Tooth thickness on the pitch circle"}),
      it ? "Quota W su " + k + " denti" : "Span over " + k + " teeth",
      (it ? "Quota su due rulli da " : "Measurement over two pins of ") + mm(c.pin_diameter),
      in(l, {"Spessore cordale", "Chordal thickness"})};
  std::vector<SheetRow> rows = {
      {in(l, {"Numero dei denti", "Number of teeth"}), std::to_string(w.teeth)},
      {in(l, {"Modulo", "Module"}), shortest(w.module) + " mm"},
      {in(l, {"Angolo di pressione", "Pressure angle"}), degrees + "\u00B0"},
      {in(l, {"Profilo di riferimento", "Basic rack"}), rack_name(c.tooth.rack, l)},
      {in(l, {"Spostamento di profilo", "Profile shift"}), report::signed_shift(c.tooth.shift)},
      {in(l, {"Diametro primitivo", "Pitch diameter"}), mm(s.pitch_diameter)},
      {in(l, {"Diametro di base", "Base diameter"}), mm(s.base_diameter)},
      {in(l, {"Diametro di testa", "Tip diameter"}), mm(s.tip_diameter)},
      {in(l, {"Diametro di piede", "Root diameter"}), mm(s.root_diameter)},
      {limited.thickness, mm(s.pitch_thickness)},
      {limited.span, mm(c.span)},
      {limited.pins, mm(c.over_pins)},
      {limited.chordal, mm(c.chordal_thickness)},
      {in(l, {"Altezza cordale", "Chordal height"}), mm(c.chordal_height)},
  };
  add_limits(rows, limited, c, allowance, l);
  if (outline.tooth.backlash > 0)
    rows.push_back({in(l, {"Gioco tolto al dente disegnato", "Backlash taken off the drawn tooth"}),
                    mm(outline.tooth.backlash)});
  if (outline.request.bore_mm > 0)
    rows.push_back({in(l, {"Foro", "Bore"}), mm(outline.request.bore_mm)});
  return rows;
}

// Each warning of the check in the sheet's words.
std::string warning_words(workshop::CheckWarning w, const workshop::Check& c, SheetLanguage l) {
  const bool it = l == SheetLanguage::italian;
  switch (w) {
    case workshop::CheckWarning::undercut:
      return it ? "Sottotaglio: la dentiera taglia il piede del dente (spostamento minimo " +
                      signed_three(c.sizes.least_shift) + ")"
                : "Undercut: the rack cuts into the foot of the tooth (the least shift " +
                      signed_three(c.sizes.least_shift) + ")";
    case workshop::CheckWarning::pointed_tip:
      return it ? "Dente appuntito: la testa è larga " + mm(c.sizes.tip_thickness)
                : "Pointed tooth: the tip land is " + mm(c.sizes.tip_thickness);
    case workshop::CheckWarning::pins_below_tips:
      return it ? "I rulli non sporgono dalle teste: rulli da " + mm(c.pitch_circle_pin) +
                      " toccano vicino al primitivo"
                : "The pins do not stand above the tips: pins of " + mm(c.pitch_circle_pin) +
                      " touch near the pitch circle";
    case workshop::CheckWarning::thin_rim:
      return it ? "Corona sottile: il foro lascia meno di 2 moduli sotto il piede"
                : "Thin rim: the bore leaves less than 2 modules under the root";
  }
  return "";
}

std::vector<std::string> warnings(const workshop::Check& c, SheetLanguage l) {
  const bool it = l == SheetLanguage::italian;
  std::vector<std::string> out;
  for (const workshop::CheckWarning w : c.warnings) out.push_back(warning_words(w, c, l));
  if (!c.span_on_flanks)
    out.push_back(it ? "La quota W tocca i denti fuori dai fianchi, al diametro " +
                           mm(c.span_contact_diameter)
                     : "The span touches the teeth off their flanks, at the diameter " +
                           mm(c.span_contact_diameter));
  return out;
}

std::string title(const workshop::Wheel& w, SheetLanguage l) {
  const std::string module = grid_decimal(to_grid(w.module));
  return l == SheetLanguage::italian
             ? "Ruota di " + std::to_string(w.teeth) + " denti, modulo " + module + " mm"
             : "Wheel of " + std::to_string(w.teeth) + " teeth, module " + module + " mm";
}

}  // namespace

Sheet wheel_sheet(const workshop::Outline& outline, const workshop::Check& check,
                  const SheetOptions& options) {
  Sheet sheet;
  sheet.paper = options.paper;
  sheet.language = options.language;
  sheet.drawing = workshop::drawing_of(outline);
  sheet.title = title(outline.wheel, options.language);
  sheet.table = table(outline, check, options.language, options.allowance);
  sheet.warnings = warnings(check, options.language);
  sheet.maker = sheet_maker();
  return sheet;
}

std::string sheet_maker() {
  return "ruota " + std::string(settings::configured::kVersion);
}

PdfBytesOrReason wheel_sheet_pdf(const workshop::Outline& outline, const SheetOptions& options) {
  PdfBytesOrReason got = sheet_pdf(outline, options);
  if (!got.pdf) got.reason = "no sheet: " + got.reason;
  return got;
}

PdfBytesOrReason sheet_pdf(const workshop::Outline& outline, const SheetOptions& options) {
  workshop::ToothForm nominal = outline.tooth;  // the table gives the tooth without backlash
  nominal.backlash = 0;
  const workshop::OrReason<workshop::Check> check =
      workshop::check_wheel(outline.wheel, nominal,
                            {std::nullopt, std::nullopt, outline.request.bore_mm, std::nullopt,
                             std::nullopt, options.allowance});
  if (!check) return {std::nullopt, check.reason().text};
  PdfOrReason pdf = pdf_of(wheel_sheet(outline, *check, options));
  if (!pdf.pdf) return {std::nullopt, pdf.reason};
  return {std::move(pdf.pdf), {}};
}

}  // namespace ruota
