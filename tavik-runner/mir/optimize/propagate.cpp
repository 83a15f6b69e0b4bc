// Propagation over single dominating definitions, folding, and rewriting of decided branches.
#include "mir/optimize/propagate.h"

#include "mir/optimize/access.h"
#include "mir/optimize/cfg_passes.h"
#include "mir/optimize/defuse.h"
#include "mir/optimize/dominators.h"
#include "mir/optimize/heads.h"
#include "mir/optimize/liveness.h"
#include "runtime/interpreter/scalar_built_ins.h"

namespace optimize::propagate {

namespace ins = mir::ins;
namespace term = mir::term;
namespace built_in = runtime::interpreter::built_in;
using mir::Predefined1sTo1s;
using mir::Predefined2sTo1s;

static std::optional<std::uint64_t> fold_unary(Predefined1sTo1s operation, const mir::ScalarSource& arg) {
  if (!arg.is_immediate() || !built_in::unary_folds(operation, arg.immediate_word())) return std::nullopt;
  return built_in::unary(operation, arg.immediate_word());
}

// Whether the checked evaluation alone decides the checked operation.
static bool checked_alone(Predefined2sTo1s operation, std::int64_t r) {
  switch (operation) {
    case Predefined2sTo1s::IntegerPlus:
    case Predefined2sTo1s::IntegerMinus:
    case Predefined2sTo1s::IntegerMul:
    case Predefined2sTo1s::IntegerDiv:
    case Predefined2sTo1s::PhysicalPlus:
    case Predefined2sTo1s::PhysicalMinus:
    case Predefined2sTo1s::PhysicalIntegerMul:
    case Predefined2sTo1s::IntegerPhysicalMul:
    case Predefined2sTo1s::PhysicalIntegerDiv:
    case Predefined2sTo1s::PhysicalRealMul:
    case Predefined2sTo1s::RealPhysicalMul:
    case Predefined2sTo1s::PhysicalRealDiv:
    case Predefined2sTo1s::PhysicalPhysicalDiv:
      return true;
    case Predefined2sTo1s::IntegerExp:
      return r >= 0;
    default:
      return false;
  }
}

std::optional<std::uint64_t> fold(const Instruction& instruction) {
  if (auto* call = instruction.get_if<ins::CallPredefined0sTo1s>()) {
    if (call->implicit == mir::Predefined0sTo1s::ResolutionLimit) return 1;
    return std::nullopt;
  }
  if (auto* call = instruction.get_if<ins::CallPredefined1sTo1s>())
    return fold_unary(call->implicit, call->arg);
  if (auto* call = instruction.get_if<ins::CallPredefined1sTo1sChecked>())
    return fold_unary(call->implicit, call->arg);
  if (auto* call = instruction.get_if<ins::CallPredefined2sTo1s>()) {
    if (!call->lhs.is_immediate() || !call->rhs.is_immediate()) return std::nullopt;
    return built_in::binary(call->implicit, call->lhs.immediate_word(), call->rhs.immediate_word());
  }
  if (auto* call = instruction.get_if<ins::CallPredefined2sTo1sChecked>()) {
    if (!call->lhs.is_immediate() || !call->rhs.is_immediate()) return std::nullopt;
    std::uint64_t l = call->lhs.immediate_word();
    std::uint64_t r = call->rhs.immediate_word();
    if (!checked_alone(call->implicit, static_cast<std::int64_t>(r)) &&
        !built_in::binary(call->implicit, l, r))
      return std::nullopt;
    built_in::CheckedResult result = built_in::binary_checked(call->implicit, l, r);
    if (!result.error.empty()) return std::nullopt;
    return result.value;
  }
  return std::nullopt;
}

static LocalIndex result_of(const Instruction& instruction) {
  LocalIndex result;
  writes(instruction, [&](LocalIndex l) { result = l; });
  return result;
}

Changes propagate(Cfg& cfg, const FrameDescription& frame) {
  Changes changes;
  std::vector<std::optional<ScalarSource>> known(frame.locals);
  for (int iteration = 0; iteration < 4; ++iteration) {
    dominators::DominatorInfo dom = dominators::compute(cfg);
    std::optional<liveness::LivenessDomain> domain = liveness::domain(cfg, frame);
    defuse::DefUse defs = defuse::build(cfg, frame, domain ? &*domain : nullptr, dom);
    for (auto& entry : known) entry.reset();
    bool replaced = false;
    bool folded = false;
    auto replace = [&](ScalarSource& source) {
      if (!source.is_local()) return;
      std::uint32_t l = source.local_index().value;
      if (l < known.size() && known[l]) {
        source = *known[l];
        replaced = true;
      }
    };
    for (BlockId b : dom.rpo) {
      Block& block = cfg.blocks[b.index()];
      for (Instruction& instruction : block.instructions) {
        scalar_reads_mut(instruction, replace);
        if (auto value = fold(instruction)) {
          instruction = Instruction(ins::CopyScalar{ScalarSource::immediate(*value), result_of(instruction)});
          folded = true;
        }
        auto* copy = instruction.get_if<ins::CopyScalar>();
        if (copy == nullptr || !defs.dominated) continue;
        std::uint32_t t = copy->target.value;
        if (t >= frame.locals || !defs.is_dominated(t)) continue;
        if (copy->source.is_immediate() || (copy->source.local_index().value < frame.locals &&
                                            defs.is_dominated(copy->source.local_index().value)))
          known[t] = copy->source;
      }
      if (auto* branch = block.terminator.get_if<term::Branch>()) {
        replace(branch->condition);
      } else if (auto* wait = block.terminator.get_if<term::Wait>()) {
        detail::visit_sources(wait->wait.triggers, replace);
      }
    }
    if (!replaced && !folded) break;
    if (!fold_constant_branches(cfg)) break;
    cfg::remove_unreachable(cfg);
    changes |= Changes::cfg();
  }
  return changes;
}

}  // namespace optimize::propagate
