#pragma once
// The standard modules of UNI 6586 as HELP2 lists them, each with its series, and the common
// diametral pitches of imperial wheels. One table: identify() ranks the wheel against it, and
// a test checks that HELP2's rows name these modules and no others.
#include <array>
#include <string_view>

namespace ruota::workshop {

enum class Series { fine, preferred, non_preferred };

struct SeriesModule {
  double module;  // mm
  Series series;
};

// In HELP2's order: the fine modules, the preferred, the non-preferred.
inline constexpr std::array<SeriesModule, 43> kUniModules = {{
    {0.1, Series::fine},
    {0.15, Series::fine},
    {0.2, Series::fine},
    {0.25, Series::fine},
    {0.3, Series::fine},
    {0.4, Series::fine},
    {0.5, Series::fine},
    {0.6, Series::fine},
    {1, Series::preferred},
    {1.25, Series::preferred},
    {1.5, Series::preferred},
    {2, Series::preferred},
    {2.5, Series::preferred},
    {3, Series::preferred},
    {4, Series::preferred},
    {5, Series::preferred},
    {6, Series::preferred},
    {8, Series::preferred},
    {10, Series::preferred},
    {12, Series::preferred},
    {16, Series::preferred},
    {20, Series::preferred},
    {25, Series::preferred},
    {32, Series::preferred},
    {40, Series::preferred},
    {50, Series::preferred},
    {0.75, Series::non_preferred},
    {1.125, Series::non_preferred},
    {1.375, Series::non_preferred},
    {1.75, Series::non_preferred},
    {2.25, Series::non_preferred},
    {2.75, Series::non_preferred},
    {3.5, Series::non_preferred},
    {4.5, Series::non_preferred},
    {5.5, Series::non_preferred},
    {9, Series::non_preferred},
    {11, Series::non_preferred},
    {14, Series::non_preferred},
    {18, Series::non_preferred},
    {22, Series::non_preferred},
    {28, Series::non_preferred},
    {36, Series::non_preferred},
    {45, Series::non_preferred},
}};

// Teeth per inch of pitch diameter; the module is 25.4 / DP mm.
inline constexpr std::array<double, 30> kDiametralPitches = {
    1,  1.25, 1.5, 1.75, 2,  2.5, 3,  4,  5,  6,  7,  8,  10, 12,  14,
    16, 18,   20,  24,   28, 32,  36, 40, 48, 64, 72, 80, 96, 120, 128};

inline constexpr double kMmPerInch = 25.4;

constexpr std::string_view series_name(Series s) {
  switch (s) {
    case Series::fine:
      return "fine";
    case Series::preferred:
      return "preferred";
    case Series::non_preferred:
      return "non_preferred";
  }
  return "";
}

}  // namespace ruota::workshop
