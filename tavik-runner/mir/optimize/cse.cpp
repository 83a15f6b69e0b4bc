// Common-subexpression elimination: group equal keys, compute availability, replace by copies.
#include "mir/optimize/cse.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "mir/optimize/access.h"
#include "mir/optimize/cfg.h"
#include "mir/optimize/dominators.h"
#include "mir/optimize/effects.h"
#include "mir/optimize/liveness.h"

namespace optimize::cse {

namespace ins = mir::ins;
namespace term = mir::term;

namespace {

using Row = std::span<std::uint64_t>;
using ConstRow = std::span<const std::uint64_t>;

// A bit set over instance numbers.
class InstanceSet {
 public:
  explicit InstanceSet(std::size_t size = 0) : words_((size + 63) / 64, 0) {}
  ConstRow row() const { return words_; }
  void insert(std::uint32_t i) { words_[i / 64] |= std::uint64_t{1} << (i % 64); }
  bool contains(std::uint32_t i) const { return (words_[i / 64] >> (i % 64) & 1) != 0; }
  void fill(std::size_t size) {
    for (auto& w : words_) w = ~std::uint64_t{0};
    if (size % 64 != 0) words_.back() = (std::uint64_t{1} << (size % 64)) - 1;
  }
  void clear() { std::fill(words_.begin(), words_.end(), 0); }
  void assign(ConstRow other) { std::copy(other.begin(), other.end(), words_.begin()); }
  void store(Row target) const { std::copy(words_.begin(), words_.end(), target.begin()); }
  bool same(ConstRow other) const { return std::equal(words_.begin(), words_.end(), other.begin()); }
  void intersect(ConstRow other) {
    for (std::size_t i = 0; i < words_.size(); ++i) words_[i] &= other[i];
  }
  void subtract(ConstRow other) {
    for (std::size_t i = 0; i < words_.size(); ++i) words_[i] &= ~other[i];
  }
  void unite(ConstRow other) {
    for (std::size_t i = 0; i < words_.size(); ++i) words_[i] |= other[i];
  }

 private:
  std::vector<std::uint64_t> words_;
};

// One such set per block, in one allocation.
class BlockSets {
 public:
  BlockSets(std::size_t blocks, std::size_t size) : words_((size + 63) / 64), bits_(blocks * words_, 0) {}
  Row operator[](std::size_t block) { return {bits_.data() + block * words_, words_}; }

