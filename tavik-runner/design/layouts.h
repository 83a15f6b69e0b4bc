// The design's view of read-only layout records: leaf walks and containment of layouts.
#pragma once

#include <cstdint>
#include <vector>

#include "mir/layouts/memory.h"
#include "runtime/module/module.h"

namespace design::layouts {

// The module's read-only heap behind the layout readers; any other region is an internal error.
class ReadOnlyMemory : public mir::layouts::Memory {
 public:
  explicit ReadOnlyMemory(const runtime::module::Module& module) : module_(module) {}
  std::byte* resolve(std::uint64_t address) const override;

 private:
  const runtime::module::Module& module_;
};

// The number of scalar leaves of a layout (a null array has none).
std::uint64_t leaf_count(const runtime::module::Module& module, std::uint64_t layout);
// Appends the address of every leaf layout in leaf order.
void leaf_layouts(const runtime::module::Module& module, std::uint64_t layout,
                  std::vector<std::uint64_t>& out);
// Appends the layouts of the `count` leaves from position `first` in leaf order, walking only the parts
// that hold them; false (with `out` partly appended) where the layout has fewer leaves.
bool leaf_layouts_in(const runtime::module::Module& module, std::uint64_t layout, std::uint64_t first,
                     std::uint64_t count, std::vector<std::uint64_t>& out);
// Whether the scalar layout is a floating-point one.
bool is_real(const runtime::module::Module& module, std::uint64_t layout);
// Whether some leaf of the layout is a floating-point scalar.
bool has_real_leaf(const runtime::module::Module& module, std::uint64_t layout);
// Whether the word, as the scalar layout reads it, belongs to the layout's range.
bool word_in_layout(const runtime::module::Module& module, std::uint64_t layout, std::uint64_t word);
// Whether every value of layout b is a value of layout a.
bool layout_contains(const runtime::module::Module& module, std::uint64_t a, std::uint64_t b);

}  // namespace design::layouts
