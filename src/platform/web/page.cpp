#include "platform/web/page.h"

#include <emscripten.h>

#include <array>

// clang-format off
EM_JS(int, ruota_page_take, (int* numbers, char* text, int capacity), {
  const e = ruotaPage.take();
  if (!e) return 0;
  HEAP32[numbers >> 2] = e.number | 0;
  HEAP32[(numbers >> 2) + 1] = e.second | 0;
  HEAP32[(numbers >> 2) + 2] = ruotaPage.writeUtf8(e.text || "", text, capacity);
  Module.ruotaEventText = e.text || "";
  return e.kind;
});
// A piece of the last event's text from UTF-16 unit `from`: whole characters, at most three
// bytes a unit, so it fits; where the next begins goes to `next`. -1 once the text is all read
// (a piece of lone surrogates alone is 0 bytes, and more may follow).
EM_JS(int, ruota_page_text_piece, (int from, char* text, int capacity, int* next), {
  const whole = Module.ruotaEventText;
  if (from >= whole.length) return -1;
  let end = Math.min(whole.length, from + Math.floor((capacity - 1) / 3));
  if (end < whole.length && (whole.charCodeAt(end - 1) & 0xFC00) == 0xD800) end--;
  HEAP32[next >> 2] = end;
  return ruotaPage.writeUtf8(whole.substring(from, end), text, capacity);
});
EM_ASYNC_JS(void, ruota_page_wait, (int timeout_ms), {
  await ruotaPage.wait(timeout_ms);
});
EM_ASYNC_JS(void, ruota_page_wait_until_painted, (), {
  await ruotaPage.painted();
});
EM_JS(void, ruota_page_show_picture, (const std::uint8_t* rgba, int width, int height,
                                     const int* spans, int span_count), {
  const rows = [];
  for (let i = 0; i < span_count; i++)
    rows.push({ first: HEAP32[(spans >> 2) + 2 * i], count: HEAP32[(spans >> 2) + 2 * i + 1] });
  ruotaPage.showPicture(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, rows);
});
EM_JS(void, ruota_page_show_cursor, (int x, int y, int w, int h, int r, int g, int b), {
  ruotaPage.showCursor(x, y, w, h, r, g, b);
});
EM_JS(void, ruota_page_space, (int* size), {
  const s = ruotaPage.space();
  HEAP32[size >> 2] = s.width;
  HEAP32[(size >> 2) + 1] = s.height;
});
EM_JS(void, ruota_page_place, (int x, int y, int w, int h, int factor, int smooth), {
  ruotaPage.place(x, y, w, h, factor, smooth !== 0);
});
EM_JS(void, ruota_page_ask_for_screen_text, (), {
  ruotaPage.askForScreenText();
});
EM_JS(void, ruota_page_ring_bell, (), {
  ruotaPage.ringBell();
});
EM_JS(void, ruota_page_copy_text, (const char* text, int length), {
  ruotaPage.copyText(UTF8ToString(text, length));
});
EM_JS(void, ruota_page_show_ended, (int ended), {
  ruotaPage.showEnded(ended !== 0);
});
EM_JS(void, ruota_page_show_screen_text, (const char* text, int length, const char* targets,
                                         int targets_length, int any_key), {
  ruotaPage.showScreenText(UTF8ToString(text, length), UTF8ToString(targets, targets_length),
                           any_key !== 0);
});
EM_JS(void, ruota_page_refuse_link, (const char* reason, int length), {
  ruotaPage.refuseLink(UTF8ToString(reason, length));
});
// The link's script in two calls: its length in bytes (-1: none), then the text.
EM_JS(int, ruota_page_link_length, (), {
  const s = ruotaPage.linkScript();
  return s === null ? -1 : ruotaPage.utf8Length(s);
});
EM_JS(void, ruota_page_link_read, (char* text, int capacity), {
  ruotaPage.writeUtf8(ruotaPage.linkScript(), text, capacity);
});
EM_JS(void, ruota_page_note_typed, (const char* text, int length), {
  ruotaPage.noteTyped(UTF8ToString(text, length));
});
EM_JS(void, ruota_page_record_typed, (const char* script, int length), {
  ruotaPage.recordTyped(UTF8ToString(script, length));
});
EM_JS(void, ruota_page_forget_typed, (), {
  ruotaPage.forgetTyped();
});
EM_JS(void, ruota_page_cut_link, (int max_keys), {
  ruotaPage.cutLink(max_keys);
});
// clang-format on

