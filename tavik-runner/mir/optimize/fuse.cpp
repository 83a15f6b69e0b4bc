// Pair fusion: lookup with property read or schedule, scalar call or property read with its Branch.
#include "mir/optimize/fuse.h"

#include <algorithm>
#include <span>

#include "mir/optimize/access.h"
#include "mir/optimize/cfg.h"

namespace optimize::fuse {

namespace ins = mir::ins;
using mir::Instruction;
using mir::LocalIndex;
using mir::ScalarSource;

static bool reads_local(const ScalarSource& source, LocalIndex local) {
  return source.is_local() && source.local_index() == local;
}

static std::optional<Instruction> fused(Instruction& first, Instruction& second) {
  if (auto* lookup = first.get_if<ins::SignalIdLookupScalar>()) {
    if (auto* property = second.get_if<ins::SignalPropertyScalar>();
        property && reads_local(property->signal, lookup->result))
      return Instruction(
          ins::SignalPropertyScoped{lookup->signal, lookup->result, property->property, property->result});
    return std::nullopt;
  }
  if (auto* lookup = first.get_if<ins::DriverIdLookupScalar>()) {
    if (auto* schedule = second.get_if<ins::ScheduleTransactionsScalar>();
        schedule && reads_local(schedule->target, lookup->result))
      return Instruction(ins::ScheduleTransactionsScalarScoped{lookup->prefix, lookup->result,
                                                               std::move(schedule->transactions),
                                                               schedule->delay_mechanism, schedule->site});
    return std::nullopt;
  }
  auto* branch = second.get_if<ins::Branch>();
  if (branch == nullptr) return std::nullopt;
  if (auto* property = first.get_if<ins::SignalPropertyScalar>();
      property && reads_local(branch->condition, property->result))
    return Instruction(ins::BranchOnSignalProperty{property->signal, property->property, branch->negated,
                                                   property->result, branch->target});
  if (auto* call = first.get_if<ins::CallPredefined1sTo1s>();
      call && reads_local(branch->condition, call->result))
    return Instruction(
        ins::BranchOn1s{call->implicit, branch->negated, call->arg, call->result, branch->target});
  if (auto* call = first.get_if<ins::CallPredefined2sTo1s>();
      call && reads_local(branch->condition, call->result))
    return Instruction(
        ins::BranchOn2s{call->implicit, branch->negated, call->lhs, call->rhs, call->result, branch->target});
  return std::nullopt;
}

// Whether the instruction reads or writes one of the locals, alone or in a frame area.
static bool mentions(const Instruction& instruction, std::span<const LocalIndex> locals) {
  bool found = false;
  auto local = [&](LocalIndex l) {
    found = found || std::find(locals.begin(), locals.end(), l) != locals.end();
  };
  reads(instruction, local);
  writes(instruction, local);
  frame_buffers(instruction, [&](std::uint64_t first, std::uint64_t count) {
    for (LocalIndex l : locals) found = found || (l.value >= first && l.value - first < count);
  });
  return found;
}

static bool takes_frame_addresses(const std::vector<Instruction>& instructions) {
  for (const Instruction& instruction : instructions)
    if (instruction.is<ins::LoadFramePointer>()) return true;
  return false;
}

// The schedule a driver lookup joins, when `later` is the schedule on the lookup's result.
static std::optional<Instruction> joined_schedule(Instruction& lookup, Instruction& later) {
  if (auto* composite = lookup.get_if<ins::DriverIdLookup>()) {
    auto* schedule = later.get_if<ins::ScheduleTransactions>();
    if (schedule == nullptr || !reads_local(schedule->target.base, composite->result.base) ||
        !reads_local(schedule->target.layout, composite->result.layout))
      return std::nullopt;
    return Instruction(ins::ScheduleTransactionsScoped{
        composite->prefix, composite->result, std::move(schedule->transactions), schedule->delay_mechanism,
        schedule->element_access, schedule->site});
  }
  auto* scalar = lookup.get_if<ins::DriverIdLookupScalar>();
  auto* schedule = later.get_if<ins::ScheduleTransactionsScalar>();
  if (scalar == nullptr || schedule == nullptr || !reads_local(schedule->target, scalar->result))
    return std::nullopt;
  return Instruction(ins::ScheduleTransactionsScalarScoped{scalar->prefix, scalar->result,
                                                           std::move(schedule->transactions),
                                                           schedule->delay_mechanism, schedule->site});
}

static bool addressable(const std::optional<std::vector<MemoryRange>>& memory_ranges, LocalIndex local) {
  if (!memory_ranges) return true;
  for (const MemoryRange& range : *memory_ranges)
    if (local.value >= range.first && local.value - range.first < range.words) return true;
  return false;
}

// Whether the straight-line code from `from` writes the local before anything reads it; a branch, the end
// of a block or a call before that leaves it live. Removed places are skipped.
static bool written_before_read(const std::vector<Instruction>& instructions,
                                const std::vector<std::uint8_t>& removed, std::size_t from,
                                LocalIndex local) {
  const LocalIndex one[] = {local};
  for (std::size_t k = from; k < instructions.size(); ++k) {
    if (removed[k] != 0) continue;
    const Instruction& later = instructions[k];
    bool read = false;
    reads(later, [&](LocalIndex l) { read = read || l == local; });
    frame_buffers(later, [&](std::uint64_t first, std::uint64_t count) {
      read = read || (local.value >= first && local.value - first < count);
    });
    if (read) return false;
    if (mentions(later, one)) return true;
    bool branches = false;
    cfg::targets(later, [&](mir::InstructionId) { branches = true; });
    if (branches || mir::ends_block(later.opcode()) || later.is<ins::Call>()) return false;
  }
  return false;
}

// An element lookup whose element the next instruction loads, with both results dead after the load, reads
// the element as one scalar lookup: the same index check at the lookup's site and the same read.
static std::optional<Instruction> element_load(const std::vector<Instruction>& instructions,
                                               const std::vector<std::uint8_t>& removed, std::size_t j,
                                               const std::optional<std::vector<MemoryRange>>& memory_ranges) {
  const auto* lookup = instructions[j].get_if<ins::IndexLookup>();
  const auto* load = instructions[j + 1].get_if<ins::Load>();
  if (lookup == nullptr || load == nullptr || !reads_local(load->source_address, lookup->result.base))
    return std::nullopt;
  for (LocalIndex result : {lookup->result.base, lookup->result.layout}) {
    if (addressable(memory_ranges, result)) return std::nullopt;
    if (result != load->result && !written_before_read(instructions, removed, j + 2, result))
      return std::nullopt;
  }
  return Instruction(
      ins::IndexLookupScalar{lookup->source, lookup->index, load->source_type, lookup->site, load->result});
}

// A driver lookup joins the schedule on its result later in the same block when no instruction between
// them touches the result's locals: the lookup cannot fail nor see other state, so it moves down to the
// schedule. The lookup's place is marked removed.
static bool fuse_driver_schedules(std::vector<Instruction>& instructions,
                                  const std::vector<std::uint8_t>& targeted,
                                  std::vector<std::uint8_t>& removed) {
  if (takes_frame_addresses(instructions)) return false;
  bool any = false;
  for (std::size_t j = 0; j < instructions.size(); ++j) {
    mir::SmallList<LocalIndex, 2> result;
    if (auto* composite = instructions[j].get_if<ins::DriverIdLookup>();
        composite && !composite->value_layout) {
      result = {composite->result.base, composite->result.layout};
    } else if (auto* scalar = instructions[j].get_if<ins::DriverIdLookupScalar>()) {
      result = {scalar->result};
    } else {
      continue;
    }
    for (std::size_t k = j + 1; k < instructions.size() && targeted[k] == 0; ++k) {
      Instruction& later = instructions[k];
      if (auto joined = joined_schedule(instructions[j], later)) {
        later = std::move(*joined);
        removed[j] = 1;
        any = true;
        break;
      }
      bool branches = false;
      cfg::targets(later, [&](mir::InstructionId) { branches = true; });
      if (branches || mir::ends_block(later.opcode()) || later.is<ins::Call>() ||
          mentions(later, result.span()))
        break;
    }
  }
  return any;
}

bool fuse(std::vector<Instruction>& instructions,
          const std::optional<std::vector<MemoryRange>>& memory_ranges) {
  std::size_t n = instructions.size();
  std::vector<std::uint8_t> targeted(n + 1, 0);
  for (const Instruction& instruction : instructions)
    cfg::targets(instruction, [&](mir::InstructionId target) { targeted.at(cfg::label_of(target)) = 1; });
  std::vector<std::uint8_t> removed(n, 0);
  bool any = fuse_driver_schedules(instructions, targeted, removed);
  for (std::size_t j = 0; j + 1 < n;) {
    if (removed[j] == 0 && removed[j + 1] == 0 && targeted[j + 1] == 0) {
      std::optional<Instruction> combined = element_load(instructions, removed, j, memory_ranges);
      if (!combined) combined = fused(instructions[j], instructions[j + 1]);
      if (combined) {
        instructions[j] = std::move(*combined);
        removed[j + 1] = 1;
        any = true;
        j += 2;
        continue;
      }
    }
    ++j;
  }
  if (!any) return false;
  std::vector<std::uint32_t> removed_below(n + 1, 0);
  for (std::size_t k = 0; k < n; ++k) removed_below[k + 1] = removed_below[k] + removed[k];
  std::size_t kept = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (removed[k] != 0) continue;
    if (kept != k) instructions[kept] = std::move(instructions[k]);
    ++kept;
  }
  instructions.resize(kept);
  for (Instruction& instruction : instructions)
    cfg::targets_mut(instruction, [&](mir::InstructionId& target) {
      std::size_t t = cfg::label_of(target);
      target = cfg::id_of_label(t - removed_below[t]);
    });
  return true;
}

}  // namespace optimize::fuse
