#include "web_link.h"

#include <string>

#include "platform/web/page.h"
#include "script/key_script.h"

namespace ruota {

namespace {

constexpr std::size_t kReasonLength = 60;  // the notice stays one line

void refuse(std::string reason) {
  if (reason.size() > kReasonLength) reason = reason.substr(0, kReasonLength) + "...";
  page::show_notice("Collegamento non valido (" + reason + "): si parte dal menu.");
}

}  // namespace

std::deque<Key> link_keys() {
  const page::LinkScript link = page::link_script();
  if (!link.script) return {};
  if (!link.refused.empty()) {
    refuse(link.refused);
    return {};
  }
  std::deque<Key> keys;
  try {
    for (ScriptStep& step : parse_key_script(*link.script, kLinkMaxKeys))
      if (!step.key.empty()) keys.push_back(std::move(step.key));
  } catch (const UnknownKeyToken& e) {
    refuse(e.what());
    return {};
  }
  return keys;
}

}  // namespace ruota
