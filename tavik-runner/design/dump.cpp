// The design as text, and the consistency checks of its tables after a pass.
#include "design/dump.h"

#include <cinttypes>
#include <cstdio>

#include "design/net_text.h"
#include "design/net_visit.h"
#include "runtime/module/direct_tapes.h"

namespace design::dump {

namespace {

std::string hex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%" PRIx64, value);
  return text;
}

const char* flag(bool value) { return value ? "true" : "false"; }

void append_driver(std::string& out, const runtime::module::DriverDescriptor& driver) {
  out += "DriverDescriptor { signal_id: " + id_text("se", driver.signal_id) +
         ", net_id: " + id_text("nt", driver.net_id) + ", initial: " + std::to_string(driver.initial) +
         ", direct: ";
  if (driver.direct)
    out += "Some(DirectTarget { signal_id: " + id_text("se", driver.direct->signal_id) +
           ", observed: " + flag(driver.direct->observed) + ", elidable: " + flag(driver.direct->elidable) +
           " })";
  else
    out += "None";
  out += ", zero_delay: ";
  out += flag(driver.zero_delay);
  out += " }";
}

void append_literal(std::string& out, const runtime::module::GuardLiteral& literal) {
  out += "GuardLiteral { slot: " + id_text("se", literal.slot) + ", table: " + id_text("gt", literal.table) +
         " }";
}

// The slot count that ids must stay below: the classes' once renumbered, else the element count.
std::size_t expected_slots(const Design& design, const DesignPassResults& results) {
  return results.classes && results.renumbered ? results.classes->slot_count() : design.elements.size();
}

}  // namespace

std::vector<ProcessSnapshot> snapshot(const Design& design) {
  std::vector<ProcessSnapshot> result;
  for (const auto& process : design.module->processes)
    result.push_back({process.data_address, process.scope, process.postponed});
  return result;
}

std::string design_text(const Design& design, std::string_view pass, DesignChanges changes) {
  const auto& module = *design.module;
  std::string out = "after " + std::string(pass) + " (" + changes_text(changes) + "):\ndesign\n";
  for (std::size_t k = 0; k < module.processes.size(); ++k) {
    const auto& process = module.processes[k];
    out += "process " + std::to_string(k) + " function=" + id_text("fn", process.function) +
           " scope=" + id_text("sc", process.scope) + " postponed=" + flag(process.postponed) +
           " data-words=" + std::to_string(process.data_words) + "\n";
  }
  for (std::size_t k = 0; k < module.drivers.size(); ++k) {
    out += "driver " + std::to_string(k) + " ";
    append_driver(out, module.drivers[k]);
    out += '\n';
  }
  for (std::size_t k = 0; k < module.leaves.size(); ++k) {
    out += "slot " + std::to_string(k) + " net=" + id_text("nt", module.leaves[k].net_id) +
           " initial=" + hex(module.leaves[k].initial) + " watchers=[";
    if (k < module.static_watchers.size()) {
      for (std::uint32_t w = module.static_watchers.begin(k); w < module.static_watchers.end(k); ++w) {
        const auto& watcher = module.static_watchers.items[w];
        if (w != module.static_watchers.begin(k)) out += ", ";
        out += id_text("pi", watcher.process_id) + " " + id_text("ws", watcher.wait_id);
        if (watcher.guard_id != 0 && index_of(watcher.guard_id) < module.guards.size()) {
          const auto& guard = module.guards[index_of(watcher.guard_id)];
          out += " GuardRecord { disjunction: " + std::to_string(guard.disjunction) +
                 ", first_table: " + std::to_string(guard.first_table) +
                 ", second: " + std::to_string(guard.second) +
                 ", second_table: " + std::to_string(guard.second_table) + " }";
        }
      }
    }
    out += "]\n";
  }
  for (std::size_t k = 0; k < module.element_leaves.size(); ++k)
    out += "element " + std::to_string(k) + " slot=" + id_text("se", module.element_leaves[k]) + "\n";
  std::array<runtime::module::NetInstruction, runtime::module::DIRECT_TAPE_LENGTH> room;
  for (std::size_t k = 0; k < module.nets.size(); ++k) {
    out += "net " + std::to_string(k) + " ";
    nets::append_descriptor(out, module.nets[k], runtime::module::tape_of(module, module.nets[k], room));
    out += '\n';
  }
  out += "composites " + std::to_string(module.composite_activity_slots) + "\n";
  for (std::size_t k = 0; k < module.guard_tables.size(); ++k) {
    const auto& table = module.guard_tables[k];
    out += "guard-table " + std::to_string(k) +
           " GuardTable { positions: " + std::to_string(table.positions) + ", bits: [" + hex(table.bits[0]) +
           ", " + hex(table.bits[1]) + ", " + hex(table.bits[2]) + ", " + hex(table.bits[3]) + "] }\n";
  }
  const auto& offsets = module.guard_disjunctions;
  for (std::size_t g = 0; g + 1 < offsets.size(); ++g) {
    out += "guard " + std::to_string(g) + " [";
    bool first = true;
    for (std::uint32_t term = offsets[g]; term < offsets[g + 1] && term < module.guard_literals.size();
         ++term)
      for (std::uint32_t l = module.guard_literals.begin(term); l < module.guard_literals.end(term); ++l) {
        if (!first) out += ", ";
        first = false;
        append_literal(out, module.guard_literals.items[l]);
      }
    out += "]\n";
  }
  return out;
}

