// The entry of `tavik-runner`: prepares the process (simulator directory, fault hook, asynchronous runtime,
// logging), parses the command line, holds the toolchain in use and runs the design.
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "adapter/marker.h"
#include "adapter/runtime.h"
#include "config/command_line.h"
#include "discovery/hub_key.h"
#include "main/fault_hook.h"
#include "main/run.h"
#include "store/hold.h"
#include "store/store.h"
#include "telemetry/init.h"
#include "telemetry/log.h"

namespace {

// Whether everything written to `stream` reached it; else says why, by the error of the flush or, when an
// earlier write failed, in general.
bool all_written(std::FILE* stream, std::string& why) {
  if (std::fflush(stream) != 0) {
    why = std::strerror(errno);
    return false;
  }
  if (std::ferror(stream) == 0) return true;
  why = "a write to it failed";
  return false;
}

// Ends the process at once; the runtime's workers and exporters are not shut down first. A run whose output
// or reports did not all reach their stream (a full disk, a closed descriptor) does not end as a success.
[[noreturn]] void end_process(int status) {
  std::string why;
  if (!all_written(stdout, why)) {
    std::string line = "tavik-runner: cannot write the standard output: " + why + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (status == 0) status = 1;
  }
  if (!all_written(stderr, why) && status == 0) status = 1;
  ::_exit(status);
}

// An exit status the system reports unchanged: statuses outside 0 to 255 would wrap (256 would read as
// success), so they become 1.
int process_status(std::uint32_t status) { return status <= 255 ? static_cast<int>(status) : 1; }

// `<store>/run/simulators/<hub key>` when TAVIK_SIMULATOR_DIR is unset or empty and a store is known.
void default_simulator_dir() {
  const char* current = std::getenv("TAVIK_SIMULATOR_DIR");
  if (current != nullptr && *current != '\0') return;
  auto executable = store::current_executable();
  if (!executable) return;
  auto located = store::locate();
  if (!located) return;
  (void)located->create_root();
  std::string dir = located->simulators_dir(discovery::hub_key(*executable)).string();
  ::setenv("TAVIK_SIMULATOR_DIR", dir.c_str(), 1);
}

// Blocks up to 32 MiB (the event lists of a busy subscribed signal, a few MiB each) come from the heap and
// stay there once freed, so each update reuses the memory of the last one instead of taking, and touching
// page by page, fresh memory from the system.
void keep_freed_memory() {
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

}  // namespace

int main(int argc, char** argv) {
  auto start_time = std::chrono::system_clock::now();
  keep_freed_memory();
  default_simulator_dir();
  main_runner::install_fault_hook();
  adapter::remove_marker_on_signals();
  auto runtime = adapter::AsyncRuntime::start();
  if (!runtime) {
    std::string line = "tavik-runner: cannot start the asynchronous runtime: " + runtime.error() + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    end_process(120);
  }
  telemetry::init_runner(**runtime);

  auto parsed = config::parse_command_line(std::vector<std::string>(argv, argv + argc));
  if (auto* exit = std::get_if<config::ParseExit>(&parsed)) {
    std::fwrite(exit->out.data(), 1, exit->out.size(), stdout);
    std::fwrite(exit->err.data(), 1, exit->err.size(), stderr);
    end_process(exit->status);
  }

  auto hold = store::hold_toolchain_in_use();
  if (!hold)
    telemetry::event(telemetry::Level::Warn, "tavik_runner", "can't hold the toolchain in use",
                     {{"error", hold.error().message}});
  auto outcome = main_runner::run(std::get<config::CliConfig>(parsed), **runtime, start_time);
  hold = std::optional<store::ToolchainHold>();
  if (auto* error = std::get_if<main_runner::RunError>(&outcome)) {
    telemetry::event(telemetry::Level::Error, "tavik_runner", "error in tavik-runner",
                     {{"error", error->message}});
    end_process(120);
  }
  end_process(process_status(std::get<std::uint32_t>(outcome)));
}
