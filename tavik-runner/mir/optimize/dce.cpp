// Dead-code elimination: a backward walk per block over fresh liveness, repeated until nothing goes.
#include "mir/optimize/dce.h"

#include "mir/optimize/access.h"
#include "mir/optimize/effects.h"
#include "mir/optimize/liveness.h"

namespace optimize::dce {

// Whether the instruction does nothing but compute its results: no effect beyond lookups and state reads.
// Loads and layout queries count too: they stay ordered against stores for the other passes, but one whose
// result nobody reads can go (they fail only on code that names no layout or no object, which none emits).
static bool only_computes(const Instruction& instruction, const FrameDescription& frame) {
  switch (instruction.opcode()) {
    case mir::Opcode::Load:
    case mir::Opcode::ArrayAttribute:
    case mir::Opcode::LayoutSize:
    case mir::Opcode::InnerLayout:
      return true;
    default:
      return effects(instruction, frame.forbids_wait_in_callees, frame.simulation_only).bits <= 3;
  }
}

static bool removable(const Instruction& instruction, const FrameDescription& frame,
                      const liveness::LivenessDomain& domain, const LocalSet& live) {
  if (!only_computes(instruction, frame)) return false;
  bool dead = true;
  writes(instruction, [&](LocalIndex l) {
    if (l.value >= frame.locals || !domain.members.contains(l.value) || live.contains(l.value)) dead = false;
  });
  if (!dead) return false;
  bool area = false;
  frame_buffers(instruction, [&](std::uint64_t, std::uint64_t) { area = true; });
  return !area;
}

// Removes chains of instructions whose results are locals written once and never read, counting reads.
// Every such removal is one the liveness iteration would make too; it only saves iterations of it.
static bool remove_unread_chains(Cfg& cfg, const FrameDescription& frame,
                                 const liveness::LivenessDomain& domain) {
  std::uint32_t locals = frame.locals;
  std::vector<std::uint32_t> definitions(locals, 0);
  std::vector<std::uint32_t> uses(locals, 0);
  struct Site {
    std::uint32_t block;
    std::uint32_t index;
  };
  std::vector<Site> site(locals, Site{0, 0});
  ReturnLocals results{frame.parameters, frame.results};
  auto count_read = [&](LocalIndex l) {
    if (l.value < locals) ++uses[l.value];
  };
  for (std::uint32_t b = 0; b < cfg.blocks.size(); ++b) {
    const Block& block = cfg.blocks[b];
    for (std::uint32_t i = 0; i < block.instructions.size(); ++i) {
      reads(block.instructions[i], count_read);
      writes(block.instructions[i], [&](LocalIndex l) {
        if (l.value >= locals) return;
        definitions[l.value] = std::min<std::uint32_t>(definitions[l.value] + 1, 2);
        site[l.value] = {b, i};
      });
    }
    terminator_reads(block.terminator, results, count_read);
  }
  auto candidate = [&](const Instruction& instruction) {
    if (!only_computes(instruction, frame)) return false;
    bool ok = true;
    writes(instruction, [&](LocalIndex l) {
      ok = ok && l.value < locals && domain.members.contains(l.value) && definitions[l.value] == 1 &&
           uses[l.value] == 0;
    });
    frame_buffers(instruction, [&](std::uint64_t, std::uint64_t) { ok = false; });
    return ok;
  };
  std::vector<std::vector<std::uint8_t>> removed(cfg.blocks.size());
  std::vector<Site> work;
  for (std::uint32_t b = 0; b < cfg.blocks.size(); ++b) {
    removed[b].assign(cfg.blocks[b].instructions.size(), 0);
    for (std::uint32_t i = 0; i < cfg.blocks[b].instructions.size(); ++i)
      if (candidate(cfg.blocks[b].instructions[i])) work.push_back({b, i});
  }
  bool any = false;
  while (!work.empty()) {
    Site s = work.back();
    work.pop_back();
    if (removed[s.block][s.index] != 0) continue;
    const Instruction& instruction = cfg.blocks[s.block].instructions[s.index];
    if (!candidate(instruction)) continue;
    removed[s.block][s.index] = 1;
    any = true;
    reads(instruction, [&](LocalIndex l) {
      if (l.value >= locals || --uses[l.value] != 0 || definitions[l.value] != 1) return;
      Site d = site[l.value];
      if (removed[d.block][d.index] == 0) work.push_back(d);
    });
  }
  if (!any) return false;
  for (std::uint32_t b = 0; b < cfg.blocks.size(); ++b) {
    std::vector<Instruction>& list = cfg.blocks[b].instructions;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (removed[b][i] != 0) continue;
      if (kept != i) list[kept] = std::move(list[i]);
      ++kept;
    }
    list.resize(kept);
  }
  return true;
}

bool eliminate_dead_code(Cfg& cfg, const FrameDescription& frame) {
  std::optional<liveness::LivenessDomain> domain = liveness::domain(cfg, frame);
  if (!domain) return false;
  bool changed = remove_unread_chains(cfg, frame, *domain);
  std::vector<std::uint8_t> keep;
  // The running live set is full-size; only the bits set for a block are cleared after it.
  LocalSet set(domain->locals);
  std::vector<std::uint32_t> touched;
  auto add = [&](LocalIndex l) {
    if (domain->members.contains(l.value) && !set.contains(l.value)) {
      set.insert(l.value);
      touched.push_back(l.value);
    }
  };
  ReturnLocals results{frame.parameters, frame.results};
  while (true) {
    liveness::Liveness live = liveness::compute(cfg, *domain);
    bool removed = false;
    for (std::size_t b = 0; b < cfg.blocks.size(); ++b) {
      Block& block = cfg.blocks[b];
      live.for_each_out(b, [&](std::uint32_t l) { add(LocalIndex{l}); });
      terminator_reads(block.terminator, results, add);
      keep.assign(block.instructions.size(), 1);
      bool any = false;
      for (std::size_t i = block.instructions.size(); i-- > 0;) {
        const Instruction& instruction = block.instructions[i];
        if (removable(instruction, frame, *domain, set)) {
          keep[i] = 0;
          any = true;
        } else {
          writes(instruction, [&](LocalIndex l) { set.erase(l.value); });
          reads(instruction, add);
        }
      }
      for (std::uint32_t l : touched) set.erase(l);
      touched.clear();
      if (!any) continue;
      std::size_t kept = 0;
      for (std::size_t i = 0; i < block.instructions.size(); ++i) {
        if (keep[i] == 0) continue;
        if (kept != i) block.instructions[kept] = std::move(block.instructions[i]);
        ++kept;
      }
      block.instructions.resize(kept);
      removed = true;
    }
    if (!removed) break;
    changed = true;
  }
  return changed;
}

}  // namespace optimize::dce
