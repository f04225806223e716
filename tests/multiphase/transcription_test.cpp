// The multiphase and rock formulas against transcriptions of their
// published forms, bit for bit (the rule: support/transcription.hpp).

#include <gtest/gtest.h>

#include <cmath>

#include "multiphase/rock_compressibility.hpp"
#include "multiphase/total_compressibility.hpp"
#include "multiphase/two_phase_fvf.hpp"
#include "support/transcription.hpp"

namespace marola {
namespace {

using transcription::stored;
using transcription::Sweep;
using transcription::sweep;

// cf = 1.87e-06 / (porosity / 100)^0.415.
TEST(MultiphaseTranscription, RockCompressibility) {
  sweep([](Sweep& s) {
    const double porosity = s.typed(2, 26);
    s.same("cf", rockCompressibility(static_cast<float>(porosity)), stored(1.87e-06 / std::pow(porosity / 100, 0.415)));
  });
}

// The saturations normalized by their stored sum Sw + So + Sg, then
// ct = cg Sg + co So + cw Sw + cf (no gas term at or above the bubble point).
TEST(MultiphaseTranscription, TotalCompressibility) {
  sweep([](Sweep& s) {
    const bool percent = s.chance(0.8);
    const double scale = percent ? 100 : 1;
    const double gas = s.typed(0, 0.6 * scale);
    const double oil = s.typed(0, 0.8 * scale);
    const double water = s.typed(0.05 * scale, 0.9 * scale);
    const double cg = s.typed(1e-05, 0.01);
    const double co = s.typed(1e-06, 5e-04);
    const double cw = s.typed(1e-06, 5e-06);
    const double cf = s.typed(3e-06, 1e-05);
    const double sum = stored(water + oil + gas);
    const double oilFraction = stored(oil / sum);
    const double waterFraction = stored(water / sum);
    const double gasFraction = stored(gas / sum);
    const double withoutGas = stored(co * oilFraction + cw * waterFraction + cf);
    const double withGas = stored(cg * gasFraction + co * oilFraction + cw * waterFraction + cf);

    const SaturationFractions f =
        normalizedSaturations(static_cast<float>(gas), static_cast<float>(oil), static_cast<float>(water));
    s.same("sum", f.saturationSum, sum);
    s.same("So", f.oilFraction, oilFraction);
    s.same("Sw", f.waterFraction, waterFraction);
    s.same("Sg", f.gasFraction, gasFraction);
    s.same("ct without gas",
           totalCompressibilityWithoutFreeGas(static_cast<float>(co), f.oilFraction, static_cast<float>(cw),
                                              f.waterFraction, static_cast<float>(cf))
               .value,
           withoutGas);
    s.same("ct with gas",
           totalCompressibilityWithFreeGas(static_cast<float>(cg), f.gasFraction, static_cast<float>(co),
                                           f.oilFraction, static_cast<float>(cw), f.waterFraction,
                                           static_cast<float>(cf))
               .value,
           withGas);
  });
}

// Bt = Bg (Rsb - Rs) + Bo at or below the bubble point, Bg in bbl/scf;
// above it Bt = Btb exp((Pb - P) co).
TEST(MultiphaseTranscription, TwoPhaseFvf) {
  sweep([](Sweep& s) {
    const double bgBbl = s.typed(0.0001, 0.04);
    const double rsb = s.typed(20, 2070);
    const double rs = s.typed(0, rsb);
    const double bo = s.typed(1, 2.5);
    const double co = s.typed(1e-06, 5e-05);
    const double pb = s.typed(14.7, 6000);
    const double p = s.typed(111, 9485);
    const double below = stored(bgBbl * (rsb - rs) + bo);
    const double above = stored(below * std::exp((pb - p) * co));

    const Computed<float> programBelow = twoPhaseFvfAtOrBelowBubblePoint(
        static_cast<float>(bgBbl), static_cast<float>(rsb), static_cast<float>(rs), static_cast<float>(bo));
    s.same("Bt at or below Pb", programBelow.value, below);
    s.same("Bt above Pb",
           twoPhaseFvfAboveBubblePoint(programBelow.value, static_cast<float>(co), static_cast<float>(pb),
                                       static_cast<float>(p))
               .value,
           above);
  });
}

}  // namespace
}  // namespace marola
