#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>

#include "gas/gas_steps.hpp"
#include "multiphase/multiphase_steps.hpp"
#include "oil/oil_steps.hpp"
#include "water/water_steps.hpp"

namespace marola {

// Every step of the engine, one row each (see input/step_row.hpp), layer by
// layer. A new step gets its row in its layer's *_steps.hpp and its place in
// that layer's list; the cross-cutting tests read these lists (and one of
// them fails for a step declared without a row).
inline constexpr auto kStepRows = std::tuple_cat(kGasStepRows, kOilStepRows, kWaterStepRows, kMultiphaseStepRows);

inline constexpr std::size_t kStepRowCount = std::tuple_size_v<decltype(kStepRows)>;

// Calls f(row) for every row, in order.
template <typename F>
constexpr void forEachStepRow(F&& f) {
  forEachRow(kStepRows, f);
}

// The names of the steps, in the order of the rows.
inline constexpr std::array<std::string_view, kStepRowCount> kStepNames = [] {
  std::array<std::string_view, kStepRowCount> names{};
  std::size_t i = 0;
  forEachStepRow([&](const auto& row) { names[i++] = row.name; });
  return names;
}();

// Each step has one row, and each option 1 to 18 has its step.
constexpr bool registryIsWhole() {
  for (std::size_t i = 0; i < kStepNames.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (kStepNames[i] == kStepNames[j]) return false;
    }
  }
  for (int option = 1; option <= 18; ++option) {
    bool found = false;
    forEachStepRow([&](const auto& row) { found = found || row.option == option; });
    if (!found) return false;
  }
  return true;
}
static_assert(registryIsWhole(), "one row per step, and a step for each of options 1 to 18");

}  // namespace marola
