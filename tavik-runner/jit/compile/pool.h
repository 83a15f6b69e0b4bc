// The compile pool: named background threads that run compile jobs handed over by the tier-up.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "jit/entry.h"
#include "util/result.h"

namespace runtime::module {
class Module;
}

namespace jit::compile {

// How much less the compile threads are scheduled than the thread that creates the pool, in steps of
// niceness: where the simulation thread and a compile thread share a core, the simulation gets about ten
// times the share (a niceness step is about 1.25 times), and compiles still go on on a busy machine.
inline constexpr int COMPILE_NICENESS = 10;

struct CompileJob {
  std::weak_ptr<runtime::module::Module> module;  // a job whose module is gone does nothing
  CompileKey key;
};

class CompilePool {
 public:
  using Runner = std::function<void(CompileJob&)>;

  // `threads` threads named "tavik-jit-0", "tavik-jit-1", ..., COMPILE_NICENESS steps below the calling
  // thread's priority; 0 lets the pool choose.
  static util::Result<std::unique_ptr<CompilePool>, std::string> create(std::uint32_t threads, Runner runner);
  // Stops the threads; queued jobs are dropped. A pool thread that drops the last reference to the module
  // (and so the pool) is detached and ends after its job.
  ~CompilePool();
  CompilePool(const CompilePool&) = delete;
  CompilePool& operator=(const CompilePool&) = delete;

  // Queues the job; never blocks on a compile.
  void submit(CompileJob job);
  std::size_t thread_count() const { return threads_.size(); }
  // The names the threads were given.
  const std::vector<std::string>& names() const { return names_; }

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<CompileJob> jobs;
    bool stopping = false;
    Runner runner;
  };
  CompilePool() = default;
  static void work(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;
  std::vector<std::thread> threads_;
  std::vector<std::string> names_;
};

// The name of the calling thread, as the system holds it.
std::string current_thread_name();

}  // namespace jit::compile
