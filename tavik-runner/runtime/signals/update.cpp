// The signal update: runs the update programs of the queued nets, computing driving values, effective
// values, activity, events and the implicit signals.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <type_traits>
#include <variant>

#include "runtime/api/context.h"
#include "runtime/interpreter/ieee/std_logic_1164.h"
#include "runtime/module/direct_tapes.h"
#include "runtime/signals/drivers.h"

namespace runtime::signals {
namespace {

using module::index_of;
namespace net = module::net;

// The index of alternative T in a net instruction.
template <class T, std::size_t I = 0>
constexpr std::size_t alternative_index() {
  if constexpr (std::is_same_v<std::variant_alternative_t<I, module::NetInstruction>, T>)
    return I;
  else
    return alternative_index<T, I + 1>();
}
template <class T>
inline constexpr std::size_t alternative = alternative_index<T>();

struct Update {
  Kernel& kernel;
  bool initialisation;

  SignalState& signal(std::uint32_t id) { return kernel.signals[index_of(id)]; }
  std::uint64_t& driving(std::uint32_t id) { return kernel.driving[index_of(id)]; }
  bool driver_matured(std::uint32_t driver_id) {
    return kernel.drivers[index_of(driver_id)].matured == kernel.cycle;
  }

  bool source_active(const module::ActivitySource& source) {
    switch (source.kind) {
      case module::ActivitySource::Kind::Driver:
        return driver_matured(source.id);
      case module::ActivitySource::Kind::Element:
        return kernel.is_active(signal(source.id));
      case module::ActivitySource::Kind::Composite:
        return kernel.composite_activity[index_of(source.id)] == kernel.cycle;
    }
    return false;
  }
  bool any_active(std::span<const module::ActivitySource> sources) {
    return std::any_of(sources.begin(), sources.end(),
                       [&](const auto& source) { return source_active(source); });
  }

  // A call with no current process; the origin locates reports made meanwhile.
  bool call(std::uint32_t function_id, std::uint32_t scope_id, std::uint32_t origin, std::uint32_t rows,
            std::uint32_t columns, std::size_t results) {
    kernel.call_results.assign(results, 0);
    FunctionCall call{function_id, scope_id, kernel.call_arguments, rows, columns, kernel.call_results};
    kernel.reports.net_location = origin;
    api::ProcessContext context(kernel, 0);
    bool ok = kernel.executor.call_function(kernel.executor.self, kernel, call);
    kernel.reports.net_location = 0;
    return ok;
  }
  bool convert(std::uint32_t conversion_id, std::uint32_t scope_id, std::uint32_t origin,
               std::uint64_t& word) {
    if (conversion_id == 0) return true;
    kernel.call_arguments.assign(1, word);
    if (!call(conversion_id, scope_id, origin, 1, 1, 1)) return false;
    word = kernel.call_results[0];
    return true;
  }

  // Writes a driving value unless it is forced; applies the target's scheduled force first.
  void write_driving(std::uint32_t target_id, std::uint64_t value) {
    if ((signal(target_id).flags & SignalState::DRIVING_FORCED) == 0) driving(target_id) = value;
  }
  // The tests of a scheduled force are in line: most updates find none.
  bool driving_forced(std::uint32_t target_id) {
    const SignalState& s = signal(target_id);
    if ((s.flags & SignalState::FORCE_SCHEDULED) != 0) [[unlikely]]
      apply_driving_force(kernel, index_of(target_id));
    return (s.flags & SignalState::DRIVING_FORCED) != 0;
  }
  // Effective values: the scheduled force first, then the value unless forced, then the event.
  void write_effective(std::uint32_t target_id, std::uint64_t old, const std::uint64_t* value) {
    SignalState& s = signal(target_id);
    if (value != nullptr && (s.flags & SignalState::EFFECTIVE_FORCED) == 0) s.value = *value;
    if (s.changes(old, s.value)) kernel.set_event(index_of(target_id), old);
  }
  std::uint64_t begin_effective(std::uint32_t target_id) {
    const SignalState& s = signal(target_id);
    std::uint64_t old = s.value;
    if ((s.flags & SignalState::FORCE_SCHEDULED) != 0) [[unlikely]]
      apply_effective_force(kernel, index_of(target_id));
    return old;
  }

