// Compile pool threads.
#include "jit/compile/pool.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>

namespace jit::compile {

namespace {

// Lowers the calling thread's scheduling priority by COMPILE_NICENESS steps (Linux keeps a niceness per
// thread). A thread that cannot lower it runs at the priority it was created with.
void lower_priority() {
  const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
  errno = 0;
  int niceness = ::getpriority(PRIO_PROCESS, thread);
  if (niceness == -1 && errno != 0) return;
  ::setpriority(PRIO_PROCESS, thread, std::min(niceness + COMPILE_NICENESS, 19));
}

}  // namespace

util::Result<std::unique_ptr<CompilePool>, std::string> CompilePool::create(std::uint32_t threads,
                                                                            Runner runner) {
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency() / 2);
  std::unique_ptr<CompilePool> pool(new CompilePool());
  pool->shared_ = std::make_shared<Shared>();
  pool->shared_->runner = std::move(runner);
  for (std::uint32_t i = 0; i < threads; ++i) {
    std::string name = "tavik-jit-" + std::to_string(i);
    try {
      pool->threads_.emplace_back([shared = pool->shared_] {
        lower_priority();
        work(shared);
      });
    } catch (const std::exception& error) {
      return util::Err(std::string(error.what()));
    }
    pthread_setname_np(pool->threads_.back().native_handle(), name.c_str());
    pool->names_.push_back(std::move(name));
  }
  return pool;
}

CompilePool::~CompilePool() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
    shared_->jobs.clear();
  }
  shared_->ready.notify_all();
  for (std::thread& thread : threads_) {
    if (thread.get_id() == std::this_thread::get_id())
      thread.detach();
    else
      thread.join();
  }
}

void CompilePool::submit(CompileJob job) {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->jobs.push_back(std::move(job));
  }
  shared_->ready.notify_one();
}

void CompilePool::work(const std::shared_ptr<Shared>& shared) {
  for (;;) {
    CompileJob job;
    {
      std::unique_lock lock(shared->mutex);
      shared->ready.wait(lock, [&] { return shared->stopping || !shared->jobs.empty(); });
      if (shared->stopping) return;
      job = std::move(shared->jobs.front());
      shared->jobs.pop_front();
    }
    shared->runner(job);
  }
}

std::string current_thread_name() {
  char name[16] = {};
  pthread_getname_np(pthread_self(), name, sizeof name);
  return name;
}

}  // namespace jit::compile
