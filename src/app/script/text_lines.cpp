#include "script/text_lines.h"

#include "platform/file/error_text.h"
#include "platform/file/read_more.h"

namespace ruota {

namespace {

constexpr std::size_t kReadSize = 1 << 14;

}  // namespace

bool TextLines::line_at_hand() const {
  return ended_ || error_ != 0 || buffer_.find('\n') != std::string::npos;
}

bool TextLines::fill() {
  if (ended_ || error_ != 0) return false;
  const ssize_t n = read_more(fd_, buffer_, kReadSize, error_);
  if (n == 0) ended_ = true;
  return n > 0;
}

TextLines::Got TextLines::next(std::string& line) {
  bool skipping = false;  // past the limit: the line is dropped up to its newline
  for (;;) {
    const std::size_t newline = buffer_.find('\n');
    if (newline != std::string::npos) {
      line.assign(buffer_, 0, newline);
      buffer_.erase(0, newline + 1);
      if (skipping || line.size() > most_) return Got::too_long;
      return Got::line;
    }
    if (buffer_.size() > most_) {
      skipping = true;
      buffer_.clear();
    }
    if (!fill()) {
      if (error_ != 0) {
        line = error_text(error_);
        return Got::read_error;
      }
      if (buffer_.empty() && !skipping) return Got::end;
      line = std::move(buffer_);
      buffer_.clear();
      if (skipping || line.size() > most_) return Got::too_long;
      return Got::line;
    }
  }
}

}  // namespace ruota
