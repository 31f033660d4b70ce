#pragma once
// What a ruota-script command line asks, as script_options.h reads it from the rows of
// option_rows.cpp; a wheel named by --teeth and --module in place of KEYS for the outline, the
// sheet, --check and --mate.
#include <optional>
#include <string>

#include "script/outline_options.h"
#include "script/sheet_options.h"
#include "script/wheel_options.h"
#include "script/workshop_request.h"

namespace ruota {

struct ScriptOptions {
  std::optional<std::string> png_path;
  bool colours = false;
  bool status = false;
  std::string keys;          // in the key syntax; may be empty; none with batch or --teeth
  bool json = false;         // a JSON object instead of the rows
  bool batch = false;        // KEYS from standard input, one run per line
  OutlineOptions outline{};  // --svg, --dxf and their options
  SheetOptions sheet{};      // --pdf, --paper, --lang
  WheelOptions wheel{};      // --teeth and --module in place of KEYS; the tooth of either
  // --identify, --check, --mate
  std::optional<WorkshopRequest> workshop{};
  bool operator==(const ScriptOptions&) const = default;
};

}  // namespace ruota