  // The values of the sources into `words` (room for all of them), their count returned; a driver
  // disconnected by a null transaction is no source.
  std::size_t source_words(const std::vector<module::ResolutionSource>& sources, std::uint64_t* words) {
    std::uint64_t* word = words;
    for (const auto& source : sources) {
      if (source.kind == module::ResolutionSource::Kind::Port) {
        *word++ = driving(source.id);
        continue;
      }
      const ScalarDriver& driver = kernel.drivers[index_of(source.id)];
      *word = driver.value;
      word += driver.null ? 0 : 1;
    }
    return static_cast<std::size_t>(word - words);
  }
  // The same into the kernel's argument scratch.
  void gather_sources(const std::vector<module::ResolutionSource>& sources) {
    kernel.call_arguments.resize(sources.size());
    kernel.call_arguments.resize(source_words(sources, kernel.call_arguments.data()));
    TAVIK_ASSERT(kernel.call_arguments.size() <= (std::uint64_t{1} << 28),
                 "assertion failed: size <= u64::from(Self::TOTAL_SIZE)");
  }

  bool run(const module::NetInstruction& instruction) {
    return std::visit([&](const auto& item) { return step(module::unboxed(item)); }, instruction);
  }
  // The same with the usual steps of a net fed by one driver, of a port's effective value and of a
  // resolution in line, the others a call through the visit's table; read by the index, which std::get then
  // tests no more.
  [[gnu::always_inline]] bool run_usual(const module::NetInstruction& instruction) {
    switch (instruction.index()) {
      case alternative<net::SetActiveIf>:
        return step(std::get<net::SetActiveIf>(instruction));
      case alternative<net::SetDrivingFromDriver>:
        return step(std::get<net::SetDrivingFromDriver>(instruction));
      case alternative<net::SetEffectiveFromDriving>:
        return step(std::get<net::SetEffectiveFromDriving>(instruction));
      case alternative<net::SetEffectiveFromActual>:
        return step(std::get<net::SetEffectiveFromActual>(instruction));
      case alternative<std::unique_ptr<net::SetDrivingFromResolution>>:
        return step(*std::get<std::unique_ptr<net::SetDrivingFromResolution>>(instruction));
      default:
        return run(instruction);
    }
  }

