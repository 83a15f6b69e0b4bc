// Scalar drivers: scheduling transactions with transport or inertial delay, their maturation, and the
// force and release requests applied at the next net update.
#include "runtime/signals/drivers.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "runtime/signals/mature.h"

namespace runtime {

namespace {

struct WakeKeyHash {
  std::size_t operator()(const std::pair<std::uint32_t, Time>& key) const {
    return std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(key.second) * 0x9E3779B97F4A7C15u ^
                                      key.first);
  }
};

}  // namespace

void schedule_null(Kernel& kernel, std::uint32_t driver_id, Time time, Time reject) {
  ScalarDriver& driver = kernel.drivers[module::index_of(driver_id)];
  bool listed = signals::pending_at(driver, time);
  signals::add_transaction(driver, 0, time, reject, true);
  if (!listed) list_wake(kernel, driver_id, time);
}

void schedule_waveform(Kernel& kernel, std::uint32_t driver_id,
                       std::span<const ScalarTransaction> transactions, Time reject) {
  TAVIK_ASSERT(!transactions.empty(), "a waveform has at least one element");
  // The entries are listed before the transactions are added: room first, so that no drop runs between.
  signals::ensure_wake_room(kernel, transactions.size());
  ScalarDriver& driver = kernel.drivers[module::index_of(driver_id)];
  // The new times and the pending ones, both in time order, walked together from the back before the
  // waveform replaces what it overlaps.
  std::uint64_t end = signals::pending_end(driver);
  for (std::size_t k = transactions.size(); k-- > 0;) {
    Time time = transactions[k].delay;
    end = signals::pending_before(driver, end, time);
    bool listed = end < signals::pending_end(driver) &&
                  (end == 0 ? driver.next_time : driver.queue->at(end - 1).time) == time;
    if (!listed) list_wake(kernel, driver_id, time);
  }
  if (transactions.size() == 1)
    signals::add_transaction(driver, transactions[0].value, transactions[0].delay, reject);
  else
    signals::add_transactions(driver, transactions, reject);
}

}  // namespace runtime

namespace runtime::signals {

void make_wake_room(Kernel& kernel, std::uint64_t count) {
  WakeList& wakes = kernel.driver_wakes;
  IdList<TimedId>& time = wakes.time;
  std::unordered_set<std::pair<std::uint32_t, Time>, WakeKeyHash> kept_keys;
  std::uint64_t kept = 0;
  std::uint64_t sorted_kept = 0;
  for (std::uint64_t i = 0; i < time.size(); ++i) {
    const TimedId entry = time[i];
    if (!pending_at(kernel.drivers[module::index_of(entry.id)], entry.time) ||
        !kept_keys.emplace(entry.id, entry.time).second)
      continue;
    if (i < wakes.sorted) ++sorted_kept;
    time[kept++] = entry;
  }
  time.truncate(kept);
  // Dropping entries keeps the order of the sorted prefix.
  wakes.sorted = sorted_kept;
  if (time.empty() && !wakes.heap.empty()) wakes.refill();
  time.reserve_room(std::max(count, time.size()));
}

void make_delta_room(Kernel& kernel, std::uint64_t count) {
  IdList<std::uint32_t>& delta = kernel.driver_wakes.delta;
  auto due = [&](std::uint32_t id) { return kernel.drivers[module::index_of(id)].next_time == kernel.now; };
  std::unordered_set<std::uint64_t> kept_keys;
  std::uint64_t kept = 0;
  for (std::uint64_t k = 0; k < delta.size();) {
    const std::uint32_t first = delta[k];
    if (k + 1 < delta.size() && WakeList::is_run_count(delta[k + 1])) {
      const std::uint32_t run = delta[k + 1];
      k += 2;
      bool live = false;
      for (std::uint32_t i = 0; i < run && !live; ++i) live = due(module::id_of(module::index_of(first) + i));
      if (!live || !kept_keys.emplace(std::uint64_t{first} << 32 | run).second) continue;
      delta[kept++] = first;
      delta[kept++] = run;
      continue;
    }
    ++k;
    if (!due(first) || !kept_keys.emplace(std::uint64_t{first} << 32).second) continue;
    delta[kept++] = first;
  }
  delta.truncate(kept);
  delta.reserve_room(std::max(count, delta.size()));
}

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
    if (null) driver.target &= ~ScalarDriver::TARGET_PLAIN;
    return;
  }
  if (driver.queue == nullptr) driver.queue = new TransactionQueue();
  driver.queue->push_back({value, time, null});
  driver.target &= ~ScalarDriver::TARGET_PLAIN;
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
  // Whatever the queue holds now, the driver is plain only as before.
  if (!driver.plain_state()) driver.target &= ~ScalarDriver::TARGET_PLAIN;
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
  if (!entry.listed) {
    entry.listed = true;
    kernel.force_list.push_back(signal_id);
  }
  kernel.set_rare(Kernel::RARE_FORCES);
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

// The run of `count` drivers from `first` on, which feed consecutive signals directly, from its last driver
// down as mature would; the tables are read once for the run.
template <Events EVENTS>
void mature_direct_run(Kernel& kernel, std::uint32_t first, std::uint32_t count, Now now) {
  ScalarDriver* drivers = kernel.drivers.data() + first;
  const std::uint32_t target = drivers[0].target;
  const std::uint32_t index = target & ScalarDriver::TARGET_INDEX;
  const bool observed = (target & ScalarDriver::TARGET_OBSERVED) != 0;
  for (std::uint32_t k = count; k-- > 0;) {
    ScalarDriver& driver = drivers[k];
    if (driver.matured == now.cycle || driver.next_time != now.time) continue;
    bool changed = take_next(driver, now);
    feed_signal<EVENTS>(kernel, index + k, observed, changed, driver.value, now);
  }
}

}  // namespace

template <Events EVENTS>
void mature_run(Kernel& kernel, std::uint32_t first, std::uint32_t count, const Now& at) {
  // Kept in registers: the stores to the drivers and signals could otherwise alias the caller's.
  const Now now = at;
  if (kernel.direct_spans[first] >= count) {
    mature_direct_run<EVENTS>(kernel, first, count, now);
    return;
  }
  for (std::uint32_t k = count; k-- > 0;) mature<EVENTS>(kernel, first + k, now);
}
template void mature_run<Events::Listed>(Kernel&, std::uint32_t, std::uint32_t, const Now&);
template void mature_run<Events::Waking>(Kernel&, std::uint32_t, std::uint32_t, const Now&);

void queue_forced_nets(Kernel& kernel) {
  for (std::uint32_t signal_id : kernel.force_list) {
    std::uint32_t index = module::index_of(signal_id);
    if ((kernel.signals[index].flags & SignalState::FORCE_SCHEDULED) == 0) continue;
    scheduled_entry(kernel, index).listed = false;
    std::uint32_t net_id = kernel.leaf_nets[index];
    queue_net(kernel, net_id);
    kernel.net_stamps[module::index_of(net_id)].changed = kernel.cycle;
  }
  kernel.force_list.clear();
  kernel.clear_rare(Kernel::RARE_FORCES);
}

}  // namespace runtime::signals
