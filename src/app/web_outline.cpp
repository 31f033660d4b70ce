#include "web_outline.h"

#include <cstring>
#include <new>

#include "script/typed_number.h"
#include "workshop/outline_files.h"

namespace ruota {

namespace {

// A field as ruota-script reads --backlash and --bore, blanks around it left out; blank is 0.
std::optional<double> field_mm(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  if (text.empty()) return 0.0;
  return parse_decimal(text);
}

std::string inputs_of(const RUOTA& r, const std::string& fields) {
  std::string key = fields;
  for (float v : {r.N, r.M, r.P, r.DP, r.DE, r.DI, r.H}) {
    char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    key.append(bytes, sizeof v);
  }
  return key;
}

PageOutline none(std::string why) {
  return {{}, {}, std::move(why)};
}

PageOutline outline_for(const RUOTA& r, const std::string& fields) {
  const std::size_t line = fields.find('\n');
  const std::optional<double> backlash = field_mm(fields.substr(0, line));
  const std::optional<double> bore =
      field_mm(line == std::string::npos ? "" : fields.substr(line + 1));
  if (!backlash) return none("il gioco non è un numero di mm (con il punto: 0.1)");
  if (!bore) return none("il foro non è un numero di mm (con il punto: 10.5)");
  const workshop::OrReason<workshop::Wheel> wheel = workshop::wheel_of(r);
  if (!wheel) return none("nessuna ruota intera da 5 a 10000 denti calcolata");
  workshop::ToothForm tooth = workshop::kTableTooth;
  tooth.backlash = *backlash;
  workshop::OutlineRequest request;
  request.bore_mm = *bore;
  const workshop::OrReason<workshop::Outline> got = workshop::wheel_outline(*wheel, tooth, request);
  if (!got) return none(got.reason().text);
  return {workshop::svg_outline(*got), workshop::dxf_outline(*got), {}};
}

}  // namespace

std::optional<PageOutline> WebOutline::make(const RUOTA& r, const std::string& fields) {
  std::string inputs = inputs_of(r, fields);
  if (last_inputs_ == inputs) return std::nullopt;
  last_inputs_ = std::move(inputs);
  // A browser may refuse the heap's growth before its maximum: the panel says so and the
  // program goes on. The frames the failure leaves skip their destructors (cmake/web.cmake), so
  // what they held stays taken until the page is reloaded.
  try {
    return outline_for(r, fields);
  } catch (const std::bad_alloc&) {
    return none(
        "la pagina non ha la memoria per questo profilo (ruota-script --svg e --dxf lo "
        "scrivono)");
  }
}

}  // namespace ruota
