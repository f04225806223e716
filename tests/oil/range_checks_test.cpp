/*
 * Checks the tests that decide whether oil data lies inside a correlation's ranges, and the error
 * line and Enter prompt shown when it does not. A test builds a scripted session, fills its
 * working variables with passing values, moves one or more of them, runs a check, then reads the
 * return value, the error flag and the screen rows. The largest test walks a table of cases; the
 * others cover what a table row cannot hold: several faults at once, a flag already raised, values
 * that are not numbers, rounding at the bounds, and colours. Order matters, because the baseline
 * overwrites the very fields a case changes and so has to be written first.
 */
#include "oil/range_checks_screen.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "console/number_format.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::rowText;
using testing::screenColours;
using testing::ScriptedSession;

using Check = bool (*)(Session&);
using Setup = void (*)(WorkingVariables&);

// Values inside every range: a 35 deg API oil at 2000 psia below its
// 3000 psia bubble point.
void baseline(WorkingVariables& w) {
  // These values pass each of the six checks in plain mode, so a case that moves one field fails
  // for that field alone. An oil gravity of 35 selects the light ranges, and .75 lies inside both
  // gas gravity ranges, .53 to 1.259 and .511 to 1.351.
  w.separatorTemperature = 100;
  w.separatorPressure = 100;
  w.oilGravity = 35;
  w.gasGravity = 0.75f;
  // Kept below the bubble point on the next line, so plain mode starts with the oil-gravity ranges
  // and the saturated viscosity check does not stop at its comparison of the two pressures. A case
  // that raises the pressure past 3000 must move the bubble point too, or accept the
  // undersaturated branch.
  w.pressure = 2000;
  w.bubblePointPressure = 3000;
  // Read by the saturated viscosity cases, whose range is 20 to 2070; the temperature below must
  // likewise lie in 70 to 295.
  w.solutionGasOilRatio = 500;
  w.temperatureF = 200;
}

// One row of the table: which check to run, how to disturb the baseline, and the exact outcome.
struct RangeCase {
  const char* name;
  Check check;
  int mode;      // rangeCheckMode
  // The number expected after "Prop." in the message, except for the two viscosity checks: their
  // rows pass 3 and still expect 9, which shows that they report 9 whatever the caller set.
  int property;  // propertyNumber set by the caller
  // Runs after the baseline, so it only names the fields that differ. The lambdas in the table
  // must stay without captures, or they no longer convert to this plain function pointer.
  Setup setup;   // changes to the baseline
  // Also decides the rest of the expectation: a null pointer means a true result, a flag of 0, no
  // key press and an empty first row.
  const char* message;  // the message line, or nullptr when the check passes
};

// The one mode of these three where the bubble point picks the ranges. With gas gravity .52 and
// 8000 psia, a bubble point of 7999 gives the undersaturated ranges and passes, while 8000 gives
// the light range from .53 and fails, so equality counts as saturated.
constexpr int kPlain = 0;
constexpr int kBubblePoint = 18;
// Differs from plain mode once the pressure is over the bubble point: gas gravity .52 at 2000 psia
// over 1000 fails here against .53, where plain mode would use the lower bound .511.
constexpr int kGasOilRatio = 19;

