// The screens of options 7, 14 and 15 ask a question in the middle of the
// calculation, so they call the parts of their step instead of the step
// itself. On a table of cases (each branch, and refusals at each stage)
// the screen stores what the step returns, bit for bit, and refuses where
// the step refuses, with the step's message on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "multiphase/step_registry.hpp"
#include "multiphase/total_compressibility_screen.hpp"
#include "multiphase/two_phase_fvf_screen.hpp"
#include "oil/oil_fvf_screen.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::screenText;
using testing::ScriptedSession;

// Each form entry of the row's inputs set from `in`, as a user would have
// typed it, but for `skipped` (an input the screen's form does not ask).
// Returns the keys that take the form: Enter on each entry left at 0
// (which the form asks for first, line by line) and Esc to end those, then
// Esc on the entries it offers to change.
template <typename Row>
std::string typeInputs(Session& s, const Row& row, const typename Row::Inputs& in,
                       Quantity skipped = Quantity::none) {
  std::string keys;
  bool offered = false;
  for (std::size_t i = 0; i < row.inputCount(); ++i) {
    const int field = quantityInfo(row.inputs[i].quantity).formField;
    if (field == 0 || row.inputs[i].quantity == skipped) continue;
    s.inputs.setValue(field, in.*row.inputs[i].member);
    if (in.*row.inputs[i].member == 0) {
      keys += "\r";
    } else {
      offered = true;
    }
  }
  if (!keys.empty()) keys += "<Esc>";
  return offered ? keys + "<Esc>" : keys;
}

