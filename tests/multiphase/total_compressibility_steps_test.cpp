/*
 * Checks the total compressibility calculation of option 15 at three levels: its single steps, the
 * whole step, and the screen driven by scripted keys. A step returns either a value or a
 * diagnostic, and ok() decides which of the two may be read. Case holds one set of entries and
 * hands it out both as the step's inputs and as typed keys. The last test feeds both forms of the
 * same Case through the two routes and compares the session's working variables with the step's
 * result by exact equality, so the hand-worked values checked on the step also cover the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "multiphase/option_keys.hpp"
#include "multiphase/total_compressibility.hpp"
#include "shell/main_menu.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::optionKeys;
using testing::screenText;
using testing::ScriptedSession;

// The entries of option 15 as numbers (the step's inputs) and as typed.
struct Case {
  // Has no default: with() sets it before the case is used, and the loops show it as the trace
  // label.
  const char* name;
  float co2 = 0, h2s = 0, n2 = 0;
  float gasGravity = 0.75f;
  float oilGravity = 35;
  // Above the bubble point of 2452.95 psia that the other defaults give, so an unchanged Case has
  // no free gas. The cases below it lower this value.
  float pressure = 3000;
  float initialGasOilRatio = 500;
  float separatorPressure = 110;
  float separatorTemperature = 90;
  // The three defaults add up to 100, so no warning is raised. Changing just one of them brings in
  // the renormalization, and on the screen one more wait.
  float gasSaturation = 20;
  float oilSaturation = 30;
  float waterSaturation = 50;
  float temperature = 200;
  float porosity = 20;
  float saltConcentration = 10000;
  // Reaches the step through inputs() but is not among the typed keys. A case that sets it can
  // therefore be compared with the screen only if the session's own bubble point is set as well.
  float heldBubblePointPressure = 0;  // none since start-up

  // The values are matched by position. They are all floats, so two swapped entries would still
  // compile and only show up as wrong results.
  TotalCompressibilityInputs inputs() const {
    return {co2,           h2s,           n2,          gasGravity,        oilGravity,        pressure,
            initialGasOilRatio, separatorPressure, separatorTemperature, gasSaturation, oilSaturation,
            waterSaturation, temperature,  porosity,    saltConcentration, heldBubblePointPressure};
  }
  // The keys of option 15 on a fresh table, every entry typed in full.
  std::string keys() const {
    // The same order as in inputs(), without the held bubble point, because the form asks for the
    // entries in this order.
    return optionKeys(15, {co2, h2s, n2, gasGravity, oilGravity, pressure, initialGasOilRatio, separatorPressure,
                           separatorTemperature, gasSaturation, oilSaturation, waterSaturation, temperature, porosity,
                           saltConcentration});
  }
};

// Starts from the defaults, so a case states only what differs from them. The change is a plain
// function pointer, which a lambda converts to only when it captures nothing.
Case with(const char* name, void (*change)(Case&)) {
  Case c;
  c.name = name;
  change(c);
  return c;
}

TEST(SaturationStep, FractionsOfTheSumAndTheWarning) {
  const struct {
    SaturationInputs in;
    float sum;
    // Each entry divided by the sum: 20, 30 and 40 add up to 90 and give 20/90 = 2/9, 3/9 and 4/9.
    double gas, oil, water;
    bool renormalized;
  } cases[] = {
      {{20, 30, 50}, 100, 0.2, 0.3, 0.5, false},
      {{20, 30, 40}, 90, 2.0 / 9, 3.0 / 9, 4.0 / 9, true},
      {{0.2f, 0.3f, 0.5f}, 1, 0.2, 0.3, 0.5, true},  // fractions: the same, with the warning
      {{0, 0, 100}, 100, 0, 0, 1, false},
  };
  for (const auto& c : cases) {
    const auto r = normalizedSaturationsStep(c.in);
    ASSERT_TRUE(r.ok()) << c.sum;
    // Compared within a few units in the last place, since 0.2f + 0.3f + 0.5f need not be exactly
    // 1 in single precision.
    EXPECT_FLOAT_EQ(r->saturationSum, c.sum);
    EXPECT_NEAR(r->gasFraction, c.gas, 1e-7);
    EXPECT_NEAR(r->oilFraction, c.oil, 1e-7);
    EXPECT_NEAR(r->waterFraction, c.water, 1e-7);
    EXPECT_EQ(r->renormalized, c.renormalized) << c.sum;
  }

  const struct {
    SaturationInputs in;
    // Tells apart two refusals that share one screen text: a sum of 0, and a sum beyond single
    // precision (3e38 + 3e38 = 6e38, above about 3.4e38). Only the sum is judged: -30, 10 and 20
    // are refused because they cancel, not because one is negative.
    Problem problem;
    const char* text;
    const char* plain;
  } refusals[] = {
      {{0, 0, 0}, Problem::zeroDivisor, "ERROR in Prop.  15 ,   Sw + So + Sg= 0   cannot be normalized.",
       "sum of the saturations must not be 0"},
      {{-30, 10, 20}, Problem::zeroDivisor, "ERROR in Prop.  15 ,   Sw + So + Sg= 0   cannot be normalized.",
       "sum of the saturations must not be 0"},
      // An overflowing sum is not stored: the message shows 0.
      {{3e38f, 3e38f, 0}, Problem::notComputable, "ERROR in Prop.  15 ,   Sw + So + Sg= 0   cannot be normalized.",
       "no result can be computed for sum of the saturations 0 %"},
  };
  for (const auto& c : refusals) {
    const auto r = normalizedSaturationsStep(c.in);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.diagnostic().problem, c.problem);
    EXPECT_EQ(r.diagnostic().quantity, Quantity::saturationSum);
    EXPECT_EQ(r.diagnostic().screenText, c.text);
    EXPECT_EQ(r.diagnostic().prompt, " hit ENTER to continue.");
    EXPECT_EQ(r.diagnostic().plain(), c.plain);
  }
}

// The brine's salt content: 0 to 250000 ppm as weight % NaCl, refused
// outside (NaN too) with option 15's own text and no wait.
TEST(BrineSaltStep, WeightPercentOrTheOptionsRefusal) {
  // The percentage is ppm / 10000, so 250000 ppm gives 25. Both ends of the range pass.
  const struct {
    float ppm;
    float weightPercent;
  } passing[] = {{0, 0}, {10000, 1}, {250000, 25}};
  for (const auto& c : passing) {
    const auto r = brineSaltStep({c.ppm});
    ASSERT_TRUE(r.ok()) << c.ppm;
    EXPECT_FLOAT_EQ(r->saltWeightPercent, c.weightPercent) << c.ppm;
  }
  // NaN compares false with both limits, so it is refused only if the check asks whether the value
  // is inside the range, not whether it is outside. In the texts a positive number has a blank
  // where the minus sign would stand.
  const struct {
    float ppm;
    const char* screenText;
  } refused[] = {
      {-1, "ERROR in prop.  15 \nppm NaCl=-1  not in range 0 to  250000 "},
      {250001, "ERROR in prop.  15 \nppm NaCl= 250001  not in range 0 to  250000 "},
      {NAN, "ERROR in prop.  15 \nppm NaCl=NaN not in range 0 to  250000 "},
  };
  for (const auto& c : refused) {
    const auto r = brineSaltStep({c.ppm});
    ASSERT_FALSE(r.ok()) << c.ppm;
    EXPECT_EQ(r.diagnostic().quantity, Quantity::saltConcentration);
    EXPECT_EQ(r.diagnostic().low, 0);
    EXPECT_EQ(r.diagnostic().high, 250000);
    EXPECT_EQ(r.diagnostic().screenText, c.screenText);
    EXPECT_EQ(r.diagnostic().next, Next::endOption);
    EXPECT_EQ(r.diagnostic().prompt, "");
  }
}

TEST(TotalCompressibilityTermsStep, TheGasTermBelowTheBubblePointOnly) {
  // In order: the free gas flag, then compressibility and fraction for gas, oil and water, then
  // the rock term. The gas pair is filled in although the flag is false, which shows that the flag
  // alone keeps 5e-04 x 0.2 = 1e-04 out of the sum: 5.65e-05 without it, 1.565e-04 with it.
  TotalCompressibilityTerms t{false, 5e-04f, 0.2f, 1.7e-04f, 0.3f, 3e-06f, 0.5f, 4e-06f};
  auto r = totalCompressibilityOfTermsStep(t);
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r->totalCompressibility, 5.1e-05 + 1.5e-06 + 4e-06, 1e-11);
  t.freeGas = true;
  r = totalCompressibilityOfTermsStep(t);
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r->totalCompressibility, 1e-04 + 5.1e-05 + 1.5e-06 + 4e-06, 1e-10);

  // Both products fit in single precision on their own; their sum, 6e38, does not.
  const auto refused = totalCompressibilityOfTermsStep({true, 3e38f, 1, 3e38f, 1, 0, 0, 0});
  ASSERT_FALSE(refused.ok());
  // The text breaks where the screen's line does.
  EXPECT_EQ(refused.diagnostic().screenText,
            "ERROR in Prop.  15 , \n  Total compressibility cannot be computed for these inputs.");
  EXPECT_EQ(refused.diagnostic().problem, Problem::notComputable);
  EXPECT_EQ(refused.diagnostic().quantity, Quantity::totalCompressibility);
}

// The values behind the expectations are worked out in the screen tests of
// option 15 (total_compressibility_test.cpp): at 200 deg F, 10000 ppm and
// 20 % porosity, cf = 3.646819e-06, cw of the brine at 3000 psia
// 2.992525e-06, co above the bubble point 1.355448e-05; Pb = 2452.95 psia.
TEST(TotalCompressibilityStep, AboveAndBelowTheBubblePoint) {
  const struct {
    Case c;
    bool freeGas;
    // The tolerance is absolute. Below the bubble point the total is about 17 times larger, so the
    // allowed difference is wider there.
    double total, tolerance;
  } cases[] = {
      {with("above, saturations of 90", [](Case& c) { c.waterSaturation = 40; }), false, 9.494991e-06, 1e-11},
      // 1.355448e-05 0.3 + 0.965368 3.09988e-06 0.5 + 3.646819e-06
      {with("above, saturations of 100", [](Case&) {}), false, 9.209428e-06, 1e-11},
      {with("fresh water", [](Case& c) { c.saltConcentration = 0, c.gasSaturation = 0, c.waterSaturation = 70; }),
       false, 9.883080e-06, 2e-12},
      {with("fresh water, gas", [](Case& c) { c.saltConcentration = 0, c.waterSaturation = 70; }), false,
       8.843703e-06, 2e-12},
      // 0.2 cg + 0.3 co + 0.5 cw + cf, cg 5.21666e-04, co 1.73925e-04
      {with("below", [](Case& c) { c.pressure = 2000; }), true, 1.616894e-04, 2e-9},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.c.name);
    const auto r = totalCompressibilityStep(k.c.inputs());
    // The text after << is evaluated only when the assertion fails, so the diagnostic is not read
    // from a successful result.
    ASSERT_TRUE(r.ok()) << r.diagnostic().screenText;
    EXPECT_EQ(r->freeGas, k.freeGas);
    EXPECT_NEAR(r->totalCompressibility, k.total, k.tolerance);
    // This and the next two expectations are shared by every case, because the cases change only
    // pressure, saturations and salt. One that changes porosity, temperature, a gravity, the
    // gas/oil ratio or the separator needs its own values.
    EXPECT_NEAR(r->rockCompressibility, 3.646819e-06, 1e-12);
    EXPECT_NEAR(r->correctedGasGravity, 0.747462, 1e-6);
    EXPECT_NEAR(r->bubblePoint.bubblePointPressure, 2452.952, 0.01);
    EXPECT_EQ(r->saltWeightPercent, k.c.saltConcentration / 10000);
    // Without salt the brine factor is exactly 1, and multiplying by 1 does not round, so the two
    // must be equal to the last bit.
    if (k.c.saltConcentration == 0) {
      EXPECT_EQ(r->brineCompressibility, r->waterCompressibility);
    }
    if (k.freeGas) {
      EXPECT_NEAR(r->gas.gasCompressibility, 5.21666e-04, 5e-8);
      EXPECT_NEAR(r->oil.saturatedOilCompressibility, 1.739248e-04, 2e-8);
      // This field carries whichever oil compressibility went into the total: the saturated one
      // here, the undersaturated one in the other branch. The value of the branch not taken stays
      // 0.
      EXPECT_EQ(r->oilCompressibility, r->oil.saturatedOilCompressibility);
      EXPECT_NEAR(r->brineCompressibility, 3.063769e-06, 1e-12);
      // The condensate pseudo-criticals with the Wichert-Aziz correction.
      EXPECT_NEAR(r->pseudoCritical.correctedCriticalPressure, 656.4813, 0.001);
      EXPECT_NEAR(r->pseudoCritical.correctedCriticalTemperature, 394.2813, 0.001);
      // The f suffix matters: as a double, 14.65 would differ from the stored float and the exact
      // comparison would fail.
      EXPECT_EQ(r->gasFvf.standardPressure, 14.65f);
      EXPECT_EQ(r->undersaturatedOilCompressibility, 0);
    } else {
      EXPECT_NEAR(r->undersaturatedOilCompressibility, 1.355448e-05, 1e-11);
      EXPECT_EQ(r->oilCompressibility, r->undersaturatedOilCompressibility);
      EXPECT_EQ(r->gas.gasCompressibility, 0);
    }
  }
}

// Each refusal in the order of the option's checks.
TEST(TotalCompressibilityStep, Refusals) {
  const struct {
    Case c;
    Quantity quantity;
    std::string text;  // whole, or its beginning when it ends in "..."
    // Tells whether the entry is asked for again or the option ends. Porosity and the condensate
    // gas gravity go back to a form; the other cases end the option.
    Next next;
    std::string prompt;
  } cases[] = {
      {with("saturations adding up to 0", [](Case& c) { c.gasSaturation = c.oilSaturation = c.waterSaturation = 0; }),
       Quantity::saturationSum, "ERROR in Prop.  15 ,   Sw + So + Sg= 0   cannot be normalized.", Next::endOption,
       " hit ENTER to continue."},
      {with("porosity", [](Case& c) { c.porosity = 30; }), Quantity::porosity,
       "ERROR in Sub 23: % Porosity= 30 , not in range 2 to 26", Next::showForm, " hit ENTER to try again."},
      {with("separator temperature", [](Case& c) { c.separatorTemperature = 200; }), Quantity::separatorTemperature,
       "  Sep T= 200   Not in range 76 to 150.", Next::endOption, " hit ENTER to continue."},
      // With no bubble point held the undersaturated ranges apply.
      {with("undersaturated pressure", [](Case& c) { c.pressure = 100; }), Quantity::pressure,
       "  P= 100   not in range 111. to 9485.", Next::endOption, " hit ENTER to continue."},
      {with("held bubble point above P", [](Case& c) { c.gasGravity = 0.52f, c.pressure = 3500,
                                                       c.heldBubblePointPressure = 4000; }),
       Quantity::gasGravity, "  Gas grav. = .52   Not in range .53 to 1.259", Next::endOption,
       " hit ENTER to continue."},
      {with("salt", [](Case& c) { c.saltConcentration = 250001; }), Quantity::saltConcentration,
       "ERROR in prop.  15 \nppm NaCl= 250001  not in range 0 to  250000 ", Next::endOption, ""},
      {with("no initial gas/oil ratio", [](Case& c) { c.initialGasOilRatio = 0; }), Quantity::initialGasOilRatio,
       "ERROR in sub18: Initial gas/oil ratio = 0 , must be > 0.", Next::endOption, "hit ENTER to continue."},
      // Below Pb = 2499 psia the condensate correlation ends at 1.3.
      {with("condensate gas gravity",
            [](Case& c) { c.gasGravity = 1.32f, c.initialGasOilRatio = 900, c.pressure = 2000; }),
       Quantity::gasGravity, "ERROR in Prop. 4; gas grav. = 1.32   not in range 0.56 to 1.3", Next::showForm,
       " hit ENTER to try again. "},
      // Below Pb = 5585 psia the gas/oil ratio takes the heavy oil's range.
      {with("heavy oil below the bubble point",
            [](Case& c) { c.oilGravity = 25, c.initialGasOilRatio = 900, c.pressure = 5000; }),
       Quantity::pressure, "  P= 5000   Not in range 14.7 to 4542.", Next::endOption, " hit ENTER to continue."},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.c.name);
    // The held bubble point alone can change the outcome: at 3500 psia a gas gravity of .52 passes
    // when none is held, but 4000 psia held puts the pressure below it, and the range .53 to 1.259
    // applies.
    const auto r = totalCompressibilityStep(k.c.inputs());
    ASSERT_FALSE(r.ok());
    const Diagnostic& d = r.diagnostic();
    EXPECT_EQ(d.quantity, k.quantity);
    // The range texts start with two blanks and name no property. The screen puts "ERROR in Prop."
    // and the property number in front of them.
    EXPECT_EQ(d.screenText, k.text);
    EXPECT_EQ(d.next, k.next);
    EXPECT_EQ(d.prompt, k.prompt);
  }
  const auto salt = totalCompressibilityStep(with("salt", [](Case& c) { c.saltConcentration = 250001; }).inputs());
  EXPECT_EQ(salt.diagnostic().plain(), "salt concentration 250001 ppm is outside 0 to 250000 ppm");
}

// The screen and the step give the same numbers, bit for bit, and the
// screen shows the step's refusal.
TEST(TotalCompressibilityStep, TheScreenStoresWhatTheStepGives) {
  // The refused cases here all end the option. One that goes back to a form would need further
  // keys for the new entry, which the loop below does not type.
  const Case cases[] = {
      with("above", [](Case&) {}),
      with("above, warned", [](Case& c) { c.waterSaturation = 40; }),
      with("below", [](Case& c) { c.pressure = 2000; }),
      with("below, sour gas", [](Case& c) { c.pressure = 1500, c.co2 = 0.05f, c.h2s = 0.02f, c.n2 = 0.01f; }),
      with("heavy oil", [](Case& c) { c.oilGravity = 22, c.pressure = 4000, c.saltConcentration = 150000; }),
      with("salt", [](Case& c) { c.saltConcentration = 250001; }),
      with("saturations adding up to 0", [](Case& c) { c.gasSaturation = c.oilSaturation = c.waterSaturation = 0; }),
      with("no initial gas/oil ratio", [](Case& c) { c.initialGasOilRatio = 0; }),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = totalCompressibilityStep(c.inputs());
    // A sum of 0 is refused before any warning, so it must not add the key for the warning's wait.
    const bool warned = c.gasSaturation + c.oilSaturation + c.waterSaturation != 100 &&
                        c.gasSaturation + c.oilSaturation + c.waterSaturation != 0;
    std::string keys = c.keys() + (warned ? "\r" : "");
    // Below the bubble point the screen also asks for two critical values. They do not affect the
    // result, so any valid numbers serve. The keys are added only for a successful result, so a
    // case refused after that form would need them typed too.
    if (r.ok() && r->freeGas) keys += "670\r400\r<Esc>";
    // The step's prompt tells whether the screen waits: the salt refusal has none and gets no key.
    if (!r.ok() && !r.diagnostic().prompt.empty()) keys += "\r";
    ScriptedSession t(keys + "|n");
    EXPECT_TRUE(mainMenuPass(t.session));
    // All keys must be used up, so a wait too few on the screen fails the test even when the
    // numbers agree.
    EXPECT_TRUE(t.terminal.finished());
    const WorkingVariables& w = t.session.work;
    if (!r.ok()) {
      const std::string screen = screenText(t.screen());
      std::string_view text = r.diagnostic().screenText;
      // Takes the text line by line, because the screen pads its rows and a text containing a line
      // break would not be found whole. For the salt, the first line is 19 characters and 20 are
      // removed, with the break. The last line has no break, so only its own length is removed;
      // one more would go past the end.
      for (std::size_t end = 0; !text.empty(); text.remove_prefix(end == text.size() ? end : end + 1)) {
        end = std::min(text.find('\n'), text.size());
        EXPECT_NE(screen.find(text.substr(0, end)), std::string::npos) << screen;
      }
      EXPECT_EQ(t.session.errorFlag, 1);
      EXPECT_EQ(w.totalCompressibility, 0);
      // A refusal has no value, so the comparisons below must be skipped.
      continue;
    }
    EXPECT_EQ(w.saturationSum, r->saturations.saturationSum);
    EXPECT_EQ(w.gasFraction, r->saturations.gasFraction);
    EXPECT_EQ(w.oilFraction, r->saturations.oilFraction);
    EXPECT_EQ(w.waterFraction, r->saturations.waterFraction);
    EXPECT_EQ(w.rockCompressibility, r->rockCompressibility);
    EXPECT_EQ(w.correctedGasGravity, r->correctedGasGravity);
    EXPECT_EQ(w.saltWeightPercent, r->saltWeightPercent);
    // The pure water value is stored in two working variables, and the next line checks the second
    // against the same result.
    EXPECT_EQ(w.waterCompressibility, r->waterCompressibility);
    EXPECT_EQ(w.brineBaseCompressibility, r->waterCompressibility);
    EXPECT_EQ(w.brineCompressibility, r->brineCompressibility);
    EXPECT_EQ(w.bubblePointPressure, r->bubblePoint.bubblePointPressure);
    EXPECT_EQ(w.temperatureR, r->bubblePoint.temperatureR);
    if (r->freeGas) {
      // The working variables hold the corrected pseudo-critical values, not the 670 and 400 typed
      // on the form.
      EXPECT_EQ(w.criticalPressure, r->pseudoCritical.correctedCriticalPressure);
      EXPECT_EQ(w.criticalTemperature, r->pseudoCritical.correctedCriticalTemperature);
      EXPECT_EQ(w.gasFvf, r->gasFvf.gasFvf);
      EXPECT_EQ(w.solutionGasOilRatio, r->oil.solutionGasOilRatio);
      EXPECT_EQ(w.saturatedOilFvf, r->oil.saturatedOilFvf);
      // Despite its name, this variable holds the saturated oil compressibility after a
      // calculation below the bubble point.
      EXPECT_EQ(w.viscosityX, r->oil.saturatedOilCompressibility);
      EXPECT_EQ(w.gasCompressibility, r->gas.gasCompressibility);
      EXPECT_EQ(w.zFactor, r->gas.z.zFactor);
    } else {
      EXPECT_EQ(w.undersaturatedOilCompressibility, r->undersaturatedOilCompressibility);
    }
    EXPECT_EQ(w.totalCompressibility, r->totalCompressibility);
    EXPECT_EQ(t.session.errorFlag, 0);
  }
}

}  // namespace
}  // namespace marola
