#include "script/argument_bytes.h"

#ifdef __EMSCRIPTEN__
#include <fstream>
#include <iterator>

#include "platform/utf8.h"
#endif

namespace ruota {

#ifdef __EMSCRIPTEN__
namespace {

// Node's own arguments (node, its options, the script) come first; the program's are the last
// argc - 1, each of which node gave decoded with a U+FFFD for each maximal subpart of a sequence
// that is not UTF-8.
bool matches(const std::string& raw, const std::string& given) {
  return utf8::with_replacements(raw) == given;
}

}  // namespace
#endif

std::vector<std::string> argument_bytes(int argc, char** argv) {
  std::vector<std::string> given(argv + 1, argv + argc);
#ifdef __EMSCRIPTEN__
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string line{std::istreambuf_iterator<char>(in), {}};
  std::vector<std::string> raw;
  for (std::size_t start = 0; start < line.size();) {
    std::size_t end = line.find('\0', start);
    if (end == std::string::npos) end = line.size();
    raw.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  if (raw.size() < given.size() + 1) return given;
  raw.erase(raw.begin(), raw.end() - static_cast<std::ptrdiff_t>(given.size()));
  for (std::size_t i = 0; i < given.size(); ++i)
    if (!matches(raw[i], given[i])) return given;
  return raw;
#else
  return given;
#endif
}

}  // namespace ruota
