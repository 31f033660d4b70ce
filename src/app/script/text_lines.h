#pragma once
// The lines of --identify --batch, read from a file descriptor as plain text: each line at most
// a few kilobytes, so memory stays bounded whatever a line holds; a longer one is an error for
// that line and the rest of it is skipped.
#include <string>

namespace ruota {

constexpr std::size_t kMostBytesPerRequest = 4096;

class TextLines {
 public:
  explicit TextLines(int fd, std::size_t most_bytes = kMostBytesPerRequest)
      : fd_(fd), most_(most_bytes) {}

  enum class Got { line, too_long, end, read_error };
  // The next line without its newline (the last one may lack it); with Got::read_error, why.
  Got next(std::string& line);
  // Whether the next line can be taken without a read (see KeyLines::line_at_hand).
  bool line_at_hand() const;

 private:
  bool fill();

  int fd_;
  std::size_t most_;
  std::string buffer_;
  bool ended_ = false;
  int error_ = 0;
};

}  // namespace ruota
