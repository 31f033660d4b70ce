#pragma once
// The page's door's errors: a stable code each, which the page's panels tell apart, beside a
// one-line English message for a person. A panel shows a code's own line in the page's language
// or the message; it never parses the message. A new code is a new case here and a line in the
// panels' words.
namespace ruota {

enum class DoorError {
  // The arguments ask nothing the door answers: ruota-script's parser refused them, or they ask
  // for the screen (--png, --colours, --status, --batch, --json without a workshop mode, KEYS:
  // the page's wheel stands for them) or for --help, or for neither a workshop mode nor --svg,
  // --dxf or --pdf. The answer's "option" names the option refused, when one was (its value, or
  // itself).
  bad_arguments,
  // The page's program has brought no calculation to its results table.
  no_wheel,
  // The table's wheel is no whole wheel of 5 to 10 000 teeth (its teeth fractional, a quantity
  // not positive and finite).
  not_whole,
  // The workshop refuses the question's figures (teeth or a diameter out of range, a span or a
  // pin that does not fit the wheel, a mate that cannot mesh).
  refused,
  // The wheel has no outline for the values asked (a backlash that leaves no tooth, a bore that
  // cuts the root circle, a tolerance finer than the finest, too many points).
  no_outline,
  // The wheel has an outline but no sheet: its drawing would take more pages than a sheet may
  // have, or the workshop has no figures for its table. Given beside the outline's files, which
  // are still handed over.
  no_sheet,
  // The page's heap could not grow for the answer; the program goes on.
  too_large,
};

// The code as the answer spells it.
constexpr const char* door_error_code(DoorError error) {
  switch (error) {
    case DoorError::bad_arguments:
      return "bad_arguments";
    case DoorError::no_wheel:
      return "no_wheel";
    case DoorError::not_whole:
      return "not_whole";
    case DoorError::refused:
      return "refused";
    case DoorError::no_outline:
      return "no_outline";
    case DoorError::no_sheet:
      return "no_sheet";
    case DoorError::too_large:
      return "too_large";
  }
  return "";
}

}  // namespace ruota
