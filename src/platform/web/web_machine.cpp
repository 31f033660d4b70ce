#include "platform/web/web_machine.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <span>

#include "platform/blink.h"
#include "platform/cell_key.h"
#include "platform/changed_rows.h"
#include "platform/pasted_keys.h"
#include "platform/screen_text.h"
#include "platform/typing_cursor.h"
#include "platform/utf8.h"

namespace ruota {

namespace {

// Runs of changed rows with at most this many rows between them are painted as one: each run
// costs the page canvas calls of its own, a few unchanged rows cost less.
constexpr int kJoinedRowGap = 16;

// Canvas pixels are R, G, B, A bytes: one little-endian word each.
constexpr std::uint32_t canvas_pixel(Rgb p) {
  return std::uint32_t{p.r} | std::uint32_t{p.g} << 8 | std::uint32_t{p.b} << 16 | 0xFF000000u;
}

constexpr std::array<std::uint32_t, 16> kCanvasPalette = [] {
  std::array<std::uint32_t, 16> words{};
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = canvas_pixel(kPalette[i]);
  return words;
}();

std::span<const std::uint8_t> bytes_of(const std::vector<std::uint32_t>& words) {
  return {reinterpret_cast<const std::uint8_t*>(words.data()), words.size() * sizeof words[0]};
}

void take_earliest(std::optional<std::chrono::steady_clock::time_point>& wake,
                   std::optional<std::chrono::steady_clock::time_point> t) {
  if (t && (!wake || *t < *wake)) wake = t;
}

}  // namespace

namespace {
WebMachine* page_machine = nullptr;
}

WebMachine::WebMachine() {
  page_machine = this;
}

void WebMachine::refit() {
  const page::Space space = page::space();
  fitted_height_px_ = picture_height_px_;
  page::place_picture(
      fit_picture(picture_width_px_, picture_height_px_, space.width_px, space.height_px));
}

// The graphics screen with its text painted: only the rows whose palette indices changed since
// the last present are made again, from the 16 colours.
std::vector<RowSpan> WebMachine::paint_graphics_rows() {
  const std::span<const std::uint8_t> pixels(shown_.pixels);
  // The page's canvas for a picture of another size than the last (or the first) is new and
  // black, palette colour 0: only the rows with something else are painted (a menu leaves most
  // of the screen black).
  if (picture_width_px_ != kScreenWidth_px || picture_height_px_ != kScreenHeight_px)
    painted_pixels_.assign(pixels.size(), 0);
  std::vector<RowSpan> changed =
      changed_rows(painted_pixels_, pixels, kScreenWidth_px, kJoinedRowGap);
  painted_pixels_.assign(pixels.begin(), pixels.end());
  rgba_.resize(pixels.size());
  for (const RowSpan& span : changed) {
    const auto first = static_cast<std::size_t>(span.first) * kScreenWidth_px;
    const auto end = first + static_cast<std::size_t>(span.count) * kScreenWidth_px;
    for (std::size_t i = first; i < end; ++i) rgba_[i] = kCanvasPalette[pixels[i] & 0x0F];
  }
  picture_width_px_ = kScreenWidth_px;
  picture_height_px_ = kScreenHeight_px;
  return changed;
}

// Any other picture (the text screen): made whole, then compared with the last one.
std::vector<RowSpan> WebMachine::paint_whole_picture() {
  painted_pixels_.clear();
  render_rgb_into(shown_, picture_blink_visible_, picture_);
  next_rgba_.resize(picture_.pixels.size());
  std::transform(picture_.pixels.begin(), picture_.pixels.end(), next_rgba_.begin(), canvas_pixel);
  std::vector<RowSpan> changed = changed_rows(bytes_of(rgba_), bytes_of(next_rgba_),
                                              std::size_t{4} * picture_.width_px, kJoinedRowGap);
  rgba_.swap(next_rgba_);
  picture_width_px_ = picture_.width_px;
  picture_height_px_ = picture_.height_px;
  return changed;
}

void WebMachine::render_picture(Clock::time_point now) {
  picture_blink_visible_ = !shown_blinks_ || blink::visible(blink_since_, now);
  // Only the rows that changed are painted again: a key typed changes a few of them.
  const std::vector<RowSpan> changed = shown_.mode == ScreenMode::graphics && shown_.paint_text
                                           ? paint_graphics_rows()
                                           : paint_whole_picture();
  page::show_picture(reinterpret_cast<const std::uint8_t*>(rgba_.data()), picture_width_px_,
                     picture_height_px_, changed);
  if (picture_height_px_ != fitted_height_px_) refit();
}

// The cursor is an underline in its cell, over the picture, never in it.
void WebMachine::draw_cursor(Clock::time_point now) {
  drawn_cursor_visible_ = cursor_ && blink::visible(cursor_since_, now);
  if (!drawn_cursor_visible_) {
    page::show_cursor(std::nullopt);
    return;
  }
  const CursorLine line = typing_cursor_line(shown_.mode, *cursor_);
  page::show_cursor(
      page::CursorBox{line.x_px, line.y_px, line.width_px, line.height_px, kTypingCursorColour});
}

void WebMachine::handle(const page::Event& e) {
  using Kind = page::Event::Kind;
  switch (e.kind) {
    case Kind::none:
      return;
    case Kind::text:
      if (!ended_)
        for (char32_t ch : utf8::decode(e.text)) keys_.push_back(utf8::encode(ch));
      return;
    case Kind::extended:
      if (!ended_) keys_.push_back(keys::extended(static_cast<std::uint8_t>(e.number)));
      return;
    case Kind::alt:
      if (!ended_) keys_.push_back(keys::alt(static_cast<char>(e.number)));
      return;
    case Kind::ctrl:
      if (!ended_) keys_.push_back(keys::ctrl(static_cast<char>(e.number)));
      return;
    case Kind::tap:
      if (ended_) return;
      if (auto key = key_for_point(shown_, e.second, e.number)) keys_.push_back(*key);
      return;
    case Kind::paste: {
      if (ended_) return;
      const auto pasted = paste(cursor_.has_value(), page::read_event_text);
      if (pasted)
        keys_.insert(keys_.end(), pasted->begin(), pasted->end());
      else
        page::ring_bell();
      return;
    }
    case Kind::resize:
      if (picture_height_px_ != 0) refit();  // else the first picture is fitted when shown
      return;
    case Kind::copy:
      page::copy_text(screen_text(shown_));
      return;
    case Kind::restart:
      if (ended_) restart_ = true;
      return;
    case Kind::menu:
      // The keys typed before it are dropped; those typed after it go to the new run.
      keys_.clear();
      if (ended_)
        restart_ = true;
      else
        menu_asked_ = true;
      return;
  }
}

// The page beside the picture: its text, done once the picture is painted, since on a slow
// phone it costs more than the picture.
void WebMachine::after_picture() {
  if (!after_picture_due_) return;
  after_picture_due_ = false;
  text_feed_.update(shown_);
}

void WebMachine::take_page_events() {
  for (page::Event e = page::take_event(); e.kind != page::Event::Kind::none;
       e = page::take_event())
    handle(e);
}

// The Menu control ends the run at once, wherever the program is: no stop screen, no key to wait
// for; the page starts a new run at the main menu.
void WebMachine::stop_if_menu_asked() {
  if (!menu_asked_) return;
  menu_asked_ = false;
  throw MachineStopped{MachineStopped::Why::restart_asked};
}

void WebMachine::follow_blinking(Clock::time_point now) {
  const bool text_changed =
      shown_blinks_ && blink::visible(blink_since_, now) != picture_blink_visible_;
  const bool cursor_changed =
      cursor_ && blink::visible(cursor_since_, now) != drawn_cursor_visible_;
  if (text_changed) render_picture(now);
  if (cursor_changed) draw_cursor(now);
}

std::optional<WebMachine::Clock::time_point> WebMachine::next_wake(
    Clock::time_point now, std::optional<Clock::time_point> deadline) const {
  std::optional<Clock::time_point> wake = deadline;
  if (shown_blinks_) take_earliest(wake, blink::next_edge(blink_since_, now));
  if (cursor_) take_earliest(wake, blink::next_edge(cursor_since_, now));
  return wake;
}

void WebMachine::sleep_until(std::optional<Clock::time_point> wake, Clock::time_point now) {
  std::optional<std::chrono::milliseconds> timeout;
  if (wake)
    timeout = std::max(std::chrono::milliseconds(1),
                       std::chrono::ceil<std::chrono::milliseconds>(*wake - now));
  page::wait_for_event(timeout);
}

void WebMachine::present(const Display& display, std::optional<CellPosition> typing_cursor) {
  const Clock::time_point now = Clock::now();
  shown_ = display;
  shown_blinks_ = blink::has_blinking_text(display);
  cursor_ = typing_cursor;
  cursor_since_ = now;  // the cursor shows at once where it has moved
  render_picture(now);
  draw_cursor(now);
  after_picture_due_ = true;
  page::ask_for_screen_text();
  // The first picture is on the screen before the rest of the start is done.
  if (!first_painted_) {
    first_painted_ = true;
    page::wait_until_painted();
  }
}

Key WebMachine::poll_key() {
  take_page_events();
  stop_if_menu_asked();
  if (keys_.empty()) return {};
  Key key = std::move(keys_.front());
  keys_.pop_front();
  if (key_taken_) key_taken_(key);
  return key;
}

void WebMachine::wait_for_key(std::optional<std::chrono::milliseconds> timeout) {
  std::optional<Clock::time_point> deadline;
  if (timeout) deadline = Clock::now() + *timeout;
  for (;;) {
    take_page_events();
    stop_if_menu_asked();
    if (!keys_.empty()) return;
    const Clock::time_point now = Clock::now();
    if (deadline && now >= *deadline) return;
    follow_blinking(now);
    sleep_until(next_wake(now, deadline), now);
  }
}

void WebMachine::type_first(const std::deque<Key>& keys) {
  keys_.insert(keys_.begin(), keys.begin(), keys.end());
}

void WebMachine::wait_for_restart() {
  ended_ = true;
  restart_ = false;
  keys_.clear();
  cursor_.reset();
  draw_cursor(Clock::now());
  page::show_ended(true);
  for (;;) {
    take_page_events();
    if (restart_) break;
    const Clock::time_point now = Clock::now();
    follow_blinking(now);
    sleep_until(next_wake(now, std::nullopt), now);
  }
  ended_ = false;
  page::show_ended(false);
}

}  // namespace ruota

// The page's call once a picture asked for is painted, made directly, not through ccall, which
// takes the program's sleep for the call's own.
extern "C" EMSCRIPTEN_KEEPALIVE void ruota_page_screen_text() {
  ruota::page_machine->after_picture();
}
