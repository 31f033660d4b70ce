#include "script/nearest_name.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace ruota {

namespace {

char lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The edits that make `a` into `b`, case aside: a letter put in, taken out, changed, or two
// neighbours swapped (the optimal string alignment distance).
std::size_t edits(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const bool same = lower(a[i - 1]) == lower(b[j - 1]);
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same ? 0 : 1)});
      if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) &&
          lower(a[i - 2]) == lower(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string> nearest_name(std::string_view typed,
                                        std::span<const std::string> names) {
  std::optional<std::string> best;
  std::size_t best_edits = 0;
  for (const std::string& name : names) {
    const std::size_t n = edits(typed, name);
    if (!best || n < best_edits) {
      best = name;
      best_edits = n;
    }
  }
  const std::size_t letters = typed.size() > 2 ? typed.size() - 2 : 0;  // after the "--"
  if (!best || best_edits > 2 || 2 * best_edits >= letters) return std::nullopt;
  return best;
}

}  // namespace ruota
