// Definition summary and the dominated-read flags of locals.
#include "mir/optimize/defuse.h"

#include "mir/optimize/access.h"

namespace optimize::defuse {

namespace term = mir::term;

Instruction instruction_at(std::uint32_t position, BlockId block, const Cfg& cfg) {
  const Block& b = cfg.blocks.at(block.index());
  if (position < b.instructions.size()) return b.instructions[position];
  const auto* wait = b.terminator.get_if<term::Wait>();
  if (wait == nullptr || position != b.instructions.size())
    util::fatal("a write of a terminator is a `Wait`");
  return Instruction(wait->wait);
}

DefUse build(const Cfg& cfg, const FrameDescription& frame, const liveness::LivenessDomain* domain,
             const dominators::DominatorInfo& dominators) {
  std::uint32_t locals = frame.locals;
  DefUse result;
  result.definitions.assign(locals, Definition{});
  auto define = [&](LocalIndex l, BlockId block, std::uint32_t position) {
    if (l.value >= locals) return;
    Definition& d = result.definitions[l.value];
    d.state = d.state == DefState::Unwritten ? DefState::Once : DefState::Many;
    d.block = block;
    d.position = position;
  };
  if (cfg.blocks.size() >= 0xFFFFFFFFull) util::fatal("assertion failed: index < u32::MAX as usize");
  for (std::size_t b = 0; b < cfg.blocks.size(); ++b) {
    const Block& block = cfg.blocks[b];
    BlockId id{static_cast<std::uint32_t>(b)};
    for (std::size_t p = 0; p < block.instructions.size(); ++p)
      writes(block.instructions[p], [&](LocalIndex l) { define(l, id, static_cast<std::uint32_t>(p)); });
    // A Wait writes nothing, so its terminator defines no local.
  }
  if (domain == nullptr) return result;
  std::vector<std::uint8_t> flags(locals, 0);
  for (std::uint32_t l = 0; l < locals; ++l) {
    DefState state = result.definitions[l].state;
    flags[l] = domain->members.contains(l) &&
               (state == DefState::Once || (state == DefState::Unwritten && l < frame.parameters));
  }
  auto check_read = [&](std::uint32_t l, BlockId block, std::uint32_t q) {
    if (l >= locals || flags[l] == 0) return;
    const Definition& d = result.definitions[l];
    if (d.state != DefState::Once) return;
    bool ok = d.block == block ? d.position < q : dominators.dominates(d.block, block);
    if (!ok) flags[l] = 0;
  };
  for (std::size_t b = 0; b < cfg.blocks.size(); ++b) {
    const Block& block = cfg.blocks[b];
    BlockId id{static_cast<std::uint32_t>(b)};
    for (std::size_t q = 0; q < block.instructions.size(); ++q)
      reads(block.instructions[q],
            [&](LocalIndex l) { check_read(l.value, id, static_cast<std::uint32_t>(q)); });
    auto q = static_cast<std::uint32_t>(block.instructions.size());
    if (auto* branch = block.terminator.get_if<term::Branch>()) {
      if (branch->condition.is_local()) check_read(branch->condition.local_index().value, id, q);
    } else if (block.terminator.is<term::Wait>()) {
      terminator_reads(block.terminator, {}, [&](LocalIndex l) { check_read(l.value, id, q); });
    } else if (block.terminator.is<term::Return>()) {
      terminator_reads(block.terminator, {frame.parameters, frame.results}, [&](LocalIndex l) {
        if (l.value >= locals || flags[l.value] == 0) return;
        const Definition& d = result.definitions[l.value];
        if (d.state == DefState::Once && !dominators.dominates(d.block, id)) flags[l.value] = 0;
      });
    }
  }
  result.dominated = std::move(flags);
  return result;
}

}  // namespace optimize::defuse
