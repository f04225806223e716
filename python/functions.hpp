#pragma once

// The module's functions, one file a layer of the library, and what their
// definitions share: the arguments by quantity, the step result taken
// apart, and the texts and range notes of correlations that several
// functions run.

#include <pybind11/pybind11.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gas/z_factor.hpp"
#include "input/diagnostic.hpp"
#include "oil/range_checks.hpp"
#include "vectorize.hpp"

namespace marola::python {

void defineGasFunctions(pybind11::module_& m);
void defineOilFunctions(pybind11::module_& m);
void defineWaterFunctions(pybind11::module_& m);
void defineMultiphaseFunctions(pybind11::module_& m);
// marola._BlackOil, the prepared oil of the tables layer.
void defineBlackOil(pybind11::module_& m);
// marola._pvt_tables, the table command's tables.
void definePvtTables(pybind11::module_& m);

// ---- Arguments ---------------------------------------------------------------
inline constexpr Argument kPressure{Quantity::pressure};
inline constexpr Argument kTemperature{Quantity::temperature};
inline constexpr Argument kGasGravity{Quantity::gasGravity};
inline constexpr Argument kOilGravity{Quantity::oilGravity};
inline constexpr Argument kSeparatorPressure{Quantity::separatorPressure};
inline constexpr Argument kSeparatorTemperature{Quantity::separatorTemperature};
inline constexpr Argument kBubblePoint{Quantity::bubblePointPressure};
inline constexpr Argument kInitialRatio{Quantity::initialGasOilRatio};
inline constexpr Argument kCriticalPressure{Quantity::criticalPressure};
inline constexpr Argument kCriticalTemperature{Quantity::criticalTemperature};
// Those a call may leave out, with the value the program reads for none.
inline constexpr Argument kStandardPressure{Quantity::standardPressure, 0.0};  // 0: 14.65 psia
inline constexpr Argument kSalt{Quantity::saltConcentration, 0.0};
inline constexpr Argument kCo2{Quantity::co2Fraction, 0.0};
inline constexpr Argument kH2s{Quantity::h2sFraction, 0.0};
inline constexpr Argument kN2{Quantity::n2Fraction, 0.0};

// ---- Results -----------------------------------------------------------------
template <std::size_t N>
using In = std::array<float, N>;
using Out1 = Result<std::array<float, 1>>;

// The one value of a step's result that a function returns.
template <typename T>
Out1 one(const Result<T>& r, float T::*member) {
  if (!r) return r.diagnostic();
  return std::array<float, 1>{(*r).*member};
}

// ---- Correlations several functions run ------------------------------------
inline const std::string kDranchuk =
    "Dranchuk, Purvis and Robinson (1974) fit of the Standing-Katz chart, Z = 1 + (A1 + A2/Tr + A3/Tr^3) rho + (A4 "
    "+ A5/Tr) rho^2 + A5 A6 rho^5/Tr + A7 rho^2/Tr^3 (1 + A8 rho^2) exp(-A8 rho^2) with Z = 0.27 Pr / (rho Tr), "
    "solved for the reduced density rho by Newton's method.";

inline const std::string kSeparatorCorrection =
    "The gas gravity is corrected to a 114.7 psia separator: ggs = gg (1 + 5.912e-5 API Tsep log10(Psep / "
    "114.7)); C1, C2 and C3 are those of an oil of 30 API or less, or above 30.";

// The Z factor's ranges on Tr and Pr as a function forms them (`formed`, a
// literal: "Tr = (T + 459.7) / Tc").
std::vector<RangeNote> zRanges(std::string_view formed);

// The Vazquez-Beggs ranges every oil correlation checks; with the pressure
// ranges unless `withPressure` is false (the bubble point has no pressure).
std::vector<RangeNote> vazquezBeggsRanges(bool withPressure = true);

// The notes of `a` then those of `b`.
std::vector<RangeNote> plus(std::vector<RangeNote> a, const std::vector<RangeNote>& b);

}  // namespace marola::python
