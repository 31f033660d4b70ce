#pragma once
// A pair's sheet: the wheel's data table (script/sheet_run.h) with the mate's rows and the
// pair's warnings in words, and both wheels drawn at the working centre distance.
#include "script/named_wheel.h"
#include "script/sheet_run.h"
#include "script/workshop_request.h"
#include "workshop/mate.h"
#include "workshop/pair_outline.h"

namespace ruota {

// The wheel's sheet of `pair`'s wheel, its tip the pair's, with the rows of the mate (teeth,
// shift, tip), the working pressure angle, the centre distance and the contact ratio, and the
// pair's warnings as the text labels them in the sheet's language. The drawing points into
// `pair`, which must outlive it.
Sheet pair_sheet(const workshop::PairOutline& pair, const workshop::Mate& mate,
                 const workshop::Check& check, const SheetOptions& options);

// The check of the pair's wheel for its table: its tooth as cut, without backlash, its tip and
// tip land the pair's (its pointed tip the pair's warning).
workshop::OrReason<workshop::Check> pair_check(const workshop::Mate& mate, double bore);

// Its PDF, or why there is none: "no sheet: " and the reason.
PdfBytesOrReason pair_sheet_pdf(const NamedWheel& named, const WorkshopRequest& request,
                                const workshop::PairOutline& pair, const SheetOptions& options);

}  // namespace ruota
