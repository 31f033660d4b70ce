#pragma once
// KEYS that name an existing file are still typed as keys, in every mode that takes KEYS: a
// warning on standard error points to --batch, which runs a file's lines.
#include <string>

namespace ruota {

// Writes "ruota-script: warning: F is a file, ..." to standard error when `keys` name a file.
void warn_when_keys_name_a_file(const std::string& keys);

}  // namespace ruota
