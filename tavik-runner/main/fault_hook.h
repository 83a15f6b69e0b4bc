// The runner's handler of internal faults: it writes the reports that the kernel of the faulting thread
// has queued, then the fault, and ends the process with status 101.
#pragma once

namespace runtime {
class Kernel;
}

namespace main_runner {

// Installs the hook for uncaught exceptions and for aborts (a broken invariant).
void install_fault_hook();

// The kernel that the calling thread runs, for the hook; none once the simulation is over.
class RunningKernel {
 public:
  explicit RunningKernel(runtime::Kernel& kernel);
  RunningKernel(const RunningKernel&) = delete;
  RunningKernel& operator=(const RunningKernel&) = delete;
  ~RunningKernel();
};

}  // namespace main_runner
