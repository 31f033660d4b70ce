#include "script/key_lines.h"

#include <cstring>

#include "platform/file/error_text.h"
#include "platform/file/read_more.h"
#include "script/key_script.h"

namespace ruota {

namespace {

constexpr std::size_t kReadSize = 1 << 16;

}  // namespace

bool KeyLines::line_at_hand() const {
  return ended_ || error_ != 0 || std::memchr(buffer_.data() + at_, '\n', buffer_.size() - at_);
}

bool KeyLines::fill() {
  if (ended_ || error_ != 0) return false;
  buffer_.erase(0, at_);  // what is left is a piece of a token or of a character: short
  at_ = 0;
  const ssize_t n = read_more(fd_, buffer_, kReadSize, error_);
  if (n == 0) ended_ = true;
  return n > 0;
}

KeyLines::Got KeyLines::skip_rest_of_line(Line& line) {
  for (;;) {
    const char* newline =
        static_cast<const char*>(std::memchr(buffer_.data() + at_, '\n', buffer_.size() - at_));
    if (newline) {
      at_ = static_cast<std::size_t>(newline - buffer_.data()) + 1;
      return Got::bad_line;
    }
    at_ = buffer_.size();
    if (fill()) continue;
    if (error_ == 0) return Got::bad_line;
    line.error = error_text(error_);
    return Got::read_error;
  }
}

KeyLines::Got KeyLines::next(Line& line) {
  line.steps.clear();
  line.error.clear();
  bool started = at_ < buffer_.size();
  for (;;) {
    const std::string_view rest(buffer_.data() + at_, buffer_.size() - at_);
    const std::size_t newline = rest.find('\n');
    const bool whole = newline != std::string_view::npos || ended_;
    try {
      at_ += parse_key_script_prefix(rest.substr(0, newline), whole, line.steps);
    } catch (const UnknownKeyToken& e) {
      line.error = e.what();
      return skip_rest_of_line(line);
    }
    if (line.steps.size() > most_) {
      line.steps.clear();
      line.error = "line longer than " + std::to_string(most_) + " keys";
      return skip_rest_of_line(line);
    }
    if (newline != std::string_view::npos) {
      ++at_;
      return Got::keys;
    }
    if (ended_) return started ? Got::keys : Got::end;
    if (!fill()) {
      if (error_ != 0) {
        line.error = error_text(error_);
        return Got::read_error;
      }
      // The end: what is left is the last line, without its newline.
    }
    started = started || at_ < buffer_.size();
  }
}

}  // namespace ruota
