/*
 * Moves values between the session's input table and its working variables, in both directions,
 * using kFieldBindings as the map.
 */
#include "input/form_bindings.hpp"

#include "input/data_entry_form.hpp"
#include "input/session.hpp"

namespace marola {

float WorkingVariables::*boundVariable(int index) {
  for (const FieldBinding& b : kFieldBindings)
    if (b.field == index) return b.variable;
  return nullptr;
}

// Entries without a working variable, such as 8, are skipped without an error, so their values
// stay in the table alone.
void copyFromTable(Session& s, std::initializer_list<int> indices) {
  for (int index : indices)
    if (auto variable = boundVariable(index)) s.work.*variable = s.inputs.value(index);
}

void formInto(Session& s, std::initializer_list<int> indices) {
  dataEntryForm(s, indices);
  copyFromTable(s, indices);
}

void refreshTableFromWork(Session& s) {
  for (const FieldBinding& b : kFieldBindings) s.inputs.setValue(b.field, s.work.*b.variable);
  s.inputs.setValue(field::componentCount, s.composition.componentCount);
}

}  // namespace marola