namespace ruota::page {

namespace {
constexpr int kTextCapacity = 4096;  // an event's text beyond this is read in pieces
}

Event take_event() {
  // Polled at every key wait: one buffer for the page's texts, not one each call.
  static std::array<char, kTextCapacity> text;
  std::array<int, 3> numbers{};
  Event event;
  event.kind =
      static_cast<Event::Kind>(ruota_page_take(numbers.data(), text.data(), kTextCapacity));
  if (event.kind == Event::Kind::none) return event;
  event.number = numbers[0];
  event.second = numbers[1];
  event.text.assign(text.data(), static_cast<std::size_t>(numbers[2]));
  return event;
}

void read_event_text(PastedKeys& keys) {
  static std::array<char, kTextCapacity> text;
  int next = 0;
  for (int from = 0;; from = next) {
    const int length = ruota_page_text_piece(from, text.data(), kTextCapacity, &next);
    if (length < 0 || !keys.take(std::string_view(text.data(), static_cast<std::size_t>(length))))
      return;
  }
}

void wait_for_event(std::optional<std::chrono::milliseconds> timeout) {
  ruota_page_wait(timeout ? static_cast<int>(timeout->count()) : -1);
}

void wait_until_painted() {
  ruota_page_wait_until_painted();
}

void show_picture(const std::uint8_t* rgba, int width_px, int height_px,
                  std::span<const RowSpan> changed) {
  static_assert(sizeof(RowSpan) == 2 * sizeof(int));  // read as pairs of ints by the page
  ruota_page_show_picture(rgba, width_px, height_px, reinterpret_cast<const int*>(changed.data()),
                          static_cast<int>(changed.size()));
}

void show_cursor(const std::optional<CursorBox>& c) {
  if (!c) {
    ruota_page_show_cursor(0, 0, 0, 0, 0, 0, 0);
    return;
  }
  ruota_page_show_cursor(c->x_px, c->y_px, c->width_px, c->height_px, c->colour.r, c->colour.g,
                         c->colour.b);
}

Space space() {
  std::array<int, 2> size{};
  ruota_page_space(size.data());
  return {size[0], size[1]};
}

void place_picture(const PictureFit& fit) {
  ruota_page_place(fit.x_px, fit.y_px, fit.width_px, fit.height_px, fit.nearest_factor,
                   fit.smooth ? 1 : 0);
}

void ask_for_screen_text() {
  ruota_page_ask_for_screen_text();
}

void ring_bell() {
  ruota_page_ring_bell();
}

void copy_text(std::string_view text) {
  ruota_page_copy_text(text.data(), static_cast<int>(text.size()));
}

void show_ended(bool ended) {
  ruota_page_show_ended(ended ? 1 : 0);
}

void show_screen_text(std::string_view text, std::string_view targets, bool any_key) {
  ruota_page_show_screen_text(text.data(), static_cast<int>(text.size()), targets.data(),
                              static_cast<int>(targets.size()), any_key ? 1 : 0);
}

void refuse_link(std::string_view reason) {
  ruota_page_refuse_link(reason.data(), static_cast<int>(reason.size()));
}

std::optional<std::string> link_script() {
  const int length = ruota_page_link_length();
  if (length < 0) return std::nullopt;
  std::string text(static_cast<std::size_t>(length) + 1, '\0');  // with the terminating zero
  ruota_page_link_read(text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void note_typed(std::string_view key_text) {
  ruota_page_note_typed(key_text.data(), static_cast<int>(key_text.size()));
}

void record_typed(std::string_view script) {
  ruota_page_record_typed(script.data(), static_cast<int>(script.size()));
}

void forget_typed() {
  ruota_page_forget_typed();
}

void cut_link(std::size_t max_keys) {
  ruota_page_cut_link(static_cast<int>(max_keys));
}

}  // namespace ruota::page
