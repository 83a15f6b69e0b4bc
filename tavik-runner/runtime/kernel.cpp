// The simulation state of one run: created from the module's tables, with every process ready.
#include "runtime/kernel.h"

#include <algorithm>

#include "runtime/interpreter/leaf_runs.h"
#include "runtime/observer/observer.h"
#include "runtime/processes/waits.h"
#include "runtime/signals/drivers.h"
#include "runtime/signals/one_driver_leaves.h"

namespace runtime {

const char* run_status_text(RunStatus status) {
  switch (status) {
    case RunStatus::Deadline:
      return "Deadline";
    case RunStatus::Stopped:
      return "Stopped";
    case RunStatus::Finished:
      return "Finished";
    case RunStatus::Interrupted:
      return "Interrupted";
  }
  return "?";
}

const std::atomic<int> Kernel::NO_STOP_REQUEST{0};

Kernel::Kernel(std::shared_ptr<module::Module> shared_module, Executor process_executor, KernelInputs inputs)
    : module(std::move(shared_module)), executor(process_executor) {
  const module::Module& m = *module;
  // Driver IDs keep their top bit set, which the runs of the driver wake list rely on.
  TAVIK_ASSERT(m.drivers.size() < (std::size_t{1} << 31), "fewer than 2^31 drivers");
  TAVIK_ASSERT(m.leaves.size() <= ScalarDriver::TARGET_INDEX && m.nets.size() <= ScalarDriver::TARGET_INDEX,
               "a driver's target index leaves room for its flags");
  // The signals first, whose flags the drivers' targets read; each record written once.
  const std::size_t leaf_count = m.leaves.size();
  const std::size_t listed_leaves = std::min(leaf_count, m.static_watchers.size());
  signals.reserve(leaf_count);
  driving.reserve(leaf_count);
  leaf_nets.reserve(leaf_count);
  signals_with_event.reserve_room(leaf_count);
  for (std::size_t i = 0; i < leaf_count; ++i) {
    SignalState& s = signals.emplace_back();
    s.value = s.last_value = m.leaves[i].initial;
    driving.push_back(s.value);
    leaf_nets.push_back(m.leaves[i].net_id);
    if (m.leaves[i].real) s.flags |= SignalState::REAL;
    if (i >= listed_leaves) continue;
    s.watchers_begin = m.static_watchers.offsets[i];
    s.watchers_end = m.static_watchers.offsets[i + 1];
    if (s.watchers_begin != s.watchers_end) s.flags |= SignalState::STATICALLY_WATCHED;
    for (std::uint32_t k = s.watchers_begin; k < s.watchers_end; ++k) {
      // The wake-up compares a waiting process's wait with the entry's alone: no wait is 0.
      TAVIK_ASSERT(m.static_watchers.items[k].wait_id != 0, "a static watcher names its wait");
      if (m.static_watchers.items[k].guard_id != 0) s.flags |= SignalState::GUARDED_WATCHERS;
    }
  }
  if (inputs == KernelInputs::Released) module->release_leaf_tables();
  // The drivers from the last, so that a direct span counts on the next driver's; a signal with several
  // direct drivers (UINT32_MAX) has no plain one.
  const std::size_t driver_count = m.drivers.size();
  drivers.resize(driver_count);
  direct_spans.resize(driver_count);
  plain_driver.assign(leaf_count, 0);
  for (std::size_t i = driver_count; i-- > 0;) {
    const module::DriverDescriptor& d = m.drivers[i];
    ScalarDriver& driver = drivers[i];
    driver.value = d.initial;
    driver.elidable = driver.quiet = d.direct && d.direct->elidable;
    if (!d.direct) {
      driver.target = module::index_of(d.net_id);
      continue;
    }
    const std::uint32_t target = module::index_of(d.direct->signal_id) | ScalarDriver::TARGET_DIRECT |
                                 (d.direct->observed ? ScalarDriver::TARGET_OBSERVED : 0);
    driver.target = target;
    // The next driver feeds the next signal, with the same flags.
    const bool continued = i + 1 < driver_count && drivers[i + 1].target == target + 1;
    direct_spans[i] = continued ? direct_spans[i + 1] + 1 : 1;
    std::uint32_t& listed = plain_driver[target & ScalarDriver::TARGET_INDEX];
    listed = listed == 0 ? static_cast<std::uint32_t>(i) + 1 : UINT32_MAX;
  }
  if (inputs == KernelInputs::Released) module->release_driver_table();
  // After the runs of direct_spans, whose targets differ by one, so that the flags split none. A signal's
  // entry of plain_driver is kept only for the driver that takes TARGET_PLAIN_SIGNAL.
  for (std::uint32_t i = 0; i < driver_count; ++i) {
    ScalarDriver& driver = drivers[i];
    if ((driver.target & ScalarDriver::TARGET_DIRECT) == 0) continue;
    const std::uint32_t signal = driver.target & ScalarDriver::TARGET_INDEX;
    std::uint32_t& listed = plain_driver[signal];
    const bool alone = listed == i + 1;
    if (listed == UINT32_MAX) listed = 0;
    constexpr std::uint8_t NOT_PLAIN = SignalState::REAL | SignalState::GUARDED_WATCHERS;
    const bool plain = alone && (signals[signal].flags & NOT_PLAIN) == 0;
    if (alone && !plain) listed = 0;
    if (plain) {
      driver.target |= ScalarDriver::TARGET_PLAIN_SIGNAL;
      driver.watchers_begin = signals[signal].watchers_begin;
      driver.watchers_end = signals[signal].watchers_end;
    }
    driver.refresh_plain(signals.data());
  }
  net_stamps.resize(m.nets.size());
  one_driver_leaves = signals::one_driver_leaves(m.nets);
  composite_activity.assign(m.composite_activity_slots, NEVER);
  waits.resize(m.processes.size());
  // Room for every process, which the wake-up relies on (a process is listed at most once).
  ready.reserve_room(m.processes.size());
  postponed_ready.reserve_room(static_cast<std::uint64_t>(
      std::count_if(m.processes.begin(), m.processes.end(), [](const auto& p) { return p.postponed; })));
  const auto in_update =
      std::count_if(m.processes.begin(), m.processes.end(), [](const auto& p) { return p.in_update; });
  update_ready.reserve_room(static_cast<std::uint64_t>(in_update));
  if (in_update != 0) set_rare(RARE_GUARDS);
  reports.marked = &rare;
  reports.mark = RARE_REPORTS;
  for (std::size_t i = 0; i < m.processes.size(); ++i) {
    waits[i].ready_list = m.processes[i].postponed   ? &postponed_ready
                          : m.processes[i].in_update ? &update_ready
                                                     : &ready;
    waits[i].ready_list->push_back(module::id_of(i));
  }
  static_watchers.reserve(m.static_watchers.items.size());
  for (const module::WatcherEntry& entry : m.static_watchers.items) {
    TAVIK_ASSERT(module::index_of(entry.process_id) < waits.size(), "a static watcher names a process");
    static_watchers.push_back({&waits[module::index_of(entry.process_id)], entry.wait_id, entry.process_id});
  }
  processes::list_guard_runs(*this);
  for (SignalState& s : signals) {
    if ((s.flags & (SignalState::STATICALLY_WATCHED | SignalState::GUARDED_WATCHERS)) !=
        SignalState::STATICALLY_WATCHED)
      continue;
    const auto begin = static_watchers.begin() + s.watchers_begin;
    const auto end = static_watchers.begin() + s.watchers_end;
    if (std::all_of(begin, end, [&](const StaticWatcher& w) { return w.wait->ready_list == &ready; }))
      s.flags |= SignalState::READY_WATCHERS;
  }
}

Kernel::~Kernel() {
  for (ScalarDriver& driver : drivers) delete driver.queue;
}

void set_event_buffer(Kernel& kernel, std::unique_ptr<observer::EventBuffer> observer) {
  kernel.attached = std::move(observer);
  if (kernel.attached)
    kernel.set_rare(Kernel::RARE_OBSERVER);
  else
    kernel.clear_rare(Kernel::RARE_OBSERVER);
}

void initial_update(Kernel& kernel) {
  bool ok = signals::update_every_net(kernel) && signals::update_nets(kernel, true);
  kernel.nets_to_update.clear();
  kernel.signals_with_event.clear();
  if (!ok || kernel.status) {
    kernel.end(RunStatus::Finished, kernel.status ? kernel.exit_status : 1);
    return;
  }
  for (SignalState& s : kernel.signals) {
    s.last_value = s.value;
    s.event_time = s.active_time = NO_TIME;
    s.event_delta = s.active_delta = 0;
  }
}

}  // namespace runtime