// Messages are compared character by character, so the uneven spacing and the mix of "Not" and
// "not" are part of the expectation. Some rows change a second field to reach the intended bound.
// For 6025 psia in plain mode the bubble point becomes 6025 as well, since at 3000 the
// undersaturated range up to 9485 would apply and hide the light limit. For 5675 in the viscosity
// check it becomes 6000, or the comparison with the bubble point would fail first. The 4542 row
// uses gas/oil-ratio mode for the same reason.
const RangeCase kCases[] = {
    // Full check, separator and oil gravity (every mode tests them).
    {"sep T 76 passes", checkOilCorrelationRanges, kPlain, 7, [](WorkingVariables& w) { w.separatorTemperature = 76; }, nullptr},
    {"sep T 150 passes", checkOilCorrelationRanges, kPlain, 7, [](WorkingVariables& w) { w.separatorTemperature = 150; }, nullptr},
    {"sep T below", checkOilCorrelationRanges, kPlain, 7, [](WorkingVariables& w) { w.separatorTemperature = 75.9f; },
     "ERROR in Prop.  7 ,   Sep T= 75.9   Not in range 76 to 150."},
    {"sep T above", checkOilCorrelationRanges, kBubblePoint, 11, [](WorkingVariables& w) { w.separatorTemperature = 200; },
     "ERROR in Prop.  11 ,   Sep T= 200   Not in range 76 to 150."},
    {"sep P 30 passes", checkOilCorrelationRanges, kPlain, 7, [](WorkingVariables& w) { w.separatorPressure = 30; }, nullptr},
    {"sep P 535 passes", checkOilCorrelationRanges, kPlain, 7, [](WorkingVariables& w) { w.separatorPressure = 535; }, nullptr},
    {"sep P below", checkOilCorrelationRanges, kGasOilRatio, 12, [](WorkingVariables& w) { w.separatorPressure = 29; },
     "ERROR in Prop.  12 ,   Sep P= 29   Not in range 30 to 535."},
    {"sep P above", checkOilCorrelationRanges, kPlain, 8, [](WorkingVariables& w) { w.separatorPressure = 535.5f; },
     "ERROR in Prop.  8 ,   Sep P= 535.5   Not in range 30 to 535."},
    {"oil grav. 15.3 passes", checkOilCorrelationRanges, kPlain, 7,
     [](WorkingVariables& w) { w.oilGravity = 15.3f; w.gasGravity = 0.6f; }, nullptr},
    {"oil grav. 59.5 passes", checkOilCorrelationRanges, kPlain, 7, [](WorkingVariables& w) { w.oilGravity = 59.5f; }, nullptr},
    {"oil grav. below", checkOilCorrelationRanges, kPlain, 15, [](WorkingVariables& w) { w.oilGravity = 15.2f; },
     "ERROR in Prop.  15 ,   Oil grav. = 15.2   Not in range 15.3 to 59.5"},
    {"oil grav. above", checkOilCorrelationRanges, kPlain, 7, [](WorkingVariables& w) { w.oilGravity = 59.6f; },
     "ERROR in Prop.  7 ,   Oil grav. = 59.6   Not in range 15.3 to 59.5"},

    // Above 30 deg API: gas gravity .53 to 1.259, pressure 14.7 to 6025.
    {"light: typed .53 is below .53", checkOilCorrelationRanges, kPlain, 7, [](WorkingVariables& w) { w.gasGravity = 0.53f; },
     "ERROR in Prop.  7 ,   Gas grav. = .53   Not in range .53 to 1.259"},
    {"light: .5300001 passes", checkOilCorrelationRanges, kPlain, 7, [](WorkingVariables& w) { w.gasGravity = 0.5300001f; }, nullptr},
    {"light: typed 1.259 passes", checkOilCorrelationRanges, kPlain, 7, [](WorkingVariables& w) { w.gasGravity = 1.259f; }, nullptr},
    {"light: gas grav. above", checkOilCorrelationRanges, kPlain, 7, [](WorkingVariables& w) { w.gasGravity = 1.26f; },
     "ERROR in Prop.  7 ,   Gas grav. = 1.26   Not in range .53 to 1.259"},
    {"light: typed 14.7 is below 14.7", checkOilCorrelationRanges, kPlain, 7, [](WorkingVariables& w) { w.pressure = 14.7f; },
     "ERROR in Prop.  7 ,   P= 14.7   Not in range 14.7 to 6025."},
    {"light: 6025 passes", checkOilCorrelationRanges, kPlain, 7,
     [](WorkingVariables& w) { w.pressure = 6025; w.bubblePointPressure = 6025; }, nullptr},
    {"light: pressure above", checkOilCorrelationRanges, kGasOilRatio, 12, [](WorkingVariables& w) { w.pressure = 6026; },
     "ERROR in Prop.  12 ,   P= 6026   Not in range 14.7 to 6025."},

    // 30 deg API or less: gas gravity .511 to 1.351, pressure 14.7 to 4542.
    {"exactly 30: .52 passes", checkOilCorrelationRanges, kPlain, 7,
     [](WorkingVariables& w) { w.oilGravity = 30; w.gasGravity = 0.52f; }, nullptr},
    {"exactly 30: typed .511 is below .511", checkOilCorrelationRanges, kPlain, 7,
     [](WorkingVariables& w) { w.oilGravity = 30; w.gasGravity = 0.511f; },
     "ERROR in Prop.  7 ,   Gas grav. = .511   Not in range .511 to 1.351"},
    {"heavy: typed 1.351 passes", checkOilCorrelationRanges, kPlain, 7,
     [](WorkingVariables& w) { w.oilGravity = 20; w.gasGravity = 1.351f; }, nullptr},
    {"heavy: gas grav. above", checkOilCorrelationRanges, kPlain, 7,
     [](WorkingVariables& w) { w.oilGravity = 20; w.gasGravity = 1.36f; },
     "ERROR in Prop.  7 ,   Gas grav. = 1.36   Not in range .511 to 1.351"},
    {"heavy: 4542 passes", checkOilCorrelationRanges, kGasOilRatio, 12,
     [](WorkingVariables& w) { w.oilGravity = 30; w.pressure = 4542; }, nullptr},
    {"exactly 30: pressure above 4542", checkOilCorrelationRanges, kGasOilRatio, 12,
     [](WorkingVariables& w) { w.oilGravity = 30; w.pressure = 4543; },
     "ERROR in Prop.  12 ,   P= 4543   Not in range 14.7 to 4542."},
    {"heavy: typed 14.7 is below 14.7", checkOilCorrelationRanges, kPlain, 7,
     [](WorkingVariables& w) { w.oilGravity = 25; w.pressure = 14.7f; },
     "ERROR in Prop.  7 ,   P= 14.7   Not in range 14.7 to 4542."},
    {"30.01 takes the light ranges", checkOilCorrelationRanges, kPlain, 7,
     [](WorkingVariables& w) { w.oilGravity = 30.01f; w.gasGravity = 0.52f; },
     "ERROR in Prop.  7 ,   Gas grav. = .52   Not in range .53 to 1.259"},

    // Plain mode above the bubble point: the undersaturated ranges.
    {"plain, undersaturated: .52 and 8000 pass", checkOilCorrelationRanges, kPlain, 7,
     [](WorkingVariables& w) { w.gasGravity = 0.52f; w.pressure = 8000; w.bubblePointPressure = 7999; }, nullptr},
    {"plain, at the bubble point: .52 fails", checkOilCorrelationRanges, kPlain, 7,
     [](WorkingVariables& w) { w.gasGravity = 0.52f; w.pressure = 8000; w.bubblePointPressure = 8000; },
     "ERROR in Prop.  7 ,   Gas grav. = .52   Not in range .53 to 1.259"},
    {"plain, undersaturated: gas grav. below", checkOilCorrelationRanges, kPlain, 8,
     [](WorkingVariables& w) { w.gasGravity = 0.5f; w.bubblePointPressure = 1000; },
     "ERROR in Prop.  8 ,  Gas grav. = .5   Not in range .511 to 1.351"},
    {"plain, undersaturated: pressure above", checkOilCorrelationRanges, kPlain, 8,
     [](WorkingVariables& w) { w.pressure = 9486; },
     "ERROR in Prop.  8 ,   P= 9486   not in range 111. to 9485."},

    // Bubble-point mode: no pressure test, never the undersaturated ranges.
    {"bubble point: pressure 0 passes", checkOilCorrelationRanges, kBubblePoint, 11,
     [](WorkingVariables& w) { w.pressure = 0; }, nullptr},
    {"bubble point: pressure 99999 passes", checkOilCorrelationRanges, kBubblePoint, 11,
     [](WorkingVariables& w) { w.pressure = 99999; w.bubblePointPressure = 0; }, nullptr},
    {"bubble point: above Pb still the light gas gravity", checkOilCorrelationRanges, kBubblePoint, 11,
     [](WorkingVariables& w) { w.gasGravity = 0.52f; w.pressure = 8000; w.bubblePointPressure = 10; },
     "ERROR in Prop.  11 ,   Gas grav. = .52   Not in range .53 to 1.259"},
    {"bubble point: heavy gas grav. above", checkOilCorrelationRanges, kBubblePoint, 11,
     [](WorkingVariables& w) { w.oilGravity = 22; w.gasGravity = 1.4f; },
     "ERROR in Prop.  11 ,   Gas grav. = 1.4   Not in range .511 to 1.351"},

    // Gas/oil-ratio mode: the oil-gravity ranges whatever Pb is.
    {"gas/oil ratio: above Pb .52 fails", checkOilCorrelationRanges, kGasOilRatio, 12,
     [](WorkingVariables& w) { w.gasGravity = 0.52f; w.bubblePointPressure = 1000; },
     "ERROR in Prop.  12 ,   Gas grav. = .52   Not in range .53 to 1.259"},
    {"gas/oil ratio: above Pb 8000 fails", checkOilCorrelationRanges, kGasOilRatio, 12,
     [](WorkingVariables& w) { w.pressure = 8000; w.bubblePointPressure = 1000; },
     "ERROR in Prop.  12 ,   P= 8000   Not in range 14.7 to 6025."},

    // The other entry points.
    {"two-phase: 6025 passes at 20 API", checkTwoPhasePressure, kPlain, 11,
     [](WorkingVariables& w) { w.oilGravity = 20; w.pressure = 6025; }, nullptr},
    {"two-phase: 14.7 fails", checkTwoPhasePressure, kPlain, 11, [](WorkingVariables& w) { w.pressure = 14.7f; },
     "ERROR in Prop.  11 ,   P= 14.7   Not in range 14.7 to 6025."},
    {"two-phase: 6026 fails at 20 API", checkTwoPhasePressure, kPlain, 11,
     [](WorkingVariables& w) { w.oilGravity = 20; w.pressure = 6026; },
     "ERROR in Prop.  11 ,   P= 6026   Not in range 14.7 to 6025."},
    {"undersaturated: 1.351 and 111 pass", checkUndersaturatedRanges, kPlain, 11,
     [](WorkingVariables& w) { w.gasGravity = 1.351f; w.pressure = 111; }, nullptr},
    {"undersaturated: typed .511 fails", checkUndersaturatedRanges, kPlain, 11,
     [](WorkingVariables& w) { w.gasGravity = 0.511f; },
     "ERROR in Prop.  11 ,  Gas grav. = .511   Not in range .511 to 1.351"},
    {"undersaturated: pressure below", checkUndersaturatedRanges, kPlain, 11, [](WorkingVariables& w) { w.pressure = 110; },
     "ERROR in Prop.  11 ,   P= 110   not in range 111. to 9485."},
    {"undersaturated P: 9485 passes", checkUndersaturatedPressure, kPlain, 7,
     [](WorkingVariables& w) { w.pressure = 9485; w.gasGravity = 5; }, nullptr},
    {"undersaturated P: 10000 fails", checkUndersaturatedPressure, kPlain, 7,
     [](WorkingVariables& w) { w.pressure = 10000; },
     "ERROR in Prop.  7 ,   P= 10000   not in range 111. to 9485."},

    // Live-oil viscosity at or below the bubble point (property 9 always).
    {"saturated viscosity: baseline passes", checkSaturatedViscosityRanges, kPlain, 3, [](WorkingVariables&) {}, nullptr},
    {"saturated viscosity: sep T", checkSaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.separatorTemperature = 151; },
     "ERROR in Prop.  9 ,   Sep T= 151   Not in range 76 to 150."},
    {"saturated viscosity: sep P", checkSaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.separatorPressure = 20; },
     "ERROR in Prop.  9 ,   Sep P= 20   Not in range 30 to 535."},
    {"saturated viscosity: P equal to Pb passes", checkSaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.pressure = 3000; }, nullptr},
    {"saturated viscosity: one psi above Pb", checkSaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.pressure = 3001; },
     "ERROR in Prop.  9 ,  P= 3001   greater than bubble point P."},
    {"saturated viscosity: oil grav. 16 passes", checkSaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.oilGravity = 16; }, nullptr},
    {"saturated viscosity: oil grav. 58 passes", checkSaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.oilGravity = 58; }, nullptr},
    {"saturated viscosity: oil grav.", checkSaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.oilGravity = 58.5f; },
     "ERROR in Prop.  9 ,  Oil grav = 58.5   Not in range 16 to 58."},
    {"saturated viscosity: Rs 2070 passes", checkSaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.solutionGasOilRatio = 2070; }, nullptr},
    {"saturated viscosity: Rs", checkSaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.solutionGasOilRatio = 19.5f; },
     "ERROR in Prop.  9 ,  Oil/gas ratio = 19.5   Not in range 20 to 2070."},
    {"saturated viscosity: T 70 passes", checkSaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.temperatureF = 70; }, nullptr},
    {"saturated viscosity: T", checkSaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.temperatureF = 296; },
     "ERROR in Prop.  9 ,  T= 296   Not in range 70 to 295."},
    {"saturated viscosity: typed 14.7", checkSaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.pressure = 14.7f; },
     "ERROR in Prop.  9 ,  P= 14.7   Not in range 14.7 to 5675."},
    {"saturated viscosity: 5675 passes", checkSaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.pressure = 5675; w.bubblePointPressure = 6000; }, nullptr},
    {"saturated viscosity: 5676", checkSaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.pressure = 5676; w.bubblePointPressure = 6000; },
     "ERROR in Prop.  9 ,  P= 5676   Not in range 14.7 to 5675."},

    // Live-oil viscosity above the bubble point.
    {"undersaturated viscosity: passes", checkUndersaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.pressure = 8000; }, nullptr},
    {"undersaturated viscosity: oil grav.", checkUndersaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.oilGravity = 15; },
     "ERROR in Prop.  9 , Oil grav.= 15   Not in range 15.3 to 59.5"},
    {"undersaturated viscosity: gas grav.", checkUndersaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.gasGravity = 1.4f; },
     "ERROR in Prop.  9 ,  Gas grav. = 1.4   Not in range .511 to 1.351"},
    {"undersaturated viscosity: pressure", checkUndersaturatedViscosityRanges, kPlain, 3,
     [](WorkingVariables& w) { w.pressure = 100; },
     "ERROR in Prop.  9 ,   P= 100   not in range 111. to 9485."},
};

