#pragma once
// The wheel's sheet: its outline at 1:1 with its data table, as a PDF (export/pdf_writer.h).
// Bytes only, for ruota-script, the window and the page alike; script/sheet_file.h writes them.
#include <optional>
#include <string>
#include <vector>

#include "export/sheet.h"
#include "script/sheet_options.h"
#include "workshop/check.h"
#include "workshop/outline.h"

namespace ruota {

// The wheel's sheet: its title, its data table in the order of a drawing's gear data (teeth,
// module, pressure angle, basic rack, shift; pitch, base, tip and root diameters; the tooth
// thickness on the pitch circle; the span, the measurement over pins, the chordal thickness and
// height; then what the outline was asked: backlash, bore), its warnings in words, and the
// outline drawn. Figures as the workshop's text writes them: mm to three decimals. The one place
// the sheet's texts are assembled; the drawing points into `outline`, which must outlive it.
Sheet wheel_sheet(const workshop::Outline& outline, const workshop::Check& check,
                  const SheetOptions& options);

// The program and version that made the sheet.
std::string sheet_maker();

struct PdfBytesOrReason {
  std::optional<std::string> pdf;
  std::string reason;  // one line (exit 2)
};

// The PDF of the outline's wheel as asked, or why there is none: "no sheet: " and the reason.
PdfBytesOrReason wheel_sheet_pdf(const workshop::Outline& outline, const SheetOptions& options);

// The same with the bare reason, for a caller that words the failure itself (the window's
// title).
PdfBytesOrReason sheet_pdf(const workshop::Outline& outline, const SheetOptions& options);

}  // namespace ruota
