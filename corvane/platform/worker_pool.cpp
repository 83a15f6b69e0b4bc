#include "platform/worker_pool.h"

#include <pthread.h>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {
namespace {

// One caller's call of run_with_helpers, as the kept threads see it.
struct Batch {
  const std::function<void()>* work = nullptr;
  std::size_t wanted = 0;    // helpers that may take part
  std::size_t claimed = 0;   // helpers that took part
  std::size_t finished = 0;  // of those, the ones whose call returned
  bool open = true;          // false once the caller's own call returned: no helper joins any more
};

class Pool {
 public:
  // Offers the batch to the kept threads, starting more when there are fewer than it wants; false when
  // they help another caller.
  bool begin(Batch& batch) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (batch_ != nullptr) return false;
    try {
      for (; threads_ < batch.wanted; ++threads_) std::thread([this] { serve(); }).detach();
    } catch (const std::system_error&) {
      // The threads kept so far help.
    }
    batch_ = &batch;
    // As many kept threads wake as may take part; those left sleep on.
    for (std::size_t woken = 0; woken < batch.wanted && woken < threads_; ++woken) wake_.notify_one();
    return true;
  }

  // Closes the batch and waits for the helpers that joined it.
  void end(Batch& batch) {
    std::unique_lock<std::mutex> lock(mutex_);
    batch.open = false;
    done_.wait(lock, [&] { return batch.finished == batch.claimed; });
    batch_ = nullptr;
  }

 private:
  void serve() {
    pthread_setname_np(pthread_self(), "corvane-helper");
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return batch_ != nullptr && batch_->open && batch_->claimed < batch_->wanted; });
      Batch& batch = *batch_;
      ++batch.claimed;
      lock.unlock();
      (*batch.work)();
      lock.lock();
      if (++batch.finished == batch.claimed && !batch.open) done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::size_t threads_ = 0;
  Batch* batch_ = nullptr;
};

// Kept until the process ends: its threads wait on it to the last.
Pool& pool() {
  static Pool& kept = *new Pool;
  return kept;
}

// Threads of the call's own, for a caller that the kept threads cannot help.
void run_on_new_threads(std::size_t helpers, const std::function<void()>& work) {
  std::vector<std::thread> started;
  try {
    for (std::size_t i = 0; i < helpers; ++i) started.emplace_back(work);
  } catch (const std::system_error&) {
    // The threads that started and this one do it all.
  }
  work();
  for (std::thread& thread : started) thread.join();
}

}  // namespace

void run_with_helpers(std::size_t helpers, const std::function<void()>& work) {
  if (helpers == 0) {
    work();
    return;
  }
  Batch batch;
  batch.work = &work;
  batch.wanted = helpers;
  if (!pool().begin(batch)) {
    run_on_new_threads(helpers, work);
    return;
  }
  work();
  pool().end(batch);
}

}  // namespace platform
