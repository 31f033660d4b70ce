#include "script/tooth_report.h"

#include "script/report_text.h"
#include "workshop/tooth_name.h"

namespace ruota::report {

std::string signed_shift(double shift) {
  if (shift == 0) return "0";
  const std::string written = shortest(shift);
  // A shift worked out for a pair has every digit: four decimals tell it.
  const std::size_t point = written.find('.');
  if (point != std::string::npos && written.size() - point > 5) return signed_fixed(shift, 4);
  return (shift > 0 ? "+" : "") + written;
}

void tooth_fields(json::Object& o, const workshop::ToothForm& tooth,
                  const workshop::ToothSizes& sizes, bool ring) {
  {
    json::Object t(o.field("tooth"));
    t.text("rack", tooth.rack.name);
    t.number("pressure_angle", workshop::pressure_angle_degrees(tooth.pressure_angle));
    t.number("shift", tooth.shift);
    t.number("addendum", sizes.addendum);
    t.number("dedendum", sizes.dedendum);
    t.number("cutter_tip_radius", sizes.cutter_tip_radius);
    t.number("backlash", tooth.backlash);
  }
  {
    json::Object d(o.field("diameters"));
    d.number("pitch", sizes.pitch_diameter);
    d.number("base", sizes.base_diameter);
    d.number("tip", sizes.tip_diameter);
    d.number("root", sizes.root_diameter);
    if (ring)
      d.null("form");
    else
      d.number("form", sizes.form_diameter);
  }
  json::Object s(o.field("thickness"));
  s.number("pitch", sizes.pitch_thickness);
  if (ring)
    s.null("tip");
  else
    s.number("tip", sizes.tip_thickness);
}

std::string tooth_rows(const workshop::ToothForm& tooth) {
  return row("Dentiera di riferimento", workshop::rack_words(tooth.rack)) +
         row("Angolo di pressione",
             degrees(workshop::pressure_angle_degrees(tooth.pressure_angle))) +
         row("Spostamento di profilo", signed_shift(tooth.shift));
}

std::string size_rows(const workshop::ToothSizes& s, bool inches) {
  return row("Diametro primitivo", mm(s.pitch_diameter, inches)) +
         row("Diametro di base", mm(s.base_diameter, inches)) +
         row("Diametro di testa", mm(s.tip_diameter, inches)) +
         row("Diametro di piede", mm(s.root_diameter, inches)) +
         row("Diametro d'inizio evolvente", mm(s.form_diameter, inches)) +
         row("Spessore sul primitivo", mm(s.pitch_thickness, inches)) +
         row("Spessore in testa", mm(s.tip_thickness, inches));
}

}  // namespace ruota::report
