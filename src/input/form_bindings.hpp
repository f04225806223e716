#pragma once

#include <array>
#include <initializer_list>

#include "input/input_table.hpp"
#include "input/quantities.hpp"
#include "input/working_variables.hpp"

namespace marola {

struct Session;

// Which working variable each entry of the input table feeds. A screen
// copies the entries it asked the form for into their variables; a data-file
// load sets the entries back from the variables. Entries 6 (the component
// count, held by the composition), 8 and 9 have no working variable here.
struct FieldBinding {
  int field;
  float WorkingVariables::*variable;
};

// The bindings come from the quantity catalogue: every quantity with a form
// entry and a working variable, counted and filled at compile time.
inline constexpr std::size_t kFieldBindingCount = [] {
  std::size_t n = 0;
  for (const QuantityInfo& q : kQuantities) n += (q.formField != 0 && q.variable != nullptr) ? 1 : 0;
  return n;
}();

inline constexpr std::array<FieldBinding, kFieldBindingCount> kFieldBindings = [] {
  std::array<FieldBinding, kFieldBindingCount> bindings{};
  std::size_t n = 0;
  for (const QuantityInfo& q : kQuantities) {
    if (q.formField != 0 && q.variable != nullptr) bindings[n++] = FieldBinding{q.formField, q.variable};
  }
  return bindings;
}();

// The working variable of an entry, or nullptr for one without.
float WorkingVariables::*boundVariable(int index);

// Copies the value of each of these entries into its working variable.
void copyFromTable(Session& s, std::initializer_list<int> indices);

// Runs the data-entry form for these entries, then copies them.
void formInto(Session& s, std::initializer_list<int> indices);

// Sets every bound entry of the table from its working variable, and entry 6
// from the composition's component count (after a data-file load).
void refreshTableFromWork(Session& s);

}  // namespace marola
