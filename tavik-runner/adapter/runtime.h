// The runner's asynchronous runtime: one I/O context served by exactly two named worker threads, which carry
// the adapter server and the telemetry export. The main thread is not a worker and may block.
#pragma once

#include <memory>
#include <string>

#include "util/result.h"

namespace boost::asio {
class io_context;
}

namespace adapter {

class AsyncRuntime {
 public:
  static util::Result<std::unique_ptr<AsyncRuntime>, std::string> start();
  AsyncRuntime(const AsyncRuntime&) = delete;
  AsyncRuntime& operator=(const AsyncRuntime&) = delete;
  // Stops the context and joins the workers.
  ~AsyncRuntime();

  boost::asio::io_context& context();

 private:
  struct State;
  explicit AsyncRuntime(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace adapter
