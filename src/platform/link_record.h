#pragma once
// The keys a link to the page must replay to come back to the present screen, as the address
// records them: never more than a link replays. When one more key would pass that, the record
// starts again from the last key taken on the screen the program shows with nothing typed (the
// main menu), since a link of those keys alone comes back here; with no such key to start from,
// the link is cut, and records nothing until the program is on that screen again.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ruota {

class LinkRecord {
 public:
  explicit LinkRecord(std::size_t max_keys) : max_keys_(max_keys) {}

  // What a key did to the record.
  enum class Change {
    appended,   // the key is the record's last
    restarted,  // the record is made anew: the keys from the last one taken on the start screen
    cut,        // no link of at most max_keys keys comes back here: the record is empty
    none,       // cut, and still away from the start screen: nothing recorded
  };
  // `key_text` is the key in the key syntax; `on_start_screen` when the program took it on the
  // screen it shows with nothing typed.
  Change take(std::string key_text, bool on_start_screen);
  // A new run: nothing typed yet.
  void clear();

  // The record as a key script.
  std::string script() const;
  std::size_t size() const { return keys_.size(); }
  bool cut() const { return cut_; }

 private:
  std::size_t max_keys_;
  std::vector<std::string> keys_;
  std::optional<std::size_t> start_;  // the last key taken on the start screen
  bool cut_ = false;
};

}  // namespace ruota
