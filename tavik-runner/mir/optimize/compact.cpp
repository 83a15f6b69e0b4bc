// Frame compaction over live intervals in layout order.
#include "mir/optimize/compact.h"

#include <algorithm>
#include <queue>

#include "mir/optimize/access.h"
#include "mir/optimize/layout.h"
#include "mir/optimize/liveness.h"

namespace optimize::compact {

namespace ins = mir::ins;
namespace term = mir::term;

static constexpr std::uint32_t UNSEEN_START = 0xFFFFFFFFu;

CompactResult compact_frame(Cfg& cfg, const FrameDescription& frame) {
  std::uint32_t locals = frame.locals;
  std::optional<liveness::LivenessDomain> domain = liveness::domain(cfg, frame);
  if (!domain) return {locals, false};
  // 2. Fixed set.
  std::vector<std::uint8_t> fixed(locals, 1);
  for (std::uint32_t l = 0; l < locals; ++l)
    if (domain->members.contains(l)) fixed[l] = 0;
  auto fix_range = [&](std::uint64_t first, std::uint64_t count) {
    for (std::uint64_t l = first; l < first + count && l < locals; ++l) fixed[l] = 1;
  };
  fix_range(0, std::min<std::uint64_t>(locals, std::uint64_t{frame.parameters} + frame.results));
  auto fix_instruction = [&](const Instruction& instruction) {
    if (auto* load = instruction.get_if<ins::LoadProcessData>()) fix_range(load->first.value, load->words);
    if (auto* store = instruction.get_if<ins::StoreProcessData>())
      fix_range(store->first.value, store->words);
    if (auto* record = instruction.get_if<ins::CreateRecordLayout>())
      if (record->storage.kind == mir::Storage::Kind::CallStack)
        fix_range(record->storage.first.value, record_layout_words(record->fields.size()));
  };
  for (const Block& block : cfg.blocks)
    for (const Instruction& instruction : block.instructions) fix_instruction(instruction);
  // 3. Intervals.
  liveness::Liveness live = liveness::compute(cfg, *domain);
  std::vector<std::uint32_t> start(locals, UNSEEN_START);
  std::vector<std::uint32_t> end(locals, 0);
  auto extend = [&](std::uint64_t l, std::uint32_t p) {
    if (l >= locals) return;
    start[l] = std::min(start[l], p);
    end[l] = std::max(end[l], p);
  };
  auto extend_instruction = [&](const Instruction& instruction, std::uint32_t p) {
    reads(instruction, [&](LocalIndex l) { extend(l.value, p); });
    writes(instruction, [&](LocalIndex l) { extend(l.value, p); });
    frame_buffers(instruction, [&](std::uint64_t first, std::uint64_t count) {
      for (std::uint64_t l = first; l < first + count && l < locals; ++l) extend(l, p);
    });
  };
  struct BlockSpan {
    std::uint32_t block;
    std::uint32_t first;
    std::uint32_t last;
  };
  std::vector<BlockSpan> spans;
  std::uint32_t p = 0;
  for (BlockId b : cfg::layout_order(cfg)) {
    const Block& block = cfg.blocks[b.index()];
    std::uint32_t first = p;
    for (const Instruction& instruction : block.instructions) extend_instruction(instruction, p++);
    if (auto* branch = block.terminator.get_if<term::Branch>()) {
      if (branch->condition.is_local()) extend(branch->condition.local_index().value, p);
    } else if (auto* wait = block.terminator.get_if<term::Wait>()) {
      extend_instruction(Instruction(wait->wait), p);
    }
    spans.push_back({b.index(), first, p});
    ++p;
  }
  // A local live at a block's entry or exit extends to that point. Positions grow in layout order, so the
  // first block that has a local live gives its start and the last its end: each local is visited twice,
  // however many blocks it lives through.
  LocalSet seen(static_cast<std::uint32_t>(live.globals.size()));
  for (const BlockSpan& span : spans) {
    live.live_in[span.block].for_each_unseen(seen,
                                             [&](std::uint32_t i) { extend(live.globals[i], span.first); });
    live.live_out[span.block].for_each_unseen(seen,
                                              [&](std::uint32_t i) { extend(live.globals[i], span.last); });
  }
  seen.clear();
  for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
    live.live_out[span->block].for_each_unseen(seen,
                                               [&](std::uint32_t i) { extend(live.globals[i], span->last); });
    live.live_in[span->block].for_each_unseen(seen,
                                              [&](std::uint32_t i) { extend(live.globals[i], span->first); });
  }
  // 4. Candidates.
  std::vector<Interval> candidates;
  for (std::uint32_t l = 0; l < locals; ++l)
    if (start[l] != UNSEEN_START && domain->members.contains(l) && fixed[l] == 0)
      candidates.push_back({l, start[l], end[l]});
  std::sort(candidates.begin(), candidates.end(), [](const Interval& a, const Interval& b) {
    return std::tie(a.start, a.end, a.local) < std::tie(b.start, b.end, b.local);
  });
  // 5. Linear scan.
  using Entry = std::pair<std::uint32_t, std::uint32_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> active;
  std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, std::greater<>> free_slots;
  std::vector<std::uint32_t> slot(locals, UNSEEN_START);
  std::uint64_t next = 0;
  std::uint64_t size = 0;
  for (const Interval& interval : candidates) {
    while (!active.empty() && active.top().first < interval.start) {
      free_slots.push(active.top().second);
      active.pop();
    }
    std::uint32_t s;
    if (!free_slots.empty()) {
      s = free_slots.top();
      free_slots.pop();
    } else {
      while (next < locals && fixed[next] != 0) ++next;
      s = static_cast<std::uint32_t>(next);
      next = next + 1;
    }
    active.push({interval.end, s});
    slot[interval.local] = s;
    size = std::max<std::uint64_t>(size, std::uint64_t{s} + 1);
  }
  // 6. Renumbered?
  bool renumbered = false;
  for (const Interval& interval : candidates)
    renumbered = renumbered || slot[interval.local] != interval.local;
  // 7. Renumber every block.
  if (renumbered) {
    auto rename = [&](LocalIndex& l) {
      if (l.value < locals && slot[l.value] != UNSEEN_START) l.value = slot[l.value];
    };
    for (Block& block : cfg.blocks) {
      for (Instruction& instruction : block.instructions) locals_mut(instruction, rename);
      if (auto* branch = block.terminator.get_if<term::Branch>()) {
        if (branch->condition.is_local()) {
          LocalIndex l = branch->condition.local_index();
          rename(l);
          branch->condition = ScalarSource::local(l);
        }
      } else if (auto* wait = block.terminator.get_if<term::Wait>()) {
        Instruction instruction(std::move(wait->wait));
        locals_mut(instruction, rename);
        wait->wait = std::move(instruction.as<ins::Wait>());
      }
    }
  }
  // 8. New frame size.
  std::uint64_t largest_fixed = 0;
  for (std::uint32_t l = 0; l < locals; ++l)
    if (fixed[l] != 0) largest_fixed = std::uint64_t{l} + 1;
  std::uint64_t new_size = std::max(largest_fixed, size);
  return {static_cast<std::uint32_t>(new_size), renumbered};
}

}  // namespace optimize::compact