std::string check_design(const Design& design, std::string_view pass, const DesignPassResults& results,
                         const std::vector<ProcessSnapshot>& before) {
  const auto& module = *design.module;
  std::string after = "after " + std::string(pass) + ": ";
  // 1. Process instances keep the order of the hierarchy.
  std::size_t next = 0;
  for (std::size_t k = 0; k < module.processes.size(); ++k) {
    const auto& process = module.processes[k];
    ProcessSnapshot current{process.data_address, process.scope, process.postponed};
    while (next < before.size() && !(before[next] == current)) ++next;
    if (next == before.size())
      return after + "process instance " + std::to_string(k) + " breaks the order of the hierarchy";
    ++next;
  }
  std::size_t slots = expected_slots(design, results);
  std::size_t drivers = module.drivers.size();
  // 2. Every id a tape names is in range.
  std::array<runtime::module::NetInstruction, runtime::module::DIRECT_TAPE_LENGTH> room;
  for (std::size_t n = 0; n < module.nets.size(); ++n) {
    const auto& net = module.nets[n];
    if (net.direct_driver != 0 && (index_of(net.direct_driver) >= drivers ||
                                   module.drivers[index_of(net.direct_driver)].net_id != id_of(n)))
      return after + "net " + std::to_string(n) + " names a driver of another net";
    std::string problem;
    for (const auto& instruction : runtime::module::tape_of(module, net, room)) {
      nets::for_each_signal(instruction, [&](std::uint32_t id) {
        if (problem.empty() && index_of(id) >= slots)
          problem = std::to_string(index_of(id)) + " of " + std::to_string(slots) + " slots";
      });
      nets::for_each_driver(instruction, [&](std::uint32_t id) {
        if (problem.empty() && index_of(id) >= drivers)
          problem = std::to_string(index_of(id)) + " of " + std::to_string(drivers) + " drivers";
      });
      if (!problem.empty()) return after + "the tape of net " + std::to_string(n) + " names " + problem;
    }
  }
  // 3. Drivers.
  for (std::size_t d = 0; d < drivers; ++d) {
    const auto& driver = module.drivers[d];
    if (index_of(driver.signal_id) >= slots)
      return after + "driver " + std::to_string(d) + " drives " + std::to_string(index_of(driver.signal_id)) +
             " of " + std::to_string(slots) + " slots";
    if (index_of(driver.net_id) >= module.nets.size())
      return after + "driver " + std::to_string(d) + " is on " + std::to_string(index_of(driver.net_id)) +
             " of " + std::to_string(module.nets.size()) + " nets";
    if (driver.direct && driver.direct->signal_id != driver.signal_id)
      return after + "direct driver " + std::to_string(d) + " updates another slot";
  }
  // 4. The drivers of each process drive the slots of their elements.
  bool renumbered = results.classes && results.renumbered;
  for (std::uint32_t entry : design.process_drivers.in_process_order()) {
    const ProcessDriverTable::Entry& held = design.process_drivers.entry(entry);
    std::span<const DriverId> ids = design.process_drivers.leaves(entry).ids;
    SignalId first = id_of(std::size_t{index_of(design.signal(held.signal).first)} + held.first);
    for (std::size_t k = 0; k < ids.size(); ++k) {
      if (ids[k] == 0) continue;
      if (index_of(ids[k]) >= drivers)
        return after + id_text("pi", held.process) + " names " + std::to_string(index_of(ids[k])) + " of " +
               std::to_string(drivers) + " drivers";
      TAVIK_ASSERT(k < (std::uint64_t{1} << 32), "fewer leaves than 2^32");
      std::size_t element = index_of(first) + k;
      SignalId slot = renumbered ? results.classes->slots[element] : id_of(element);
      if (module.drivers[index_of(ids[k])].signal_id != slot)
        return after + id_text("dr", ids[k]) + " of " + id_text("pi", held.process) +
               " drives another slot than its leaf";
    }
  }
  // 5. Installed slots.
  if (!module.leaves.empty()) {
    if (module.leaves.size() != slots) return after + "the installed slots";
    for (std::size_t s = 0; s < module.leaves.size(); ++s) {
      if (index_of(module.leaves[s].net_id) >= module.nets.size())
        return after + "slot " + std::to_string(s) + " is on " +
               std::to_string(index_of(module.leaves[s].net_id)) + " of " +
               std::to_string(module.nets.size()) + " nets";
      if (s < module.static_watchers.size())
        for (std::uint32_t w = module.static_watchers.begin(s); w < module.static_watchers.end(s); ++w)
          if (index_of(module.static_watchers.items[w].process_id) >= module.processes.size())
            return after + "slot " + std::to_string(s) + " has a watcher of " +
                   id_text("pi", module.static_watchers.items[w].process_id);
    }
    for (std::size_t e = 0; e < module.element_leaves.size(); ++e)
      if (index_of(module.element_leaves[e]) >= module.leaves.size())
        return after + "element " + std::to_string(e) + " maps to " +
               std::to_string(index_of(module.element_leaves[e])) + " of " +
               std::to_string(module.leaves.size()) + " slots";
  }
  return {};
}

}  // namespace design::dump
