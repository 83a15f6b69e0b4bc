// Loop-invariant code motion: loops inner before outer, hoisting tests, preheaders.
#include "mir/optimize/loops.h"

#include <algorithm>

#include "mir/optimize/access.h"
#include "mir/optimize/cfg.h"
#include "mir/optimize/defuse.h"
#include "mir/optimize/dominators.h"
#include "mir/optimize/effects.h"
#include "mir/optimize/layout.h"
#include "mir/optimize/liveness.h"
#include "runtime/interpreter/scalar_built_ins.h"

namespace optimize::loops {

namespace ins = mir::ins;
namespace term = mir::term;
using mir::Opcode;
using mir::Predefined1sTo1s;
using mir::Predefined2sTo1s;

namespace {

constexpr std::uint32_t NO_LOOP = 0xFFFFFFFFu;

struct Loop {
  BlockId header;
  std::uint32_t parent = NO_LOOP;
  std::vector<BlockId> blocks;
};

// Use record of a local: none, one site, or several.
struct UseRecord {
  enum : std::uint8_t { NONE, ONE, SEVERAL } state = NONE;
  BlockId block;
  std::uint32_t position = 0;
};

bool may_fail_of(const Instruction& instruction, Effects e) {
  if (e.has(Effects::MAY_FAIL)) return true;
  if (auto* call = instruction.get_if<ins::CallPredefined2sTo1s>()) {
    switch (call->implicit) {
      case Predefined2sTo1s::IntegerPlus:
      case Predefined2sTo1s::IntegerMinus:
      case Predefined2sTo1s::IntegerMul:
      case Predefined2sTo1s::PhysicalPlus:
      case Predefined2sTo1s::PhysicalMinus:
      case Predefined2sTo1s::PhysicalIntegerMul:
      case Predefined2sTo1s::IntegerPhysicalMul:
        return !(call->lhs.is_immediate() && call->rhs.is_immediate() &&
                 runtime::interpreter::built_in::binary(call->implicit, call->lhs.immediate_word(),
                                                        call->rhs.immediate_word()));
      default:
        return false;
    }
  }
  if (auto* call = instruction.get_if<ins::CallPredefined1sTo1s>()) {
    switch (call->implicit) {
      case Predefined1sTo1s::IntegerAbsolute:
      case Predefined1sTo1s::IntegerNegation:
      case Predefined1sTo1s::PhysicalAbsolute:
      case Predefined1sTo1s::PhysicalNegation:
        return !(call->arg.is_immediate() && call->arg.immediate_word() != (std::uint64_t{1} << 63));
      default:
        return false;
    }
  }
  return false;
}

const mir::Storage* call_stack_storage(const Instruction& instruction) {
  const mir::Storage* storage = nullptr;
  if (auto* i = instruction.get_if<ins::CreateArrayLayout>()) storage = &i->storage;
  if (auto* i = instruction.get_if<ins::CreateRecordLayout>()) storage = &i->storage;
  if (auto* i = instruction.get_if<ins::CreateScalarLayout>()) storage = &i->storage;
  return storage != nullptr && storage->kind == mir::Storage::Kind::CallStack ? storage : nullptr;
}

}  // namespace

bool licm(Cfg& cfg, const FrameDescription& frame) {
  dominators::DominatorInfo dom = dominators::compute(cfg);
  // 1. Back edges: edges whose target dominates their source.
  std::vector<std::pair<BlockId, BlockId>> back_edges;
  for (BlockId b : dom.rpo)
    successors(cfg.blocks[b.index()].terminator, [&](BlockId s) {
      if (dom.dominates(s, b)) back_edges.emplace_back(b, s);
    });
  if (back_edges.empty()) return false;
  // 2. Loop forest.
  cfg::LoopForest forest = cfg::loop_forest(cfg.blocks, dom.rpo, back_edges);
  // 3. Loops, inner before outer.
  std::vector<Loop> loops;
  std::vector<std::uint32_t> loop_of_header(cfg.blocks.size(), NO_LOOP);
  for (std::size_t i = dom.rpo.size(); i-- > 0;) {
    BlockId b = dom.rpo[i];
    if (forest.header[b.index()] == b) {
      loop_of_header[b.index()] = static_cast<std::uint32_t>(loops.size());
      loops.push_back(Loop{b, NO_LOOP, {}});
    }
  }
  for (Loop& loop : loops) {
    BlockId parent = forest.parent[loop.header.index()];
    if (parent.is_some()) loop.parent = loop_of_header[parent.index()];
  }
  // 4. Membership.
  std::vector<std::uint32_t> innermost(cfg.blocks.size(), NO_LOOP);
  for (BlockId b : dom.rpo) {
    BlockId h = forest.header[b.index()];
    if (!h.is_some()) continue;
    std::uint32_t l = loop_of_header[h.index()];
    innermost[b.index()] = l;
    for (; l != NO_LOOP; l = loops[l].parent) loops[l].blocks.push_back(b);
  }
  // 5. Definitions with dominance.
  std::optional<liveness::LivenessDomain> domain = liveness::domain(cfg, frame);
  defuse::DefUse defs = defuse::build(cfg, frame, domain ? &*domain : nullptr, dom);
  if (!defs.dominated) return false;
  std::uint32_t locals = frame.locals;
  // 6. Defining blocks.
  std::vector<BlockId> defining(locals, BlockId::none());
  for (std::uint32_t l = 0; l < locals; ++l)
    if (defs.definitions[l].state != defuse::DefState::Unwritten) defining[l] = defs.definitions[l].block;
  // 7. Use records.
  std::vector<UseRecord> uses(locals);
  auto use = [&](std::uint64_t l, BlockId block, std::uint32_t p) {
    if (l >= locals) return;
    UseRecord& u = uses[l];
    if (u.state == UseRecord::NONE) {
      u = UseRecord{UseRecord::ONE, block, p};
    } else if (u.state == UseRecord::ONE && (u.block != block || u.position != p)) {
      u.state = UseRecord::SEVERAL;
    }
  };
  auto record_uses = [&](const Instruction& instruction, BlockId block, std::uint32_t p) {
    reads(instruction, [&](LocalIndex l) { use(l.value, block, p); });
    frame_buffers(instruction, [&](std::uint64_t first, std::uint64_t count) {
      for (std::uint64_t l = first; l < first + count && l < locals; ++l) use(l, block, p);
    });
    if (auto* load = instruction.get_if<ins::LoadProcessData>())
      for (std::uint64_t l = load->first.value; l < std::uint64_t{load->first.value} + load->words; ++l)
        use(l, block, p);
  };
  for (std::size_t b = 0; b < cfg.blocks.size(); ++b) {
    const Block& block = cfg.blocks[b];
    BlockId id{static_cast<std::uint32_t>(b)};
    for (std::size_t p = 0; p < block.instructions.size(); ++p)
      record_uses(block.instructions[p], id, static_cast<std::uint32_t>(p));
    if (auto* wait = block.terminator.get_if<term::Wait>())
      record_uses(Instruction(wait->wait), id, static_cast<std::uint32_t>(block.instructions.size()));
    if (auto* branch = block.terminator.get_if<term::Branch>())
      if (branch->condition.is_local() && branch->condition.local_index().value < locals)
        uses[branch->condition.local_index().value].state = UseRecord::SEVERAL;
  }
  if (frame.memory_ranges)
    for (const MemoryRange& range : *frame.memory_ranges)
      for (std::uint64_t l = range.first; l < std::uint64_t{range.first} + range.words && l < locals; ++l)
        uses[l].state = UseRecord::SEVERAL;
  // 8. Movable layouts.
  std::vector<std::uint8_t> movable(locals, 0);
  for (std::size_t b = 0; b < cfg.blocks.size(); ++b) {
    const Block& block = cfg.blocks[b];
    for (std::size_t p = 0; p < block.instructions.size(); ++p) {
      const Instruction& instruction = block.instructions[p];
      if (call_stack_storage(instruction) == nullptr) continue;
      LocalIndex result;
      writes(instruction, [&](LocalIndex l) { result = l; });
      bool ok = true;
      frame_buffers(instruction, [&](std::uint64_t first, std::uint64_t count) {
        if (first + count > locals) {
          ok = false;
          return;
        }
        for (std::uint64_t l = first; l < first + count; ++l) {
          const UseRecord& u = uses[l];
          ok = ok && u.state == UseRecord::ONE && u.block.index() == b && u.position == p;
        }
      });
      if (ok && result.value < locals && defs.is_dominated(result.value)) movable[result.value] = 1;
    }
  }
  // 9. Entry prefix.
  std::vector<BlockId> prefix = cfg::entry_prefix(cfg);
  auto inside = [&](BlockId block, std::uint32_t loop) {
    if (!block.is_some() || block.index() >= innermost.size()) return false;
    for (std::uint32_t l = innermost[block.index()]; l != NO_LOOP; l = loops[l].parent)
      if (l == loop) return true;
    return false;
  };
  auto effects_of = [&](const Instruction& instruction) {
    return effects(instruction, frame.forbids_wait_in_callees, frame.simulation_only);
  };
  auto dominated_operands = [&](const Instruction& instruction) {
    bool ok = true;
    auto check = [&](LocalIndex l) { ok = ok && defs.is_dominated(l.value); };
    reads(instruction, check);
    writes(instruction, check);
    return ok;
  };
  // A local written several times is invariant in a loop that writes it nowhere, when no store or frame area
  // reaches it either.
  LocalSet written_in_loop(locals);
  auto keyed_operands = [&](const Instruction& instruction) {
    bool ok = true;
    writes(instruction, [&](LocalIndex l) { ok = ok && defs.is_dominated(l.value); });
    reads(instruction, [&](LocalIndex l) {
      ok = ok && (defs.is_dominated(l.value) ||
                  (domain->members.contains(l.value) && !written_in_loop.contains(l.value)));
    });
    return ok;
  };
  auto movable_operand = [&](const ScalarSource& s) {
    return s.is_immediate() || (s.local_index().value < locals && movable[s.local_index().value] != 0);
  };
  bool changed = false;
  // 10. Each loop in number order.
  for (std::uint32_t index = 0; index < loops.size(); ++index) {
    BlockId header = loops[index].header;
    if (std::find(prefix.begin(), prefix.end(), header) != prefix.end()) continue;
    bool may_wait = false;
    for (BlockId b : loops[index].blocks) {
      const Block& block = cfg.blocks[b.index()];
      for (const Instruction& instruction : block.instructions)
        may_wait = may_wait || effects_of(instruction).has(Effects::MAY_WAIT);
      if (auto* wait = block.terminator.get_if<term::Wait>())
        may_wait = may_wait || effects_of(Instruction(wait->wait)).has(Effects::MAY_WAIT);
    }
    written_in_loop.clear();
    for (BlockId b : loops[index].blocks)
      for (const Instruction& instruction : cfg.blocks[b.index()].instructions)
        written_ranges(instruction, [&](std::uint64_t first, std::uint64_t end) {
          for (std::uint64_t l = first; l < end && l < locals; ++l)
            written_in_loop.insert(static_cast<std::uint32_t>(l));
        });
    BlockId preheader = BlockId::from_index(cfg.blocks.size());
    std::vector<Instruction> moved;
    for (BlockId b : loops[index].blocks) {
      bool barrier = b != header;
      std::vector<Instruction>& list = cfg.blocks[b.index()].instructions;
      std::size_t kept = 0;
      for (std::size_t p = 0; p < list.size(); ++p) {
        Instruction& instruction = list[p];
        Effects e = effects_of(instruction);
        bool may_fail = may_fail_of(instruction, e);
        bool candidate = false;
        bool reads_state = false;
        bool can_fail = false;
        if (expression_key(instruction).has_key() && !e.has(Effects::NOT_PURE) &&
            keyed_operands(instruction)) {
          candidate = true;
          reads_state = e.has(Effects::READS_STATE);
          can_fail = may_fail;
        } else if (dominated_operands(instruction)) {
          if (call_stack_storage(instruction) != nullptr) {
            LocalIndex result;
            writes(instruction, [&](LocalIndex l) { result = l; });
            candidate = result.value < locals && movable[result.value] != 0;
          } else if (auto* a = instruction.get_if<ins::ArrayAttribute>()) {
            candidate = movable_operand(a->layout);
          } else if (auto* s = instruction.get_if<ins::LayoutSize>()) {
            candidate = movable_operand(s->layout);
          } else if (auto* c = instruction.get_if<ins::CheckBounds>()) {
            candidate = movable_operand(c->range) && movable_operand(c->subtype);
          }
          can_fail = instruction.is<ins::CreateArrayLayout>() || instruction.is<ins::CreateRecordLayout>() ||
                     instruction.is<ins::CheckBounds>();
        }
        bool invariant = candidate;
        if (invariant) {
          reads(instruction, [&](LocalIndex l) {
            if (l.value < locals && defining[l.value].is_some() && inside(defining[l.value], index))
              invariant = false;
          });
        }
        bool moves = invariant && !(may_wait && reads_state) && !(can_fail && barrier);
        if (moves) {
          writes(instruction, [&](LocalIndex l) {
            if (l.value < locals) defining[l.value] = preheader;
          });
          moved.push_back(std::move(instruction));
          continue;
        }
        if (may_fail || e.has(Effects::UNCLASSIFIED_B) || e.has(Effects::YIELDS)) barrier = true;
        if (kept != p) list[kept] = std::move(instruction);
        ++kept;
      }
      list.resize(kept);
    }
    if (moved.empty()) continue;
    for (std::size_t b = 0; b < cfg.blocks.size(); ++b) {
      BlockId id{static_cast<std::uint32_t>(b)};
      if (inside(id, index)) continue;
      successors_mut(cfg.blocks[b].terminator, [&](BlockId& s) {
        if (s == header) s = preheader;
      });
    }
    if (cfg.blocks.size() >= 0xFFFFFFFFull)
      util::fatal("assertion failed: self.elements.len() <= K::MAX as usize");
    cfg.blocks.push_back(Block{std::move(moved), term::Jump{header}});
    std::uint32_t parent = loops[index].parent;
    innermost.push_back(parent);
    for (std::uint32_t l = parent; l != NO_LOOP; l = loops[l].parent) {
      auto& blocks = loops[l].blocks;
      auto at = std::find(blocks.begin(), blocks.end(), header);
      if (at == blocks.end()) util::fatal("a loop contains the headers of its inner loops");
      blocks.insert(at, preheader);
    }
    changed = true;
  }
  return changed;
}

}  // namespace optimize::loops
