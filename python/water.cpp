// Water properties (options 13, 16, 17 and 18). The salt content is an
// argument of every one that corrects for it, 0 when not given: the values
// for fresh water are the brine values at no salt, which the corrections
// leave as they are.

#include "functions.hpp"
#include "vectorize.hpp"
#include "water/gas_water_ratio.hpp"
#include "water/water_compressibility.hpp"
#include "water/water_fvf.hpp"
#include "water/water_viscosity.hpp"

namespace marola::python {

// Computes nothing itself: each define call registers a function together with the step to run per
// element. A step receives its inputs already converted to field units and single precision, and
// names the one member of its result that Python gets back.
void defineWaterFunctions(py::module_& m) {
  // The sizes are written out because N and M cannot be deduced from braced lists. The first list
  // also fixes the order of positional arguments in Python, so moving an entry changes what
  // existing calls mean and must be matched by the indexes in the lambda.
  define<3, 1>(m, "gas_water_ratio", {kPressure, kTemperature, kSalt}, {Quantity::gasWaterRatio},
               {13, "Solubility of natural gas in formation water, Rsw, corrected for salt",
                "Rsw = A + B P + C P^2 with A, B and C quadratics in T, a polynomial fit of the Dodson and Standing "
                "(1944) solubility charts; times the salinity factor F = 1 - S (0.0753 - 0.000173 T), S in weight % "
                "NaCl (ppm x 0.0001).",
                {kGasWaterRatioRangeTable},
                "With salt=0 the value for pure water. Unit: scf/bbl of water (sm3/sm3)."},
               [](const In<3>& in) {
                 return one(gasWaterRatioStep({in[0], in[1], in[2]}), &GasWaterRatioResult::brineGasWaterRatio);
               });

  // Options 16 and 17: each kind of water a function of its own, on one step.
  const std::string fvfSource =
      "Meehan (1980), Bw = A + B P + C P^2 with A, B and C quadratics in T, with the salt correction of Numbere, "
      "Brigham and Standing (1977).";
  // define's lambda keeps only the pointer to the name, so names must be string literals or live
  // as long as the module; c_str() of a local string would dangle. The summaries are copied into
  // FunctionDoc.
  const struct {
    const char* name;
    WaterKind kind;
    const char* summary;
  } fvfKinds[] = {
      {"water_fvf", WaterKind::gasFree, "Formation volume factor of gas-free water, corrected for salt"},
      {"water_fvf_gas_saturated", WaterKind::gasSaturated,
       "Formation volume factor of water saturated with gas, corrected for salt"},
  };
  for (const auto& k : fvfKinds) {
    define<3, 1>(m, k.name, {kPressure, kTemperature, kSalt}, {Quantity::waterFvf},
                 {16, k.summary, fvfSource, {kWaterFvfRangeTable},
                  "With salt=0 the value for fresh water. Unit: bbl/bbl (rm3/sm3)."},
                 [kind = k.kind](const In<3>& in) {
                   // kind is a copy held by the lambda, which runs after this function has
                   // returned; a reference to k would point into a table that is gone.
                   return one(waterFvfStep({kind, in[0], in[1], in[2]}), &WaterFvfResult::brineWaterFvf);
                 });
  }

  // Correlation and notes are columns here, unlike in fvfKinds, because the two kinds follow
  // different formulas: by the text below, Rsw = 20 makes the gas-saturated value 1 + 0.0089 x 20
  // = 1.178 times cw.
  const struct {
    const char* name;
    WaterCompressibilityKind kind;
    const char* summary;
    const char* correlation;
    const char* notes;
  } compressibilityKinds[] = {
      {"water_compressibility", WaterCompressibilityKind::brine, "Isothermal compressibility of gas-free water or brine",
       "cw = (A + B T + C T^2) 1e-6 with A, B and C linear in P, a fit of the Dodson and Standing (1944) charts; for "
       "brine times 1 + S^0.7 (-0.052 + 0.00027 T - 1.14e-6 T^2 + 1.121e-9 T^3), Numbere, Brigham and Standing "
       "(1977), S in weight % NaCl.",
       "With salt=0 the value for pure water."},
      {"water_compressibility_gas_saturated", WaterCompressibilityKind::gasSaturatedBrine,
       "Isothermal compressibility of water or brine saturated with gas",
       "cw,g = (1 + 0.0089 Rsw) cw (Dodson and Standing, 1944), Rsw the gas/water ratio of pure water at P and T; for "
       "brine times the salt factor of Numbere, Brigham and Standing (1977), as in water_compressibility.",
       "With salt=0 the value for water without salt."},
  };
  for (const auto& k : compressibilityKinds) {
    define<3, 1>(m, k.name, {kPressure, kTemperature, kSalt}, {Quantity::waterCompressibility},
                 {17, k.summary, k.correlation, {kWaterCompressibilityRangeTable}, k.notes},
                 [kind = k.kind](const In<3>& in) {
                   return one(waterCompressibilityStep({kind, in[0], in[1], in[2]}),
                              &WaterCompressibilityResult::compressibility);
                 });
  }

  // The ranges are passed one by one so that the third can carry its condition into the docstring.
  // This ties the text to index 2: reordering kWaterViscosityRanges would attach the condition to
  // another range.
  define<3, 1>(m, "water_viscosity", {kPressure, kTemperature, kSalt}, {Quantity::waterViscosity},
               {18, "Viscosity of water or brine",
                "mu_w = 0.02414 x 10^(247.8 / (T - 140)) (1 + 1.0467e-6 (P - Psat) (T - 305)), T in kelvin and P, "
                "Psat in bar, Psat the Keenan-Keyes saturation pressure; for brine times the salt factor of "
                "Numbere, Brigham and Standing (1977) in S (weight % NaCl) and T.",
                {RangeNote(kWaterViscosityRanges[0]), RangeNote(kWaterViscosityRanges[1]),
                 RangeNote(kWaterViscosityRanges[2], "from the saturation pressure at the temperature, not 0"),
                 RangeNote(kWaterViscosityRanges[3])},
                "With salt=0 the value for pure water."},
               [](const In<3>& in) {
                 // The step is given temperature before pressure, the reverse of the Python
                 // argument order, so in[1] comes first. All are floats: a swapped pair would
                 // still compile and give wrong values.
                 return one(waterViscosityStep({in[1], in[0], in[2]}), &WaterViscosityResult::brineViscosity);
               });
  define<1, 1>(m, "water_saturation_pressure", {kTemperature}, {Quantity::saturationPressure},
               {18, "Saturation (vapour) pressure of water",
                "the saturation-pressure equation of the Keenan-Keyes steam tables (Keenan, Keyes, Hill and Moore, "
                "1969), in SI units then psia.",
                {kSaturationPressureRangeTable}, ""},
               [](const In<1>& in) {
                 return one(saturationPressureStep({in[0]}), &SaturationPressureResult::saturationPressure);
               });
}

}  // namespace marola::python