TEST(RangeChecks, EachBoundOfEachCheck) {
  for (const RangeCase& c : kCases) {
    // The cases share the same assertion lines, so without this name a failure would not tell
    // which row caused it.
    SCOPED_TRACE(c.name);
    // A new session for each row keeps screen text and flags from leaking into the next. Enter is
    // scripted only where a failure is expected, because a passing check must not wait for a key.
    ScriptedSession t(c.message ? "\r" : "");
    Session& s = t.session;
    baseline(s.work);
    c.setup(s.work);
    s.rangeCheckMode = c.mode;
    s.propertyNumber = c.property;
    // Starting from 0 makes the 1 of a failing row the work of the check. For a passing row it
    // shows only that the flag was not raised; clearing a raised flag has its own test below.
    s.errorFlag = 0;
    const bool passed = c.check(s);
    EXPECT_EQ(passed, c.message == nullptr);
    EXPECT_EQ(s.errorFlag, c.message ? 1 : 0);
    // The mode belongs to the caller, so a check has to leave it as it found it, whether it passes
    // or fails.
    EXPECT_EQ(s.rangeCheckMode, c.mode);
    if (c.message) {
      EXPECT_EQ(rowText(t.screen(), 1), c.message);
      // The prompt ends in a blank that does not appear here, since the row text comes without
      // trailing blanks.
      EXPECT_EQ(rowText(t.screen(), 2), " hit ENTER to continue.?");
      // The message and prompt fill rows 1 and 2, so a second message from the same call would
      // show up on this row.
      EXPECT_EQ(rowText(t.screen(), 3), "");
    } else {
      EXPECT_EQ(rowText(t.screen(), 1), "");
    }
    EXPECT_TRUE(t.terminal.finished());
  }
}

