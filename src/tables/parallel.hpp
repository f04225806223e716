#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace marola {

// body(begin, end) over [0, count) in contiguous chunks, on as many threads
// as the machine has (at most 8) when the work is large enough to pay for
// them (`grain` items a thread at least), otherwise on this thread alone.
// The body may not throw; each chunk writes only its own items.
template <typename Body>
void forChunks(std::size_t count, std::size_t grain, const Body& body) {
  // Asking for the machine's threads reads the system's files: not for work
  // that one thread does anyway.
  const std::size_t most = count / std::max<std::size_t>(grain, 1);
  const std::size_t threads =
      most <= 1 ? 1 : std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), 8, most});
  if (threads <= 1) {
    body(std::size_t{0}, count);
    return;
  }
  std::vector<std::thread> workers;
  workers.reserve(threads - 1);
  const std::size_t chunk = (count + threads - 1) / threads;
  for (std::size_t t = 1; t < threads; ++t) {
    const std::size_t begin = std::min(count, t * chunk);
    const std::size_t end = std::min(count, begin + chunk);
    workers.emplace_back([&body, begin, end] { body(begin, end); });
  }
  body(std::size_t{0}, std::min(count, chunk));
  for (std::thread& w : workers) w.join();
}

}  // namespace marola
