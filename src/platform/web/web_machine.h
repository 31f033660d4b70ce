#pragma once
// The machine in a web page: the picture on a canvas, keys and taps from the page's events,
// the bell through Web Audio. Waiting sleeps until the page has something (Asyncify): the only
// timers are those of blinking text and of the typing cursor.
#include <deque>
#include <functional>
#include <vector>

#include "platform/changed_rows.h"
#include "platform/machine.h"
#include "platform/picture_fit.h"
#include "platform/render.h"
#include "platform/web/page.h"
#include "platform/web/screen_text_feed.h"

namespace ruota {

class WebMachine : public Machine {
 public:
  // The page's calls reach the machine made last; it must outlive them (main's).
  WebMachine();

  void present(const Display& display, std::optional<CellPosition> typing_cursor) override;
  Key poll_key() override;
  void wait_for_key(std::optional<std::chrono::milliseconds> timeout) override;
  void beep() override { page::ring_bell(); }

  // After the program has ended: keeps the last screen on show (copy and resizing still work)
  // until the page's restart control or its Menu is used.
  void wait_for_restart();

  // Keys typed before any of the page's, as if the user had typed them (a link's keys).
  void type_first(const std::deque<Key>& keys);
  // Called with every key the program takes, in order.
  void on_key_taken(std::function<void(const Key&)> listener) { key_taken_ = std::move(listener); }
  // The page beside the picture (its text), once the picture is painted: the page calls it
  // (ruota_page_screen_text) while the program sleeps, which it need not wake for it.
  void after_picture();

 private:
  using Clock = std::chrono::steady_clock;

  void take_page_events();
  void stop_if_menu_asked();
  void handle(const page::Event& event);
  void refit();
  void render_picture(Clock::time_point now);
  std::vector<RowSpan> paint_graphics_rows();
  std::vector<RowSpan> paint_whole_picture();
  void draw_cursor(Clock::time_point now);
  void follow_blinking(Clock::time_point now);
  std::optional<Clock::time_point> next_wake(Clock::time_point now,
                                             std::optional<Clock::time_point> deadline) const;
  void sleep_until(std::optional<Clock::time_point> wake, Clock::time_point now);

  std::deque<Key> keys_;
  std::function<void(const Key&)> key_taken_;
  ScreenTextFeed text_feed_;
  bool after_picture_due_ = false;  // the screen's text waits for the picture to be painted
  bool ended_ = false;
  bool restart_ = false;
  bool menu_asked_ = false;     // the Menu control, not yet acted on
  bool first_painted_ = false;  // the first picture has been waited for

  Display shown_;  // the display last presented
  bool shown_blinks_ = false;
  std::optional<CellPosition> cursor_;
  Clock::time_point cursor_since_;
  const Clock::time_point blink_since_ = Clock::now();

  RgbImage picture_;                          // the text screen's picture, made whole
  std::vector<std::uint8_t> painted_pixels_;  // the graphics screen's pixels the page shows
  std::vector<std::uint32_t> rgba_;           // the picture the page shows, as canvas pixels
  std::vector<std::uint32_t> next_rgba_;      // the next text screen's, compared with it
  int picture_width_px_ = 0;
  int picture_height_px_ = 0;
  bool picture_blink_visible_ = true;
  bool drawn_cursor_visible_ = false;
  int fitted_height_px_ = 0;  // the picture height the current fit was made for
};

}  // namespace ruota