// A check stops at its first failing value, and separator temperature comes before separator
// pressure and gas gravity. Reordering the tests inside the check would change which line the user
// sees.
TEST(RangeChecks, OnlyTheFirstFailureIsReported) {
  // Separator temperature and pressure both out of range: one line, one
  // Enter (a second wait would run out of keys).
  ScriptedSession t("\r");
  Session& s = t.session;
  baseline(s.work);
  s.work.separatorTemperature = 200;
  s.work.separatorPressure = 600;
  // A third fault, outside the light and the heavy range alike, so it would fail whichever one was
  // chosen.
  s.work.gasGravity = 3;
  s.propertyNumber = 11;
  EXPECT_FALSE(checkOilCorrelationRanges(s));
  EXPECT_EQ(rowText(t.screen(), 1), "ERROR in Prop.  11 ,   Sep T= 200   Not in range 76 to 150.");
  EXPECT_EQ(rowText(t.screen(), 3), "");
}

// On success the oil correlation check and the saturated viscosity check reset the flag to 0,
// while the other four do not touch it. A caller of those four that relies on the flag must clear
// it beforehand or use the return value.
TEST(RangeChecks, FullChecksClearTheFlagTheOthersLeaveIt) {
  {
    ScriptedSession t;
    baseline(t.session.work);
    t.session.errorFlag = 1;
    EXPECT_TRUE(checkOilCorrelationRanges(t.session));
    EXPECT_EQ(t.session.errorFlag, 0);
    // Raised again because the check above has just cleared it; otherwise the second check would
    // prove nothing.
    t.session.errorFlag = 1;
    EXPECT_TRUE(checkSaturatedViscosityRanges(t.session));
    EXPECT_EQ(t.session.errorFlag, 0);
  }
  // The baseline passes these although 2000 psia is below its bubble point of 3000: the
  // undersaturated checks test fixed bounds, such as 111 to 9485, and leave the choice of branch
  // to the caller.
  for (Check check : {checkTwoPhasePressure, checkUndersaturatedRanges, checkUndersaturatedPressure,
                      checkUndersaturatedViscosityRanges}) {
    ScriptedSession t;
    baseline(t.session.work);
    t.session.errorFlag = 1;
    EXPECT_TRUE(check(t.session));
    // The result is true while the flag still reads 1, so the two can disagree after these checks.
    EXPECT_EQ(t.session.errorFlag, 1);
  }
}

