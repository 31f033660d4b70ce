#pragma once
// What ruota-script's sheet options ask: --pdf FILE (standard output as script_outputs.h says),
// --paper a4|letter, --lang it|en and --allowance UPPER:LOWER (its table's limits); the outline on
// it takes the outline options.
#include <optional>
#include <string>

#include "export/sheet.h"
#include "workshop/allowance.h"

namespace ruota {

struct SheetOptions {
  std::optional<std::string> pdf_path;
  Paper paper = Paper::a4;
  SheetLanguage language = SheetLanguage::italian;
  std::optional<workshop::Allowance> allowance{};  // none: the nominal tooth alone
  bool wanted() const { return pdf_path.has_value(); }
  bool operator==(const SheetOptions&) const = default;
};

}  // namespace ruota
