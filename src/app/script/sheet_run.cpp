#include "script/sheet_run.h"

#include "export/pdf_writer.h"
#include "screen_base/configured_settings.h"
#include "script/json_text.h"
#include "script/report_text.h"
#include "workshop/outline_files.h"
#include "workshop/rack.h"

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

std::vector<SheetRow> table(const workshop::Outline& outline, const workshop::Check& c,
                            SheetLanguage l) {
  const workshop::Wheel& w = outline.wheel;
  const bool it = l == SheetLanguage::italian;
  const std::string k = std::to_string(c.span_teeth);
  std::vector<SheetRow> rows = {
      {in(l, {"Numero dei denti", "Number of teeth"}), std::to_string(w.teeth)},
      {in(l, {"Modulo", "Module"}), shortest(w.module) + " mm"},
      {in(l, {"Angolo di pressione", "Pressure angle"}), "20\u00B0"},
      {in(l, {"Profilo di riferimento", "Basic rack"}),
       in(l, {"il dente della tabella", "the results table's tooth"})},
      {in(l, {"Spostamento di profilo", "Profile shift"}), "0"},
      {in(l, {"Diametro primitivo", "Pitch diameter"}), mm(w.pitch_diameter)},
      {in(l, {"Diametro di base", "Base diameter"}), mm(c.base_diameter)},
      {in(l, {"Diametro di testa", "Tip diameter"}), mm(w.outside_diameter)},
      {in(l, {"Diametro di piede", "Root diameter"}), mm(w.root_diameter)},
      {in(l, {"Spessore del dente sul primitivo", "Tooth thickness on the pitch circle"}),
       mm(workshop::kPi * w.module / 2)},
      {(it ? "Quota W su " + k + " denti" : "Span over " + k + " teeth"), mm(c.span)},
      {(it ? "Quota su due rulli da " : "Measurement over two pins of ") + mm(c.pin_diameter),
       mm(c.over_pins)},
      {in(l, {"Spessore cordale", "Chordal thickness"}), mm(c.chordal_thickness)},
      {in(l, {"Altezza cordale", "Chordal height"}), mm(c.chordal_height)},
  };
  if (outline.tooth.backlash > 0)
    rows.push_back({in(l, {"Gioco tolto al dente disegnato", "Backlash taken off the drawn tooth"}),
                    mm(outline.tooth.backlash)});
  if (outline.request.bore_mm > 0)
    rows.push_back({in(l, {"Foro", "Bore"}), mm(outline.request.bore_mm)});
  return rows;
}

std::vector<std::string> warnings(const workshop::Check& c, SheetLanguage l) {
  const bool it = l == SheetLanguage::italian;
  const std::string fewest = std::to_string(c.min_teeth);
  std::vector<std::string> out;
  if (c.undercut)
    out.push_back(it ? "Meno di " + fewest +
                           " denti: una dentiera creatrice può sottotagliarli; il contorno "
                           "disegnato è quello che taglia"
                     : "Fewer than " + fewest +
                           " teeth: a rack cutter may undercut them; the drawn outline is the "
                           "one it cuts");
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
  sheet.table = table(outline, check, options.language);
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
      workshop::check_wheel(outline.wheel, nominal, {});
  if (!check) return {std::nullopt, check.reason().text};
  PdfOrReason pdf = pdf_of(wheel_sheet(outline, *check, options));
  if (!pdf.pdf) return {std::nullopt, pdf.reason};
  return {std::move(pdf.pdf), {}};
}

}  // namespace ruota
