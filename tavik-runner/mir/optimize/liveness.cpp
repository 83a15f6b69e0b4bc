// Liveness domain and the backward data-flow over the blocks.
#include "mir/optimize/liveness.h"

#include "mir/optimize/access.h"

namespace optimize::liveness {

namespace term = mir::term;

static void remove_range(LocalSet& set, std::uint64_t first, std::uint64_t count) {
  std::uint64_t end = std::min<std::uint64_t>(first + count, set.size());
  for (std::uint64_t l = first; l < end; ++l) set.erase(static_cast<std::uint32_t>(l));
}

std::optional<LivenessDomain> domain(const Cfg& cfg, const FrameDescription& frame) {
  if (!frame.memory_ranges) return std::nullopt;
  LivenessDomain result;
  result.members = LocalSet(frame.locals);
  result.members.fill();
  for (const MemoryRange& range : *frame.memory_ranges)
    remove_range(result.members, range.first, range.words);
  auto remove_areas = [&](const Instruction& instruction) {
    frame_buffers(instruction, [&](std::uint64_t first, std::uint64_t count) {
      remove_range(result.members, first, count);
    });
  };
  for (const Block& block : cfg.blocks) {
    for (const Instruction& instruction : block.instructions) remove_areas(instruction);
    if (auto* wait = block.terminator.get_if<term::Wait>()) remove_areas(Instruction(wait->wait));
  }
  std::uint64_t end = std::uint64_t{frame.parameters} + frame.results;
  result.results_begin = frame.parameters;
  result.results_end = static_cast<std::uint32_t>(std::min<std::uint64_t>(end, 0xFFFFFFFFull));
  result.locals = frame.locals;
  return result;
}

void instruction_transfer(const LivenessDomain& domain, const Instruction& instruction, LocalSet& live) {
  writes(instruction, [&](LocalIndex l) { live.erase(l.value); });
  reads(instruction, [&](LocalIndex l) {
    if (domain.members.contains(l.value)) live.insert(l.value);
  });
}

static void wait_transfer(const LivenessDomain& domain, const mir::ins::Wait& wait, LocalSet& live) {
  // A Wait writes nothing; it reads its triggers.
  auto source = [&](const ScalarSource& s) {
    if (s.is_local() && domain.members.contains(s.local_index().value)) live.insert(s.local_index().value);
  };
  detail::visit_sources(wait.triggers, source);
}

void terminator_transfer(const LivenessDomain& domain, const mir::Terminator& terminator, LocalSet& live) {
  if (auto* branch = terminator.get_if<term::Branch>()) {
    if (branch->condition.is_local() && domain.members.contains(branch->condition.local_index().value))
      live.insert(branch->condition.local_index().value);
  } else if (auto* wait = terminator.get_if<term::Wait>()) {
    wait_transfer(domain, wait->wait, live);
  } else if (terminator.is<term::Return>()) {
    for (std::uint32_t l = domain.results_begin; l < domain.results_end && l < domain.locals; ++l)
      if (domain.members.contains(l)) live.insert(l);
  }
}

Liveness compute(const Cfg& cfg, const LivenessDomain& domain) {
  std::size_t n = cfg.blocks.size();
  Liveness result;
  result.index_of.assign(domain.locals, Liveness::NOT_GLOBAL);
  // Upward-exposed reads of each block, with a full-size scratch set cleared through the touched list.
  LocalSet scratch(domain.locals);
  std::vector<std::uint32_t> touched;
  std::vector<std::vector<std::uint32_t>> gen(n);
  for (std::size_t b = 0; b < n; ++b) {
    const Block& block = cfg.blocks[b];
    auto note = [&](const Instruction& instruction) {
      reads(instruction, [&](LocalIndex l) {
        if (domain.members.contains(l.value)) touched.push_back(l.value);
      });
    };
    terminator_transfer(domain, block.terminator, scratch);
    terminator_reads(block.terminator, {domain.results_begin, domain.results_end - domain.results_begin},
                     [&](LocalIndex l) {
                       if (domain.members.contains(l.value)) touched.push_back(l.value);
                     });
    for (auto it = block.instructions.rbegin(); it != block.instructions.rend(); ++it) {
      note(*it);
      instruction_transfer(domain, *it, scratch);
    }
    for (std::uint32_t l : touched) {
      if (!scratch.contains(l)) continue;
      scratch.erase(l);
      gen[b].push_back(l);
      if (result.index_of[l] == Liveness::NOT_GLOBAL) {
        result.index_of[l] = static_cast<std::uint32_t>(result.globals.size());
        result.globals.push_back(l);
      }
    }
    touched.clear();
  }
  auto g = static_cast<std::uint32_t>(result.globals.size());
  result.live_in.assign(n, LocalSet(g));
  result.live_out.assign(n, LocalSet(g));
  std::vector<LocalSet> kill(n, LocalSet(g));
  for (std::size_t b = 0; b < n; ++b) {
    for (std::uint32_t l : gen[b]) result.live_in[b].insert(result.index_of[l]);
    auto kills = [&](LocalIndex l) {
      if (l.value < domain.locals && domain.members.contains(l.value) &&
          result.index_of[l.value] != Liveness::NOT_GLOBAL)
        kill[b].insert(result.index_of[l.value]);
    };
    for (const Instruction& instruction : cfg.blocks[b].instructions) writes(instruction, kills);
  }
  bool changed = true;
  while (changed) {
    changed = false;
    for (std::size_t b = n; b-- > 0;) {
      LocalSet& out = result.live_out[b];
      successors(cfg.blocks[b].terminator, [&](BlockId s) { out.unite(result.live_in[s.index()]); });
      changed |= result.live_in[b].unite_difference(out, kill[b]);
    }
  }
  return result;
}

}  // namespace optimize::liveness
