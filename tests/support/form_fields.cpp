/*
 * Checks a session's field request against an expected list; a mismatch does not stop the
 * remaining checks.
 */
#include "support/form_fields.hpp"

#include <gtest/gtest.h>

#include <cstddef>

namespace marola::testing {

void expectRequestedFields(const Session& s, std::initializer_list<int> fields) {
  EXPECT_EQ(s.fieldCount, static_cast<float>(fields.size()));
  // The fields are read from index 1, not 0.
  std::size_t k = 1;
  for (int field : fields) {
    EXPECT_EQ(s.requestedFields[k], field) << "entry " << k;
    ++k;
  }
}

}  // namespace marola::testing
