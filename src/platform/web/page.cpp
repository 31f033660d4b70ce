#include "platform/web/page.h"

#include <emscripten.h>

#include <array>

// clang-format off
EM_JS(int, ruota_page_take, (int* numbers, char* text, int capacity), {
  const e = ruotaPage.take();
  if (!e) return 0;
  HEAP32[numbers >> 2] = e.number | 0;
  HEAP32[(numbers >> 2) + 1] = e.second | 0;
  HEAP32[(numbers >> 2) + 2] = stringToUTF8(e.text || "", text, capacity);
  return e.kind;
});
EM_ASYNC_JS(void, ruota_page_wait, (int timeout_ms), {
  await ruotaPage.wait(timeout_ms);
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
EM_JS(void, ruota_page_ring_bell, (), {
  ruotaPage.ringBell();
});
EM_JS(void, ruota_page_copy_text, (const char* text, int length), {
  ruotaPage.copyText(UTF8ToString(text, length));
});
EM_JS(void, ruota_page_show_ended, (int ended), {
  ruotaPage.showEnded(ended !== 0);
});
// clang-format on

namespace ruota::page {

namespace {
constexpr int kTextCapacity = 4096;  // a paste beyond this is cut; only its first line counts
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

void wait_for_event(std::optional<std::chrono::milliseconds> timeout) {
  ruota_page_wait(timeout ? static_cast<int>(timeout->count()) : -1);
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

void ring_bell() {
  ruota_page_ring_bell();
}

void copy_text(std::string_view text) {
  ruota_page_copy_text(text.data(), static_cast<int>(text.size()));
}

void show_ended(bool ended) {
  ruota_page_show_ended(ended ? 1 : 0);
}

}  // namespace ruota::page
