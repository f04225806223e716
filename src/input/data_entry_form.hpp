#pragma once

#include "input/session.hpp"

namespace marola {

// The shared full-screen data-entry form. Reads s.fieldCount and
// s.requestedFields; asks line by line for the requested entries that are
// still 0, then lets the user move a marker over the lines with Up and Down
// and retype values; Esc leaves a section. The screen is cleared on return.
void dataEntryForm(Session& s);

// Sets the request and runs the form.
void dataEntryForm(Session& s, std::initializer_list<int> indices);

}  // namespace marola
