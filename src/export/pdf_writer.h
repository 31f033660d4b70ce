#pragma once
// A sheet as a vector PDF of our own: paths and standard-font text, uncompressed, no date and no
// identifier, so the same sheet gives the same bytes on every machine and in the browser. The
// drawing is at 1:1 (1 mm = 72/25.4 pt exactly) on one page, centred below the data table, or,
// larger than that, cut into tiles of the same paper (export/sheet_layout.h) with crop and
// registration marks and each page's place; one clipped form of the drawing serves every tile.
// The viewer is asked not to scale it when printing (/PrintScaling /None).
#include <optional>
#include <string>

#include "export/sheet.h"

namespace ruota {

struct PdfOrReason {
  std::optional<std::string> pdf;
  std::string reason;  // one line of English without a full stop: more pages than allowed
};

PdfOrReason pdf_of(const Sheet& sheet);

}  // namespace ruota
