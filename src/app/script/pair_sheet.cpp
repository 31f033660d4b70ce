#include "script/pair_sheet.h"

#include <cctype>

#include "export/pdf_writer.h"
#include "script/mate_report.h"
#include "script/report_text.h"
#include "script/tooth_report.h"
#include "script/warning_labels.h"
#include "workshop/check.h"
#include "workshop/tooth_name.h"

namespace ruota {

namespace {

bool italian(const SheetOptions& o) {
  return o.language == SheetLanguage::italian;
}

const char* in(const SheetOptions& o, const char* it, const char* en) {
  return italian(o) ? it : en;
}

std::string title(const workshop::PairOutline& pair, const SheetOptions& o) {
  const std::string z1 = std::to_string(pair.wheel.wheel.teeth);
  const std::string z2 = std::to_string(pair.mate.wheel.teeth);
  const std::string m = grid_decimal(to_grid(pair.wheel.wheel.module));
  return italian(o) ? "Coppia di " + z1 + " e " + z2 + " denti, modulo " + m + " mm"
                    : "Pair of " + z1 + " and " + z2 + " teeth, module " + m + " mm";
}

}  // namespace

Sheet pair_sheet(const workshop::PairOutline& pair, const workshop::Mate& mate,
                 const workshop::Check& check, const SheetOptions& options) {
  Sheet sheet = wheel_sheet(pair.wheel, check, options);
  sheet.drawing = workshop::pair_drawing(pair);
  sheet.title = title(pair, options);
  const std::string degrees =
      report::fixed(workshop::pressure_angle_degrees(mate.working_pressure_angle), 4) + "\u00B0";
  const std::vector<SheetRow> rows = {
      {in(options, "Denti della compagna", "Mate's number of teeth"),
       std::to_string(mate.wheel.teeth)},
      {in(options, "Spostamento della compagna", "Mate's profile shift"),
       report::signed_shift(mate.tooth.shift)},
      {in(options, "Diametro di testa della compagna", "Mate's tip diameter"),
       report::mm(mate.wheel.outside_diameter)},
      {in(options, "Angolo di pressione di lavoro", "Working pressure angle"), degrees},
      {in(options, "Interasse", "Centre distance"), report::mm(mate.centre_distance)},
      {in(options, "Rapporto di condotta", "Contact ratio"), report::fixed(mate.contact_ratio, 3)},
  };
  sheet.table.insert(sheet.table.end(), rows.begin(), rows.end());
  const LabelLanguage language = italian(options) ? LabelLanguage::italian : LabelLanguage::english;
  for (const workshop::MateWarning w : mate.warnings) {
    std::string words = warning_label(w, language);
    if (!words.empty())
      words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    sheet.warnings.push_back(words);
  }
  return sheet;
}

workshop::OrReason<workshop::Check> pair_check(const workshop::Mate& mate, double bore) {
  workshop::OrReason<workshop::Check> got =
      workshop::check_wheel(mate.own, mate.own_tooth, {std::nullopt, std::nullopt, bore});
  if (!got) return got;
  got->sizes.tip_diameter = mate.own.outside_diameter;
  got->sizes.tip_thickness = mate.own_sizes.tip_thickness;
  std::erase(got->warnings, workshop::CheckWarning::pointed_tip);
  return got;
}

PdfBytesOrReason pair_sheet_pdf(const NamedWheel& named, const WorkshopRequest& request,
                                const workshop::PairOutline& pair, const SheetOptions& options) {
  const workshop::OrReason<workshop::Mate> mate = mate_of(named, request);
  if (!mate) return {std::nullopt, "no sheet: " + mate.reason().text};
  const workshop::OrReason<workshop::Check> check = pair_check(*mate, pair.wheel.request.bore_mm);
  if (!check) return {std::nullopt, "no sheet: " + check.reason().text};
  PdfOrReason pdf = pdf_of(pair_sheet(pair, *mate, *check, options));
  if (!pdf.pdf) return {std::nullopt, "no sheet: " + pdf.reason};
  return {std::move(pdf.pdf), {}};
}

}  // namespace ruota
