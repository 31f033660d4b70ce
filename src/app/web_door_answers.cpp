#include "web_door_answers.h"

#include "export/grid.h"
#include "script/json_text.h"
#include "workshop/outline_files.h"
#include "workshop/tooth_name.h"

namespace ruota {

namespace {

// `"name":` after the object's opening brace or its last field.
std::string& field(std::string& out, const char* name) {
  if (out.back() != '{') out += ',';
  json::append_string(out, name);
  out += ':';
  return out;
}

}  // namespace

std::string error_answer(DoorError error, std::string_view message, std::string_view option) {
  std::string out = "{\"error\":{";
  json::append_string(field(out, "code"), door_error_code(error));
  json::append_string(field(out, "message"), message);
  if (!option.empty()) json::append_string(field(out, "option"), option);
  return out + "}}";
}

std::string workshop_answer(std::string_view answer, std::span<const WarningNote> warnings) {
  if (answer.ends_with('\n')) answer.remove_suffix(1);
  std::string out = "{";
  field(out, "answer") += answer;
  field(out, "warnings") += '[';
  for (const WarningNote& w : warnings) {
    if (out.back() != '[') out += ',';
    out += '{';
    json::append_string(field(out, "code"), w.code);
    json::append_string(field(out, "label"), w.labels[0]);
    field(out, "labels") += '{';
    for (const LabelLanguage language : kLabelLanguages)
      json::append_string(field(out, label_language_code(language)),
                          w.labels[static_cast<std::size_t>(language)]);
    out += "}}";
  }
  return out + "]}";
}

std::string outline_answer(const workshop::Outline& outline, std::span<const DoorFile> files,
                           std::string_view sheet_refused, unsigned made,
                           const workshop::PairOutline* pair) {
  std::string out = "{\"outline\":{";
  field(out, "teeth") += std::to_string(outline.wheel.teeth);
  json::append_string(field(out, "title"), outline_title(outline));
  field(out, "module") += grid_decimal(to_grid(outline.wheel.module));  // as the title has it
  field(out, "tooth") += '{';
  json::append_string(field(out, "rack"), outline.tooth.rack.name);
  json::append_double(field(out, "pressure_angle"),
                      workshop::pressure_angle_degrees(outline.tooth.pressure_angle));
  json::append_double(field(out, "shift"), outline.tooth.shift);
  out += '}';
  if (pair) {
    field(out, "pair") += '{';
    field(out, "mate_teeth") += std::to_string(pair->mate.wheel.teeth);
    json::append_string(field(out, "title"), workshop::pair_title(*pair));
    json::append_double(field(out, "centre_distance"), pair->centre_distance);
    json::append_double(field(out, "mate_turn"), pair->mate_turn);
    out += '}';
  }
  out += "},\"files\":[";
  for (const DoorFile& file : files) {
    if (out.back() != '[') out += ',';
    out += '{';
    json::append_string(field(out, "kind"), file.kind);
    field(out, "bytes") += std::to_string(file.bytes.size());
    out += '}';
  }
  out += ']';
  if (!sheet_refused.empty())
    field(out, "sheet") += error_answer(DoorError::no_sheet, sheet_refused, {});
  field(out, "made") += std::to_string(made);
  return out + '}';
}

}  // namespace ruota
