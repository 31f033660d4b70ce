#include "export/sheet_words.h"

namespace ruota {

std::string scaled_notice(SheetLanguage language) {
  return language == SheetLanguage::italian
             ? "se queste non misurano 100 mm e 4 in, il foglio è stato scalato"
             : "if these do not measure 100 mm and 4 in, the sheet was scaled";
}

std::string tile_place(SheetLanguage language, int page, int pages, int row, int column) {
  const bool it = language == SheetLanguage::italian;
  return std::to_string(page) + "/" + std::to_string(pages) + (it ? ", riga " : ", row ") +
         std::to_string(row) + (it ? ", colonna " : ", column ") + std::to_string(column);
}

}  // namespace ruota
