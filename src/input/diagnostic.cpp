#include "input/diagnostic.hpp"

#include <charconv>
#include <cstdio>
#include <limits>

#include "console/number_format.hpp"

namespace marola {

namespace {

// The shortest text that reads back as the same number.
template <typename T>
std::string shortest(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// A converted number to six significant digits ("93.3333").
std::string sixDigits(double value) {
  if (!std::isfinite(value)) return shortest(value);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return buffer;
}

std::string withUnit(std::string number, std::string_view unit) {
  if (!unit.empty()) {
    number += ' ';
    number += unit;
  }
  return number;
}

}  // namespace

std::string Diagnostic::plain(UnitSystem system) const {
  const QuantityInfo& q = quantityInfo(quantity);
  const std::string_view unit = unitName(q.measure, system);
  const std::string name = q.name.empty() ? std::string("input") : std::string(q.name);
  // Field values as they stand (a bound taken from a single-precision value,
  // such as a saturation pressure, as that value); converted ones to six
  // digits.
  const auto shown = [&](double v) {
    if (system != UnitSystem::field) return sixDigits(fromField(q.measure, v, system));
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return shortest(v);
    const auto single = static_cast<float>(v);
    return static_cast<double>(single) == v ? shortest(single) : shortest(v);
  };
  const std::string valueText = withUnit(system == UnitSystem::field ? shortest(value) : shown(value), unit);
  if (!reason.empty()) return name + " " + valueText + " " + std::string(reason);
  switch (problem) {
    case Problem::outOfRange: {
      // Whether a value equal to the bound, as single precision holds it,
      // is taken.
      const bool lowTaken = lowIncluded && !(static_cast<double>(static_cast<float>(low)) < low);
      const bool highTaken = highIncluded && !(static_cast<double>(static_cast<float>(high)) > high);
      const std::string lowText = (lowTaken ? "at least " : "above ") + shown(low);
      std::string text = name + " " + valueText;
      // An infinite bound leaves that side open: a value that must exceed
      // the low bound (the refusals of a value at the bound all say so), or
      // one that must not exceed the high bound.
      if (std::isinf(high) && !std::isinf(low)) {
        text += " must be above " + withUnit(shown(low), unit);
      } else if (std::isinf(low) && !std::isinf(high)) {
        text += (highTaken ? " must not be above " : " must be below ") + withUnit(shown(high), unit);
      } else if (lowTaken && highTaken) {
        text += " is outside " + shown(low) + " to " + withUnit(shown(high), unit);
      } else if (!lowTaken && !highTaken) {
        text += " is not strictly between " + shown(low) + " and " + withUnit(shown(high), unit);
      } else {
        text += " must be " + lowText + " and " + (highTaken ? "at most " : "below ") + withUnit(shown(high), unit);
      }
      if (!condition.empty()) text += " (" + std::string(condition) + ")";
      return text;
    }
    case Problem::zeroDivisor: return name + " must not be 0";
    case Problem::notComputable:
      // A result quantity (its value NaN) or the input that leaves none.
      if (std::isnan(value)) return name + " cannot be computed for these inputs";
      return "no result can be computed for " + name + " " + valueText;
    case Problem::notConverged: return "the solution did not converge for " + name + " " + valueText;
    case Problem::invalid: break;
  }
  return screenText.empty() ? name + " " + valueText + " cannot be used" : screenText;
}

std::optional<Diagnostic> checkRange(const Range& range, double value) {
  if (inRange(range, value)) return std::nullopt;
  Diagnostic d;
  d.problem = Problem::outOfRange;
  d.quantity = range.quantity;
  d.value = static_cast<float>(value);
  d.low = range.low;
  d.high = range.high;
  d.screenText.reserve(range.head.size() + 16 + range.tail.size());
  d.screenText += range.head;
  // A value that is no number (a library caller's NaN or infinity) is
  // written as such; the default format takes finite values only.
  if (range.printsValue) d.screenText += messageNumber(d.value);
  d.screenText += range.tail;
  d.prompt = range.prompt;
  d.next = range.next;
  d.lowIncluded = range.lowIncluded;
  d.highIncluded = range.highIncluded;
  d.condition = range.condition;
  return d;
}

std::string notComputableText(std::string_view routine, std::string_view result) {
  std::string text = "ERROR: in ";
  text.reserve(text.size() + routine.size() + 2 + result.size() + 36);
  text += routine;
  text += ", ";
  text += result;
  text += " cannot be computed for these inputs";
  return text;
}

Diagnostic problemDiagnostic(Problem problem, Quantity quantity, float value, std::string screenText,
                             std::string_view prompt, Next next) {
  Diagnostic d;
  d.problem = problem;
  d.quantity = quantity;
  d.value = value;
  d.screenText = std::move(screenText);
  d.prompt = prompt;
  d.next = next;
  return d;
}

std::string messageNumber(float value) { return std::isfinite(value) ? formatNumber(value) : shortest(value); }

std::string zeroDivisorText(std::string_view routine, std::string_view entry) {
  std::string text = "ERROR: in ";
  text += routine;
  text += ", ";
  text += entry;
  text += " must not be 0";
  return text;
}

}  // namespace marola
