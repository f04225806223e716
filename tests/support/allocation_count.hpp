#pragma once

#include <cstddef>

namespace marola::testing {

// Counts the allocations made through the global operator new between
// construction and count() (the test binary replaces operator new; see
// allocation_count.cpp). Not thread-safe: one counter at a time.
class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;
  std::size_t count() const;
};

}  // namespace marola::testing
