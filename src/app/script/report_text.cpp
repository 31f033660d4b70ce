#include "script/report_text.h"

#include <cstdio>

#include "script/json_text.h"

namespace ruota::report {

std::string fixed(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

std::string signed_fixed(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%+.*f", decimals, v);
  return text;
}

std::string mm(double v) {
  return fixed(v, 3) + " mm";
}

std::string shortest(double v) {
  std::string out;
  json::append_double(out, v);
  return out;
}

std::string row(const std::string& label, const std::string& figure) {
  std::string out = "  " + label;
  if (out.size() < 40) out.append(40 - out.size(), ' ');
  return out + figure + '\n';
}

}  // namespace ruota::report
