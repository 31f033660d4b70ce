#include "results/mate_table.h"

#include "gear/exact.h"
#include "gear/formulas.h"
#include "results/derived.h"
#include "results/table_text.h"
#include "workshop/rack.h"

namespace ruota {

namespace {

// The ring's root below its pitch circle as deep as the table's rack cuts: 2.34, the same float
// as the table's own DI = DP - M x 2.34 takes.
constexpr float kRingRootDepth = static_cast<float>(2 * workshop::kTableRack.dedendum);

}  // namespace

RUOTA mate_table_wheel(float module, int teeth, bool ring) {
  RUOTA r;
  r.M = module;
  r.N = static_cast<float>(teeth);
  formula::C_from_M(r);
  formula::P_from_M(r);
  formula::DP_from_N_M(r);
  formula::DE_from_N_M_C(r);
  derive_table_quantities(r);
  if (ring) {
    store(r.DE, (ext(r.N) - 2.0f) * r.M + r.C);
    store(r.DI, ext(r.DP) + ext(r.M) * kRingRootDepth);
  }
  return r;
}

std::array<TableRevolutions, 3> table_revolutions(const RUOTA& r) {
  std::array<TableRevolutions, 3> rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RUOTA wheel = r;
    derive_revolutions(wheel, table::kSpeedRows[i].mm_per_minute);
    rows[i] = {table::kSpeedRows[i].pairing, table::kSpeedRows[i].metres_per_second, wheel.T};
  }
  return rows;
}

}  // namespace ruota
