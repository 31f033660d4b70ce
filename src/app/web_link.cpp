#include "web_link.h"

#include <optional>
#include <string>

#include "platform/web/page.h"
#include "script/key_script.h"

namespace ruota {

namespace {

constexpr std::size_t kReasonLength = 60;  // the notice stays short

void refuse(std::string reason) {
  if (reason.size() > kReasonLength) reason = reason.substr(0, kReasonLength) + "...";
  page::refuse_link(reason);
}

}  // namespace

std::deque<Key> link_keys() {
  const std::optional<std::string> script = page::link_script();
  if (!script) return {};
  std::deque<Key> keys;
  try {
    for (ScriptStep& step : parse_key_script(*script, kLinkMaxKeys))
      if (!step.key.empty()) keys.push_back(std::move(step.key));
  } catch (const UnknownKeyToken& e) {
    refuse(e.what());
    return {};
  }
  return keys;
}

void record_for_link(LinkRecord& record, const Key& key, bool on_start_screen) {
  std::string text = key_script_text(key);
  switch (record.take(text, on_start_screen)) {
    case LinkRecord::Change::appended:
      page::note_typed(text);
      return;
    case LinkRecord::Change::restarted:
      page::record_typed(record.script());
      return;
    case LinkRecord::Change::cut:
      page::cut_link(kLinkMaxKeys);
      return;
    case LinkRecord::Change::none:
      return;
  }
}

}  // namespace ruota
