#pragma once
// The lines of ruota-script --batch, read from a file descriptor and parsed into keys as they
// come, so that memory stays bounded whatever one line holds: a line of more keys than
// kMostKeysPerLine is an error for that line, found when its key past the limit is read, and
// the rest of it is skipped unparsed.
#include <deque>
#include <string>

#include "platform/memory/memory_machine.h"

namespace ruota {

constexpr std::size_t kMostKeysPerLine = 1'000'000;

class KeyLines {
 public:
  explicit KeyLines(int fd, std::size_t most_keys = kMostKeysPerLine) : fd_(fd), most_(most_keys) {}

  enum class Got { keys, bad_line, end, read_error };
  struct Line {
    std::deque<ScriptStep> steps;  // with Got::keys
    std::string error;             // with Got::bad_line, and Got::read_error: why
  };
  // The next line (the last one may lack its newline).
  Got next(Line& line);

  // Whether the next line can be taken without a read: its newline, or the end, is already
  // in hand. When not, next() reads, and a read may wait for a client that waits in turn for
  // the answers so far: they are due first.
  bool line_at_hand() const;

 private:
  bool fill();  // reads more; false at the end or on an error (error_ set)
  Got skip_rest_of_line(Line& line);

  int fd_;
  std::size_t most_;
  std::string buffer_;
  std::size_t at_ = 0;  // what is before it has been taken
  bool ended_ = false;
  int error_ = 0;
};

}  // namespace ruota
