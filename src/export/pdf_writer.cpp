#include "export/pdf_writer.h"

#include "export/drawing_form.h"
#include "export/pdf_content.h"
#include "export/pdf_file.h"
#include "export/pdf_text.h"
#include "export/sheet_band.h"
#include "export/sheet_layout.h"
#include "export/sheet_marks.h"
#include "export/sheet_words.h"

namespace ruota {

namespace {

constexpr int kMarginTextSize = 8;
// The margins' lines: the tile's place above the part, the maker below it, clear of the marks.
constexpr std::int64_t kMarginTextInset = grid_mm(2);
constexpr std::int64_t kPlaceRise = grid_mm(4);
constexpr std::int64_t kMakerDrop = grid_mm(6);
// The warnings stop short of the right-hand strip, where the registration marks are.
constexpr std::int64_t kWarningsClearance = grid_mm(15);

std::string points_of(std::int64_t units) {
  std::string out;
  append_points(out, units);
  return out;
}

std::string box(GridPoint low, GridPoint high) {
  return "[" + points_of(low.x) + " " + points_of(low.y) + " " + points_of(high.x) + " " +
         points_of(high.y) + "]";
}

std::string reference(int object) {
  return std::to_string(object) + " 0 R";
}

std::string font(const char* name) {
  return std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + name +
         " /Encoding /WinAnsiEncoding >>";
}

// Everything a page shows.
std::string page_content(const Sheet& sheet, const SheetLayout& layout, const SheetBand& band,
                         std::size_t index) {
  const SheetTile& tile = layout.tiles[index];
  const bool tiled = layout.tiles.size() > 1;
  PdfContent c;
  c.save();
  if (tiled) c.clip_to_rectangle(layout.part_low, layout.part_high);
  c.translate(tile.offset);
  c.draw_form("/D");
  c.restore();
  c.gray_stroke("0");
  c.gray_fill("0");
  c.line_width_points("0.25");
  const std::int64_t text_left = layout.part_low.x + kMarginTextInset;
  if (tiled) {
    draw_crop_marks(c, layout);
    draw_registration_marks(c, layout, tile);
    const std::string place =
        tile_place(sheet.language, static_cast<int>(index) + 1,
                   static_cast<int>(layout.tiles.size()), tile.row + 1, tile.column + 1);
    c.text("F1", kMarginTextSize, {text_left, layout.part_high.y + kPlaceRise},
           winansi_of(place + " \u2014 " + sheet.title));
  }
  if (index == 0) draw_band(c, band, {layout.part_low.x, layout.part_high.y});
  c.text("F1", kMarginTextSize, {text_left, layout.part_low.y - kMakerDrop},
         winansi_of(sheet.maker));
  return c.take();
}

}  // namespace

PdfOrReason pdf_of(const Sheet& sheet) {
  const GridPoint paper = paper_size(sheet.paper);
  const std::int64_t width = paper.x - 2 * kSheetMargin;
  const SheetBand band = sheet_band(sheet, width - kWarningsClearance);
  SheetLayoutOrReason laid =
      sheet_layout(sheet.paper, sheet.drawing.low, sheet.drawing.high, band.height);
  if (!laid.layout) return {std::nullopt, laid.reason};
  const SheetLayout& layout = *laid.layout;

  PdfFile file;
  const int catalog = file.reserve(), pages = file.reserve(), info = file.reserve();
  const int regular = file.reserve(), bold = file.reserve(), form = file.reserve();
  file.set(regular, font("Helvetica"));
  file.set(bold, font("Helvetica-Bold"));
  file.set_stream(
      form, "/Type /XObject /Subtype /Form /BBox " + box(sheet.drawing.low, sheet.drawing.high),
      drawing_form_content(sheet.drawing));
  const std::string resources = "/Resources << /Font << /F1 " + reference(regular) + " /F2 " +
                                reference(bold) + " >> /XObject << /D " + reference(form) +
                                " >> >>";
  std::string kids;
  for (std::size_t i = 0; i < layout.tiles.size(); ++i) {
    const int page = file.reserve(), content = file.reserve();
    file.set(page, "<< /Type /Page /Parent " + reference(pages) + " /MediaBox " +
                       box({0, 0}, layout.page) + " " + resources + " /Contents " +
                       reference(content) + " >>");
    file.set_stream(content, "", page_content(sheet, layout, band, i));
    kids += (i == 0 ? "" : " ") + reference(page);
  }
  file.set(pages, "<< /Type /Pages /Kids [" + kids + "] /Count " +
                      std::to_string(layout.tiles.size()) + " >>");
  file.set(catalog, "<< /Type /Catalog /Pages " + reference(pages) +
                        " /ViewerPreferences << /PrintScaling /None >> >>");
  file.set(info, "<< /Title " + pdf_text_string(sheet.title) + " /Producer " +
                     pdf_text_string(sheet.maker) + " /Creator " + pdf_text_string(sheet.maker) +
                     " >>");
  return {file.finish(catalog, info), {}};
}

}  // namespace ruota
