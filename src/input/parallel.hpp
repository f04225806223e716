#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace marola {

// The work [0, count) on `threads` threads (this one among them), in chunks
// of `chunk` items that each thread takes from a shared counter as soon as
// it is done with its last: a thread slowed by a loaded machine, or by items
// that cost more, takes fewer chunks and holds up no one.
// body(worker, begin, end) does the items [begin, end) for the thread
// numbered `worker` (0 is this one, below `threads`); returning false stops
// every thread from taking another chunk. Should the system refuse a
// thread, those already running take its chunks. The body may not throw.
template <typename Body>
void forEachChunk(std::size_t count, std::size_t chunk, unsigned threads, const Body& body) {
  chunk = std::max<std::size_t>(chunk, 1);
  threads = static_cast<unsigned>(std::min<std::size_t>(std::max(threads, 1u), (count + chunk - 1) / chunk));
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  const auto run = [&](unsigned worker) {
    while (!stop.load(std::memory_order_relaxed)) {
      const std::size_t begin = next.fetch_add(chunk, std::memory_order_relaxed);
      if (begin >= count) return;
      if (!body(worker, begin, std::min(count, begin + chunk))) {
        stop.store(true, std::memory_order_relaxed);
        return;
      }
    }
  };
  if (threads <= 1) {
    run(0);
    return;
  }
  std::vector<std::thread> pool;
  try {
    pool.reserve(threads - 1);
    for (unsigned w = 1; w < threads; ++w) pool.emplace_back(run, w);
  } catch (const std::exception&) {  // std::system_error, std::bad_alloc
  }
  run(0);
  for (std::thread& t : pool) t.join();
}

// body(begin, end) over [0, count), on as many threads as the machine has
// (at most 8) when the work is large enough to pay for them (`grain` items
// a thread at least), otherwise on this thread alone. The threads take
// chunks of an eighth of `grain` as they free up. The body may not throw;
// each chunk writes only its own items.
template <typename Body>
void forChunks(std::size_t count, std::size_t grain, const Body& body) {
  // Asking for the machine's threads reads the system's files: not for work
  // that one thread does anyway.
  const std::size_t most = count / std::max<std::size_t>(grain, 1);
  if (most <= 1) {
    body(std::size_t{0}, count);
    return;
  }
  const auto threads =
      static_cast<unsigned>(std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), 8, most}));
  forEachChunk(count, std::max<std::size_t>(grain / 8, 1), threads,
               [&body](unsigned, std::size_t begin, std::size_t end) {
                 body(begin, end);
                 return true;
               });
}

}  // namespace marola
