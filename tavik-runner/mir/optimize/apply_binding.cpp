// Bound reads of constants and source-less signals, replaced by copies or checked by CheckFact.
#include "mir/optimize/apply_binding.h"

#include <algorithm>

#include "mir/optimize/access.h"
#include "mir/optimize/cfg.h"
#include "mir/optimize/defuse.h"
#include "mir/optimize/dominators.h"
#include "mir/optimize/liveness.h"

namespace optimize::apply_binding {

namespace ins = mir::ins;
namespace term = mir::term;
using mir::SignalPropertyKind;

namespace {

constexpr std::uint64_t LARGEST_ID_WORD = 0xFFFFFFFEull;

struct Analyses {
  std::optional<liveness::LivenessDomain> domain;
  dominators::DominatorInfo dom;
  defuse::DefUse defs;

  Analyses(const Cfg& cfg, const FrameDescription& frame)
      : domain(liveness::domain(cfg, frame)),
        dom(dominators::compute(cfg)),
        defs(defuse::build(cfg, frame, domain ? &*domain : nullptr, dom)) {}
};

// The signal id that the local `s` read at (block, position) traces back to through copies.
std::optional<std::uint32_t> trace_signal(const Cfg& cfg, const Analyses& a, LocalIndex s, BlockId block,
                                          std::uint32_t position) {
  for (std::size_t hops = 0; hops <= a.defs.definitions.size(); ++hops) {
    if (!a.domain || !a.domain->members.contains(s.value)) return std::nullopt;
    const defuse::Definition& d = a.defs.definitions[s.value];
    if (d.state != defuse::DefState::Once) return std::nullopt;
    bool precedes = d.block == block ? d.position < position : a.dom.dominates(d.block, block);
    if (!precedes) return std::nullopt;
    Instruction defining = defuse::instruction_at(d.position, d.block, cfg);
    if (auto* copy = defining.get_if<ins::CopyScalar>(); copy && copy->source.is_local()) {
      s = copy->source.local_index();
      block = d.block;
      position = d.position;
      continue;
    }
    if (auto* lookup = defining.get_if<ins::SignalIdLookupScalar>();
        lookup && lookup->signal.is_immediate() && lookup->signal.immediate_word() <= LARGEST_ID_WORD)
      return ~static_cast<std::uint32_t>(lookup->signal.immediate_word());
    return std::nullopt;
  }
  return std::nullopt;
}

struct BoundRead {
  std::uint32_t position;
  std::uint64_t value;
  LocalIndex local;
  mir::BindingFact fact;
  bool tracked;
};

}  // namespace

std::vector<BlockId> reached_blocks(const Cfg& cfg) {
  std::vector<BlockId> blocks = cfg::depth_first(cfg).post_order;
  std::sort(blocks.begin(), blocks.end());
  return blocks;
}

void apply_binding(Cfg& cfg, const Binding& binding, const FrameDescription& frame, bool check_mode) {
  Analyses a(cfg, frame);
  for (BlockId b : reached_blocks(cfg)) {
    std::vector<BoundRead> bound;
    std::vector<Instruction>& list = cfg.blocks[b.index()].instructions;
    for (std::size_t q = 0; q < list.size(); ++q) {
      const Instruction& instruction = list[q];
      auto position = static_cast<std::uint32_t>(q);
      if (auto* lookup = instruction.get_if<ins::ConstantLookupScalar>()) {
        if (!lookup->constant.is_immediate() || lookup->constant.immediate_word() > LARGEST_ID_WORD ||
            binding.constants.empty())
          continue;
        auto it = binding.constants.find(~static_cast<std::uint32_t>(lookup->constant.immediate_word()));
        if (it != binding.constants.end())
          bound.push_back({position, it->second, lookup->result, mir::BindingFact::ConstantValue, false});
      } else if (auto* property = instruction.get_if<ins::SignalPropertyScalar>()) {
        if (!property->signal.is_local()) continue;
        auto signal = trace_signal(cfg, a, property->signal.local_index(), b, position);
        if (!signal) continue;
        auto it = binding.signals.find(*signal);
        if (it == binding.signals.end()) continue;
        switch (property->property) {
          case SignalPropertyKind::Value:
          case SignalPropertyKind::LastValue:
            bound.push_back({position, it->second, property->result, mir::BindingFact::SignalValue, false});
            break;
          case SignalPropertyKind::LastEvent:
          case SignalPropertyKind::LastActive:
            break;
          case SignalPropertyKind::HasEvent:
          case SignalPropertyKind::IsActive:
            bound.push_back({position, 0, property->result, mir::BindingFact::SignalQuiet, false});
            break;
        }
      }
    }
    if (bound.empty()) continue;
    for (BoundRead& read : bound) read.tracked = a.domain && a.domain->members.contains(read.local.value);
    if (check_mode) {
      std::vector<Instruction> rebuilt;
      rebuilt.reserve(list.size() + bound.size());
      std::size_t next = 0;
      for (std::size_t q = 0; q < list.size(); ++q) {
        rebuilt.push_back(std::move(list[q]));
        if (next < bound.size() && bound[next].position == q) {
          const BoundRead& read = bound[next++];
          rebuilt.emplace_back(ins::CheckFact{ScalarSource::local(read.local),
                                              ScalarSource::immediate(read.value), read.fact});
        }
      }
      list = std::move(rebuilt);
      continue;
    }
    std::vector<std::pair<LocalIndex, std::uint64_t>> substitutions;
    std::size_t next = 0;
    for (std::size_t q = 0; q < list.size(); ++q) {
      written_ranges(list[q], [&](std::uint64_t start, std::uint64_t end) {
        std::erase_if(substitutions,
                      [&](const auto& pair) { return pair.first.value >= start && pair.first.value < end; });
      });
      if (next < bound.size() && bound[next].position == q) {
        const BoundRead& read = bound[next++];
        list[q] = Instruction(ins::CopyScalar{ScalarSource::immediate(read.value), read.local});
        if (read.tracked) substitutions.emplace_back(read.local, read.value);
      }
    }
    if (auto* branch = cfg.blocks[b.index()].terminator.get_if<term::Branch>();
        branch && branch->condition.is_local()) {
      for (const auto& [local, value] : substitutions) {
        if (local == branch->condition.local_index()) {
          branch->condition = ScalarSource::immediate(value);
          break;
        }
      }
    }
  }
}

BindingUses binding_uses(const Cfg& cfg, const FrameDescription& frame) {
  Analyses a(cfg, frame);
  BindingUses uses;
  auto add = [](std::vector<std::uint32_t>& list, std::uint32_t id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
  };
  const std::vector<BlockId> blocks = reached_blocks(cfg);
  for (BlockId b : blocks) {
    const std::vector<Instruction>& list = cfg.blocks[b.index()].instructions;
    for (std::size_t q = 0; q < list.size(); ++q) {
      if (auto* lookup = list[q].get_if<ins::ConstantLookupScalar>()) {
        if (lookup->constant.is_immediate() && lookup->constant.immediate_word() <= LARGEST_ID_WORD)
          add(uses.constants, ~static_cast<std::uint32_t>(lookup->constant.immediate_word()));
      } else if (auto* property = list[q].get_if<ins::SignalPropertyScalar>()) {
        if (property->property == SignalPropertyKind::LastEvent ||
            property->property == SignalPropertyKind::LastActive || !property->signal.is_local())
          continue;
        if (auto signal =
                trace_signal(cfg, a, property->signal.local_index(), b, static_cast<std::uint32_t>(q)))
          add(uses.signals, *signal);
      }
    }
  }
  return uses;
}

namespace {

// Whether the locals that a branch reads are computed from bound constants and immediates alone: each
// written once, by a constant lookup, a copy or a predefined scalar operation of such values.
class DecidingValues {
 public:
  DecidingValues(const Cfg& cfg, const std::vector<BlockId>& blocks, std::uint32_t parameters,
                 std::uint32_t locals)
      : parameters_(parameters), writers_(locals, 0), writer_(locals, nullptr), state_(locals, State::Open) {
    for (BlockId b : blocks)
      for (const Instruction& instruction : cfg.blocks[b.index()].instructions)
        writes(instruction, [&](LocalIndex local) {
          if (local.value >= writers_.size()) return;
          if (writers_[local.value] < 2) ++writers_[local.value];
          writer_[local.value] = &instruction;
        });
  }

