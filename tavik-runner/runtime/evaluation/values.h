// Values produced by evaluations: function-0 result words, their bytes and layouts, and their copies onto
// the module's heaps.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "memory/exhausted.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"
#include "runtime/module/module.h"
#include "util/result.h"

namespace runtime::evaluation {

using mir::layouts::EvaluatedValue;

// Two result words: the word (or base) and the layout. Fatal "function 0 returns {} words, not 2",
// "composite base pointer should be non-null", "layout pointer should be non-null".
EvaluatedValue word_value(std::span<const std::uint64_t> words);
EvaluatedValue composite_value(std::span<const std::uint64_t> words);
EvaluatedValue function_0_value(std::span<const std::uint64_t> words, bool composite);

// Results may point into the heaps, the allocator and the temp stack only.
std::byte* resolve_result_address(const module::Module& module, std::byte* temp_stack_base,
                                  memory::SegmentedAddress address);
// The value size of a layout's root node.
std::uint64_t value_size(const std::byte* layout_node);
std::vector<std::byte> value_bytes(const module::Module& module, std::byte* temp_stack_base,
                                   memory::SegmentedAddress data, memory::SegmentedAddress layout);
// A copy of the layout's nodes that are not on the read-only heap; answers the root's read-only offset.
util::Result<std::uint64_t, memory::Exhausted> copy_layout(module::Module& module, std::byte* temp_stack_base,
                                                           memory::SegmentedAddress layout);
// The value on the read-only heap: (data offset, layout address).
util::Result<std::pair<std::uint64_t, std::uint64_t>, memory::Exhausted> persist_value(
    module::Module& module, std::byte* temp_stack_base, const EvaluatedValue& value);

}  // namespace runtime::evaluation

namespace runtime::module {

// Words written into the read-write heap; fatal "{} is not in the read-write heap", "{} has no room for {}
// bytes".
void write_words(Module& module, memory::SegmentedAddress address, std::span<const std::uint64_t> words);
// The value in storage of its own on the read-write heap (at `destination`, or newly allocated when 0), with
// its layout copied to the read-only heap: answers (read-write address, read-only layout address).
util::Result<std::pair<memory::SegmentedAddress, memory::SegmentedAddress>, memory::Exhausted>
persist_variable(Module& module, std::byte* temp_stack_base, const evaluation::EvaluatedValue& value,
                 memory::SegmentedAddress destination);

struct DataSlot {
  std::uint32_t kind = 0;  // 0 a layout word, 1 a variable, 2 and above a value moved to the read-only heap
  std::uint32_t word = 0;  // word index in the region
};
// Makes a process's data region independent of the evaluation that filled it.
util::Result<util::Unit, memory::Exhausted> persist_data_region(Module& module, std::byte* temp_stack_base,
                                                                memory::SegmentedAddress region,
                                                                std::span<const DataSlot> slots);

}  // namespace runtime::module
