#pragma once
// What a sheet shows: a drawing at 1:1 with its data table, on paper of a given size. The
// caller formats every figure; the writer (export/pdf_writer.h) lays it all out.
#include <string>
#include <vector>

#include "export/drawing.h"

namespace ruota {

enum class Paper { a4, letter };
enum class SheetLanguage { italian, english };

// A row of the data table: what it is, and its figure with its unit ("Modulo", "3 mm").
struct SheetRow {
  std::string label;
  std::string value;
};

struct Sheet {
  Paper paper = Paper::a4;
  SheetLanguage language = SheetLanguage::italian;  // of the writer's own words
  Drawing drawing;  // placed at 1:1 in mm; a centre mark at each outline's origin
  std::string title;
  std::vector<SheetRow> table;
  std::vector<std::string> warnings;  // each a line, or more where it is long
  std::string maker;                  // the program and its version
};

}  // namespace ruota
