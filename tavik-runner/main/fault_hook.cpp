// The runner's handler of internal faults.
#include "main/fault_hook.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "adapter/marker.h"
#include "runtime/kernel.h"
#include "util/fatal.h"

namespace main_runner {
namespace {

thread_local runtime::Kernel* running_kernel = nullptr;

// Every report produced before the fault is printed.
void write_pending_reports() {
  runtime::Kernel* kernel = running_kernel;
  running_kernel = nullptr;
  if (kernel == nullptr || kernel->reports.empty()) return;
  runtime::reports::flush(kernel->reports, *kernel->module, kernel->now, kernel->delta);
}

// The process ends without unwinding, so the server marker is removed here.
[[noreturn]] void end_with_fault() {
  adapter::remove_armed_marker();
  std::fflush(stdout);
  std::fflush(stderr);
  ::_exit(101);
}

void on_terminate() {
  write_pending_reports();
  std::string text = "internal error in tavik-runner";
  if (std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& error) {
      text += ": " + std::string(error.what());
    } catch (...) {
    }
  }
  text += "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  end_with_fault();
}

// A broken invariant has printed the reports and its message and aborts; an abort of other code has not.
extern "C" void on_abort(int) {
  write_pending_reports();
  end_with_fault();
}

}  // namespace

void install_fault_hook() {
  util::set_fatal_prelude(write_pending_reports);
  std::set_terminate(on_terminate);
  struct sigaction action {};
  action.sa_handler = on_abort;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGABRT, &action, nullptr);
}

RunningKernel::RunningKernel(runtime::Kernel& kernel) { running_kernel = &kernel; }

RunningKernel::~RunningKernel() { running_kernel = nullptr; }

}  // namespace main_runner
