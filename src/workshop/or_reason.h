#pragma once
// What every workshop entry point gives: its value, or the reason there is none, as one line of
// English without a full stop and a stable code that a program (the page) can act on without
// reading the English. The codes are named here and nowhere else.
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace ruota::workshop {

enum class Refusal {
  no_wheel,      // the keys left no wheel of whole teeth to work on
  out_of_range,  // a count, a size or a reading beyond the ranges of ranges.h, or beyond the wheel
  bad_request,   // a request that contradicts itself or the wheel (--odd with an even count)
  no_outline,    // the wheel's teeth leave no outline as asked (no tooth, no fillet, the bore)
  too_large,     // an outline of more points than kMaxOutlinePoints
  not_finite,    // a figure of the answer is not a finite number: a fault of the program
};

// The code as it is written for a program: "no_wheel", "out_of_range", "bad_request",
// "no_outline", "too_large", "not_finite".
std::string_view refusal_code(Refusal refusal);

struct Reason {
  Refusal code = Refusal::bad_request;
  std::string text;  // one line of English without a full stop, without the program's name
  bool operator==(const Reason&) const = default;
};

inline Reason refused(Refusal code, std::string text) {
  return {code, std::move(text)};
}

// A T, or the Reason there is none. Asking a refusal for its value, or a value for its reason,
// is a fault of the caller and throws std::bad_variant_access.
template <class T>
class OrReason {
 public:
  OrReason(T value) : held_(std::in_place_index<0>, std::move(value)) {}
  OrReason(Reason reason) : held_(std::in_place_index<1>, std::move(reason)) {}

  bool has_value() const { return held_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  const T& value() const& { return std::get<0>(held_); }
  T& value() & { return std::get<0>(held_); }
  T&& value() && { return std::get<0>(std::move(held_)); }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  const Reason& reason() const { return std::get<1>(held_); }

 private:
  std::variant<T, Reason> held_;
};

}  // namespace ruota::workshop
