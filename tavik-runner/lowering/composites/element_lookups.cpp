// One lookup of an array element per straight run of code.
#include "lowering/composites/element_lookups.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "mir/layouts/records.h"
#include "mir/optimize/access.h"
#include "mir/optimize/cfg.h"

namespace lowering::composites {

namespace {

// The lookups remembered at once, the latest kept: repeats lie close together, and the bound keeps the pass
// linear in a long block of distinct lookups.
constexpr std::size_t REMEMBERED = 16;

struct Lookup {
  mir::CompositeSource source;
  mir::ScalarSource index;
  mir::LocalIndex element;
};

bool in_memory_range(const mir::FunctionBuilder& builder, mir::LocalIndex local) {
  return std::any_of(builder.memory_ranges.begin(), builder.memory_ranges.end(), [&](const auto& range) {
    return local.value >= range.first && local.value - range.first < range.words;
  });
}

// A local that only this function's own instructions read and write: outside the frame areas, past the
// parameter and result slots and past the locals that nested subprograms reach.
bool own_local(const mir::FunctionBuilder& builder, std::uint32_t exposed_locals, mir::LocalIndex local) {
  return local.value >= builder.parameters + builder.results && local.value >= exposed_locals &&
         !in_memory_range(builder, local);
}

// An operand that no store through the frame changes.
bool plain_operand(const mir::FunctionBuilder& builder, mir::ScalarSource operand) {
  return operand.is_immediate() || !in_memory_range(builder, operand.local_index());
}

// A layout that nothing writes while the code runs: one on the read-only heap.
bool fixed_layout(mir::ScalarSource layout) {
  return layout.is_immediate() &&
         mir::layouts::region_of(layout.immediate_word()) == mir::layouts::REGION_READ_ONLY;
}

// Whether writing the locals [start, end) changes an operand of the lookup.
bool overwrites_operands(const Lookup& lookup, std::uint64_t start, std::uint64_t end) {
  auto hit = [&](mir::ScalarSource operand) {
    return !operand.is_immediate() && operand.local_index().value >= start &&
           operand.local_index().value < end;
  };
  return hit(lookup.source.base) || hit(lookup.index);
}

// Whether writing the locals [start, end) changes an operand or the element address of the lookup.
bool overwrites(const Lookup& lookup, std::uint64_t start, std::uint64_t end) {
  return overwrites_operands(lookup, start, end) ||
         (lookup.element.value >= start && lookup.element.value < end);
}

}  // namespace

void merge_element_lookups(mir::FunctionBuilder& builder, std::uint32_t exposed_locals) {
  std::vector<mir::Instruction>& instructions = builder.instructions;
  if (!optimize::cfg::targets_in_range(instructions)) return;
  std::vector<bool> read(builder.locals, false);
  for (const mir::Instruction& instruction : instructions)
    optimize::reads(instruction, [&](mir::LocalIndex local) {
      if (local.value < read.size()) read[local.value] = true;
    });
  auto unread = [&](mir::LocalIndex local) { return local.value >= read.size() || !read[local.value]; };
  std::vector<bool> starts = optimize::cfg::block_starts(instructions);
  std::vector<Lookup> known;
  for (std::size_t p = 0; p < instructions.size(); ++p) {
    if (starts[p]) known.clear();
    mir::Instruction& instruction = instructions[p];
    // A callee given a link to this frame may write any of its locals.
    if (instruction.is<mir::ins::Call>()) known.clear();
    std::optional<Lookup> entry;
    if (const auto* lookup = instruction.get_if<mir::ins::IndexLookup>();
        lookup != nullptr && fixed_layout(lookup->source.layout) &&
        plain_operand(builder, lookup->source.base) && plain_operand(builder, lookup->index) &&
        own_local(builder, exposed_locals, lookup->result.base) &&
        own_local(builder, exposed_locals, lookup->result.layout)) {
      entry = Lookup{lookup->source, lookup->index, lookup->result.base};
      auto same = std::find_if(known.begin(), known.end(), [&](const Lookup& earlier) {
        return earlier.source == lookup->source && earlier.index == lookup->index;
      });
      if (same != known.end() && unread(lookup->result.layout) && same->element != lookup->result.base) {
        instruction = mir::ins::CopyScalar{mir::ScalarSource::local(same->element), lookup->result.base};
        entry.reset();
      }
    }
    bool kept = entry.has_value();
    optimize::written_ranges(instruction, [&](std::uint64_t start, std::uint64_t end) {
      std::erase_if(known, [&](const Lookup& earlier) { return overwrites(earlier, start, end); });
      kept = kept && !overwrites_operands(*entry, start, end);
    });
    if (!kept) continue;
    if (known.size() == REMEMBERED) known.erase(known.begin());
    known.push_back(*entry);
  }
}

}  // namespace lowering::composites