 private:
  std::size_t words_;
  std::vector<std::uint64_t> bits_;
};

constexpr std::uint32_t NO_SLOT = 0xFFFFFFFFu;

// Whether an allocated object may be deallocated while the instruction runs: by this code or a callee, or by
// another process while this one waits.
bool may_deallocate(const Instruction& instruction) {
  return instruction.is<ins::Deallocate>() || instruction.is<ins::Call>() ||
         instruction.is<ins::EnterNative>() || instruction.is<ins::Wait>();
}

struct Instance {
  BlockId block;
  std::uint32_t position;
  std::uint32_t group;
};

}  // namespace

std::vector<Occurrence> dominating_occurrences(const std::vector<Occurrence>& occurrences, const Cfg& cfg,
                                               const defuse::DefUse& defs,
                                               const liveness::LivenessDomain& domain) {
  std::vector<Occurrence> kept;
  for (const Occurrence& occurrence : occurrences) {
    const Instruction& instruction = cfg.blocks[occurrence.block.index()].instructions[occurrence.position];
    bool ok = true;
    writes(instruction, [&](LocalIndex l) { ok = ok && defs.is_dominated(l.value); });
    // A local written several times (a variable) may be read: its writes end the availability.
    reads(instruction, [&](LocalIndex l) {
      if (defs.is_dominated(l.value)) return;
      bool result = false;
      writes(instruction, [&](LocalIndex w) { result = result || w == l; });
      ok = ok && domain.members.contains(l.value) && !result;
    });
    if (ok) kept.push_back(occurrence);
  }
  return kept;
}

Changes eliminate_common_subexpressions(Cfg& cfg, const FrameDescription& frame) {
  auto effects_of = [&](const Instruction& instruction) {
    return effects(instruction, frame.forbids_wait_in_callees, frame.simulation_only);
  };
  // 1. Collect.
  std::vector<BlockId> rpo = cfg::reverse_post_order(cfg);
  std::unordered_map<ExpressionKey, std::vector<Occurrence>, ExpressionKeyHash> by_key;
  std::vector<const ExpressionKey*> key_order;
  for (BlockId b : rpo) {
    const Block& block = cfg.blocks[b.index()];
    for (std::size_t p = 0; p < block.instructions.size(); ++p) {
      const Instruction& instruction = block.instructions[p];
      ExpressionKey key = expression_key(instruction);
      if (!key.has_key()) continue;
      if (effects_of(instruction).has(Effects::NOT_PURE) && !instruction.is<ins::AllocationLookup>())
        continue;
      auto [it, inserted] = by_key.try_emplace(key);
      if (inserted) key_order.push_back(&it->first);
      it->second.push_back({b, static_cast<std::uint32_t>(p)});
    }
  }
  // 2. Keys seen at least twice.
  bool repeated = false;
  for (auto& [key, list] : by_key) repeated = repeated || list.size() >= 2;
  if (!repeated) return Changes::none();
  // 3. Analyses.
  dominators::DominatorInfo dom = dominators::compute(cfg);
  std::optional<liveness::LivenessDomain> domain = liveness::domain(cfg, frame);
  if (!domain) return Changes::none();
  defuse::DefUse defs = defuse::build(cfg, frame, &*domain, dom);
  // 4. Filter and number the instances.
  std::vector<Instance> instances;
  std::vector<std::uint32_t> group_start;
  for (const ExpressionKey* key : key_order) {
    const std::vector<Occurrence>& list = by_key[*key];
    if (list.size() < 2) continue;
    std::vector<Occurrence> kept = dominating_occurrences(list, cfg, defs, *domain);
    if (kept.size() < 2) continue;
    auto group = static_cast<std::uint32_t>(group_start.size());
    group_start.push_back(static_cast<std::uint32_t>(instances.size()));
    if (instances.size() + kept.size() >= 0xFFFFFFFFull) util::fatal("instances fit in u32");
    for (const Occurrence& occurrence : kept)
      instances.push_back({occurrence.block, occurrence.position, group});
  }
  if (instances.empty()) return Changes::none();
  group_start.push_back(static_cast<std::uint32_t>(instances.size()));
  std::size_t count = instances.size();
  std::size_t n = cfg.blocks.size();
  // 5. Block lists. A group's instances share their kind, operation and operands, so a group is ended by
  // some instructions (state reads by a wait, allocation lookups by what may deallocate, reads of a
  // variable by its writes) either in all its instances or in none.
  std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> at_block(n);
  std::vector<std::uint8_t> group_tracked(group_start.size() - 1, 0);
  std::vector<std::uint32_t> state_index(count, 0);
  std::uint32_t state_count = 0;
  std::vector<std::uint32_t> lookups;
  std::vector<std::uint32_t> state_reads;
  std::vector<std::uint32_t> variable_reads;
  for (std::uint32_t i = 0; i < count; ++i) {
    const Instance& instance = instances[i];
    at_block[instance.block.index()].emplace_back(instance.position, i);
    const Instruction& instruction = cfg.blocks[instance.block.index()].instructions[instance.position];
    bool lookup = instruction.is<ins::AllocationLookup>();
    bool state = !lookup && effects_of(instruction).has(Effects::READS_STATE);
    bool variable = false;
    reads(instruction, [&](LocalIndex l) { variable = variable || !defs.is_dominated(l.value); });
    if (lookup || state || variable) {
      group_tracked[instance.group] = 1;
      if (lookup) lookups.push_back(i);
      if (state) state_reads.push_back(i);
      if (variable) variable_reads.push_back(i);
      state_index[i] = state_count++;
    }
  }
  for (auto& list : at_block) std::sort(list.begin(), list.end());
  // The state reads, the allocation lookups, and the instances that read each variable.
  InstanceSet reads_state(state_count);
  InstanceSet freed(state_count);
  std::vector<std::uint32_t> access_slot(frame.locals, NO_SLOT);
  std::vector<InstanceSet> by_access;
  for (std::uint32_t i : state_reads) reads_state.insert(state_index[i]);
  for (std::uint32_t i : lookups) freed.insert(state_index[i]);
  for (std::uint32_t i : variable_reads) {
    const Instance& instance = instances[i];
    reads(cfg.blocks[instance.block.index()].instructions[instance.position], [&](LocalIndex l) {
      if (defs.is_dominated(l.value)) return;
      std::uint32_t& slot = access_slot[l.value];
      if (slot == NO_SLOT) {
        slot = static_cast<std::uint32_t>(by_access.size());
        by_access.emplace_back(state_count);
      }
      by_access[slot].insert(state_index[i]);
    });
  }
  // What an instruction ends before its results are written, and what its writes end after.
  auto end_by_effects = [&](const Instruction& instruction, InstanceSet& set, InstanceSet* ended) {
    if (!state_reads.empty() && effects_of(instruction).has(Effects::MAY_WAIT)) {
      set.subtract(reads_state.row());
      if (ended != nullptr) ended->unite(reads_state.row());
    }
    if (!lookups.empty() && may_deallocate(instruction)) {
      set.subtract(freed.row());
      if (ended != nullptr) ended->unite(freed.row());
    }
  };
  auto end_by_writes = [&](const Instruction& instruction, InstanceSet& set, InstanceSet* ended) {
    if (by_access.empty()) return;
    written_ranges(instruction, [&](std::uint64_t first, std::uint64_t end) {
      for (std::uint64_t l = first; l < end && l < access_slot.size(); ++l) {
        if (access_slot[l] == NO_SLOT) continue;
        set.subtract(by_access[access_slot[l]].row());
        if (ended != nullptr) ended->unite(by_access[access_slot[l]].row());
      }
    });
  };
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
  // Instances that read no changing state are never killed, so the available ones at a point are those of
  // the blocks that strictly dominate it and the earlier ones of its own block: a walk of the dominator tree
  // with one stack per group finds the first available instance of the group in group order.
  {
    std::vector<std::uint32_t> child_offsets(n + 1, 0);
    for (BlockId b : dom.rpo)
      if (dom.idom[b.index()].is_some()) ++child_offsets[dom.idom[b.index()].index() + 1];
    for (std::size_t i = 0; i < n; ++i) child_offsets[i + 1] += child_offsets[i];
    std::vector<BlockId> children(child_offsets[n]);
    std::vector<std::uint32_t> fill(child_offsets.begin(), child_offsets.end() - 1);
    for (BlockId b : dom.rpo)
      if (dom.idom[b.index()].is_some()) children[fill[dom.idom[b.index()].index()]++] = b;
    std::vector<std::vector<std::uint32_t>> stacks(group_start.size() - 1);
    std::vector<std::uint32_t> pushed;
    struct Visit {
      BlockId block;
      std::uint32_t next_child;
      std::size_t pushed_mark;
    };
    std::vector<Visit> walk;
    auto enter = [&](BlockId b) {
      std::size_t mark = pushed.size();
      for (auto [position, m] : at_block[b.index()]) {
        std::uint32_t group = instances[m].group;
        if (group_tracked[group] != 0) continue;
        if (!stacks[group].empty()) pairs.emplace_back(m, stacks[group].front());
        stacks[group].push_back(m);
        pushed.push_back(group);
      }
      walk.push_back({b, child_offsets[b.index()], mark});
    };
    if (!dom.rpo.empty()) enter(cfg.entry);
    while (!walk.empty()) {
      Visit& top = walk.back();
      if (top.next_child < child_offsets[top.block.index() + 1]) {
        enter(children[top.next_child++]);
        continue;
      }
      for (std::size_t k = pushed.size(); k > top.pushed_mark; --k) stacks[pushed[k - 1]].pop_back();
      pushed.resize(top.pushed_mark);
      walk.pop_back();
    }
  }
  // 6. Local sets of the ended instances: generated and ended in each block.
  if (state_count != 0) {
    BlockSets gen(n, state_count);
    BlockSets ends(n, state_count);
    InstanceSet g(state_count);
    InstanceSet e(state_count);
    std::vector<std::uint32_t> predecessor_start(n + 1, 0);
    for (BlockId b : rpo)
      successors(cfg.blocks[b.index()].terminator, [&](BlockId s) { ++predecessor_start[s.index() + 1]; });
    for (std::size_t i = 0; i < n; ++i) predecessor_start[i + 1] += predecessor_start[i];
    std::vector<BlockId> predecessors(predecessor_start[n]);
    std::vector<std::uint32_t> predecessor_fill(predecessor_start.begin(), predecessor_start.end() - 1);
    for (BlockId b : rpo) {
      const Block& block = cfg.blocks[b.index()];
      g.clear();
      e.clear();
      const auto& list = at_block[b.index()];
      std::size_t next = 0;
      for (std::size_t p = 0; p < block.instructions.size(); ++p) {
        end_by_effects(block.instructions[p], g, &e);
        for (; next < list.size() && list[next].first == p; ++next)
          if (group_tracked[instances[list[next].second].group] != 0)
            g.insert(state_index[list[next].second]);
        end_by_writes(block.instructions[p], g, &e);
      }
      if (auto* wait = block.terminator.get_if<term::Wait>()) {
        Instruction instruction(wait->wait);
        end_by_effects(instruction, g, &e);
        end_by_writes(instruction, g, &e);
      }
      g.store(gen[b.index()]);
      e.store(ends[b.index()]);
      successors(block.terminator, [&](BlockId s) { predecessors[predecessor_fill[s.index()]++] = b; });
    }
    // 7. Availability.
    BlockSets in(n, state_count);
    BlockSets out(n, state_count);
    InstanceSet meet(state_count);
    meet.fill(state_count);
    for (std::size_t i = 0; i < n; ++i) meet.store(out[i]);
    InstanceSet scratch(state_count);
    bool changed = true;
    while (changed) {
      changed = false;
      for (BlockId b : rpo) {
        std::size_t i = b.index();
        if (b == cfg.entry) {
          meet.clear();
        } else {
          meet.fill(state_count);
          for (std::uint32_t k = predecessor_start[i]; k < predecessor_start[i + 1]; ++k)
            meet.intersect(out[predecessors[k].index()]);
        }
        meet.store(in[i]);
        scratch.assign(in[i]);
        scratch.subtract(ends[i]);
        scratch.unite(gen[i]);
        if (!scratch.same(out[i])) {
          scratch.store(out[i]);
          changed = true;
        }
      }
    }
    // 8. Choose among the state-reading instances.
    InstanceSet cur(state_count);
    for (BlockId b : rpo) {
      const Block& block = cfg.blocks[b.index()];
      cur.assign(in[b.index()]);
      const auto& list = at_block[b.index()];
      std::size_t next = 0;
      for (std::size_t p = 0; p < block.instructions.size(); ++p) {
        end_by_effects(block.instructions[p], cur, nullptr);
        for (; next < list.size() && list[next].first == p; ++next) {
          std::uint32_t m = list[next].second;
          std::uint32_t group = instances[m].group;
          if (group_tracked[group] == 0) continue;
          for (std::uint32_t a = group_start[group]; a < group_start[group + 1]; ++a) {
            if (a != m && cur.contains(state_index[a])) {
              pairs.emplace_back(m, a);
              break;
            }
          }
          cur.insert(state_index[m]);
        }
        end_by_writes(block.instructions[p], cur, nullptr);
      }
    }
  }
  if (pairs.empty()) return Changes::none();
  // 9 and 10. Replace and rewrite.
  std::vector<std::vector<std::pair<std::uint32_t, std::vector<Instruction>>>> replacements(n);
  for (auto [m, a] : pairs) {
    const Instance& replaced = instances[m];
    const Instance& available = instances[a];
    std::vector<LocalIndex> from;
    std::vector<LocalIndex> to;
    writes(cfg.blocks[available.block.index()].instructions[available.position],
           [&](LocalIndex l) { from.push_back(l); });
    writes(cfg.blocks[replaced.block.index()].instructions[replaced.position],
           [&](LocalIndex l) { to.push_back(l); });
    std::vector<Instruction> copies;
    for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i)
      copies.emplace_back(ins::CopyScalar{ScalarSource::local(from[i]), to[i]});
    replacements[replaced.block.index()].emplace_back(replaced.position, std::move(copies));
  }
  for (std::size_t b = 0; b < n; ++b) {
    auto& list = replacements[b];
    if (list.empty()) continue;
    std::sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Instruction>& old = cfg.blocks[b].instructions;
    std::vector<Instruction> rebuilt;
    rebuilt.reserve(old.size() + list.size());
    std::size_t next = 0;
    for (std::size_t p = 0; p < old.size(); ++p) {
      if (next < list.size() && list[next].first == p) {
        for (Instruction& copy : list[next].second) rebuilt.push_back(std::move(copy));
        ++next;
      } else {
        rebuilt.push_back(std::move(old[p]));
      }
    }
    old = std::move(rebuilt);
  }
  return Changes::instrs();
}

}  // namespace optimize::cse
