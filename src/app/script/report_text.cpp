#include "script/report_text.h"

#include <cstdio>

#include "script/json_text.h"
#include "workshop/module_series.h"

namespace ruota::report {

std::string fixed(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

std::string signed_fixed(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%+.*f", decimals, v);
  std::string out = text;
  // A figure that rounds to nothing has no sign to read: "+0.000", not "-0.000".
  if (out[0] == '-' && out.find_first_not_of("0.", 1) == std::string::npos) out[0] = '+';
  return out;
}

std::string mm(double v) {
  return fixed(v, 3) + " mm";
}

std::string mm(double v, bool inches) {
  if (!inches) return mm(v);
  return fixed(v, 4) + " mm (" + fixed(v / workshop::kMmPerInch, 4) + " in)";
}

std::string signed_mm(double v, bool inches) {
  if (!inches) return signed_fixed(v, 3) + " mm";
  return signed_fixed(v, 4) + " mm (" + signed_fixed(v / workshop::kMmPerInch, 4) + " in)";
}

std::string module_figure(double v) {
  const float f = static_cast<float>(v);
  if (static_cast<double>(f) != v) return shortest(v);
  std::string out;
  json::append_float(out, f);
  return out;
}

std::string degrees(double v) {
  return fixed(v, 4) + "\u00B0";
}

std::string shortest(double v) {
  std::string out;
  json::append_double(out, v);
  return out;
}

std::string row(const std::string& label, const std::string& figure) {
  std::string out = "  " + label;
  out.append(out.size() < 40 ? 40 - out.size() : 1, ' ');  // a long label keeps one space
  return out + figure + '\n';
}

}  // namespace ruota::report
