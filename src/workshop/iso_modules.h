#pragma once
// The modules a wheel found at the bench may have: ISO 54's series I (preferred) and II from 1
// to 50 mm, 6.5 left out as ISO 54 says, and DIN 780's fine modules from 0.1 to 0.9 mm (both
// series). identify() ranks a wheel against these and module_series.h's diametral pitches;
// HELP2 keeps its own list, module_series.h's UNI 6586 table.
#include "workshop/module_series.h"

namespace ruota::workshop {

// The fine modules, series I, series II; the order breaks a ranking's ties.
inline constexpr SeriesModule kIsoModules[] = {
    {0.1, Series::fine},
    {0.11, Series::fine},
    {0.12, Series::fine},
    {0.14, Series::fine},
    {0.16, Series::fine},
    {0.18, Series::fine},
    {0.2, Series::fine},
    {0.22, Series::fine},
    {0.25, Series::fine},
    {0.28, Series::fine},
    {0.3, Series::fine},
    {0.35, Series::fine},
    {0.4, Series::fine},
    {0.45, Series::fine},
    {0.5, Series::fine},
    {0.55, Series::fine},
    {0.6, Series::fine},
    {0.65, Series::fine},
    {0.7, Series::fine},
    {0.75, Series::fine},
    {0.8, Series::fine},
    {0.85, Series::fine},
    {0.9, Series::fine},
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
    {1.125, Series::non_preferred},
    {1.375, Series::non_preferred},
    {1.75, Series::non_preferred},
    {2.25, Series::non_preferred},
    {2.75, Series::non_preferred},
    {3.5, Series::non_preferred},
    {4.5, Series::non_preferred},
    {5.5, Series::non_preferred},
    {7, Series::non_preferred},
    {9, Series::non_preferred},
    {11, Series::non_preferred},
    {14, Series::non_preferred},
    {18, Series::non_preferred},
    {22, Series::non_preferred},
    {28, Series::non_preferred},
    {36, Series::non_preferred},
    {45, Series::non_preferred},
};

}  // namespace ruota::workshop
