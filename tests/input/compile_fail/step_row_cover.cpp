// Built by the StepRow.* tests only: a row of a step of two inputs
// compiles when it names both (MAROLA_ROW_INPUTS 2) and fails to compile,
// at its check, when it leaves one out (1) or binds one member twice (3).
#include "input/step_row.hpp"

namespace {

struct TwoInputs {
  float pressure = 0;
  float temperature = 0;
};
struct OneResult {
  float zFactor = 0;
};
marola::Result<OneResult> twoInputStep(const TwoInputs& in) { return OneResult{in.pressure}; }

using marola::Quantity;
constexpr marola::StepRow<TwoInputs, OneResult> kRow{
    .name = "twoInputStep",
    .step = twoInputStep,
#if MAROLA_ROW_INPUTS == 1
    .inputs = {{{Quantity::pressure, &TwoInputs::pressure}}},
#elif MAROLA_ROW_INPUTS == 2
    .inputs = {{{Quantity::pressure, &TwoInputs::pressure}, {Quantity::temperature, &TwoInputs::temperature}}},
#else
    .inputs = {{{Quantity::pressure, &TwoInputs::pressure}, {Quantity::temperature, &TwoInputs::pressure}}},
#endif
    .results = {{{Quantity::zFactor, &OneResult::zFactor}}},
    .formula = "Z = P",
    .source = "a probe",
};
static_assert(marola::rowIsWhole(kRow), "stepRowIsNotWhole");

}  // namespace
