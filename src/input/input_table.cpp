#include "input/input_table.hpp"

#include "input/quantities.hpp"

namespace marola {

InputTable::InputTable() {
  // Names and units come from the quantity catalogue, exact, trailing spaces
  // included: the form prints them as they stand. Entries 8 and 9 hold the
  // options' own choices, no quantity.
  for (int i = 1; i <= kEntries; ++i) {
    Entry& e = entries_[slot(i)];
    const QuantityInfo& q = quantityInfo(quantityOfField(i));
    e.name = q.formField == i ? std::string(q.formLabel) : std::string("Option ");
    e.unit = q.formField == i ? std::string(q.formUnit) : std::string(i == field::option8 ? "        " : "       ");
    e.value = 0;
  }
}

}  // namespace marola
