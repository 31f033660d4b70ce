#pragma once
// The console services every screen writes and reads through. It owns the display and shows it
// on the machine whenever the program waits.
#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "console/format.h"
#include "platform/display.h"
#include "platform/geometry.h"
#include "platform/machine.h"

namespace ruota {

class Console {
 public:
  explicit Console(Machine& machine);
  // The console as just constructed on the same machine, quicker than a new one: only the rows
  // that hold something are cleared. Sets every member below as the constructor does.
  void restart();
  // Whether characters on the graphics screen are painted into its pixels at once (the default)
  // or kept as what the cells hold, for a screen only read back as text; restart() keeps it.
  void paint_text(bool at_once) { display_.paint_text = at_once; }

  void SCHERMO_TESTO();    // text screen, blank; nothing happens if it is already on
  void SCHERMO_GRAFICO();  // graphics screen with its 80 x 60 text layer, blank
  void PULISCI_SCHERMO();  // blank all; cursor to the first row of the text viewport
  void VISTA_TESTO(int first_row, int last_row);  // text viewport; cursor to (first_row, 1)
  void PULISCI_TESTO();  // blank the text viewport rows, full width; cursor to (first_row, 1)
  // Graphics viewport (both corners inclusive) that lines and arcs are clipped to; the frame
  // is drawn one pixel outside it, unclipped.
  void VISTA_GRAFICA(int x1, int y1, int x2, int y2, int frame_colour);
  void PULISCI_GRAFICO();  // blank the inside of the graphics viewport; the cursor stays
  void COLORE(int foreground);
  void COLORE(int foreground, int background);
  void POSIZIONA(int row, int column);
  void SCRIVI_RIGA(std::string_view text);  // write, then go to column 1 of the next row
  void SCRIVI_FORMATO(std::string_view template_text, std::initializer_list<FormatItem> items);
  float CHIEDI_NUMERO(std::string_view prompt);
  Key LEGGI_TASTO();  // never waits: an empty key when none is waiting
  static std::string MAIUSCOLO(std::string_view text);
  void BIP();
  void ATTENDI(int seconds);  // a key ends the wait early and is left unread
  void FINE();                // the program ends; the screen keeps what it shows

  // Waits for the next key and takes it (LEGGI_TASTO until a key comes, blocking in between).
  Key next_key();

  // For the drawing primitives.
  const std::optional<PixelRect>& graphics_viewport() const { return graphics_viewport_; }
  void plot_clipped(int x, int y, int colour);

  const Display& display() const { return display_; }
  CellPosition cursor() const { return cursor_; }
  int text_viewport_first_row() const { return view_first_; }
  int text_viewport_last_row() const { return view_last_; }
  int foreground() const { return fg_; }

 private:
  void reset_screen(ScreenMode mode);
  void put(char32_t ch);
  // Characters that fit in the row from the cursor on, once a pending wrap has moved it.
  void put_run(std::u32string_view chars);
  void line_end();
  void write_text(std::string_view utf8_text);
  void wait(std::optional<std::chrono::milliseconds> timeout);
  std::optional<float> read_number_once(std::string_view prompt);
  std::u32string read_line();
  // Blanks the cell of the character before the cursor and puts the cursor there: the last
  // character typed, wherever wrapping and scrolling have taken it.
  void erase_before_cursor();
  [[noreturn]] void stop_on_break();

  Machine& machine_;
  Display display_;
  CellPosition cursor_;
  bool wrap_pending_ = false;  // a character filled column 80; the next one starts a new row
  int view_first_ = 1;
  int view_last_ = kTextRows - 1;
  int fg_ = 7;
  int bg_ = 0;
  std::optional<PixelRect> graphics_viewport_;
  std::optional<CellPosition> typing_cursor_;
};

// POSIZIONA, then SCRIVI_RIGA: how the screens place each fixed text.
inline void write_at(Console& con, int row, int column, std::string_view text) {
  con.POSIZIONA(row, column);
  con.SCRIVI_RIGA(text);
}

// POSIZIONA, then SCRIVI_FORMATO: how the screens place each formatted value.
inline void format_at(Console& con, int row, int column, std::string_view template_text,
                      std::initializer_list<FormatItem> items) {
  con.POSIZIONA(row, column);
  con.SCRIVI_FORMATO(template_text, items);
}

}  // namespace ruota