  // Appends the constants that the local's value is computed from; false when other values enter it.
  bool decided(LocalIndex local, std::vector<std::uint32_t>& constants, std::uint32_t depth = 0) {
    if (local.value >= state_.size() || local.value < parameters_ || depth > MAXIMUM_DEPTH) return false;
    State& state = state_[local.value];
    if (state == State::Open && writers_[local.value] == 1) {
      state = State::Visiting;
      state = from_writer(*writer_[local.value], constants, depth) ? State::Decided : State::Free;
    } else if (state == State::Open) {
      state = State::Free;
    } else if (state == State::Decided) {
      // Once decided, the constants are gathered again for this branch.
      from_writer(*writer_[local.value], constants, depth);
    }
    return state == State::Decided;
  }

 private:
  enum class State : std::uint8_t { Open, Visiting, Decided, Free };
  static constexpr std::uint32_t MAXIMUM_DEPTH = 64;

  bool from_writer(const Instruction& writer, std::vector<std::uint32_t>& constants, std::uint32_t depth) {
    if (auto* lookup = writer.get_if<ins::ConstantLookupScalar>()) {
      if (!lookup->constant.is_immediate() || lookup->constant.immediate_word() > LARGEST_ID_WORD)
        return false;
      auto id = ~static_cast<std::uint32_t>(lookup->constant.immediate_word());
      if (std::find(constants.begin(), constants.end(), id) == constants.end()) constants.push_back(id);
      return true;
    }
    if (!writer.is<ins::CopyScalar>() && !writer.is<ins::CallPredefined1sTo1s>() &&
        !writer.is<ins::CallPredefined2sTo1s>() && !writer.is<ins::CallPredefined1sTo1sChecked>() &&
        !writer.is<ins::CallPredefined2sTo1sChecked>())
      return false;
    bool all = true;
    reads(writer, [&](LocalIndex read) { all = all && decided(read, constants, depth + 1); });
    return all;
  }

  std::uint32_t parameters_;
  std::vector<std::uint8_t> writers_;
  std::vector<const Instruction*> writer_;
  std::vector<State> state_;
};

}  // namespace

std::vector<std::uint32_t> deciding_constants(const Cfg& cfg, const FrameDescription& frame) {
  const std::vector<BlockId> blocks = reached_blocks(cfg);
  DecidingValues values(cfg, blocks, frame.parameters, frame.locals);
  std::vector<std::uint32_t> deciding;
  for (BlockId b : blocks) {
    const auto* branch = cfg.blocks[b.index()].terminator.get_if<term::Branch>();
    if (branch == nullptr || !branch->condition.is_local()) continue;
    std::vector<std::uint32_t> constants;
    if (!values.decided(branch->condition.local_index(), constants)) continue;
    for (std::uint32_t id : constants)
      if (std::find(deciding.begin(), deciding.end(), id) == deciding.end()) deciding.push_back(id);
  }
  return deciding;
}

}  // namespace optimize::apply_binding
