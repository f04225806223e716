// Multiphase and rock properties (options 10, 14 and 15). The functions of
// a reservoir at a pressure take the state first (pressure, temperature),
// then the oil and its gas as the oil functions do, then what the option
// reads besides.

#include <array>
#include <utility>

#include "functions.hpp"
#include "gas/gas_fvf.hpp"
#include "gas/pseudo_critical.hpp"
#include "multiphase/rock_compressibility.hpp"
#include "multiphase/total_compressibility.hpp"
#include "multiphase/two_phase_fvf.hpp"
#include "vectorize.hpp"

namespace marola::python {

namespace {

// What total_compressibility refuses besides the option's own checks: a
// saturation is a percentage (or a fraction) of the pore volume, and the
// correlations take a temperature above absolute zero only.
inline constexpr std::array<Range, 4> kReservoirRanges = {{
    {.quantity = Quantity::gasSaturation, .low = 0, .high = 100, .head = {}, .tail = {}},
    {.quantity = Quantity::oilSaturation, .low = 0, .high = 100, .head = {}, .tail = {}},
    {.quantity = Quantity::waterSaturation, .low = 0, .high = 100, .head = {}, .tail = {}},
    {.quantity = Quantity::temperature, .low = -459.67, .high = kNoBound, .head = {}, .tail = {}, .lowIncluded = false},
}};

}  // namespace

void defineMultiphaseFunctions(py::module_& m) {
  define<1, 1>(m, "rock_compressibility", {{{Quantity::porosity}}}, {Quantity::rockCompressibility},
               {10, "Pore-volume compressibility of reservoir rock from its porosity",
                "cf = 1.87e-6 phi^-0.415 (phi the porosity as a fraction), a power-law fit to rock data of 2 to 26 % "
                "porosity.",
                {kRockCompressibilityRangeTable}, ""},
               [](const In<1>& in) {
                 return one(rockCompressibilityStep({in[0]}), &RockCompressibilityResult::rockCompressibility);
               });

  define<10, 1>(m, "two_phase_fvf",
                {kPressure, kTemperature, kGasGravity, kOilGravity, kSeparatorPressure, kSeparatorTemperature,
                 kInitialRatio, kCriticalPressure, kCriticalTemperature, kStandardPressure},
                {Quantity::twoPhaseFvf},
                {14, "Two-phase (total) formation volume factor Bt: the reservoir volume of a stock-tank barrel of oil "
                     "with all the gas first dissolved in it",
                 "at or below the bubble point Bt = Bo + Bg (Rsb - Rs), above it Bt = Btb exp(co (Pb - P)), Btb the "
                 "value at the bubble point; Pb, Rs, Bo and the undersaturated co by Vazquez and Beggs (1980), Bg "
                 "(bbl/scf) by the real-gas law at the pressure, Psc, 520 deg R and the Z factor at Tr = (T + "
                 "459.7) / Tc, Pr = P / Pc (Dranchuk, Purvis and Robinson). " +
                     kSeparatorCorrection,
                 plus(plus(vazquezBeggsRanges(false), {kTwoPhasePressureRange,
                                                       {kUndersaturatedGasGravityRange, "above the bubble point"},
                                                       {kUndersaturatedPressureRange, "above the bubble point"},
                                                       {kHeavyOilPressureRange, "oil of 30 API or less, at the "
                                                                                "smaller of P and Pb"}}),
                      plus(zRanges("Tr = (T + 459.7) / Tc"), {kGasFvfRangeTable})),
                 "The bubble point comes from the initial gas/oil ratio, which must be above 0. standard_pressure is "
                 "the gas's base pressure Psc, 14.65 psia when 0 (or not given); the critical pressure must not be "
                 "0."},
                [](const In<10>& in) -> Out1 {
                  const auto r = twoPhaseFvfStep({in[2], in[3], in[0], in[7], in[6], in[4], in[5], in[9], in[1], in[8]});
                  if (!r) return r.diagnostic();
                  return std::array<float, 1>{r->twoPhaseFvfAtPressure()};
                });

  define<16, 1>(
      m, "total_compressibility",
      {kPressure, kTemperature, kGasGravity, kOilGravity, kSeparatorPressure, kSeparatorTemperature, kInitialRatio,
       Argument{Quantity::gasSaturation}, Argument{Quantity::oilSaturation}, Argument{Quantity::waterSaturation},
       Argument{Quantity::porosity}, kSalt, kCo2, kH2s, kN2, Argument{Quantity::bubblePointPressure, 0.0}},
      {Quantity::totalCompressibility},
      {15, "Total isothermal compressibility ct of a reservoir: its fluids' compressibilities weighted by their "
           "saturations, plus the rock's",
       "Martin (1959), ct = co So + cw Sw + cf at or above the bubble point, ct = cg Sg + co So + cw Sw + cf below "
       "it, the saturations normalised by their sum (percentages or fractions alike). The bubble point Pb from the "
       "initial gas/oil ratio and co by Vazquez and Beggs (1980): above Pb the undersaturated co, below it co from "
       "the oil's shrinkage and the gas it releases, with Bg at 14.65 psia and cg (Dranchuk-Purvis-Robinson) from "
       "the gas's pseudo-criticals by the gas-condensate correlation with the Wichert-Aziz correction; cw of the "
       "brine by Dodson and Standing with the salt factor of Numbere, Brigham and Standing (1977); cf = 1.87e-6 "
       "phi^-0.415. " +
           kSeparatorCorrection,
       plus({RangeTable{"reservoir", kReservoirRanges}, kRockCompressibilityRangeTable, kSeparatorTemperatureRange, kSeparatorPressureRange, kOilGravityRange,
                  {kLightOilGasGravityRange, "bubble_point_pressure above the pressure, oil above 30 API"},
                  {kHeavyOilGasGravityRange, "bubble_point_pressure above the pressure, oil of 30 API or less"},
                  {kLightOilPressureRange, "bubble_point_pressure above the pressure, oil above 30 API"},
                  {kHeavyOilPressureRange, "bubble_point_pressure above the pressure, oil of 30 API or less"},
                  {kUndersaturatedGasGravityRange, "otherwise"},
                  {kUndersaturatedPressureRange, "otherwise"},
                  kTotalCompressibilityRangeTable,
                  {kPseudoCriticalRanges[0], "below the bubble point"},
                  {kPseudoCriticalRanges[2], "below the bubble point"}},
            {{kZFactorRanges[0], "below the bubble point, Tr = (T + 459.7) / Tc'"},
             {kZFactorRanges[1], "below the bubble point, Pr = P / Pc'"}}),
       "The saturations must not add up to 0. salt is the brine's NaCl content (0 when not given); co2, h2s and "
       "n2 (mole fractions of the gas, 0 when not given) are read below the bubble point only. "
       "bubble_point_pressure (0 when not given, as on the program's fresh start) only chooses which oil ranges "
       "are checked, as the bubble point the program holds from an earlier option does: the saturated ones when "
       "it is above the pressure, otherwise the undersaturated ones; ct itself uses the bubble point of the "
       "initial gas/oil ratio."},
      [](const In<16>& in) -> Out1 {
        for (const auto& [range, value] : {std::pair{&kReservoirRanges[0], in[7]}, std::pair{&kReservoirRanges[1], in[8]},
                                           std::pair{&kReservoirRanges[2], in[9]},
                                           std::pair{&kReservoirRanges[3], in[1]}}) {
          if (auto d = checkRange(*range, value)) return std::move(*d);
        }
        const auto r = totalCompressibilityStep({in[12], in[13], in[14], in[2], in[3], in[0], in[6], in[4], in[5],
                                                 in[7], in[8], in[9], in[1], in[10], in[11], in[15]});
        if (!r) return r.diagnostic();
        // A compressibility is above 0: the undersaturated co's temperature
        // term can take ct below it for a cold oil (-400 deg F), where the
        // correlations have no data.
        if (!(r->totalCompressibility > 0)) {
          Diagnostic d = problemDiagnostic(Problem::notComputable, Quantity::totalCompressibility,
                                           r->totalCompressibility, "");
          d.reason = "is not above 0: the correlations give no compressibility for these inputs";
          return d;
        }
        return std::array<float, 1>{r->totalCompressibility};
      });
}

}  // namespace marola::python