  [[gnu::always_inline]] bool step(const net::SetActiveIf& i) {
    SignalState& target = signal(i.target_id);
    if (kernel.is_active(target)) return true;
    // Most elements have one source, their driver.
    const bool active = i.sources.size() == 1 && i.sources[0].kind == module::ActivitySource::Kind::Driver
                            ? driver_matured(i.sources[0].id)
                            : any_active(i.sources);
    if (active || (target.flags & SignalState::FORCE_SCHEDULED) != 0) kernel.set_active(target);
    return true;
  }
  bool step(const net::CompositeSetActiveIf& i) {
    std::uint64_t& stamp = kernel.composite_activity[index_of(i.target_id)];
    if (stamp != kernel.cycle && any_active(i.sources)) stamp = kernel.cycle;
    return true;
  }
  bool step(const net::SetDrivingFromDefault& i) {
    if (!driving_forced(i.target_id)) driving(i.target_id) = i.value;
    return true;
  }
  [[gnu::always_inline]] bool step(const net::SetDrivingFromDriver& i) {
    if (!driving_forced(i.target_id)) driving(i.target_id) = kernel.drivers[index_of(i.driver_id)].value;
    return true;
  }
  bool step(const net::SetDrivingFromFormal& i) {
    if (driving_forced(i.target_id)) return true;
    std::uint64_t word = driving(i.formal_id);
    if (!convert(i.conversion_id, i.scope_id, i.origin, word)) return false;
    driving(i.target_id) = word;
    return true;
  }
  bool step(const net::SetDrivingFromCompositeFormal& i) {
    for (std::uint32_t target : i.target_ids) apply_driving_force(kernel, index_of(target));
    kernel.call_arguments.clear();
    for (std::uint32_t formal : i.formal_ids) kernel.call_arguments.push_back(driving(formal));
    auto columns = static_cast<std::uint32_t>(i.formal_ids.size());
    if (!call(i.conversion_id, i.scope_id, i.origin, 1, columns, i.target_ids.size())) return false;
    for (std::size_t k = 0; k < i.target_ids.size(); ++k)
      write_driving(i.target_ids[k], kernel.call_results[k]);
    return true;
  }
  // Sources of std_ulogic's own resolution, up to this many, resolve without a call.
  static constexpr std::size_t NATIVE_SOURCES = 32;
  bool step(const net::SetDrivingFromResolution& i) {
    if (driving_forced(i.target_id)) return true;
    // A result outside the checked subtype, which the function reports, takes the call.
    if (const std::uint16_t positions = kernel.module->functions.entry(i.resolution_id).ulogic_resolution;
        positions != 0 && i.sources.size() <= NATIVE_SOURCES) {
      std::array<std::uint64_t, NATIVE_SOURCES> words;
      std::size_t count = source_words(i.sources, words.data());
      if (count == 0 && i.keeps_value) return true;
      if (std::optional<std::uint8_t> value =
              interpreter::ieee::resolve_ulogic_words(positions, std::span(words.data(), count))) {
        driving(i.target_id) = *value;
        return true;
      }
    }
    gather_sources(i.sources);
    if (kernel.call_arguments.empty() && i.keeps_value) return true;
    auto rows = static_cast<std::uint32_t>(kernel.call_arguments.size());
    if (!call(i.resolution_id, i.scope_id, i.origin, rows, 1, 1)) return false;
    driving(i.target_id) = kernel.call_results[0];
    return true;
  }
  // A process's drivers of a part resolved as a whole are one source, disconnected once a null
  // transaction has disconnected every one of them.
  bool disconnected(const module::CompositeSource& source) const {
    if (source.kind != module::CompositeSource::Kind::Drivers) return false;
    return std::all_of(source.ids.begin(), source.ids.end(),
                       [&](std::uint32_t id) { return kernel.drivers[index_of(id)].null; });
  }
  bool step(const net::SetDrivingFromCompositeResolution& i) {
    for (std::uint32_t target : i.target_ids) apply_driving_force(kernel, index_of(target));
    kernel.call_arguments.clear();
    auto columns = static_cast<std::uint32_t>(i.target_ids.size());
    std::uint32_t rows = 0;
    for (const auto& source : i.sources) {
      if (disconnected(source)) continue;
      ++rows;
      for (std::uint32_t id : source.ids)
        kernel.call_arguments.push_back(source.kind == module::CompositeSource::Kind::Drivers
                                            ? kernel.drivers[index_of(id)].value
                                            : driving(id));
    }
    TAVIK_ASSERT(kernel.call_arguments.size() <= (std::uint64_t{1} << 28),
                 "assertion failed: size <= u64::from(Self::TOTAL_SIZE)");
    if (rows == 0 && i.keeps_value) return true;
    if (!call(i.resolution_id, i.scope_id, i.origin, rows, columns, i.target_ids.size())) return false;
    for (std::size_t k = 0; k < i.target_ids.size(); ++k)
      write_driving(i.target_ids[k], kernel.call_results[k]);
    return true;
  }
  bool step(const net::DelayedResolution& i) {
    if (initialisation) {
      for (auto [signal_id, driver_id] : i.initial)
        if (!driving_forced(signal_id)) driving(signal_id) = kernel.drivers[index_of(driver_id)].value;
      return true;
    }
    const module::NetInstruction* inner = &i.resolution;
    while (const auto* nested = std::get_if<std::unique_ptr<net::DelayedResolution>>(inner))
      inner = &(*nested)->resolution;
    return run(*inner);
  }
  [[gnu::always_inline]] bool step(const net::SetEffectiveFromDriving& i) {
    std::uint64_t old = begin_effective(i.target_id);
    std::uint64_t value = driving(i.target_id);
    write_effective(i.target_id, old, &value);
    return true;
  }
  [[gnu::always_inline]] bool step(const net::SetEffectiveFromActual& i) {
    std::uint64_t old = begin_effective(i.target_id);
    std::uint64_t value = signal(i.actual_id).value;
    if (!convert(i.conversion_id, i.scope_id, i.origin, value)) return false;
    write_effective(i.target_id, old, &value);
    return true;
  }
  bool step(const net::SetEffectiveFromCompositeActual& i) {
    kernel.call_arguments.clear();
    for (std::uint32_t actual : i.actual_ids) kernel.call_arguments.push_back(signal(actual).value);
    // The olds are kept in the tail of the argument scratch, after the call's own words.
    std::size_t first_old = kernel.call_arguments.size();
    for (std::uint32_t target : i.target_ids) kernel.call_arguments.push_back(begin_effective(target));
    std::span<const std::uint64_t> arguments(kernel.call_arguments.data(), first_old);
    kernel.call_results.assign(i.target_ids.size(), 0);
    FunctionCall request{i.conversion_id,    i.scope_id, arguments, 1, static_cast<std::uint32_t>(first_old),
                         kernel.call_results};
    kernel.reports.net_location = i.origin;
    bool ok;
    {
      api::ProcessContext context(kernel, 0);
      ok = kernel.executor.call_function(kernel.executor.self, kernel, request);
    }
    kernel.reports.net_location = 0;
    if (!ok) return false;
    for (std::size_t k = 0; k < i.target_ids.size(); ++k)
      write_effective(i.target_ids[k], kernel.call_arguments[first_old + k], &kernel.call_results[k]);
    return true;
  }
  bool step(const net::SetEffectiveFromDefault& i) {
    std::uint64_t old = begin_effective(i.target_id);
    write_effective(i.target_id, old, &i.value);
    return true;
  }
  bool step(const net::ImplicitTimeout& i) {
    const auto& leaves = i.prefix_leaves;
    bool triggered = i.gate == module::Gate::Event
                         ? std::any_of(leaves.begin(), leaves.end(),
                                       [&](std::uint32_t leaf) { return kernel.has_event(signal(leaf)); })
                         : std::any_of(leaves.begin(), leaves.end(),
                                       [&](std::uint32_t leaf) { return kernel.is_active(signal(leaf)); });
    SignalState& target = signal(i.target_id);
    ScalarDriver& driver = kernel.drivers[index_of(i.driver_id)];
    if (triggered) {
      std::uint64_t old = target.value;
      target.value = 0;
      kernel.set_active(target);
      if (old != 0) kernel.set_event(index_of(i.target_id), old);
      clear_pending(driver);
      Time at = time_add(kernel.now, i.delay);
      if (time_valid(at)) schedule_transaction(kernel, i.driver_id, 1, at, 0);
    } else if (driver.matured == kernel.cycle) {
      std::uint64_t old = target.value;
      target.value = driver.value;
      kernel.set_active(target);
      if (old != target.value) kernel.set_event(index_of(i.target_id), old);
    }
    return true;
  }
  bool step(const net::TransactionToggle& i) {
    for (std::uint32_t leaf : i.prefix_leaves) {
      if (!kernel.is_active(signal(leaf))) continue;
      SignalState& target = signal(i.target_id);
      std::uint64_t old = target.value;
      target.value = (old & 0xFF) ^ 1;
      kernel.set_active(target);
      if (old != target.value) kernel.set_event(index_of(i.target_id), old);
      break;
    }
    return true;
  }
  bool step(const net::ScheduleDelayed& i) {
    std::size_t pairs = std::min(i.prefix_leaves.size(), i.driver_ids.size());
    if (initialisation) {
      for (std::size_t k = 0; k < pairs; ++k)
        kernel.drivers[index_of(i.driver_ids[k])].value = signal(i.prefix_leaves[k]).value;
    } else if (std::none_of(i.prefix_leaves.begin(), i.prefix_leaves.end(),
                            [&](std::uint32_t leaf) { return kernel.has_event(signal(leaf)); })) {
      return true;
    }
    Time at = time_add(kernel.now, i.delay);
    if (!time_valid(at)) return true;
    for (std::size_t k = 0; k < pairs; ++k)
      schedule_transaction(kernel, i.driver_ids[k], signal(i.prefix_leaves[k]).value, at, 0);
    return true;
  }
};

bool runs_at_initialisation(const module::NetInstruction& instruction) {
  return !(std::holds_alternative<net::SetActiveIf>(instruction) ||
           std::holds_alternative<net::CompositeSetActiveIf>(instruction) ||
           std::holds_alternative<std::unique_ptr<net::ImplicitTimeout>>(instruction) ||
           std::holds_alternative<net::TransactionToggle>(instruction));
}

// The first `3 * leaves` instructions of a tape led by leaves of one driver each: each leaf's three steps
// together, none for a leaf whose driver did not mature and whose values agree with it, as without a
// scheduled force they would change nothing, and the steps in line while no force is scheduled.
[[gnu::always_inline]] inline void run_one_driver_leaves(Update& update, const module::NetInstruction* tape,
                                                         std::uint32_t leaves) {
  Kernel& kernel = update.kernel;
  const module::NetInstruction* drivings = tape + leaves;
  const module::NetInstruction* effectives = drivings + leaves;
  for (std::uint32_t k = 0; k < leaves; ++k) {
    const auto& driving = std::get<net::SetDrivingFromDriver>(drivings[k]);
    const std::uint32_t slot = index_of(driving.target_id);
    SignalState& s = kernel.signals[slot];
    const ScalarDriver& driver = kernel.drivers[index_of(driving.driver_id)];
    std::uint64_t& driven = kernel.driving[slot];
    const bool matured = driver.matured == kernel.cycle;
    if ((s.flags & SignalState::FORCE_SCHEDULED) != 0) [[unlikely]] {
      update.step(std::get<net::SetActiveIf>(tape[k]));
      update.step(driving);
      update.step(std::get<net::SetEffectiveFromDriving>(effectives[k]));
      continue;
    }
    if (!matured && driver.value == driven && s.value == driven) continue;
    // The three steps with no force to apply: the driver is the one source of the activity.
    if (matured && !kernel.is_active(s)) kernel.set_active(s);
    if ((s.flags & SignalState::DRIVING_FORCED) == 0) driven = driver.value;
    const std::uint64_t old = s.value;
    if ((s.flags & SignalState::EFFECTIVE_FORCED) == 0) s.value = driven;
    if (s.changes(old, s.value)) kernel.set_event(slot, old);
  }
}

// Runs the instructions of the net's tape `tape` (of `count` instructions) that this update runs: at
// initialisation those that run then, else all of them or, when no source of the net changed, what its
// `unchanged` keeps.
[[gnu::always_inline]] inline bool run_tape(Update& update, const module::NetDescriptor& net_descriptor,
                                            std::uint32_t net_index, const module::NetInstruction* tape,
                                            std::size_t count) {
  Kernel& kernel = update.kernel;
  const bool changed = update.initialisation || kernel.net_stamps[net_index].changed == kernel.cycle;
  if (!changed) {
    switch (net_descriptor.unchanged.kind) {
      case module::Unchanged::Kind::Tape:
        break;
      case module::Unchanged::Kind::ActivityPrefix:
        count = std::min<std::size_t>(count, net_descriptor.unchanged.prefix);
        break;
      case module::Unchanged::Kind::Nothing:
        count = 0;
        break;
    }
  }
  if (update.initialisation) [[unlikely]] {
    for (std::size_t k = 0; k < count; ++k)
      if (runs_at_initialisation(tape[k]) && !update.run(tape[k])) return false;
    return true;
  }
  std::size_t k = 0;
  if ((changed || net_descriptor.unchanged.kind == module::Unchanged::Kind::Tape) &&
      !kernel.one_driver_leaves.empty()) {
    if (const std::uint32_t leaves = kernel.one_driver_leaves[net_index]; leaves != 0) {
      run_one_driver_leaves(update, tape, leaves);
      k = 3 * std::size_t{leaves};
    }
  }
  for (; k < count; ++k)
    if (!update.run_usual(tape[k])) return false;
  return true;
}

// A net without a stored tape: a direct net's tape is rebuilt from its driver; any other has nothing to run.
// At initialisation the tape of an unforced direct net whose driver, driving and effective values agree
// (as they start out) changes nothing.
[[gnu::noinline]] bool run_untaped(Update& update, const module::NetDescriptor& net_descriptor,
                                   std::uint32_t net_index) {
  if (net_descriptor.direct_driver == 0) return true;
  Kernel& kernel = update.kernel;
  const ScalarDriver& driver = kernel.drivers[index_of(net_descriptor.direct_driver)];
  TAVIK_ASSERT((driver.target & ScalarDriver::TARGET_DIRECT) != 0,
               "the driver of a net without a stored tape is direct");
  std::uint32_t slot = driver.target & ScalarDriver::TARGET_INDEX;
  constexpr std::uint8_t FORCES =
      SignalState::DRIVING_FORCED | SignalState::EFFECTIVE_FORCED | SignalState::FORCE_SCHEDULED;
  const SignalState& signal = kernel.signals[slot];
  std::uint64_t driving = kernel.driving[slot];
  if (update.initialisation && (signal.flags & FORCES) == 0 && signal.value == driving &&
      driver.value == driving)
    return true;
  std::array<module::NetInstruction, module::DIRECT_TAPE_LENGTH> tape =
      module::direct_tape(module::id_of(slot), net_descriptor.direct_driver);
  return run_tape(update, net_descriptor, net_index, tape.data(), tape.size());
}

bool run_net(Update& update, std::uint32_t net_index) {
  const module::NetDescriptor& net_descriptor = update.kernel.module->nets[net_index];
  return net_descriptor.count != 0
             ? run_tape(update, net_descriptor, net_index, net_descriptor.tape, net_descriptor.count)
             : run_untaped(update, net_descriptor, net_index);
}

}  // namespace

bool update_queued_nets(Kernel& kernel, bool initialisation) {
  Update update{kernel, initialisation};
  // The list is read by index: function calls may not queue nets, and its storage is kept for reuse.
  for (std::size_t n = 0; n < kernel.nets_to_update.size(); ++n) {
    if (!run_net(update, index_of(kernel.nets_to_update[n]))) {
      kernel.nets_to_update.clear();
      return false;
    }
  }
  kernel.nets_to_update.clear();
  return true;
}

bool update_every_net(Kernel& kernel) {
  for (NetStamp& stamp : kernel.net_stamps) stamp.queued = kernel.cycle;
  Update update{kernel, true};
  for (std::size_t n = 0; n < kernel.net_stamps.size(); ++n)
    if (!run_net(update, static_cast<std::uint32_t>(n))) return false;
  return true;
}

}  // namespace runtime::signals
