// The plain form of every refusal a library caller can meet: each step of
// options 2 to 18 from a passing case, one input at a time set to values no
// correlation takes. A plain message names the quantity and the range in
// words a caller can act on: never the screens' routine names ("ERROR in Sub
// 24", "Prop. 11"), their requests ("please reenter", "hit ENTER") or their
// line breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <regex>
#include <string>

#include "gas/gas_compressibility.hpp"
#include "gas/gas_fvf.hpp"
#include "gas/gas_viscosity.hpp"
#include "gas/pseudo_critical.hpp"
#include "gas/z_factor.hpp"
#include "multiphase/rock_compressibility.hpp"
#include "multiphase/total_compressibility.hpp"
#include "multiphase/two_phase_fvf.hpp"
#include "oil/bubble_point.hpp"
#include "oil/oil_compressibility.hpp"
#include "oil/oil_fvf.hpp"
#include "oil/oil_viscosity.hpp"
#include "water/gas_water_ratio.hpp"
#include "water/water_compressibility.hpp"
#include "water/water_fvf.hpp"
#include "water/water_viscosity.hpp"

namespace marola {
namespace {

// The screens' words, in lower case.
std::string screenWordingIn(const std::string& plain) {
  // The search runs on a lower-case copy, so "ERROR" and "Error" both match the one entry "error"
  // in the list.
  std::string lower = plain;
  // The parameter is unsigned char because std::tolower is undefined for a negative argument,
  // which a plain char outside ASCII can become.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The first entry found in list order is returned, not the earliest in the text. "prop" is
  // listed only with a dot or a blank after it, so that a word such as "proportion" does not
  // match.
  for (const char* word : {"error", "reenter", "re-enter", "please", "hit enter", "try again", "prop.", "prop ",
                           "halted", "\n"}) {
    if (lower.find(word) != std::string::npos) return word;
  }
  // The optional blank catches both "sub 24" and "sub1", and the required digit lets words such as
  // "substance" through. Being static, the pattern is compiled once for all calls.
  static const std::regex routine("sub ?[0-9]");
  if (std::regex_search(lower, routine)) return "sub <number>";
  // An empty string means that no screen wording was found; checkRefusals compares against it.
  return {};
}

// Zero, negative, huge, NaN, tiny and large: no single value is wrong for every quantity. For
// instance 0.001 is an ordinary mole fraction but far too small for a porosity in percent.
const float kUnusable[] = {0, -1, -1e30f, 1e30f, NAN, 0.001f, 1e5f};

// Runs `step` on `base` with each of `members` set to each unusable value
// in turn; every refusal's plain form must be free of the screens' words.
// Returns how many refusals there were.
template <typename In, typename Step>
int checkRefusals(const char* stepName, const In& base, std::initializer_list<float In::*> members, Step step) {
  // The base has to pass, otherwise a later refusal could not be put down to the one member
  // changed. EXPECT is used because gtest's ASSERT macros need a function returning void.
  EXPECT_TRUE(step(base).ok()) << stepName << ": the passing case";
  int refusals = 0;
  for (float In::*member : members) {
    for (float value : kUnusable) {
      // A fresh copy for each value keeps the other members at the base, so changes never add up.
      In in = base;
      in.*member = value;
      const auto r = step(in);
      // An accepted value is no failure here: this test judges the wording of refusals, not where
      // the ranges lie.
      if (r.ok()) continue;
      ++refusals;
      const std::string plain = r.diagnostic().plain();
      // An empty text would pass the word search below, so it is checked separately.
      EXPECT_FALSE(plain.empty()) << stepName << " at " << value;
      EXPECT_EQ(screenWordingIn(plain), "") << stepName << " at " << value << ": " << plain;
    }
  }
  // Without a single refusal the loops would have checked no text at all. The count covers the
  // whole step, so one member may still have had all its values accepted.
  EXPECT_GT(refusals, 0) << stepName;
  return refusals;
}

TEST(PlainMessages, GasSteps) {
  using Z = ZFactorConditionsInputs;
  // The base gives Tr = (200 + 459.7) / 400 = 1.65 and Pr = 3000 / 670 = 4.48. Four members with
  // seven values each make 28 runs after the base.
  checkRefusals("Z factor", Z{3000, 200, 670, 400},
                {&Z::pressure, &Z::temperatureF, &Z::criticalPressure, &Z::criticalTemperature},
                [](const Z& in) { return zFactorConditionsStep(in); });
  using Fvf = GasFvfInputs;
  // The standard pressure is already 0 in the base, so its 0 repeats the passing case and is
  // skipped as accepted.
  checkRefusals("gas FVF", Fvf{3000, 200, 670, 400, 0},
                {&Fvf::pressure, &Fvf::temperatureF, &Fvf::criticalPressure, &Fvf::criticalTemperature,
                 &Fvf::standardPressure},
                [](const Fvf& in) { return gasFvfStep(in); });
  using Cg = GasCompressibilityInputs;
  checkRefusals("gas compressibility", Cg{3000, 200, 670, 400},
                {&Cg::pressure, &Cg::temperatureF, &Cg::criticalPressure, &Cg::criticalTemperature},
                [](const Cg& in) { return gasCompressibilityStep(in); });
  using Mu = GasViscosityInputs;
  checkRefusals("gas viscosity", Mu{3000, 200, 670, 400, 20},
                {&Mu::pressure, &Mu::temperatureF, &Mu::criticalPressure, &Mu::criticalTemperature,
                 &Mu::molecularWeight},
                [](const Mu& in) { return gasViscosityStep(in); });
  using Pc = PseudoCriticalStepInputs;
  // The correlation is an enum, which the float members cannot reach, so the whole sweep is
  // repeated for each one.
  for (GasCorrelation correlation : {GasCorrelation::miscellaneous, GasCorrelation::condensate}) {
    checkRefusals("pseudo-criticals", Pc{0.75f, 0.02f, 0.01f, 0.01f, correlation, true},
                  {&Pc::gasGravity, &Pc::co2Fraction, &Pc::h2sFraction, &Pc::n2Fraction},
                  [](const Pc& in) { return pseudoCriticalStep(in); });
  }
}

TEST(PlainMessages, OilSteps) {
  using Pb = BubblePointInputs;
  checkRefusals("bubble point", Pb{0.75f, 35, 110, 90, 200, 500},
                {&Pb::gasGravity, &Pb::oilGravity, &Pb::separatorPressure, &Pb::separatorTemperature,
                 &Pb::temperature, &Pb::initialGasOilRatio},
                [](const Pb& in) { return bubblePointStep(in); });
  using Rs = GasOilRatioInputs;
  // This oil's bubble point is about 2453 psia at 500 scf/bbl, so 2000 psia lies below it.
  checkRefusals("gas/oil ratio", Rs{0.75f, 35, 2000, 110, 90, 200},
                {&Rs::gasGravity, &Rs::oilGravity, &Rs::pressure, &Rs::separatorPressure, &Rs::separatorTemperature,
                 &Rs::temperature},
                [](const Rs& in) { return gasOilRatioStep(in); });
  using Bo = OilFvfInputs;
  // One base pressure lies on each side of the 2452 psia bubble point, so that both cases are
  // swept.
  for (float pressure : {2000.0f, 3000.0f}) {
    checkRefusals("oil FVF", Bo{0.75f, 35, 2452, pressure, 110, 90, 200, 500},
                  {&Bo::gasGravity, &Bo::oilGravity, &Bo::bubblePointPressure, &Bo::pressure,
                   &Bo::separatorPressure, &Bo::separatorTemperature, &Bo::temperature, &Bo::initialGasOilRatio},
                  [](const Bo& in) { return oilFvfStep(in); });
  }
  using Co = OilCompressibilityInputs;
  // The three gas fractions are 0 in the base, so only the other six values can be refused for
  // them.
  for (float pressure : {2000.0f, 3000.0f}) {
    checkRefusals("oil compressibility", Co{0.75f, 35, 2452, pressure, 500, 110, 90, 200, 0, 0, 0},
                  {&Co::gasGravity, &Co::oilGravity, &Co::bubblePointPressure, &Co::pressure,
                   &Co::initialGasOilRatio, &Co::separatorPressure, &Co::separatorTemperature, &Co::temperature,
                   &Co::co2Fraction, &Co::h2sFraction, &Co::n2Fraction},
                  [](const Co& in) { return oilCompressibilityStep(in); });
  }
  // Option 9's three items.
  using Dead = DeadOilViscosityInputs;
  checkRefusals("dead oil viscosity", Dead{35, 200}, {&Dead::oilGravity, &Dead::temperature},
                [](const Dead& in) { return deadOilViscosityStep(in); });
  using Live = SaturatedOilViscosityInputs;
  checkRefusals("live oil viscosity", Live{35, 200, 2452, 0.75f, 2000, 110, 90},
                {&Live::oilGravity, &Live::temperature, &Live::bubblePointPressure, &Live::gasGravity,
                 &Live::pressure, &Live::separatorPressure, &Live::separatorTemperature},
                [](const Live& in) { return saturatedOilViscosityStep(in); });
  using Above = OilViscosityAboveBubblePointInputs;
  // No bubble point is passed in here. The base holds the same oil as the bubble point case above,
  // whose result is near 2453 psia, so 3000 psia is above it.
  checkRefusals("oil viscosity above the bubble point", Above{0.75f, 35, 3000, 110, 90, 200, 500},
                {&Above::gasGravity, &Above::oilGravity, &Above::pressure, &Above::separatorPressure,
                 &Above::separatorTemperature, &Above::temperature, &Above::initialGasOilRatio},
                [](const Above& in) { return oilViscosityAboveBubblePointStep(in); });
}

TEST(PlainMessages, WaterSteps) {
  using Rsw = GasWaterRatioInputs;
  checkRefusals("gas/water ratio", Rsw{2000, 200, 30000},
                {&Rsw::pressure, &Rsw::temperatureF, &Rsw::saltConcentration},
                [](const Rsw& in) { return gasWaterRatioStep(in); });
  using Cw = WaterCompressibilityInputs;
  // The cast relies on the kinds being numbered 1 to 4; a kind added later needs a higher limit
  // here.
  for (int kind = 1; kind <= 4; ++kind) {
    checkRefusals("water compressibility", Cw{static_cast<WaterCompressibilityKind>(kind), 2000, 200, 30000},
                  {&Cw::pressure, &Cw::temperatureF, &Cw::saltConcentration},
                  [](const Cw& in) { return waterCompressibilityStep(in); });
  }
  using Bw = WaterFvfInputs;
  for (WaterKind kind : {WaterKind::gasFree, WaterKind::gasSaturated}) {
    checkRefusals("water FVF", Bw{kind, 3000, 200, 30000}, {&Bw::pressure, &Bw::temperatureF, &Bw::saltConcentration},
                  [](const Bw& in) { return waterFvfStep(in); });
  }
  using Psat = SaturationPressureInputs;
  checkRefusals("saturation pressure", Psat{200}, {&Psat::temperatureF},
                [](const Psat& in) { return saturationPressureStep(in); });
  using MuW = WaterViscosityInputs;
  // Temperature comes before pressure in this struct, unlike in the other water steps. The values
  // are positional floats, so swapping them would still compile.
  checkRefusals("water viscosity", MuW{200, 3000, 30000},
                {&MuW::temperatureF, &MuW::pressure, &MuW::saltConcentration},
                [](const MuW& in) { return waterViscosityStep(in); });
}

TEST(PlainMessages, MultiphaseSteps) {
  using Cf = RockCompressibilityInputs;
  // Porosity is in percent with a closed range of 2 to 26, so all seven values are refused.
  checkRefusals("rock compressibility", Cf{20}, {&Cf::porosity},
                [](const Cf& in) { return rockCompressibilityStep(in); });
  using Bt = TwoPhaseFvfInputs;
  // The same oil is taken below and above its bubble point, again with a standard pressure of 0 in
  // the base.
  for (float pressure : {2000.0f, 3000.0f}) {
    checkRefusals("two-phase FVF", Bt{0.75f, 35, pressure, 670, 500, 110, 90, 0, 200, 400},
                  {&Bt::gasGravity, &Bt::oilGravity, &Bt::pressure, &Bt::criticalPressure, &Bt::initialGasOilRatio,
                   &Bt::separatorPressure, &Bt::separatorTemperature, &Bt::standardPressure, &Bt::temperature,
                   &Bt::criticalTemperature},
                  [](const Bt& in) { return twoPhaseFvfStep(in); });
  }
  using Ct = TotalCompressibilityInputs;
  for (float pressure : {2000.0f, 3000.0f}) {
    // The saturations 20, 30 and 40 add up to 90 %, which the option normalizes to 2/9, 3/9 and
    // 4/9 rather than refusing. The last value of the base is not swept and stays 0.
    checkRefusals("total compressibility", Ct{0, 0, 0, 0.75f, 35, pressure, 500, 110, 90, 20, 30, 40, 200, 20, 10000, 0},
                  {&Ct::co2Fraction, &Ct::h2sFraction, &Ct::n2Fraction, &Ct::gasGravity, &Ct::oilGravity,
                   &Ct::pressure, &Ct::initialGasOilRatio, &Ct::separatorPressure, &Ct::separatorTemperature,
                   &Ct::gasSaturation, &Ct::oilSaturation, &Ct::waterSaturation, &Ct::temperature, &Ct::porosity,
                   &Ct::saltConcentration},
                  [](const Ct& in) { return totalCompressibilityStep(in); });
  }
}

}  // namespace
}  // namespace marola
