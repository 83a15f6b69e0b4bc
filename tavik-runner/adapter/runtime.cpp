// The runner's asynchronous runtime: one I/O context, two named workers.
#include "adapter/runtime.h"

#include <pthread.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace adapter {

struct AsyncRuntime::State {
  boost::asio::io_context context{2};
  std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
  std::vector<std::thread> workers;
};

util::Result<std::unique_ptr<AsyncRuntime>, std::string> AsyncRuntime::start() {
  auto state = std::make_unique<State>();
  state->work.emplace(state->context.get_executor());
  for (int k = 0; k < 2; ++k) {
    try {
      state->workers.emplace_back([context = &state->context, k] {
        std::string name = "tavik-async-" + std::to_string(k);
        ::pthread_setname_np(::pthread_self(), name.c_str());
        context->run();
      });
    } catch (const std::system_error& error) {
      state->work.reset();
      state->context.stop();
      for (std::thread& worker : state->workers) worker.join();
      return util::Err(std::string(error.what()));
    }
  }
  return std::unique_ptr<AsyncRuntime>(new AsyncRuntime(std::move(state)));
}

AsyncRuntime::AsyncRuntime(std::unique_ptr<State> state) : state_(std::move(state)) {}

AsyncRuntime::~AsyncRuntime() {
  state_->work.reset();
  state_->context.stop();
  for (std::thread& worker : state_->workers) worker.join();
}

boost::asio::io_context& AsyncRuntime::context() { return state_->context; }

}  // namespace adapter
