// Leaf walks and containment over the module's read-only layouts.
#include "design/layouts.h"

#include <algorithm>
#include <bit>

#include "mir/layouts/leaves.h"
#include "mir/layouts/queries.h"

namespace design::layouts {

std::byte* ReadOnlyMemory::resolve(std::uint64_t address) const {
  TAVIK_ASSERT(mir::layouts::region_of(address) == mir::layouts::REGION_READ_ONLY,
               "lowering reads only read-only layouts");
  return module_.read_only_heap.base() + mir::layouts::offset_of(address);
}

std::uint64_t leaf_count(const runtime::module::Module& module, std::uint64_t layout) {
  ReadOnlyMemory memory(module);
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(memory, layout);
  if (const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header)) {
    std::uint32_t length = mir::layouts::array_length(*array);
    return length == 0 ? 0 : length * leaf_count(module, array->inner_layout);
  }
  if (std::holds_alternative<mir::layouts::RecordLayoutHeader>(header)) {
    std::uint64_t total = 0;
    mir::layouts::RecordFields fields = mir::layouts::record_fields(memory, layout);
    for (std::uint32_t i = 0; i < fields.size(); ++i) total += leaf_count(module, fields[i].layout);
    return total;
  }
  return 1;
}

void leaf_layouts(const runtime::module::Module& module, std::uint64_t layout,
                  std::vector<std::uint64_t>& out) {
  ReadOnlyMemory memory(module);
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(memory, layout);
  if (const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header)) {
    std::uint32_t length = mir::layouts::array_length(*array);
    if (length == 0) return;
    std::size_t start = out.size();
    leaf_layouts(module, array->inner_layout, out);
    std::size_t per_element = out.size() - start;
    for (std::uint32_t i = 1; i < length; ++i)
      for (std::size_t k = 0; k < per_element; ++k) out.push_back(out[start + k]);
    return;
  }
  if (std::holds_alternative<mir::layouts::RecordLayoutHeader>(header)) {
    mir::layouts::RecordFields fields = mir::layouts::record_fields(memory, layout);
    for (std::uint32_t i = 0; i < fields.size(); ++i) leaf_layouts(module, fields[i].layout, out);
    return;
  }
  out.push_back(layout);
}

bool leaf_layouts_in(const runtime::module::Module& module, std::uint64_t layout, std::uint64_t first,
                     std::uint64_t count, std::vector<std::uint64_t>& out) {
  if (count == 0) return true;
  ReadOnlyMemory memory(module);
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(memory, layout);
  if (const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header)) {
    std::uint32_t length = mir::layouts::array_length(*array);
    std::uint64_t per_element = length == 0 ? 0 : leaf_count(module, array->inner_layout);
    if (per_element == 0 || (first + count - 1) / per_element >= length) return false;
    // Every element has the leaves of the inner layout: those of one whole element are walked once.
    std::size_t whole = 0;
    bool have_whole = false;
    for (std::uint64_t offset = first % per_element; count > 0; offset = 0) {
      std::uint64_t take = std::min(per_element - offset, count);
      if (take == per_element && have_whole) {
        for (std::size_t k = 0; k < per_element; ++k) out.push_back(out[whole + k]);
      } else {
        std::size_t start = out.size();
        if (!leaf_layouts_in(module, array->inner_layout, offset, take, out)) return false;
        if (take == per_element) {
          whole = start;
          have_whole = true;
        }
      }
      count -= take;
    }
    return true;
  }
  if (std::holds_alternative<mir::layouts::RecordLayoutHeader>(header)) {
    mir::layouts::RecordFields fields = mir::layouts::record_fields(memory, layout);
    for (std::uint32_t i = 0; i < fields.size() && count > 0; ++i) {
      std::uint64_t leaves = leaf_count(module, fields[i].layout);
      if (first >= leaves) {
        first -= leaves;
        continue;
      }
      std::uint64_t take = std::min(leaves - first, count);
      if (!leaf_layouts_in(module, fields[i].layout, first, take, out)) return false;
      first = 0;
      count -= take;
    }
    return count == 0;
  }
  if (first != 0 || count != 1) return false;
  out.push_back(layout);
  return true;
}

bool is_real(const runtime::module::Module& module, std::uint64_t layout) {
  ReadOnlyMemory memory(module);
  return std::holds_alternative<mir::layouts::FpLayout>(mir::layouts::read_layout(memory, layout));
}

bool has_real_leaf(const runtime::module::Module& module, std::uint64_t layout) {
  ReadOnlyMemory memory(module);
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(memory, layout);
  if (const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header))
    return has_real_leaf(module, array->inner_layout);
  if (std::holds_alternative<mir::layouts::RecordLayoutHeader>(header)) {
    mir::layouts::RecordFields fields = mir::layouts::record_fields(memory, layout);
    for (std::uint32_t i = 0; i < fields.size(); ++i)
      if (has_real_leaf(module, fields[i].layout)) return true;
    return false;
  }
  return std::holds_alternative<mir::layouts::FpLayout>(header);
}

bool word_in_layout(const runtime::module::Module& module, std::uint64_t layout, std::uint64_t word) {
  ReadOnlyMemory memory(module);
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(memory, layout);
  if (const auto* discrete = std::get_if<mir::layouts::DiscreteLayout>(&header)) {
    auto value = static_cast<std::int64_t>(word);
    return discrete->ascending ? discrete->left <= value && value <= discrete->right
                               : discrete->right <= value && value <= discrete->left;
  }
  const auto& fp = std::get<mir::layouts::FpLayout>(header);
  auto value = std::bit_cast<double>(word);
  return fp.ascending ? fp.left <= value && value <= fp.right : fp.right <= value && value <= fp.left;
}

bool layout_contains(const runtime::module::Module& module, std::uint64_t a, std::uint64_t b) {
  return mir::layouts::contains(ReadOnlyMemory(module), a, b);
}

}  // namespace design::layouts
