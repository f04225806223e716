#pragma once

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace marola {

// The work [0, count) on `threads` threads (this one among them), in chunks
// of `chunk` items that each thread takes from a shared counter as soon as
// it is done with its last: a thread slowed by a loaded machine, or by items
// that cost more, takes fewer chunks and holds up no one. The threads are
// the process's WorkerThreads when they are free.
// body(worker, begin, end) does the items [begin, end) for the thread
// numbered `worker` (0 is this one, below `threads`); returning false stops
// every thread from taking another chunk. Should the system refuse a
// thread, those already running take its chunks. The body may not throw.
// Threads kept from one piece of work to the next, so that a call pays for
// waking them, not for starting them. One piece of work at a time: a second
// caller meanwhile (from another thread) gets threads of its own.
class WorkerThreads {
 public:
  // The process's own, made at the first use (and again in a child process
  // after a fork, which keeps none of its parent's threads). Never
  // destroyed: its threads wait until the process ends.
  static WorkerThreads& shared() {
    static std::mutex making;
    static WorkerThreads* pool = nullptr;
    static pid_t owner = 0;
    std::lock_guard<std::mutex> lock(making);
    if (!pool || owner != getpid()) {
      pool = new WorkerThreads;  // the parent's, in a child, is left as it is
      owner = getpid();
    }
    return *pool;
  }

  // `self` on this thread and job(worker), worker 1 .. helpers, on those
  // of the kept threads that wake before `self` has returned; returns when
  // every job begun has ended. The work is shared through a counter, so a
  // thread that wakes late would find none left: it is not waited for.
  // False (nothing run) when the threads are busy with another caller's
  // work; with fewer threads when the system refuses more.
  template <typename Job, typename Self>
  bool run(unsigned helpers, const Job& job, const Self& self) {
    std::unique_lock<std::mutex> busy(busy_, std::try_to_lock);
    if (!busy.owns_lock()) return false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      try {
        while (threads_.size() < helpers) {
          const auto index = static_cast<unsigned>(threads_.size() + 1);
          threads_.emplace_back([this, index] { serve(index); });
        }
      } catch (const std::exception&) {  // std::system_error, std::bad_alloc
        helpers = static_cast<unsigned>(threads_.size());
      }
      job_ = [](const void* j, unsigned worker) { (*static_cast<const Job*>(j))(worker); };
      jobData_ = &job;
      wanted_ = helpers;
      running_ = 0;
      closed_ = false;
      ++generation_;
    }
    wake_.notify_all();
    self();
    // This thread has found no more work: a helper that has not woken yet
    // has none either and is not waited for; those at work are.
    std::unique_lock<std::mutex> lock(mutex_);
    closed_ = true;
    done_.wait(lock, [this] { return running_ == 0; });
    return true;
  }

 private:
  WorkerThreads() = default;

  // A kept thread takes no signal sent to the process (SIGTERM, SIGINT,
  // ...): those go to a thread that may be handling them (the table
  // command removes its temporary file on them; Python handles them on its
  // main thread). The faults a thread causes itself stay its own.
  static void blockProcessSignals() {
    sigset_t set;
    sigfillset(&set);
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT}) sigdelset(&set, fault);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
  }

  void serve(unsigned index) {
    blockProcessSignals();
    unsigned long seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return generation_ != seen; });
      seen = generation_;
      if (index > wanted_ || closed_) continue;
      ++running_;
      const auto job = job_;
      const void* data = jobData_;
      lock.unlock();
      job(data, index);
      lock.lock();
      if (--running_ == 0 && closed_) done_.notify_one();
    }
  }

  std::mutex busy_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
  void (*job_)(const void*, unsigned) = nullptr;
  const void* jobData_ = nullptr;
  unsigned wanted_ = 0;
  unsigned running_ = 0;  // helpers at this generation's work
  bool closed_ = false;   // the caller is done: no helper starts any more
  unsigned long generation_ = 0;
};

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
  if (WorkerThreads::shared().run(threads - 1, run, [&] { run(0); })) return;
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
