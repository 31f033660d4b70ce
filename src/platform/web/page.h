#pragma once
// The page around the canvas, as the web machine sees it: the only code that talks to the
// browser's JavaScript (page.js in the web/ folder).
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/changed_rows.h"
#include "platform/palette.h"
#include "platform/picture_fit.h"

namespace ruota::page {

// What the user did on the page, in the order it happened.
struct Event {
  enum class Kind {
    none,
    text,      // characters typed (text, UTF-8)
    extended,  // an extended key (number: its scan code)
    alt,       // Alt+letter (number: the letter)
    ctrl,      // Ctrl+letter (number: the letter)
    tap,       // a tap or click on the picture (number: row, second: column)
    resize,    // the space for the picture changed
    copy,      // the screen is wanted as text
    paste,     // text pasted into the page (text)
    restart,   // the restart control, after the program has ended
  };
  Kind kind = Kind::none;
  int number = 0;
  int second = 0;
  std::string text;
};

// The next event, or one of kind none.
Event take_event();
// Sleeps until an event is waiting or the timeout has passed (no timeout: no limit). The page
// runs meanwhile; nothing spins.
void wait_for_event(std::optional<std::chrono::milliseconds> timeout);

// Paints the rows `changed` of `rgba` (width x height, four bytes a pixel) into the canvas
// backing store; the page keeps the other rows as they were. Nothing changed is a present all
// the same.
void show_picture(const std::uint8_t* rgba, int width_px, int height_px,
                  std::span<const RowSpan> changed);
// The typing cursor over the picture, in picture pixels; nothing hides it.
struct CursorBox {
  int x_px, y_px, width_px, height_px;
  Rgb colour;
};
void show_cursor(const std::optional<CursorBox>& cursor);

// The space the picture may take, in device pixels.
struct Space {
  int width_px = 0;
  int height_px = 0;
};
Space space();
void place_picture(const PictureFit& fit);

void ring_bell();
void copy_text(std::string_view text);
// Shows or hides the restart control.
void show_ended(bool ended);

}  // namespace ruota::page
