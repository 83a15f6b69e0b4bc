// Default values: every scalar of a place set to its subtype's left value, through arrays and records.
#include "runtime/interpreter/default_values.h"

#include <algorithm>
#include <cstring>

#include "mir/layouts/records.h"
#include "util/fatal.h"

namespace runtime::interpreter {

namespace layouts = mir::layouts;

void write_default(const InterpreterContext& context, const ValueCursor& target) {
  const layouts::LayoutHeader header = layouts::read_layout(target.header);
  if (const auto* discrete = std::get_if<layouts::DiscreteLayout>(&header)) {
    write_discrete(target.value, static_cast<std::uint32_t>(discrete->access_type),
                   static_cast<std::uint64_t>(discrete->left));
  } else if (const auto* real = std::get_if<layouts::FpLayout>(&header)) {
    std::memcpy(target.value, &real->left, 8);
  } else if (const auto* array = std::get_if<layouts::ArrayLayout>(&header)) {
    std::uint32_t length = range_length(array->left, array->right, array->ascending());
    if (length == 0) return;
    // The first element gets its default; the others copy its bytes, packed ones in doubling runs.
    ValueCursor first = element_cursor(context, target, 0);
    write_default(context, first);
    std::uint64_t stride = target.element_stride();
    std::uint64_t size = layout_size(first.layout);
    if (stride == size && first.value == target.value) {
      std::uint64_t total = std::uint64_t{length} * size;
      for (std::uint64_t filled = size; filled < total;) {
        std::uint64_t run = std::min(filled, total - filled);
        std::memcpy(target.value + filled, target.value, run);
        filled += run;
      }
      return;
    }
    for (std::uint32_t k = 1; k < length; ++k) std::memmove(target.value + k * stride, first.value, size);
  } else {
    const auto record = std::get<layouts::RecordLayoutHeader>(header);
    for (std::uint32_t field = 0; field < record.num_fields; ++field)
      write_default(context, field_cursor(context, target, field));
  }
}

void default_init(const InterpreterContext& context, std::uint64_t address, std::uint64_t layout) {
  if (address == 0) util::fatal("composite base pointer should be non-null");
  if (layout == 0) util::fatal("layout pointer should be non-null");
  write_default(context, make_cursor(context, address, layout));
}

}  // namespace runtime::interpreter