// The screen's text, its lines joined without their padding.
std::string shownText(ScriptedSession& t) {
  std::string text;
  for (char ch : screenText(t.screen())) {
    if (ch != '|') text += ch;
  }
  std::string squeezed;
  for (char ch : text) {
    if (!(ch == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += ch;
  }
  return squeezed;
}

// The refusal's message with its runs of blanks squeezed, as shownText has
// them, and no longer than a screen line holds.
std::string messageOf(const Diagnostic& d) {
  std::string squeezed;
  for (char ch : d.screenText.substr(0, 60)) {
    if (!(ch == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += ch;
  }
  while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
  while (!squeezed.empty() && squeezed.front() == ' ') squeezed.erase(squeezed.begin());
  return squeezed;
}

// After the form's Esc: the screen's waits, whatever they are (keys left
// over are not read).
constexpr const char* kWaits = "\r\r\r\r\r\r\r\r\r\r\r\r";

OilFvfInputs oil(float pressure, float bubblePointPressure) {
  return {.gasGravity = 0.75f,
          .oilGravity = 35,
          .bubblePointPressure = bubblePointPressure,
          .pressure = pressure,
          .separatorPressure = 110,
          .separatorTemperature = 90,
          .temperature = 200,
          .initialGasOilRatio = 500};
}

TEST(ScreenAndStep, OilFormationVolumeFactor) {
  std::vector<OilFvfInputs> cases;
  for (float pressure : {500.0f, 2000.0f, 2452.0f, 3000.0f, 4400.0f}) {
    for (float pb : {1000.0f, 2452.0f, 4000.0f}) cases.push_back(oil(pressure, pb));
  }
  for (float api : {18.0f, 30.0f, 45.0f, 58.0f}) {
    OilFvfInputs in = oil(3500, 2000);
    in.oilGravity = api;
    cases.push_back(in);
  }
  // Refusals: a range of the saturated part, one of the compressed part,
  // and an initial gas/oil ratio that leaves no finite Bo.
  OilFvfInputs refused = oil(3000, 2000);
  refused.separatorTemperature = 200;
  cases.push_back(refused);
  cases.push_back(oil(10000, 2000));
  refused = oil(9000, 2000);
  refused.initialGasOilRatio = -1e30f;
  cases.push_back(refused);
  refused = oil(2000, 3000);
  refused.oilGravity = 70;
  cases.push_back(refused);

  int passed = 0;
  int refusals = 0;
  for (const OilFvfInputs& in : cases) {
    SCOPED_TRACE("P " + std::to_string(in.pressure) + " Pb " + std::to_string(in.bubblePointPressure) + " API " +
                 std::to_string(in.oilGravity));
    const Result<OilFvfStepResult> step = oilFvfStep(in);
    // Above the bubble point the screen asks for the initial gas/oil ratio
    // once the saturated part at Pb has passed.
    OilFvfInputs atBubblePoint = in;
    atBubblePoint.pressure = std::min(in.pressure, in.bubblePointPressure);
    const bool asks = in.bubblePointPressure < in.pressure && oilFvfStep(atBubblePoint).ok();

    ScriptedSession t;
    Session& s = t.session;
    s.showResults = 1;
    t.terminal.type(typeInputs(s, kOilFvfStepRow, in) + (asks ? "<Esc>" : "") + kWaits);
    oilFvfScreen(s);
    const WorkingVariables& w = s.work;
    ASSERT_EQ(s.errorFlag, step.ok() ? 0 : 1);
    if (!step.ok()) {
      ++refusals;
      EXPECT_NE(shownText(t).find(messageOf(step.diagnostic())), std::string::npos)
          << step.diagnostic().screenText << "\n"
          << screenText(t.screen());
      continue;
    }
    ++passed;
    EXPECT_EQ(w.oilFvf, step->oilFvf);
    EXPECT_EQ(w.saturatedOilFvf, step->saturatedOilFvf);
    EXPECT_EQ(w.solutionGasOilRatio, step->solutionGasOilRatio);
    EXPECT_EQ(w.gasOilRatioSlope, step->gasOilRatioSlope);
    EXPECT_EQ(w.correctedGasGravity, step->correctedGasGravity);
    if (step->aboveBubblePoint) {
      EXPECT_EQ(w.bubblePointOilFvf, step->bubblePointOilFvf);
      EXPECT_EQ(w.undersaturatedOilCompressibility, step->undersaturatedOilCompressibility);
    }
  }
  // The table holds both kinds of case.
  EXPECT_GE(passed, 15);
  EXPECT_GE(refusals, 4);
}

TwoPhaseFvfInputs twoPhase(float pressure, float initialGasOilRatio) {
  return {.gasGravity = 0.75f,
          .oilGravity = 35,
          .pressure = pressure,
          .criticalPressure = 670,
          .initialGasOilRatio = initialGasOilRatio,
          .separatorPressure = 110,
          .separatorTemperature = 90,
          .standardPressure = 0,
          .temperature = 200,
          .criticalTemperature = 400};
}

TEST(ScreenAndStep, TwoPhaseFormationVolumeFactor) {
  std::vector<TwoPhaseFvfInputs> cases;
  for (float pressure : {300.0f, 1500.0f, 2452.0f, 3000.0f, 5000.0f}) {
    for (float rsb : {200.0f, 500.0f, 900.0f}) cases.push_back(twoPhase(pressure, rsb));
  }
  TwoPhaseFvfInputs in = twoPhase(2000, 500);
  in.standardPressure = 15.025f;
  cases.push_back(in);
  // Refusals: the separator's range, the two-phase pressure range, a zero
  // critical pressure (the gas factor's), an undersaturated gas gravity.
  in = twoPhase(2000, 500);
  in.separatorTemperature = 200;
  cases.push_back(in);
  cases.push_back(twoPhase(7000, 500));
  in = twoPhase(2000, 500);
  in.criticalPressure = 0;
  cases.push_back(in);
  in = twoPhase(4000, 500);
  in.gasGravity = 1.3f;
  cases.push_back(in);

  int passed = 0;
  int refusals = 0;
  for (const TwoPhaseFvfInputs& c : cases) {
    SCOPED_TRACE("P " + std::to_string(c.pressure) + " Rsb " + std::to_string(c.initialGasOilRatio));
    const Result<TwoPhaseFvfResult> step = twoPhaseFvfStep(c);
    ScriptedSession t;
    Session& s = t.session;
    s.showResults = 1;
    t.terminal.type(typeInputs(s, kTwoPhaseFvfStepRow, c) + kWaits);
    twoPhaseFvfScreen(s);
    const WorkingVariables& w = s.work;
    ASSERT_EQ(s.errorFlag, step.ok() ? 0 : 1);
    if (!step.ok()) {
      ++refusals;
      EXPECT_NE(shownText(t).find(messageOf(step.diagnostic())), std::string::npos)
          << step.diagnostic().screenText << "\n"
          << screenText(t.screen());
      continue;
    }
    ++passed;
    EXPECT_EQ(w.bubblePointPressure, step->bubblePoint.bubblePointPressure);
    EXPECT_EQ(w.twoPhaseFvf, step->twoPhaseFvf);
    EXPECT_EQ(w.gasFvfBbl, step->gasFvfBbl);
    if (step->aboveBubblePoint) {
      EXPECT_EQ(w.twoPhaseFvfAbove, step->twoPhaseFvfAbove);
      EXPECT_EQ(w.undersaturatedOilCompressibility, step->undersaturatedOilCompressibility);
    }
  }
  // The table holds both kinds of case.
  EXPECT_GE(passed, 12);
  EXPECT_GE(refusals, 4);
}

TotalCompressibilityInputs total(float pressure, float initialGasOilRatio) {
  return {.co2Fraction = 0.02f,
          .h2sFraction = 0.01f,
          .n2Fraction = 0.01f,
          .gasGravity = 0.75f,
          .oilGravity = 35,
          .pressure = pressure,
          .initialGasOilRatio = initialGasOilRatio,
          .separatorPressure = 110,
          .separatorTemperature = 90,
          .gasSaturation = 20,
          .oilSaturation = 30,
          .waterSaturation = 50,
          .temperature = 200,
          .porosity = 20,
          .saltConcentration = 10000,
          .heldBubblePointPressure = 0};
}

TEST(ScreenAndStep, TotalCompressibility) {
  std::vector<TotalCompressibilityInputs> cases;
  for (float pressure : {1000.0f, 2000.0f, 3000.0f, 5000.0f}) {
    for (float rsb : {200.0f, 500.0f, 900.0f}) cases.push_back(total(pressure, rsb));
  }
  TotalCompressibilityInputs in = total(2000, 500);
  in.co2Fraction = in.h2sFraction = in.n2Fraction = 0;
  cases.push_back(in);
  // Refusals that end the option: the saturations, the separator, the salt.
  // (A porosity out of range sends the screen back to its entry until one
  // passes, where the step refuses.)
  in = total(2000, 500);
  in.gasSaturation = in.oilSaturation = in.waterSaturation = 0;
  cases.push_back(in);
  in = total(3000, 500);
  in.separatorTemperature = 200;
  cases.push_back(in);
  in = total(3000, 500);
  in.saltConcentration = 400000;
  cases.push_back(in);

  int passed = 0;
  int refusals = 0;
  for (const TotalCompressibilityInputs& c : cases) {
    SCOPED_TRACE("P " + std::to_string(c.pressure) + " Rsb " + std::to_string(c.initialGasOilRatio));
    const Result<TotalCompressibilityResult> step = totalCompressibilityStep(c);
    // Below the bubble point the screen asks for the critical constants
    // (and uses the gas's own): once Pb is known.
    const auto corrected = separatorCorrectionStep({.separatorTemperature = c.separatorTemperature,
                                                    .separatorPressure = c.separatorPressure,
                                                    .oilGravity = c.oilGravity,
                                                    .gasGravity = c.gasGravity,
                                                    .pressure = c.pressure,
                                                    .bubblePointPressure = c.heldBubblePointPressure},
                                                   OilRangeMode::plain);
    bool asks = false;
    if (corrected) {
      const auto pb = bubblePointFormulaStep({.initialGasOilRatio = c.initialGasOilRatio,
                                              .correctedGasGravity = corrected->correctedGasGravity,
                                              .oilGravity = c.oilGravity,
                                              .temperature = c.temperature});
      asks = pb.ok() && pb->bubblePointPressure > c.pressure;
    }
    ScriptedSession t;
    Session& s = t.session;
    s.showResults = 1;
    // The critical constants' form asks both entries, left at 0.
    t.terminal.type(typeInputs(s, kTotalCompressibilityStepRow, c, Quantity::bubblePointPressure) +
                      (asks ? "\r\r<Esc>" : "") + kWaits);
    s.work.bubblePointPressure = c.heldBubblePointPressure;
    try {
      totalCompressibilityScreen(s);
    } catch (const std::exception& e) {
      FAIL() << e.what() << " asks " << asks << "\n" << screenText(t.screen());
    }
    const WorkingVariables& w = s.work;
    ASSERT_EQ(s.errorFlag != 0, !step.ok());
    if (!step.ok()) {
      ++refusals;
      EXPECT_NE(shownText(t).find(messageOf(step.diagnostic())), std::string::npos)
          << step.diagnostic().screenText << "\n"
          << screenText(t.screen());
      continue;
    }
    ++passed;
    EXPECT_EQ(w.totalCompressibility, step->totalCompressibility);
    EXPECT_EQ(w.rockCompressibility, step->rockCompressibility);
    EXPECT_EQ(w.brineCompressibility, step->brineCompressibility);
    EXPECT_EQ(w.bubblePointPressure, step->bubblePoint.bubblePointPressure);
    if (step->freeGas) {
      EXPECT_EQ(w.gasCompressibility, step->gas.gasCompressibility);
      EXPECT_EQ(w.gasFvf, step->gasFvf.gasFvf);
    } else {
      EXPECT_EQ(w.undersaturatedOilCompressibility, step->undersaturatedOilCompressibility);
    }
  }
  // The table holds both kinds of case.
  EXPECT_GE(passed, 10);
  EXPECT_GE(refusals, 3);
}

}  // namespace
}  // namespace marola
