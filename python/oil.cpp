// Oil properties (options 7, 9, 11 and 12; option 8 with the gas layer's
// steps). Every function takes the state first (pressure, temperature), then
// the fluid (gas and oil gravities, the separator's pressure and
// temperature), then the bubble point or the initial gas/oil ratio.

#include "functions.hpp"
#include "gas/gas_fvf.hpp"
#include "gas/pseudo_critical.hpp"
#include "gas/z_factor.hpp"
#include "oil/bubble_point.hpp"
#include "oil/oil_compressibility.hpp"
#include "oil/oil_fvf.hpp"
#include "oil/oil_viscosity.hpp"
#include "oil/range_checks.hpp"
#include "vectorize.hpp"

namespace marola::python {

namespace {

// Option 8: co at a pressure. The full range check (plain mode) and the
// corrected gravity; at or above the bubble point the Vazquez-Beggs co;
// below it the gas's pseudo-criticals from its gravity (the condensate
// correlation, with the lower gravity check, as the option runs it
// silently), Bg at the 14.65 psia base pressure, then co from the oil's
// shrinkage and the gas it releases.
Out1 oilCompressibility(const In<11>& in) {
  const float pressure = in[0], temperature = in[1], gasGravity = in[2], oilGravity = in[3];
  const float separatorPressure = in[4], separatorTemperature = in[5], bubblePoint = in[6], initialRatio = in[7];
  const auto corrected = separatorCorrectionStep(
      {separatorTemperature, separatorPressure, oilGravity, gasGravity, pressure, bubblePoint}, OilRangeMode::plain);
  if (!corrected) return corrected.diagnostic();
  if (!(bubblePoint > pressure)) {
    return one(undersaturatedCompressibilityStep(
                   {initialRatio, temperature, corrected->correctedGasGravity, oilGravity, pressure}),
               &UndersaturatedCompressibilityResult::undersaturatedOilCompressibility);
  }
  const auto criticals = pseudoCriticalStep({gasGravity, in[8], in[9], in[10], GasCorrelation::condensate, true});
  if (!criticals) return criticals.diagnostic();
  const auto bg = gasFvfStep({pressure, temperature, criticals->correctedCriticalPressure,
                              criticals->correctedCriticalTemperature, 0});
  if (!bg) return bg.diagnostic();
  return one(saturatedCompressibilityStep(
                 {gasGravity, oilGravity, pressure, separatorPressure, separatorTemperature, temperature, bg->gasFvf}),
             &SaturatedCompressibilityResult::saturatedOilCompressibility);
}

}  // namespace

void defineOilFunctions(py::module_& m) {
  define<6, 1>(m, "solution_gas_oil_ratio",
               {kPressure, kTemperature, kGasGravity, kOilGravity, kSeparatorPressure, kSeparatorTemperature},
               {Quantity::solutionGasOilRatio},
               {12, "Solution gas/oil ratio Rs of a crude oil at a pressure",
                "Vazquez and Beggs (1980), Rs = C1 ggs P^C2 exp(C3 API / (T + 459.7)). " + kSeparatorCorrection,
                vazquezBeggsRanges(),
                "Above the bubble point the correlation goes on rising with pressure, extending it beyond the gas "
                "the oil holds; pass the smaller of the pressure and the bubble point for the oil's Rs there, or use "
                "marola.BlackOil for an oil with a bubble point (its Rs stays Rsb above it)."},
               [](const In<6>& in) {
                 return one(gasOilRatioStep({in[2], in[3], in[0], in[4], in[5], in[1]}),
                            &GasOilRatioStepResult::solutionGasOilRatio);
               });

  define<6, 1>(m, "bubble_point_pressure",
               {kTemperature, kGasGravity, kOilGravity, kSeparatorPressure, kSeparatorTemperature, kInitialRatio},
               {Quantity::bubblePointPressure},
               {11, "Bubble-point pressure Pb of a crude oil from its solution gas/oil ratio at the bubble point",
                "Vazquez and Beggs (1980), Pb = (Rsb / (C1 ggs exp(C3 API / (T + 459.7))))^(1/C2). " + kSeparatorCorrection,
                vazquezBeggsRanges(false), "The initial gas/oil ratio must be above 0."},
               [](const In<6>& in) {
                 return one(bubblePointStep({in[1], in[2], in[3], in[4], in[0], in[5]}),
                            &BubblePointStepResult::bubblePointPressure);
               });

  define<8, 1>(m, "oil_fvf",
               {kPressure, kTemperature, kGasGravity, kOilGravity, kSeparatorPressure, kSeparatorTemperature,
                kBubblePoint, kInitialRatio},
               {Quantity::oilFvf},
               {7, "Oil formation volume factor Bo at a pressure",
                "Vazquez and Beggs (1980): at or below the bubble point Bo = 1 + C1 Rs + (T - 60) (API / ggs) (C2 + "
                "C3 Rs) from the Vazquez-Beggs Rs; above it Bo = Bob exp(co (Pb - P)) with the Vazquez-Beggs "
                "undersaturated compressibility co = (-1433 + 5 Rsb + 17.2 T - 1180 ggs + 12.61 API) / (1e5 P). " +
                    kSeparatorCorrection,
                plus(vazquezBeggsRanges(), {{kUndersaturatedPressureRange, "above the bubble point"}}),
                "The saturated correlation is evaluated at the smaller of the pressure and the bubble point, so "
                "its ranges apply there; the initial gas/oil ratio is read above the bubble point only."},
               [](const In<8>& in) {
                 return one(oilFvfStep({in[2], in[3], in[6], in[0], in[4], in[5], in[1], in[7]}),
                            &OilFvfStepResult::oilFvf);
               });

  define<11, 1>(m, "oil_compressibility",
                {kPressure, kTemperature, kGasGravity, kOilGravity, kSeparatorPressure, kSeparatorTemperature,
                 kBubblePoint, kInitialRatio, kCo2, kH2s, kN2},
                {Quantity::oilCompressibility},
                {8, "Isothermal compressibility co of oil at a pressure",
                 "at or above the bubble point Vazquez and Beggs (1980), co = (-1433 + 5 Rsb + 17.2 T - 1180 ggs + "
                 "12.61 API) / (1e5 P); below it the oil's shrinkage and the gas it releases, co = (Bg - dBo/dRs) "
                 "dRs/dP / Bo with the Vazquez-Beggs Rs and Bo, and Bg (bbl/scf, at a 14.65 psia base) from the "
                 "gas's pseudo-criticals by the gas-condensate correlation with the Wichert-Aziz correction and the "
                 "Dranchuk-Purvis-Robinson Z. " +
                     kSeparatorCorrection,
                 plus(plus(vazquezBeggsRanges(), {{kUndersaturatedGasGravityRange, "above the bubble point"},
                                                  {kUndersaturatedPressureRange, "above the bubble point"},
                                                  {kPseudoCriticalRanges[0], "below the bubble point"},
                                                  {kPseudoCriticalRanges[2], "below the bubble point"}}),
                      {{kZFactorRanges[0], "below the bubble point, Tr = (T + 459.7) / Tc'"},
                       {kZFactorRanges[1], "below the bubble point, Pr = P / Pc'"}}),
                 "co2, h2s and n2 (mole fractions, 0 when not given) are read below the bubble point only, the "
                 "initial gas/oil ratio at or above it only."},
                oilCompressibility);

  define<2, 1>(m, "dead_oil_viscosity", {kTemperature, kOilGravity}, {Quantity::oilViscosity},
               {9, "Viscosity of dead (gas-free) oil",
                "Beggs and Robinson (1975), mu_od = 10^x - 1, x = 10^(3.0324 - 0.02023 API) T^-1.163.",
                {kDeadOilRangeTable}, ""},
               [](const In<2>& in) {
                 return one(deadOilViscosityStep({in[1], in[0]}), &DeadOilViscosityStepResult::deadOilViscosity);
               });

  define<7, 1>(m, "saturated_oil_viscosity",
               {kPressure, kTemperature, kGasGravity, kOilGravity, kSeparatorPressure, kSeparatorTemperature,
                kBubblePoint},
               {Quantity::oilViscosity},
               {9, "Viscosity of live oil at or below its bubble point",
                "Beggs and Robinson (1975), mu_o = A mu_od^B, A = 10.715 (Rs + 100)^-0.515, B = 5.44 (Rs + "
                "150)^-0.338, with the Beggs-Robinson dead-oil viscosity and the Vazquez-Beggs Rs at the pressure. " +
                    kSeparatorCorrection,
                plus(plus({kDeadOilRangeTable}, vazquezBeggsRanges()), {kBeggsRobinsonRangeTable}),
                "The pressure must be at most the bubble point."},
               [](const In<7>& in) {
                 return one(saturatedOilViscosityStep({in[3], in[1], in[6], in[2], in[0], in[4], in[5]}),
                            &SaturatedOilViscosityResult::liveOilViscosity);
               });

  define<7, 1>(m, "undersaturated_oil_viscosity",
               {kPressure, kTemperature, kGasGravity, kOilGravity, kSeparatorPressure, kSeparatorTemperature,
                kInitialRatio},
               {Quantity::oilViscosity},
               {9, "Viscosity of live oil above its bubble point",
                "Vazquez and Beggs (1980), mu_o = mu_ob (P / Pb)^m, m = 2.6 P^1.187 exp(-8.98e-5 P - 11.513), with "
                "the bubble point from the initial gas/oil ratio (Vazquez-Beggs) and mu_ob the Beggs-Robinson "
                "live-oil viscosity at Rs = Rsb. " +
                    kSeparatorCorrection,
                plus(vazquezBeggsRanges(),
                     {{kUndersaturatedViscosityOilGravityRange, "above the bubble point"},
                      {kUndersaturatedGasGravityRange, "above the bubble point"},
                      {kUndersaturatedPressureRange, "above the bubble point"},
                      kDeadOilRanges[1]}),
                "The pressure must be above the bubble point that the initial gas/oil ratio gives."},
               [](const In<7>& in) {
                 return one(oilViscosityAboveBubblePointStep({in[2], in[3], in[0], in[4], in[5], in[1], in[6]}),
                            &OilViscosityAboveBubblePointResult::undersaturatedOilViscosity);
               });
}

}  // namespace marola::python
