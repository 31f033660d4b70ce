#include "platform/web/screen_text_feed.h"

#include "platform/cell_key.h"
#include "platform/screen_text.h"
#include "platform/web/page.h"

namespace ruota {

namespace {

std::string targets_line(const std::vector<KeyTarget>& targets) {
  std::string lines;
  for (const KeyTarget& t : targets) {
    lines += std::to_string(t.row) + ' ' + std::to_string(t.first_column) + ' ' +
             std::to_string(t.last_column) + ' ' + t.key + '\n';
  }
  return lines;
}

}  // namespace

void ScreenTextFeed::update(const Display& display) {
  std::string text = screen_text(display);
  std::string targets = targets_line(key_targets(display));
  const bool any_key = asks_for_any_key(display);
  if (sent_ && text == text_ && targets == targets_ && any_key == any_key_) return;
  page::show_screen_text(text, targets, any_key);
  text_ = std::move(text);
  targets_ = std::move(targets);
  any_key_ = any_key;
  sent_ = true;
}

}  // namespace ruota