// Comparisons with a value that is not a number are false, so a range test must ask whether the
// value is inside. Written as "below low or above high", it would let such a value pass.
TEST(RangeChecks, NotANumberFailsEveryRange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(inClosedRange(nan, 76, 150));
  const struct {
    Check check;
    // Pointer to the member that is replaced, which lets one loop body serve different fields.
    float WorkingVariables::*value;
    // Only the start of the line is compared, which leaves open how the value itself is printed.
    const char* head;
    // False for the bubble point row alone: its message prints the pressure, 2000, and not the
    // bubble point that was replaced. That row also requires the check to fail unless the pressure
    // is at or below the bubble point, since "pressure above bubble point" would be false here and
    // pass.
    bool printsTheValue = true;  // the message prints the value that is not a number
  } cases[] = {
      {checkOilCorrelationRanges, &WorkingVariables::separatorTemperature, "ERROR in Prop.  7 ,   Sep T="},
      {checkOilCorrelationRanges, &WorkingVariables::oilGravity, "ERROR in Prop.  7 ,   Oil grav. ="},
      {checkOilCorrelationRanges, &WorkingVariables::gasGravity, "ERROR in Prop.  7 ,   Gas grav. ="},
      {checkTwoPhasePressure, &WorkingVariables::pressure, "ERROR in Prop.  7 ,   P="},
      {checkSaturatedViscosityRanges, &WorkingVariables::temperatureF, "ERROR in Prop.  9 ,  T="},
      {checkSaturatedViscosityRanges, &WorkingVariables::bubblePointPressure, "ERROR in Prop.  9 ,  P= 2000 ", false},
  };
  for (const auto& c : cases) {
    ScriptedSession t("\r");
    baseline(t.session.work);
    t.session.work.*c.value = nan;
    // The saturated viscosity rows still expect 9 in their message, so this 7 must not reach it.
    t.session.propertyNumber = 7;
    // A message that would print the value stops a checked build there.
    if (kFormatAssertions && c.printsTheValue) {
      // The death test runs the check in a child process, so this session keeps its unread key and
      // unchanged flag. The assertions below would then fail, hence the continue.
      EXPECT_DEATH(c.check(t.session), "not finite");
      continue;
    }
    EXPECT_FALSE(c.check(t.session));
    EXPECT_EQ(t.session.errorFlag, 1);
    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" test; the full row is printed if it fails.
    EXPECT_EQ(rowText(t.screen(), 1).rfind(c.head, 0), 0u) << rowText(t.screen(), 1);
  }
}

