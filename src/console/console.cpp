#include "console/console.h"

#include <algorithm>
#include <array>
#include <vector>

#include "console/number_parse.h"
#include "platform/text_layer.h"
#include "platform/utf8.h"

namespace ruota {

namespace {

constexpr std::size_t kMaxLineLength = 255;  // characters a typed line can hold

bool is_printable(const Key& key) {
  if (key.empty() || keys::is_extended(key)) return false;
  const auto lead = static_cast<unsigned char>(key[0]);
  return lead >= 0x20 && lead != 0x7F;
}

}  // namespace

Console::Console(Machine& machine) : machine_(machine) {
  reset_screen(ScreenMode::text);
}

void Console::restart() {
  display_.mode = ScreenMode::graphics;
  blank_rows(display_, 1, kGraphicsRows);
  fg_ = 7;
  bg_ = 0;
  typing_cursor_.reset();
  reset_screen(ScreenMode::text);
}

void Console::reset_screen(ScreenMode mode) {
  display_.mode = mode;
  blank_rows(display_, 1, display_.rows());
  graphics_viewport_.reset();
  view_first_ = 1;
  view_last_ = display_.rows() - 1;
  cursor_ = {1, 1};
  wrap_pending_ = false;
}

void Console::SCHERMO_TESTO() {
  if (display_.mode != ScreenMode::text) reset_screen(ScreenMode::text);
}

void Console::SCHERMO_GRAFICO() {
  reset_screen(ScreenMode::graphics);
}

void Console::PULISCI_SCHERMO() {
  blank_rows(display_, 1, display_.rows());
  cursor_ = {view_first_, 1};
  wrap_pending_ = false;
}

void Console::VISTA_TESTO(int first_row, int last_row) {
  view_first_ = std::clamp(first_row, 1, display_.rows());
  view_last_ = std::clamp(last_row, view_first_, display_.rows());
  cursor_ = {view_first_, 1};
  wrap_pending_ = false;
}

void Console::PULISCI_TESTO() {
  blank_rows(display_, view_first_, view_last_);
  cursor_ = {view_first_, 1};
  wrap_pending_ = false;
}

void Console::VISTA_GRAFICA(int x1, int y1, int x2, int y2, int frame_colour) {
  graphics_viewport_ =
      PixelRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  if (display_.mode != ScreenMode::graphics) return;
  const PixelRect frame{graphics_viewport_->x1 - 1, graphics_viewport_->y1 - 1,
                        graphics_viewport_->x2 + 1, graphics_viewport_->y2 + 1};
  const auto c = static_cast<std::uint8_t>(frame_colour);
  auto plot = [&](int x, int y) {
    if (x >= 0 && x < kScreenWidth_px && y >= 0 && y < kScreenHeight_px)
      display_.set_pixel(x, y, c);
  };
  for (int x = frame.x1; x <= frame.x2; ++x) {
    plot(x, frame.y1);
    plot(x, frame.y2);
  }
  for (int y = frame.y1; y <= frame.y2; ++y) {
    plot(frame.x1, y);
    plot(frame.x2, y);
  }
}

void Console::PULISCI_GRAFICO() {
  if (display_.mode != ScreenMode::graphics) return;
  const PixelRect all{0, 0, kScreenWidth_px - 1, kScreenHeight_px - 1};
  const PixelRect r = graphics_viewport_.value_or(all);
  clear_pixels(display_, r.x1, r.y1, r.x2, r.y2);
}

void Console::COLORE(int foreground) {
  fg_ = std::clamp(foreground, 0, 31);
}

void Console::COLORE(int foreground, int background) {
  COLORE(foreground);
  bg_ = std::clamp(background, 0, 7);
}

void Console::POSIZIONA(int row, int column) {
  cursor_ = {std::clamp(row, 1, display_.rows()), std::clamp(column, 1, kColumns)};
  wrap_pending_ = false;
}

void Console::line_end() {
  wrap_pending_ = false;
  cursor_.column = 1;
  if (cursor_.row == view_last_) {
    scroll_rows_up(display_, view_first_, view_last_);
  } else if (cursor_.row < display_.rows()) {
    ++cursor_.row;
  }
}

void Console::put(char32_t ch) {
  put_run(std::u32string_view(&ch, 1));
}

void Console::put_run(std::u32string_view chars) {
  if (chars.empty()) return;
  if (wrap_pending_) line_end();
  // The graphics screen has no blinking and a black background.
  const bool graphics = display_.mode == ScreenMode::graphics;
  put_characters(display_, cursor_.row, cursor_.column, chars, graphics ? fg_ & 0x0F : fg_,
                 graphics ? 0 : bg_);
  cursor_.column += static_cast<int>(chars.size());
  if (cursor_.column > kColumns) {
    cursor_.column = kColumns;
    wrap_pending_ = true;
  }
}

void Console::write_text(std::string_view utf8_text) {
  // A row's worth of characters at a time: the text layer writes a run quicker than its cells.
  std::array<char32_t, kColumns> run;
  std::size_t length = 0;
  auto room = static_cast<std::size_t>(kColumns - (wrap_pending_ ? 1 : cursor_.column) + 1);
  utf8::for_each_character(utf8_text, [&](char32_t ch) {
    if (length == room) {  // the run fills its row: the next one starts a row of its own
      put_run({run.data(), length});
      length = 0;
      room = kColumns;
    }
    run[length++] = ch;
  });
  put_run({run.data(), length});
}

void Console::SCRIVI_RIGA(std::string_view text) {
  write_text(text);
  line_end();
}

void Console::SCRIVI_FORMATO(std::string_view template_text,
                             std::initializer_list<FormatItem> items) {
  write_text(format_line(template_text, std::vector<FormatItem>(items)));
  line_end();
}

std::string Console::MAIUSCOLO(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

void Console::BIP() {
  machine_.beep();
}

void Console::wait(std::optional<std::chrono::milliseconds> timeout) {
  machine_.present(display_, typing_cursor_);
  machine_.wait_for_key(timeout);
}

Key Console::LEGGI_TASTO() {
  Key key = machine_.poll_key();
  if (keys::is_ctrl_break(key)) stop_on_break();
  return key;
}

Key Console::next_key() {
  for (;;) {
    Key key = LEGGI_TASTO();
    if (!key.empty()) return key;
    wait(std::nullopt);
  }
}

void Console::ATTENDI(int seconds) {
  wait(std::chrono::seconds(seconds));
}

void Console::FINE() {
  typing_cursor_.reset();
  machine_.present(display_, std::nullopt);
}

float Console::CHIEDI_NUMERO(std::string_view prompt) {
  for (;;) {
    write_text(prompt);
    write_text("? ");
    const std::u32string line = read_line();
    line_end();
    const ParsedNumber parsed = parse_number(utf8::encode(line));
    if (parsed.outcome == ParsedNumber::Outcome::number) return parsed.value;
    if (parsed.outcome == ParsedNumber::Outcome::overflow) {
      line_end();
      write_text("Overflow");
    }
    line_end();
    write_text("Redo from start");
    line_end();
  }
}

void Console::erase_before_cursor() {
  if (wrap_pending_) {  // the last character filled column 80 and the cursor stayed on it
    wrap_pending_ = false;
  } else if (cursor_.column > 1) {
    --cursor_.column;
  } else if (cursor_.row > view_first_) {  // back across the wrap to the row above
    cursor_ = {cursor_.row - 1, kColumns};
  } else {
    return;  // the character scrolled out of the viewport and is gone
  }
  put_character(display_, cursor_.row, cursor_.column, U' ', 0, 0);
}

std::u32string Console::read_line() {
  std::u32string line;
  auto erase_last = [&] {
    erase_before_cursor();
    line.pop_back();
  };
  for (;;) {
    typing_cursor_ =
        wrap_pending_ && cursor_.row < view_last_ ? CellPosition{cursor_.row + 1, 1} : cursor_;
    const Key key = next_key();
    if (key == keys::character(keys::kEnter)) break;
    if (key == keys::character(keys::kCtrlC)) stop_on_break();
    if (key == keys::character(keys::kBackspace)) {
      if (!line.empty()) erase_last();
    } else if (key == keys::character(keys::kEscape)) {
      while (!line.empty()) erase_last();
    } else if (is_printable(key)) {
      if (line.size() == kMaxLineLength) {
        BIP();
        continue;
      }
      const char32_t ch = utf8::decode(key).front();
      put(ch);
      line.push_back(ch);
    }
    // Other control characters and extended keys do nothing while a number is typed.
  }
  typing_cursor_.reset();
  return line;
}

void Console::stop_on_break() {
  typing_cursor_.reset();
  if (cursor_.column != 1 || wrap_pending_) line_end();
  write_text("*Break*");
  line_end();
  write_text("Hit any key to return to system");
  line_end();
  while (machine_.poll_key().empty()) {
    machine_.present(display_, std::nullopt);
    machine_.wait_for_key(std::nullopt);
  }
  FINE();
  throw MachineStopped{MachineStopped::Why::program_ended};
}

void Console::plot_clipped(int x, int y, int colour) {
  if (display_.mode != ScreenMode::graphics) return;
  const PixelRect all{0, 0, kScreenWidth_px - 1, kScreenHeight_px - 1};
  if (!all.contains(x, y)) return;
  if (graphics_viewport_ && !graphics_viewport_->contains(x, y)) return;
  display_.set_pixel(x, y, static_cast<std::uint8_t>(colour));
}

}  // namespace ruota
