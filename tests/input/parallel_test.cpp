#include "input/parallel.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace marola {
namespace {

// Each item done once, by a thread numbered below the count asked for,
// whatever the chunk and the number of threads.
TEST(ForEachChunk, EveryItemOnceOnTheThreadsAskedFor) {
  struct Case {
    std::size_t count, chunk;
    unsigned threads;
  };
  const Case cases[] = {{0, 10, 4}, {1, 10, 4}, {10, 1, 16}, {1000, 7, 3}, {100000, 1024, 8}, {5000, 0, 1}};
  for (const Case& c : cases) {
    std::vector<std::atomic<int>> done(c.count);
    std::atomic<bool> badWorker{false};
    forEachChunk(c.count, c.chunk, c.threads, [&](unsigned worker, std::size_t begin, std::size_t end) {
      if (worker >= std::max(c.threads, 1u) || end > c.count || begin >= end) badWorker = true;
      for (std::size_t i = begin; i < end; ++i) done[i].fetch_add(1);
      return true;
    });
    EXPECT_FALSE(badWorker) << c.count << " " << c.chunk << " " << c.threads;
    for (std::size_t i = 0; i < c.count; ++i) ASSERT_EQ(done[i].load(), 1) << c.count << " item " << i;
  }
}

TEST(ForEachChunk, FalseStopsTheThreadsFromTakingMore) {
  // One thread: the chunks up to the one that says stop, and no more.
  std::atomic<std::size_t> chunks{0};
  forEachChunk(1000000, 10, 1, [&](unsigned, std::size_t begin, std::size_t) {
    chunks.fetch_add(1);
    return begin < 50;
  });
  EXPECT_EQ(chunks.load(), 6u);
  // Threads whose every chunk says stop: one chunk a thread at most.
  chunks = 0;
  forEachChunk(1000000, 10, 4, [&](unsigned, std::size_t, std::size_t) {
    chunks.fetch_add(1);
    return false;
  });
  EXPECT_GE(chunks.load(), 1u);
  EXPECT_LE(chunks.load(), 4u);
}

// Two callers at once: both finish with all their items (the second gets
// threads of its own while the kept ones are busy), and the kept threads
// serve a later call again.
TEST(ForEachChunk, CallersAtOnceAndOneAfterAnother) {
  constexpr std::size_t kCount = 200000;
  std::vector<std::atomic<int>> a(kCount), b(kCount);
  const auto work = [](std::vector<std::atomic<int>>& done) {
    forEachChunk(kCount, 100, 6, [&](unsigned, std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) done[i].fetch_add(1);
      return true;
    });
  };
  for (int round = 0; round < 20; ++round) {
    std::thread other([&] { work(b); });
    work(a);
    other.join();
  }
  for (std::size_t i = 0; i < kCount; ++i) {
    ASSERT_EQ(a[i].load(), 20) << i;
    ASSERT_EQ(b[i].load(), 20) << i;
  }
}

TEST(ForChunks, SmallWorkOnThisThreadLargeWorkWhole) {
  const std::thread::id self = std::this_thread::get_id();
  bool elsewhere = false;
  forChunks(999, 1000, [&](std::size_t begin, std::size_t end) {
    elsewhere = elsewhere || std::this_thread::get_id() != self || begin != 0 || end != 999;
  });
  EXPECT_FALSE(elsewhere);
  std::vector<std::atomic<int>> done(50000);
  forChunks(done.size(), 1000, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) done[i].fetch_add(1);
  });
  for (std::size_t i = 0; i < done.size(); ++i) ASSERT_EQ(done[i].load(), 1) << i;
}

}  // namespace
}  // namespace marola
