#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "input/diagnostic.hpp"
#include "input/quantities.hpp"

namespace marola {

// One row of the registry of steps: everything a front end or a test needs
// to call a step without knowing it by hand. Each layer keeps the rows of
// its steps beside them (gas/gas_steps.hpp, oil/oil_steps.hpp,
// water/water_steps.hpp, multiphase/multiphase_steps.hpp), and
// multiphase/step_registry.hpp lists them all.

// An input of a step: the quantity of the catalogue it is, and where the
// step's input struct holds it.
template <typename In>
struct StepInput {
  Quantity quantity = Quantity::none;
  float In::*member = nullptr;
};

// A result of a step: the quantity, and where the step's result holds it
// (a member of its own, or a reader for one held by a part's result).
template <typename Out>
struct StepOutput {
  Quantity quantity = Quantity::none;
  float Out::*member = nullptr;
  float (*read)(const Out&) = nullptr;

  constexpr float of(const Out& out) const { return member != nullptr ? out.*member : read(out); }
};

inline constexpr std::size_t kMaxStepInputs = 16;
inline constexpr std::size_t kMaxStepResults = 8;
inline constexpr std::size_t kMaxStepRanges = 8;

template <typename In, typename Out>
struct StepRow {
  using Inputs = In;
  using Outputs = Out;

  std::string_view name;  // the step function's name: "oilFvfStep"
  int option = 0;         // the main menu's option; 0 for a part of options
  Result<Out> (*step)(const In&) = nullptr;
  // The inputs that are quantities, in the order of the struct; the rest
  // of its members are settings (a kind of water, a correlation, a switch,
  // the component table), counted in `settings`.
  std::array<StepInput<In>, kMaxStepInputs> inputs{};
  std::size_t settings = 0;
  std::array<StepOutput<Out>, kMaxStepResults> results{};
  // The range tables the step checks (its parts' included).
  std::array<const RangeTable*, kMaxStepRanges> ranges{};
  std::string_view formula;
  std::string_view source;
  // Inputs the step takes, one for each of its branches (below and above
  // the bubble point, each kind of water, ...).
  std::span<const In> cases{};

  constexpr std::size_t inputCount() const {
    std::size_t n = 0;
    while (n < inputs.size() && inputs[n].quantity != Quantity::none) ++n;
    return n;
  }
  constexpr std::size_t resultCount() const {
    std::size_t n = 0;
    while (n < results.size() && results[n].quantity != Quantity::none) ++n;
    return n;
  }
  constexpr std::size_t rangeCount() const {
    std::size_t n = 0;
    while (n < ranges.size() && ranges[n] != nullptr) ++n;
    return n;
  }
};

namespace detail {

// Stands for any member in a brace list: the count of members of an
// aggregate is the longest list of these it takes.
struct AnyMember {
  template <typename T>
  constexpr operator T&() const noexcept;  // NOLINT: never called, only named in unevaluated lists
};

template <typename T, std::size_t>
using Member = AnyMember;

template <typename T, std::size_t... I>
constexpr bool takesMembers(std::index_sequence<I...>) {
  return requires { T{Member<T, I>{}...}; };
}

// The longest list of up to kMaxStepInputs + 4 members T takes (a struct
// with reference members takes no shorter list than its own).
template <typename T, std::size_t N = kMaxStepInputs + 4>
constexpr std::size_t memberCount() {
  if constexpr (N == 0) {
    return 0;
  } else if constexpr (takesMembers<T>(std::make_index_sequence<N>{})) {
    return N;
  } else {
    return memberCount<T, N - 1>();
  }
}

}  // namespace detail

// The number of members of the aggregate T.
template <typename T>
inline constexpr std::size_t kMemberCount = detail::memberCount<T>();

// A row is whole when it names its step, its inputs cover its input struct
// (each quantity member once, the rest counted as settings, no gap before
// the last), it has a result and no member after its last, and it gives
// its formula and source. (Whether a pointer to a function or an object is
// null is not a constant under every build's flags, the sanitizers' among
// them: the registry's test checks the step, the results' readers and the
// range tables.)
template <typename In, typename Out>
constexpr bool rowIsWhole(const StepRow<In, Out>& row) {
  if (row.name.empty() || row.formula.empty() || row.source.empty()) return false;
  const std::size_t n = row.inputCount();
  if (n + row.settings != kMemberCount<In>) return false;
  for (std::size_t i = 0; i < row.inputs.size(); ++i) {
    const StepInput<In>& input = row.inputs[i];
    if (i >= n) {
      if (input.quantity != Quantity::none || input.member != nullptr) return false;
      continue;
    }
    if (input.member == nullptr) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (row.inputs[j].member == input.member) return false;
    }
  }
  const std::size_t m = row.resultCount();
  if (m == 0) return false;
  for (std::size_t i = m; i < row.results.size(); ++i) {
    if (row.results[i].member != nullptr) return false;
  }
  return true;
}

// Calls f(row) for each row of a list of rows (a tuple of pointers to them).
template <typename Rows, typename F>
constexpr void forEachRow(const Rows& rows, F&& f) {
  std::apply([&](const auto*... row) { (f(*row), ...); }, rows);
}

}  // namespace marola
