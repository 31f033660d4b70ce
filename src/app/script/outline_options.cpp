#include "script/outline_options.h"

#include <string_view>

#include "script/typed_number.h"

namespace ruota {

namespace {

// "--name VALUE" or "--name=VALUE": the value, or nullopt when args[i] is not --name.
std::optional<std::string> value_of(const std::vector<std::string>& args, std::size_t& i,
                                    std::string_view name, std::string& error) {
  const std::string& arg = args[i];
  if (arg == name) {
    if (i + 1 == args.size()) {
      error = std::string(name) + " needs a value";
      return std::string();
    }
    return args[++i];
  }
  if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=')
    return arg.substr(name.size() + 1);
  return std::nullopt;
}

}  // namespace

bool take_outline_option(const std::vector<std::string>& args, std::size_t& i,
                         OutlineOptions& options, std::string& error) {
  const struct {
    const char* name;
    std::optional<std::string>* path;
    std::optional<double>* mm;
  } known[] = {
      {"--svg", &options.svg_path, nullptr},           {"--dxf", &options.dxf_path, nullptr},
      {"--backlash", nullptr, &options.backlash_mm},   {"--bore", nullptr, &options.bore_mm},
      {"--tolerance", nullptr, &options.tolerance_mm},
  };
  for (const auto& option : known) {
    const std::optional<std::string> value = value_of(args, i, option.name, error);
    if (!value) continue;
    if (!error.empty()) return true;
    const std::string name = option.name;
    if ((option.path && *option.path) || (option.mm && *option.mm)) {
      error = name + " given more than once";
    } else if (option.path) {
      if (value->empty())
        error = name + " needs a FILE";
      else
        *option.path = *value;
    } else if (const std::optional<double> mm = parse_decimal(*value)) {
      *option.mm = *mm;
    } else {
      error = name + " needs a finite number of mm, not \"" + *value + "\"";
    }
    return true;
  }
  return false;
}

std::string outline_options_conflict(const OutlineOptions& options, bool batch, bool json) {
  if (!options.wanted()) {
    if (options.backlash_mm) return "--backlash needs --svg or --dxf";
    if (options.bore_mm) return "--bore needs --svg or --dxf";
    if (options.tolerance_mm) return "--tolerance needs --svg or --dxf";
    return "";
  }
  if (batch) return "--svg and --dxf do not go with --batch";
  if (options.svg_path == "-" && options.dxf_path == "-")
    return "--svg - and --dxf - cannot both take standard output";
  if (options.svg_path && options.svg_path == options.dxf_path)
    return "--svg and --dxf name the same file";
  if (json && options.to_standard_output())
    return "--json does not go with a file on standard output";
  return "";
}

const char* outline_usage_text() {
  return R"(  --svg FILE   also write the wheel's outline, 1:1 in mm, as SVG ("-": standard
               output, instead of the screen); the keys must reach the results table of a
               whole wheel from 5 to 10000 teeth
  --dxf FILE   the same outline as an ASCII DXF (R2000, one closed LWPOLYLINE)
  --backlash MM  take MM off the tooth thickness on the pitch circle (default 0)
  --bore MM    a bore of diameter MM that leaves the teeth whole: its circle stays the
               tolerance inside the outline (default none)
  --tolerance MM  the chords' largest distance from the true curves (default and finest
               0.001)
)";
}

}  // namespace ruota
