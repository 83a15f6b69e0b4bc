// Scalar drivers: scheduling transactions with transport or inertial delay, their maturation, and the
// force and release requests applied at the next net update.
#include "runtime/signals/drivers.h"

namespace runtime {

void schedule_null(Kernel& kernel, std::uint32_t driver_id, Time time, Time reject) {
  signals::add_transaction(kernel.drivers[module::index_of(driver_id)], 0, time, reject, true);
  if (time == kernel.now)
    kernel.driver_wakes.push_delta(driver_id);
  else
    kernel.driver_wakes.push_time(time, driver_id);
}

}  // namespace runtime

namespace runtime::signals {

void add_transaction(ScalarDriver& driver, std::uint64_t value, Time time, Time reject, bool null) {
  driver.quiet = false;
  if (driver.queue != nullptr && !driver.queue->empty()) {
    ScalarTransaction one{time, value, null};
    add_transactions(driver, std::span<const ScalarTransaction>(&one, 1), reject);
    return;
  }
  // -1 is nothing pending; a transaction at no time (an overflowed sum) is pending and never matures.
  Time pending = driver.next_time;
  bool replace = pending == -1 || !time_earlier(pending, time);
  bool differs = driver.next_value != value || driver.next_null != null;
  if (!replace && reject != 0 && differs && time_valid(time) && time_valid(time - reject) &&
      !time_earlier(pending, time - reject))
    replace = true;
  if (replace) {
    driver.next_value = value;
    driver.next_time = time;
    driver.next_null = null;
    return;
  }
  if (driver.queue == nullptr) driver.queue = new TransactionQueue();
  driver.queue->push_back({value, time, null});
}

void add_transactions(ScalarDriver& driver, std::span<const ScalarTransaction> transactions, Time reject) {
  TAVIK_ASSERT(!transactions.empty(), "a waveform has at least one element");
  driver.quiet = false;
  if (driver.queue == nullptr) driver.queue = new TransactionQueue();
  TransactionQueue& queue = *driver.queue;
  if (driver.next_time != -1) queue.push_front({driver.next_value, driver.next_time, driver.next_null});
  Time first = transactions.front().delay;
  // Transport and inertial deletion of everything at or after the first new transaction.
  while (!queue.empty() && (queue.back().time < 0 || !time_earlier(queue.back().time, first)))
    queue.pop_back();
  if (reject != 0) {
    Time window = time_valid(first) ? first - reject : NO_TIME;
    if (time_valid(window)) {
      std::uint64_t c = 0;
      while (c < queue.size() && time_valid(queue.at(c).time) && queue.at(c).time < window) ++c;
      std::uint64_t h = queue.size();
      while (h > c && queue.at(h - 1).value == transactions.front().value &&
             queue.at(h - 1).null == transactions.front().null)
        --h;
      queue.erase(c, h);
    }
  }
  for (const ScalarTransaction& t : transactions) queue.push_back({t.value, t.delay, t.null});
  TAVIK_ASSERT(!queue.empty(), "the new transactions are pending");
  Transaction next = queue.pop_front();
  driver.next_value = next.value;
  driver.next_time = next.time;
  driver.next_null = next.null;
}

void schedule_force(Kernel& kernel, std::uint32_t signal_id, std::uint8_t mode, bool force,
                    std::uint64_t value) {
  std::uint32_t index = module::index_of(signal_id);
  ForceEntry& entry = kernel.forces[index];
  if (mode == 1) {
    if (force)
      entry.driving_force = value;
    else
      entry.driving_release = true;
  } else {
    if (force) {
      entry.effective_force = value;
      if (mode == 2) entry.driving_force = value;
    } else {
      entry.effective_release = true;
      if (mode == 2) entry.driving_release = true;
    }
  }
  kernel.signals[index].flags |= SignalState::FORCE_SCHEDULED;
  kernel.force_list.push_back(signal_id);
}

namespace {

ForceEntry& scheduled_entry(Kernel& kernel, std::uint32_t signal_index) {
  auto found = kernel.forces.find(signal_index);
  if (found == kernel.forces.end())
    util::fatal(
        "internal error: entered unreachable code: a signal flagged with a scheduled force has an entry");
  return found->second;
}

void drop_if_done(Kernel& kernel, std::uint32_t signal_index, const ForceEntry& entry) {
  if (entry.driving_force || entry.driving_release || entry.effective_force || entry.effective_release)
    return;
  kernel.forces.erase(signal_index);
  kernel.signals[signal_index].flags &= static_cast<std::uint8_t>(~SignalState::FORCE_SCHEDULED);
}

}  // namespace

void apply_driving_force(Kernel& kernel, std::uint32_t signal_index) {
  SignalState& signal = kernel.signals[signal_index];
  if ((signal.flags & SignalState::FORCE_SCHEDULED) == 0) return;
  ForceEntry& entry = scheduled_entry(kernel, signal_index);
  std::optional<std::uint64_t> force = std::exchange(entry.driving_force, std::nullopt);
  bool release = std::exchange(entry.driving_release, false);
  drop_if_done(kernel, signal_index, entry);
  if (release) signal.flags &= static_cast<std::uint8_t>(~SignalState::DRIVING_FORCED);
  if (force) {
    kernel.driving[signal_index] = *force;
    signal.flags |= SignalState::DRIVING_FORCED;
  }
}

void apply_effective_force(Kernel& kernel, std::uint32_t signal_index) {
  SignalState& signal = kernel.signals[signal_index];
  if ((signal.flags & SignalState::FORCE_SCHEDULED) == 0) return;
  ForceEntry& entry = scheduled_entry(kernel, signal_index);
  std::optional<std::uint64_t> force = std::exchange(entry.effective_force, std::nullopt);
  bool release = std::exchange(entry.effective_release, false);
  drop_if_done(kernel, signal_index, entry);
  if (release) signal.flags &= static_cast<std::uint8_t>(~SignalState::EFFECTIVE_FORCED);
  if (force) {
    signal.value = *force;
    signal.flags |= SignalState::EFFECTIVE_FORCED;
  }
}

namespace {

void queue_net(Kernel& kernel, std::uint32_t net_id) {
  NetStamp& stamp = kernel.net_stamps[module::index_of(net_id)];
  if (stamp.queued == kernel.cycle) return;
  stamp.queued = kernel.cycle;
  kernel.nets_to_update.push_back(net_id);
}

// The kernel's cycle and time, read once per list of mature_drivers.
struct Now {
  std::uint64_t cycle;
  Time time;
};

// Takes the driver's next transaction when it is due now: true when its value or null state changed.
[[gnu::always_inline]] inline bool take_next(ScalarDriver& driver, Now now) {
  std::uint64_t old = driver.value;
  bool was_null = driver.null;
  // A null transaction keeps the driver's value and takes the driver out of its signal's resolution.
  bool null = driver.next_null;
  std::uint64_t value = null ? old : driver.next_value;
  driver.null = null;
  driver.value = value;
  if (driver.queue != nullptr && !driver.queue->empty()) {
    Transaction next = driver.queue->pop_front();
    driver.next_value = next.value;
    driver.next_time = next.time;
    driver.next_null = next.null;
  } else {
    driver.next_value = 0;
    driver.next_time = -1;
    driver.next_null = false;
    driver.quiet = driver.elidable && !null;
  }
  driver.matured = now.cycle;
  return value != old || null != was_null;
}

// The matured value of a direct driver into its signal.
[[gnu::always_inline]] inline void feed_signal(Kernel& kernel, std::uint32_t signal_index, bool observed,
                                               bool changed, std::uint64_t value) {
  SignalState& signal = kernel.signals[signal_index];
  if (observed) kernel.set_active(signal);
  if (!changed) return;
  std::uint64_t previous = signal.value;
  signal.value = value;
  if (previous != value) kernel.set_event(signal_index, previous);
}

// Inlined into the loops of mature_drivers, which run it once per driver due.
[[gnu::always_inline]] inline void mature(Kernel& kernel, std::uint32_t index, Now now) {
  ScalarDriver& driver = kernel.drivers[index];
  if (driver.matured == now.cycle || driver.next_time != now.time) return;
  bool changed = take_next(driver, now);
  std::uint64_t value = driver.value;
  const DriverTarget target = kernel.driver_targets[index];
  if (!target.direct) {
    queue_net(kernel, module::id_of(target.index));
    if (changed) kernel.net_stamps[target.index].changed = now.cycle;
    return;
  }
  feed_signal(kernel, target.index, target.observed, changed, value);
}

// The run of `count` drivers from `first` on, which feed consecutive signals directly, from its last driver
// down as mature would; the tables are read once for the run.
void mature_direct_run(Kernel& kernel, std::uint32_t first, std::uint32_t count, Now now) {
  ScalarDriver* drivers = kernel.drivers.data() + first;
  const DriverTarget target = kernel.driver_targets[first];
  for (std::uint32_t k = count; k-- > 0;) {
    ScalarDriver& driver = drivers[k];
    if (driver.matured == now.cycle || driver.next_time != now.time) continue;
    bool changed = take_next(driver, now);
    feed_signal(kernel, target.index + k, target.observed, changed, driver.value);
  }
}

// A run of the delta list, from its last driver down as if each had its own entry; out of line, as most
// cycles mature single drivers.
[[gnu::noinline]] void mature_run(Kernel& kernel, std::uint32_t first, std::uint32_t count, Now now) {
  if (kernel.direct_spans[first] >= count) {
    mature_direct_run(kernel, first, count, now);
    return;
  }
  for (std::uint32_t k = count; k-- > 0;) mature(kernel, first + k, now);
}

// Queues the nets of the signals in the force list, and empties it.
[[gnu::noinline]] void queue_forced_nets(Kernel& kernel) {
  for (std::uint32_t signal_id : kernel.force_list) {
    std::uint32_t index = module::index_of(signal_id);
    if ((kernel.signals[index].flags & SignalState::FORCE_SCHEDULED) == 0) continue;
    std::uint32_t net_id = kernel.module->leaves[index].net_id;
    queue_net(kernel, net_id);
    kernel.net_stamps[module::index_of(net_id)].changed = kernel.cycle;
  }
  kernel.force_list.clear();
}

}  // namespace

void mature_drivers(Kernel& kernel) {
  WakeList& wakes = kernel.driver_wakes;
  const Now now{kernel.cycle, kernel.now};
  while (!wakes.delta.empty()) {
    std::uint32_t word = wakes.delta.back();
    wakes.delta.pop_back();
    if (!WakeList::is_run_count(word)) [[likely]] {
      mature(kernel, module::index_of(word), now);
      continue;
    }
    std::uint32_t first = module::index_of(wakes.delta.back());
    wakes.delta.pop_back();
    mature_run(kernel, first, word, now);
  }
  wakes.sort();
  while (!wakes.time.empty() && wakes.time.back().time == now.time) {
    std::uint32_t id = wakes.time.back().id;
    wakes.pop_time();
    mature(kernel, module::index_of(id), now);
  }
  if (!kernel.force_list.empty()) [[unlikely]]
    queue_forced_nets(kernel);
}

}  // namespace runtime::signals
