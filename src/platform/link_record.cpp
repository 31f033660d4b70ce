#include "platform/link_record.h"

#include <utility>

namespace ruota {

LinkRecord::Change LinkRecord::take(std::string key_text, bool on_start_screen) {
  if (cut_) {
    if (!on_start_screen) return Change::none;
    cut_ = false;
    keys_.assign(1, std::move(key_text));
    start_ = 0;
    return Change::restarted;
  }
  if (on_start_screen) start_ = keys_.size();
  keys_.push_back(std::move(key_text));
  if (keys_.size() <= max_keys_) return Change::appended;
  // The keys from the start screen on are fewer: the one passed is before them.
  if (start_ && *start_ > 0) {
    keys_.erase(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(*start_));
    start_ = 0;
    return Change::restarted;
  }
  clear();
  cut_ = true;
  return Change::cut;
}

void LinkRecord::clear() {
  keys_.clear();
  start_.reset();
  cut_ = false;
}

std::string LinkRecord::script() const {
  std::string out;
  for (const std::string& key : keys_) out += key;
  return out;
}

}  // namespace ruota
