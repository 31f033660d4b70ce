#pragma once
// The outline's files, one row a kind: the option that asks for it and what writes its bytes.
// ruota-script writes them in this order, and the page's door hands them over in it; a new kind
// of file is a new row (with its option in option_rows.cpp).
#include <optional>
#include <string>

#include "script/outline_options.h"
#include "workshop/outline_files.h"

namespace ruota {

struct OutlineFileRow {
  const char* kind;                                  // "svg", as the page's door names it
  std::optional<std::string> OutlineOptions::*path;  // where the option put its FILE
  std::string (*bytes)(const workshop::Outline&);
};

inline constexpr OutlineFileRow kOutlineFileRows[] = {
    {"svg", &OutlineOptions::svg_path, workshop::svg_outline},
    {"dxf", &OutlineOptions::dxf_path, workshop::dxf_outline},
};

}  // namespace ruota
