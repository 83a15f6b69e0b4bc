// The operations through which interpreted and native code reach the kernel: STOP and FINISH, run-time
// errors, reports, NOW, drivers, transactions, forces, waits and signal properties.
#include "runtime/api/api.h"

#include <cstdio>

#include "runtime/interpreter/user_call_site.h"
#include "runtime/observer/observer.h"
#include "runtime/processes/waits.h"

namespace runtime::api {

[[gnu::tls_model("initial-exec")]] thread_local constinit CurrentContext detail::context_of_thread;

namespace {

using detail::context_of_thread;

void check_process_or_elaboration() {
  if (context_of_thread.kind == ContextKind::None)
    util::fatal("must be executed in a process or elaboration context");
}

void flush_now(Kernel& kernel) {
  reports::flush(kernel.reports, *kernel.module, kernel.now, kernel.delta,
                 kernel.attached ? kernel.attached->forwarding_sink() : nullptr);
}

// The instance path of the running process or evaluation, or none.
const std::string* running_path(const CurrentContext& c) {
  if (c.kind == ContextKind::Elaboration) return c.elaboration->path;
  if (c.process_id == 0) return nullptr;
  const auto* path = c.module->instance_path(c.module->processes[module::index_of(c.process_id)].scope);
  return path != nullptr ? path->get() : nullptr;
}

constexpr const char* FACT_MESSAGES[] = {
    "internal error: specialize-processes assumed that a constant has the value that the instances of its "
    "copy "
    "agree on (LRM § 6.4.2.2)",
    "internal error: specialize-processes assumed that a signal without a source keeps its initial value "
    "(LRM § "
    "14.7.3.2, § 16.2.4)",
    "internal error: specialize-processes assumed that a signal without a source has neither an event nor "
    "activity (LRM § 16.2.4)",
};

// Where a message raised at `location` is shown: at the user's call when it lies in a built-in library.
std::uint32_t shown_location(const CurrentContext& c, std::uint32_t location) {
  if (c.interpreter == nullptr) return location;
  return interpreter::user_call_location(*c.module, *c.interpreter, location);
}

}  // namespace

Kernel& process_kernel() {
  CurrentContext& c = context_of_thread;
  if (c.kind != ContextKind::Process) util::fatal("signal operations must be executed in a process context");
  return *c.kernel;
}

ElaborationContext::ElaborationContext(module::Module& module, Function0Record& record) {
  CurrentContext& c = context_of_thread;
  c.kind = ContextKind::Elaboration;
  c.elaboration = &record;
  c.module = &module;
}

ElaborationContext::~ElaborationContext() { context_of_thread = CurrentContext{}; }

void env_control(bool finish, std::uint32_t status) {
  check_process_or_elaboration();
  CurrentContext& c = context_of_thread;
  if (c.kind == ContextKind::Elaboration) {
    c.elaboration->end.kind = 1;
    c.elaboration->end.finish = finish;
    c.elaboration->end.status = status;
    return;
  }
  c.kernel->end(finish ? RunStatus::Finished : RunStatus::Stopped, status);
}

void raise_error(std::uint32_t code, std::string_view message) {
  check_process_or_elaboration();
  CurrentContext& c = context_of_thread;
  code = shown_location(c, code);
  if (c.kind == ContextKind::Elaboration) {
    c.elaboration->end.kind = 2;
    c.elaboration->end.location = code;
    c.elaboration->end.message = std::string(message);
    return;
  }
  reports::push_error(c.kernel->reports, {std::string(message), code, running_path(c)});
  c.kernel->end(RunStatus::Finished, 1);
}

bool report(bool is_report_statement, std::uint8_t severity, std::string_view message,
            std::uint32_t location) {
  check_process_or_elaboration();
  CurrentContext& c = context_of_thread;
  if (c.kind == ContextKind::Elaboration && c.elaboration->trial) {
    c.elaboration->end.kind = 0;
    return true;
  }
  const ReportSettings& settings =
      c.kind == ContextKind::Elaboration ? c.elaboration->settings : c.kernel->settings;
  if (!is_report_statement && reports::ieee_assertion_suppressed(*c.module, settings, location)) return false;
  bool stops = settings.stop_enabled && severity >= settings.threshold;
  reports::Report record{std::string(message), severity, is_report_statement, shown_location(c, location),
                         running_path(c)};
  if (c.kind == ContextKind::Elaboration) {
    reports::ReportSink sink = reports::standard_sink();
    sink.report(sink.self, *c.module, 0, 0, record);
    if (stops) c.elaboration->end.kind = 0;
    return stops;
  }
  Kernel& kernel = *c.kernel;
  reports::Origin origin = c.process_id != 0 ? reports::Origin{true, c.process_id}
                                             : reports::Origin{false, kernel.reports.net_location};
  reports::push_report(kernel.reports, *kernel.module, origin, std::move(record));
  if (kernel.reports.total > 0x10000) flush_now(kernel);
  if (stops) kernel.end(RunStatus::Finished, 1);
  return stops;
}

Time now(std::uint8_t which) {
  check_process_or_elaboration();
  if (which != 0) return 1;
  CurrentContext& c = context_of_thread;
  if (c.kind == ContextKind::Elaboration) return 0;
  return checked_time(c.kernel->now);
}

std::uint64_t driver_read(std::uint32_t driver_id) {
  return process_kernel().drivers[module::index_of(driver_id)].value;
}

std::uint64_t driver_driving(std::uint32_t driver_id) {
  return process_kernel().drivers[module::index_of(driver_id)].null ? 0 : 1;
}

void schedule_transaction(std::uint32_t driver_id, std::uint64_t value, Time time, Time reject) {
  runtime::schedule_transaction(process_kernel(), driver_id, value, time, reject);
}

void schedule_null(std::uint32_t driver_id, Time time, Time reject) {
  runtime::schedule_null(process_kernel(), driver_id, time, reject);
}

void schedule_waveform(std::uint32_t driver_id, std::span<const ScalarTransaction> transactions,
                       Time reject) {
  runtime::schedule_waveform(process_kernel(), driver_id, transactions, reject);
}

void schedule_force(std::uint32_t signal_id, std::uint8_t mode, bool force, std::uint64_t value) {
  signals::schedule_force(process_kernel(), signal_id, mode, force, value);
}

void wait(std::uint32_t wait_id, std::span<const std::uint32_t> signals, bool timeout_armed, Time timeout) {
  Kernel& kernel = process_kernel();
  std::uint32_t process_id = context_of_thread.process_id;
  if (process_id == 0) util::fatal("wait statement must be executed in a process context");
  processes::wait(kernel, process_id, wait_id, signals, timeout_armed, timeout);
}

std::uint64_t signal_property(std::uint8_t property, std::uint32_t signal_id) {
  return signal_property_of(process_kernel(), property, signal_id);
}

void fact_check_failed(std::uint32_t fact, std::uint32_t position) {
  std::fprintf(stderr, "ERROR tavik_runner::runtime: fact check failed fact=%u position=%u\n", fact,
               position);
  TAVIK_ASSERT(fact < 3, "a checked fact is 0 to 2");
  raise_error(0, FACT_MESSAGES[fact]);
}

void write_output(std::string_view bytes) {
  check_process_or_elaboration();
  CurrentContext& c = context_of_thread;
  if (c.kind != ContextKind::Process) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
      util::fatal("WRITE failed: standard output refused the text");
    return;
  }
  Kernel& kernel = *c.kernel;
  reports::Origin origin = c.process_id != 0 ? reports::Origin{true, c.process_id}
                                             : reports::Origin{false, kernel.reports.net_location};
  reports::append_text(kernel.reports, *kernel.module, origin, bytes);
  if (kernel.reports.total > 0x10000) flush_now(kernel);
}

}  // namespace runtime::api

namespace runtime::reports {

bool ieee_assertion_suppressed(const module::Module& module, const ReportSettings& settings,
                               std::uint32_t location) {
  if (settings.ieee_asserts || location == 0) return false;
  std::uint32_t index = module::index_of(location);
  if (index >= module.locations.size()) return false;
  const module::LocationEntry& entry = module.locations[index];
  if (module.position_text(entry.position).empty()) return false;
  return entry.library_name == "ieee";
}

}  // namespace runtime::reports
