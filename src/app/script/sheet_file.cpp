#include "script/sheet_file.h"

#include "script/script_outputs.h"

namespace ruota {

std::string write_sheet(const std::string& pdf, const SheetOptions& options) {
  return write_output(*options.pdf_path, pdf, "the sheet");
}

}  // namespace ruota
