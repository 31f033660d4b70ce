#pragma once
// The page around the canvas, as the web machine sees it: the only code that talks to the
// browser's JavaScript (page.js in the web/ folder).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/changed_rows.h"
#include "platform/palette.h"
#include "platform/pasted_keys.h"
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
    tap,       // a tap or click on the picture (number: y, second: x, in picture pixels)
    resize,    // the space for the picture changed
    copy,      // the screen is wanted as text
    paste,     // text pasted into the page (text)
    restart,   // the restart control, after the program has ended
    menu,      // the Menu control: the program starts again at its main menu, whatever it does
  };
  Kind kind = Kind::none;
  int number = 0;
  int second = 0;
  std::string text;
};

// The next event, or one of kind none.
Event take_event();
// The whole text of the event last taken (a paste), handed to `keys` in pieces until it wants
// no more; Event::text holds only its first 4 KiB.
void read_event_text(PastedKeys& keys);
// Sleeps until an event is waiting or the timeout has passed (no timeout: no limit). The page
// runs meanwhile; nothing spins.
void wait_for_event(std::optional<std::chrono::milliseconds> timeout);
// Sleeps until the picture shown is painted; events wait meanwhile.
void wait_until_painted();

// Paints the rows `changed` of `rgba` (width x height, four bytes a pixel) into the canvas
// backing store; the page keeps the other rows as they were, or, for a picture of another size
// than the last (or the first), leaves them black. Nothing changed is a present all the same.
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

// Asks the page to call ruota_page_screen_text (web_machine.cpp) once the picture shown is
// painted: the work a key's picture need not wait for, done while the program sleeps. Asked
// again before it comes, it still comes once.
void ask_for_screen_text();

void ring_bell();
void copy_text(std::string_view text);
// Shows or hides the restart control.
void show_ended(bool ended);

// The screen as text beside the picture: its rows (screen_text), and where its keys are, one
// line "row first_column last_column key" per target; any_key when a tap anywhere is a key.
void show_screen_text(std::string_view text, std::string_view targets, bool any_key);
// The page says that the address's key script was refused, and why (the parser's words): the
// program starts at its main menu.
void refuse_link(std::string_view reason);

// The key script of the page's address (what follows "#k="), decoded; nothing when the address
// holds none (or none the page could decode, which it says itself).
std::optional<std::string> link_script();
// The keys the address holds for a link back to the present screen: one more key (in the key
// syntax), all of them anew, none (a new run), or none because a link of at most `max_keys`
// keys cannot come back here, which the page says.
void note_typed(std::string_view key_text);
void record_typed(std::string_view script);
void forget_typed();
void cut_link(std::size_t max_keys);

}  // namespace ruota::page
