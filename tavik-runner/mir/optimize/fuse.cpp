// Pair fusion: lookup with property read or schedule, scalar call or property read with its Branch.
#include "mir/optimize/fuse.h"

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

bool fuse(std::vector<Instruction>& instructions) {
  std::size_t n = instructions.size();
  std::vector<std::uint8_t> targeted(n + 1, 0);
  for (const Instruction& instruction : instructions)
    cfg::targets(instruction, [&](mir::InstructionId target) { targeted.at(cfg::label_of(target)) = 1; });
  std::vector<std::uint8_t> removed(n, 0);
  bool any = false;
  for (std::size_t j = 0; j + 1 < n;) {
    if (targeted[j + 1] == 0) {
      if (auto combined = fused(instructions[j], instructions[j + 1])) {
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
