#pragma once

#include <string_view>

#include "input/ranges.hpp"
#include "input/session.hpp"

namespace marola {

// Validity ranges of the Vazquez-Beggs oil correlations and the one message
// format in which a failed range is reported.
//
// Every check reads the working variables of the session, stops at the first
// value outside its range, prints
//   "ERROR in Prop. " <propertyNumber> ", " <label> <value> <range text>
// in the error foreground (whatever showResults says), waits for Enter and
// sets errorFlag to 1. A check that passes prints nothing. Each returns true
// when its own ranges passed.
//
// Ranges are closed. The single-precision value is compared with the
// double-precision bound as it stands, so a typed 14.7 (held as 14.6999998)
// is below the bound 14.7, and NaN is outside every range.

// Values of s.rangeCheckMode.
namespace range_mode {
constexpr int plain = 0;
constexpr int bubblePoint = 18;  // no pressure test, never the undersaturated ranges
constexpr int gasOilRatio = 19;  // never the undersaturated ranges
}  // namespace range_mode

// Oils of this gravity (deg API) or less take the heavy-oil ranges and the
// heavy-oil Vazquez-Beggs coefficients.
constexpr double kHeavyOilGravityLimit = 30;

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

// The head of a range message: error foreground, "ERROR in Prop. ",
// propertyNumber in the default format, ", ", the line left open.
void beginRangeMessage(Session& s);

// The tail of a range message: errorFlag 1, standard foreground 2, and the
// wait " hit ENTER to continue.? ".
void endRangeMessage(Session& s);

// A whole range message: head, label, value in the default format, text,
// line end, tail.
void reportRangeFailure(Session& s, std::string_view label, float value, std::string_view rangeText);

}  // namespace marola
