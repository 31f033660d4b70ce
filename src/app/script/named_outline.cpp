#include "script/named_outline.h"

#include "script/named_wheel.h"

namespace ruota {

namespace {

workshop::Reason no_outline(const workshop::Reason& why) {
  return {why.code, "no outline: " + why.text};
}

}  // namespace

workshop::OrReason<workshop::Outline> outline_of(const WheelOptions& wheel, const RUOTA* table,
                                                 const OutlineOptions& options) {
  const workshop::OrReason<NamedWheel> named = named_wheel(wheel, table, options.backlash());
  if (!named) return no_outline(named.reason());
  workshop::OrReason<workshop::Outline> got =
      workshop::wheel_outline(named->wheel, named->tooth, options.request());
  if (!got) return no_outline(got.reason());
  return got;
}

}  // namespace ruota
