#pragma once

#include <initializer_list>

#include "input/session.hpp"

namespace marola::testing {

// The last request of the data-entry form held these fields, in this order:
// the count, then each field in its place (one expectation each).
void expectRequestedFields(const Session& s, std::initializer_list<int> fields);

}  // namespace marola::testing
