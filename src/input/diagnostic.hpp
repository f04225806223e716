#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "input/quantities.hpp"

namespace marola {

// Why a step gave no result.
enum class Problem : std::uint8_t {
  outOfRange,     // an input outside its correlation's range
  zeroDivisor,    // an input the formula divides by is 0
  notComputable,  // no finite single-precision result for these inputs
  notConverged,   // an iteration ended without meeting its tolerance
  invalid,        // an input the step cannot take (not a range: a
                  // relation between inputs, an unknown name, ...)
};

// What the screen that asked does after showing the message.
enum class Next : std::uint8_t {
  endOption,  // the option ends and the main menu comes back
  showForm,   // the form (or the one entry) is shown again, then the step
  retry,      // the step is asked again with the same inputs re-entered
};

inline constexpr std::string_view kHitEnterToContinue = " hit ENTER to continue.";

// A step's refusal, held as a value: the quantity and value at fault, the
// bounds it missed (NaN when the problem is no range), the message exactly
// as the screens print it, and what the screen does next. Library callers
// use plain(), which names the quantity, its unit and the accepted range.
struct Diagnostic {
  Problem problem = Problem::outOfRange;
  Quantity quantity = Quantity::none;
  float value = 0;
  double low = std::numeric_limits<double>::quiet_NaN();
  double high = std::numeric_limits<double>::quiet_NaN();
  std::string screenText;                         // the message line, as printed
  std::string_view prompt = kHitEnterToContinue;  // the wait after it; empty for none
  Next next = Next::endOption;
  bool lowIncluded = true;   // false: the range begins above `low`
  bool highIncluded = true;  // false: the range ends below `high`
  std::string_view reason;   // plain words for a problem that is no range:
                             // what the value must be ("must be below 1")
  std::string_view condition;  // the range's, when it holds for some inputs
                               // only ("oil above 30 API")

  // "separator temperature 200 deg F is outside 76 to 150 deg F", in the
  // units of `system`. A range that excludes one of its bounds says which:
  // "reduced temperature 1.05 must be above 1.05 and at most 3", "salt
  // concentration 250000 ppm must be at least 0 and below 250000 ppm"; one
  // that excludes both "is not strictly between 0 and 30". A bound is
  // excluded when the range says so, and also when single precision cannot
  // hold it and its nearest single lies outside the range: a typed 1.05 is
  // held as 1.04999995, below the bound 1.05, so the range takes only
  // values above 1.05. A bound that is infinite leaves its side open:
  // "initial gas/oil ratio 0 scf/STB must be above 0 scf/STB" (high +inf),
  // "pressure 3001 psia must not be above 3000 psia" (low -inf; "must be
  // below" when the bound is excluded). A range
  // that holds for some inputs only says for which: "pressure 14.7 psia must
  // be above 14.7 and at most 6025 psia (oil above 30 API)". A result that
  // cannot be formed names the result, its value NaN: "oil formation volume
  // factor cannot be computed for these inputs". A problem with a reason
  // reads "<name> <value> <reason>".
  std::string plain(UnitSystem system = UnitSystem::field) const;
};

// One range of a correlation's input, as data: the quantity, the bounds
// (both included unless lowIncluded or highIncluded is false; an infinite
// bound for a range with one side) and the screen's words around the value.
struct Range {
  Quantity quantity = Quantity::none;
  double low = 0;
  double high = 0;
  std::string_view head;  // screen text before the value
  std::string_view tail;  // screen text after the value
  Next next = Next::endOption;
  std::string_view prompt = kHitEnterToContinue;
  bool highIncluded = true;  // false: value < high
  bool lowIncluded = true;   // false: low < value
  bool printsValue = true;   // false: the message is `head` alone, no value
  // For which inputs the range holds, when not for all ("oil above 30
  // API"): the plain message says so.
  std::string_view condition{};
};

// A bound a range does not have (a range with one side).
inline constexpr double kNoBound = std::numeric_limits<double>::infinity();

// A bound as the user types it: the single-precision value of the decimal,
// so that the bound a message names, typed, passes (0.57 is held as
// 0.569999993, below the double 0.57).
constexpr double typedBound(float bound) { return bound; }

// A named, published table of ranges (for the range-message check and for
// documentation).
struct RangeTable {
  std::string_view correlation;
  std::span<const Range> ranges;
};

// True when low <= value <= high, comparing the single-precision value with
// the double-precision bounds as they stand (neither is rounded); false for
// NaN.
constexpr bool inClosedRange(float value, double low, double high) { return low <= value && value <= high; }
// Whether `value` lies in `range` (its bounds included or not as it says).
// A single-precision value is compared as it stands; a double one (a sum
// formed in double precision) as well, never rounded first.
constexpr bool inRange(const Range& range, double value) {
  return (range.lowIncluded ? range.low <= value : range.low < value) &&
         (range.highIncluded ? value <= range.high : value < range.high);
}

// The one range check: nothing when `value` lies in `range`, otherwise its
// diagnostic (screen text head + messageNumber(value) + tail, or the head
// alone for a range that prints no value), its value in single precision.
std::optional<Diagnostic> checkRange(const Range& range, double value);

// The screens' text for a result that single precision cannot hold:
// "ERROR: in <routine>, <result> cannot be computed for these inputs".
std::string notComputableText(std::string_view routine, std::string_view result);

// A diagnostic for a problem that is no range (zero divisor, no result, ...)
// with the screen's exact text.
Diagnostic problemDiagnostic(Problem problem, Quantity quantity, float value, std::string screenText,
                             std::string_view prompt = kHitEnterToContinue, Next next = Next::endOption);

// A value as a diagnostic's text writes it: the default number format
// (" 150 ", "-3 ") for a finite value; NaN and infinity, which that format
// does not take, as "NaN", "inf", "-inf".
std::string messageNumber(float value);

// The screens' text for an entry that a formula would divide by:
// "ERROR: in <routine>, <entry> must not be 0".
std::string zeroDivisorText(std::string_view routine, std::string_view entry);

// A step's result or its diagnostic. A refusal may also carry what the step
// had worked out before it (the reduced conditions, the Z solve that did not
// converge): the screens store those values as they always have; library
// callers need only the diagnostic.
template <typename T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}                       // NOLINT: implicit by design
  Result(Diagnostic diagnostic) : diagnostic_(std::move(diagnostic)) {}  // NOLINT
  Result(Diagnostic diagnostic, T partial) : value_(std::move(partial)), diagnostic_(std::move(diagnostic)) {}
  Result(std::optional<Diagnostic> diagnostic) = delete;

  bool ok() const { return !diagnostic_.has_value(); }
  explicit operator bool() const { return ok(); }
  // The result; after a refusal, the values worked out before it.
  const T& value() const { return value_; }
  const T& operator*() const { return value_; }
  const T* operator->() const { return &value_; }
  const Diagnostic& diagnostic() const { return *diagnostic_; }

 private:
  T value_{};
  std::optional<Diagnostic> diagnostic_;
};

}  // namespace marola
