// The thread-local context through which process code and function 0 reach the kernel.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "runtime/kernel.h"

namespace runtime::interpreter {
struct InterpreterContext;
}

namespace runtime::api {

enum class ContextKind : std::uint8_t { None = 0, Process = 1, Elaboration = 2 };

// Why function 0 ended without a value: none, 0 a stopping report, 1 STOP or FINISH, 2 a run-time error,
// 3 a stop request.
struct EndReason {
  static constexpr std::uint8_t NONE = 0xFF;
  static constexpr std::uint8_t STOP_REQUEST = 3;
  std::uint8_t kind = NONE;
  bool finish = false;
  std::uint32_t status = 0;
  std::uint32_t location = 0;
  std::string message;
};

// The elaboration context's record of one function-0 run.
struct Function0Record {
  EndReason end;
  ReportSettings settings;
  // Whether this evaluation may look up shared variables (elaboration decides).
  bool shared_variables = false;
  // The path of the instance it runs in, shown by its reports.
  const std::string* path = nullptr;
  // A trial run, whose value is kept only when it completes: it gives up at the first report, shown or not.
  bool trial = false;
  // The jumps and taken branches left before the run ends with an error.
  std::uint64_t steps = UINT64_MAX;
  // Nonzero once the run is asked to stop (a held SIGINT or SIGTERM): polled where loops close.
  const std::atomic<int>* stop_request = &Kernel::NO_STOP_REQUEST;
};

struct CurrentContext {
  ContextKind kind = ContextKind::None;
  Kernel* kernel = nullptr;                // process context
  Function0Record* elaboration = nullptr;  // elaboration context
  module::Module* module = nullptr;
  std::uint32_t process_id = 0;  // 0 when no process is current
  // The interpreter context running code, whose frames locate errors raised in the built-in libraries.
  const interpreter::InterpreterContext* interpreter = nullptr;

  // The address of the current process's data words, looked up only by the code that reads them.
  std::uint64_t process_word() const {
    return process_id == 0 ? 0 : module->processes[::runtime::module::index_of(process_id)].data_address;
  }
};

namespace detail {
// The running thread's context; in line because every process activation sets it. It lies in the initial
// thread-local block, at the same offset from every thread's pointer.
[[gnu::tls_model("initial-exec")]] extern thread_local constinit CurrentContext context_of_thread;
}  // namespace detail

inline CurrentContext& current() { return detail::context_of_thread; }

// The offset of the running thread's current process ID from its thread pointer (the fs base), the same on
// every thread: native code stores the ID through fs.
inline std::intptr_t process_id_offset() {
  return reinterpret_cast<std::intptr_t>(&detail::context_of_thread.process_id) -
         reinterpret_cast<std::intptr_t>(__builtin_thread_pointer());
}

// Sets a process context (with the current process, or 0 for none) for its lifetime, then none.
class ProcessContext {
 public:
  ProcessContext(Kernel& kernel, std::uint32_t process_id) {
    CurrentContext& c = detail::context_of_thread;
    c.kind = ContextKind::Process;
    c.kernel = &kernel;
    c.module = kernel.module.get();
    switch_to(process_id);
  }
  ~ProcessContext() { detail::context_of_thread = CurrentContext{}; }
  // Makes another process of the same kernel current.
  void switch_to(std::uint32_t process_id) { detail::context_of_thread.process_id = process_id; }
  ProcessContext(const ProcessContext&) = delete;
  ProcessContext& operator=(const ProcessContext&) = delete;
};

// Makes an interpreter context the running one for its lifetime, then the one before. Code that needs
// the running context takes it from here, so that it never marks it twice.
class RunningInterpreter {
 public:
  explicit RunningInterpreter(interpreter::InterpreterContext& context)
      : context_(context), saved_(detail::context_of_thread.interpreter) {
    detail::context_of_thread.interpreter = &context;
  }
  ~RunningInterpreter() { detail::context_of_thread.interpreter = saved_; }
  RunningInterpreter(const RunningInterpreter&) = delete;
  RunningInterpreter& operator=(const RunningInterpreter&) = delete;

  interpreter::InterpreterContext& context() const { return context_; }

 private:
  interpreter::InterpreterContext& context_;
  const interpreter::InterpreterContext* saved_;
};

// Sets an elaboration context for its lifetime, then none.
class ElaborationContext {
 public:
  ElaborationContext(module::Module& module, Function0Record& record);
  ~ElaborationContext();
  ElaborationContext(const ElaborationContext&) = delete;
  ElaborationContext& operator=(const ElaborationContext&) = delete;
};

}  // namespace runtime::api
