// The design record's operations: elements, signal registration, process drivers and waits.
#include "design/design.h"

#include <algorithm>

#include "runtime/module/constants.h"
#include "util/capacity.h"

namespace design {

namespace {

// Room for `more` items past the table's end, growing at least twofold so that many small requests stay
// amortised, and an eighth past the request: the few items that follow a large signal's then fit instead of
// doubling a table that the signal fills.
template <class T>
void reserve_more(std::vector<T>& table, std::size_t more) {
  std::size_t wanted = table.size() + more;
  if (wanted > table.capacity()) table.reserve(std::max(wanted + wanted / 8, 2 * table.capacity()));
}

// The ids of the elements `from` on, with 0 for the other elements of a signal of `count`.
std::vector<DriverId> padded(std::span<const DriverId> ids, std::uint32_t from, std::uint32_t count) {
  std::vector<DriverId> whole(count, 0);
  std::copy(ids.begin(), ids.end(), whole.begin() + from);
  return whole;
}

}  // namespace

void Design::reserve_elements(std::size_t more) { reserve_more(elements, more); }

TableLengths Design::table_lengths() const {
  return {elements.size(), port_links.size(), signals.size(), module->drivers.size()};
}

void Design::reserve_repeats(const TableLengths& before, std::uint64_t repeats) {
  // An estimate, so bounded: past this the tables grow by doubling again.
  constexpr std::uint64_t MOST = std::uint64_t{1} << 24;
  auto reserve = [repeats](auto& table, std::size_t length) {
    std::uint64_t grown = table.size() - length;
    if (table.size() > length) reserve_more(table, repeats >= MOST / grown ? MOST : repeats * grown);
  };
  reserve(elements, before.elements);
  reserve(port_links, before.port_links);
  reserve(signals, before.signals);
  reserve(signal_origins, before.signals);
  reserve(signal_id_layouts, before.signals);
  reserve(module->drivers, before.drivers);
}

void Design::shrink_tables() {
  // A copy is worth it only for much room: a table filled nearly to its capacity keeps it. The eighth that
  // reserve_more adds past a large signal's drivers goes.
  auto shrink = [](auto& table) {
    if (table.capacity() - table.size() > table.size() / 16) table.shrink_to_fit();
  };
  shrink(port_links);
  shrink(module->drivers);
}

void Design::release_element_tables() {
  util::release(elements);
  util::release(port_links);
  util::release(signals);
  util::release(signal_origins);
  util::release(signal_id_layouts);
}

void Design::add_port_link(SignalElement& target) {
  runtime::module::check_table_room(port_links.size());
  port_links.emplace_back();
  target.port = static_cast<std::uint32_t>(port_links.size());
}

SignalObjectId Design::register_signal(const SignalInfo& info, const SignalOrigin& origin,
                                       SignalIdLayout ids) {
  SignalObjectId id = id_of(signals.size());
  signals.push_back(info);
  signal_origins.push_back(origin);
  signal_id_layouts.push_back(ids);
  return id;
}

const SignalInfo& Design::signal(SignalObjectId id) const {
  std::size_t index = index_of(id);
  TAVIK_ASSERT(id != 0 && index < signals.size(), "no entry found for key");
  return signals[index];
}

std::string Design::scope_path(ScopeId scope) const {
  if (instances.find_by_scope(scope) == 0) return {};
  const runtime::module::InstanceNames* names = module->instance_names(scope);
  TAVIK_ASSERT(names != nullptr, "the scope of an instance entry has its names in the module");
  return module->instance_name_table.path(*names);
}

util::Result<DriverIdLayout, DesignError> Design::add_process_drivers(ProcessId process,
                                                                      SignalObjectId signal_id,
                                                                      std::span<const DrivenRun> runs,
                                                                      DriverView view) {
  const SignalInfo info = signal(signal_id);
  std::uint32_t from = runs.empty() ? 0 : runs.front().first;
  std::uint32_t to = runs.empty() ? 0 : runs.back().first + runs.back().count;
  TAVIK_ASSERT(from <= to && to <= info.count, "driven runs lie inside their signal");
  // The driver ids from the first driven element to the last, 0 where the process drives none.
  std::span<DriverId> ids = process_drivers.add(process, signal_id, from, to - from);
  std::size_t driven = 0;
  for (const DrivenRun& run : runs) driven += run.count;
  reserve_more(module->drivers, driven);
  std::uint32_t next = from;
  for (const DrivenRun& run : runs) {
    TAVIK_ASSERT(run.first >= next && run.count > 0, "driven runs are in element order, apart and not empty");
    next = run.first + run.count;
    for (std::uint32_t j = run.first; j < next; ++j) {
      runtime::module::check_table_room(module->drivers.size());
      SignalId element_id = id_of(index_of(info.first) + j);
      SignalElement& target = element(element_id);
      runtime::module::DriverDescriptor driver;
      driver.signal_id = element_id;
      driver.net_id = target.net;
      driver.initial = target.initial;
      driver.zero_delay = !run.delayed;
      module->drivers.push_back(driver);
      DriverId driver_id = id_of(module->drivers.size() - 1);
      target.sources.push_back({ResolutionSource::Kind::Driver, driver_id});
      ids[j - from] = driver_id;
    }
  }

  DriverIdLayout layout;
  if (info.composite) {
    // A driver-id layout has the shape of the signal's element-id layout.
    auto shape =
        memory::make_address(memory::Segment::ReadOnlyHeap, signal_id_layouts[index_of(signal_id)].layout);
    auto placed = view == DriverView::Whole
                      ? runtime::module::id_layout(*module, padded(ids, from, info.count), shape)
                      : runtime::module::id_run_layout(*module, ids, from, shape);
    if (!placed) return util::Err(DesignError{placed.error().message});
    layout = {placed->data, placed->layout};
  } else {
    if (ids.empty() || ids.front() == 0) return util::Err(DesignError{"a scalar signal has one driver"});
    TAVIK_ASSERT(!module->read_only_heap.is_locked(), "assertion failed: !self.is_locked");
    auto placed = runtime::module::push_u32_constant(*module, ids.front());
    if (!placed) return util::Err(DesignError{placed.error().message});
    layout = {placed->data, placed->layout};
  }
  return layout;
}

WaitId Design::next_wait_id() {
  TAVIK_ASSERT(next_wait != 0xFFFFFFFFu, "assertion failed: index < u32::MAX as usize");
  return id_of(next_wait++);
}

std::vector<SignalId> leaf_ids(std::uint32_t start, std::uint32_t end, SignalId first) {
  std::vector<SignalId> ids;
  if (start >= end) return ids;
  ids.reserve(end - start);
  for (std::uint32_t position = start; position < end; ++position)
    ids.push_back(id_of(std::size_t{index_of(first)} + position));
  return ids;
}

}  // namespace design
