#include "workshop/or_reason.h"

namespace ruota::workshop {

std::string_view refusal_code(Refusal refusal) {
  switch (refusal) {
    case Refusal::no_wheel:
      return "no_wheel";
    case Refusal::out_of_range:
      return "out_of_range";
    case Refusal::bad_request:
      return "bad_request";
    case Refusal::no_outline:
      return "no_outline";
    case Refusal::too_large:
      return "too_large";
    case Refusal::not_finite:
      return "not_finite";
  }
  return "";
}

}  // namespace ruota::workshop
