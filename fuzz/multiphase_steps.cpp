// The two-phase formation volume factor and the total compressibility steps
// on arbitrary inputs, as a library caller may pass them: the bytes are
// single-precision floats, the first ten the inputs of the Bt step, the next
// sixteen those of the ct step (missing ones 0). Each step ends with a
// result whose values are all finite, or a refusal with a message; when
// every input is finite, neither the message nor its plain form (in either
// unit system) holds "inf" or "nan".
#include <cmath>
#include <cstring>
#include <string>

#include "fuzz_support.hpp"
#include "multiphase/total_compressibility.hpp"
#include "multiphase/two_phase_fvf.hpp"

using marola::fuzz::fault;
using marola::fuzz::holdsNonFiniteText;

namespace {

constexpr std::size_t kTwoPhaseInputs = 10;
constexpr std::size_t kTotalInputs = 16;

void checkFinite(float value, const char* what) {
  if (!std::isfinite(value)) fault(std::string("a result that is not finite: ") + what);
}

void checkRefusal(const marola::Diagnostic& d, bool finiteInputs) {
  if (d.screenText.empty()) fault("a refusal without a message");
  if (!finiteInputs) return;
  for (const std::string& text : {d.screenText, d.plain(marola::UnitSystem::field), d.plain(marola::UnitSystem::metric)}) {
    if (holdsNonFiniteText(text)) fault("a refusal of finite inputs reads \"" + text + "\"");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float v[kTwoPhaseInputs + kTotalInputs] = {};
  std::memcpy(v, data, std::min(size, sizeof v));
  const auto finite = [&](std::size_t first, std::size_t count) {
    for (std::size_t i = first; i < first + count; ++i) {
      if (!std::isfinite(v[i])) return false;
    }
    return true;
  };

  const auto bt = marola::twoPhaseFvfStep({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]});
  if (bt) {
    checkFinite(bt->bubblePoint.bubblePointPressure, "Pb");
    checkFinite(bt->gas.gasFvf, "Bg");
    checkFinite(bt->oil.saturatedOilFvf, "Bo");
    checkFinite(bt->twoPhaseFvf, "Bt");
    checkFinite(bt->undersaturatedOilCompressibility, "co");
    checkFinite(bt->twoPhaseFvfAbove, "Bt above Pb");
  } else {
    checkRefusal(bt.diagnostic(), finite(0, kTwoPhaseInputs));
  }

  const float* t = v + kTwoPhaseInputs;
  const auto ct = marola::totalCompressibilityStep(
      {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12], t[13], t[14], t[15]});
  if (ct) {
    checkFinite(ct->saturations.oilFraction, "So");
    checkFinite(ct->rockCompressibility, "cf");
    checkFinite(ct->brineCompressibility, "cw");
    checkFinite(ct->oilCompressibility, "co");
    checkFinite(ct->gas.gasCompressibility, "cg");
    checkFinite(ct->totalCompressibility, "ct");
  } else {
    checkRefusal(ct.diagnostic(), finite(kTwoPhaseInputs, kTotalInputs));
  }
  return 0;
}