// The value is a float and the bounds are doubles, so rounding decides cases typed exactly at a
// bound. As a float, 14.7 is about 14.6999998 and .53 about .52999997, both under their lower
// bounds. Narrowing the bounds to float would make them equal and let both pass.
TEST(RangeChecks, SinglePrecisionAgainstDoubleBounds) {
  EXPECT_FALSE(inClosedRange(14.7f, 14.7, 6025));
  EXPECT_FALSE(inClosedRange(0.53f, 0.53, 1.259));
  // Here rounding down helps: the float is about 1.2589999, just under the upper bound.
  EXPECT_TRUE(inClosedRange(1.259f, 0.53, 1.259));
  // This one rounds up, to about 15.3000002, and so clears its lower bound; 59.5 on the next line
  // is exact in both precisions.
  EXPECT_TRUE(inClosedRange(15.3f, 15.3, 59.5));
  EXPECT_TRUE(inClosedRange(59.5f, 15.3, 59.5));
}

TEST(RangeChecks, MessageInErrorForegroundPromptInStandardForeground2) {
  ScriptedSession t("\r");
  Session& s = t.session;
  // Fixes the colours, so the numbers expected below do not depend on what scheme a new session
  // starts with.
  s.scheme = ColourScheme::preset();
  s.showResults = 0;  // a silent sub-calculation still shows its failures
  baseline(s.work);
  s.work.separatorPressure = 600;
  s.propertyNumber = 8;
  checkOilCorrelationRanges(s);
  const std::string line = "ERROR in Prop.  8 ,   Sep P= 600   Not in range 30 to 535.";
  // The trailing blank counts here because it is written in the prompt's colour, even though the
  // row text elsewhere drops it.
  const std::string prompt = " hit ENTER to continue.? ";
  // The first line of the expected text maps letters to foreground/background pairs, and each
  // later line gives one letter per column of an 80-column row. The message takes 58 columns of a
  // and leaves 22 of b; the prompt takes 25 of c and leaves 55 of b.
  EXPECT_EQ(screenColours(t.screen(), 1, 2),
            "a=12/0 b=7/0 c=15/0\n" + std::string(line.size(), 'a') + std::string(80 - line.size(), 'b') + "|\n" +
                std::string(prompt.size(), 'c') + std::string(80 - prompt.size(), 'b') + "|\n");
}

// The two halves of a range message also work around text from elsewhere. The head leaves the
// cursor on its line, the caller prints the rest and ends the line, and the tail then prompts and
// waits, so they must be called in this order.
TEST(RangeChecks, HeadAndTailAloneForOtherMessages) {
  // Text typed before Enter is echoed after the prompt and does not stop the wait from ending
  // normally.
  ScriptedSession t("typed text\r");
  Session& s = t.session;
  s.propertyNumber = 9;
  beginRangeMessage(s);
  s.console.printLine("Dead oil");
  endRangeMessage(s);
  // The head supplies one blank after the comma. Messages with a wider gap, such as the three
  // blanks before "Sep T=", bring the others in their own text.
  EXPECT_EQ(rowText(t.screen(), 1), "ERROR in Prop.  9 , Dead oil");
  EXPECT_EQ(rowText(t.screen(), 2), " hit ENTER to continue.? typed text");
  // The pair raises the flag without any range test, so a caller that prints its own message need
  // not set it.
  EXPECT_EQ(s.errorFlag, 1);
}

}  // namespace
}  // namespace marola
