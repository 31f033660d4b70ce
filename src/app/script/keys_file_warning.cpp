#include "script/keys_file_warning.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/safe_text.h"

namespace ruota {

void warn_when_keys_name_a_file(const std::string& keys) {
  std::error_code no_file;
  if (keys.empty() || !std::filesystem::is_regular_file(keys, no_file)) return;
  const std::string warning = "warning: " + keys + " is a file, but KEYS are typed as keys; " +
                              "to run its lines, use --batch < " + keys;
  std::fprintf(stderr, "ruota-script: %s\n", safe_text(warning).c_str());
}

}  // namespace ruota
