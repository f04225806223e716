#pragma once

#include <string_view>

#include "input/messages.hpp"
#include "input/session.hpp"
#include "oil/range_checks.hpp"

namespace marola {

// The oil range checks on the session's working variables, and the one
// message format in which a failed range is reported.
//
// Every check reads the working variables, stops at the first value outside
// its range, prints
//   "ERROR in Prop. " <propertyNumber> ", " <label> <value> <range text>
// in the error foreground (whatever showResults says), waits for Enter and
// sets errorFlag to 1. A check that passes prints nothing. Each returns true
// when its own ranges passed.

// The menu number that the oil viscosity's range messages name.
inline constexpr int kViscosityProperty = 9;

// Values of s.rangeCheckMode.
namespace range_mode {
constexpr int plain = 0;
constexpr int bubblePoint = 18;  // no pressure test, never the undersaturated ranges
constexpr int gasOilRatio = 19;  // never the undersaturated ranges
}  // namespace range_mode

// The mode of the full check that s.rangeCheckMode names.
OilRangeMode oilRangeMode(const Session& s);

// The inputs of the full check as the working variables hold them.
OilRangeInputs oilRangeInputs(const WorkingVariables& w);

// The full check: separator temperature and pressure, oil gravity, then gas
// gravity and pressure by s.rangeCheckMode (0 plain, 18 bubble point, 19
// gas/oil ratio) and by oil gravity. Clears errorFlag first.
bool checkOilCorrelationRanges(Session& s);

// Pressure 14.7 to 6025 only. Leaves errorFlag alone when it passes.
bool checkTwoPhasePressure(Session& s);

// Gas gravity .511 to 1.351, then pressure 111 to 9485 (undersaturated oil).
// Leaves errorFlag alone when it passes.
bool checkUndersaturatedRanges(Session& s);

// Pressure 111 to 9485 only. Leaves errorFlag alone when it passes.
bool checkUndersaturatedPressure(Session& s);

// Live oil at or below the bubble point (Beggs-Robinson viscosity): sets
// propertyNumber to 9 and clears errorFlag first.
bool checkSaturatedViscosityRanges(Session& s);

// Live oil above the bubble point: sets propertyNumber to 9, then oil gravity
// 15.3 to 59.5 and the undersaturated ranges. Leaves errorFlag alone when it
// passes.
bool checkUndersaturatedViscosityRanges(Session& s);

// The tail of a range message: errorFlag 1, standard foreground 2, and the
// wait " hit ENTER to continue.? ".
void endRangeMessage(Session& s);

// A whole range message: head, label, value in the default format, text,
// line end, tail.
void reportRangeFailure(Session& s, std::string_view label, float value, std::string_view rangeText);

// A refusal of the oil ranges as the screens show it: the head with
// s.propertyNumber, the refusal's text, the line end, errorFlag 1, standard
// foreground 2 and the wait with the refusal's prompt.
void reportOilRange(Session& s, const Diagnostic& d);

}  // namespace marola
