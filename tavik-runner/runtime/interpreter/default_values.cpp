// Default values: every scalar of a place set to its subtype's left value, through arrays and records.
#include "runtime/interpreter/default_values.h"

#include <algorithm>
#include <cstring>

#include "mir/layouts/records.h"
#include "runtime/interpreter/addresses.h"
#include "util/fatal.h"

namespace runtime::interpreter {

namespace layouts = mir::layouts;

namespace {

// The default value of the layout record at `layout` written at `value`, the records read in place.
void write_default_at(const InterpreterContext& context, const std::byte* layout, std::byte* value) {
  switch (layouts::layout_kind_word(layout)) {
    case static_cast<std::uint32_t>(layouts::LayoutKind::Discrete): {
      const layouts::DiscreteLayout discrete = read_discrete_layout(layout);
      write_discrete(value, static_cast<std::uint32_t>(discrete.access_type),
                     static_cast<std::uint64_t>(discrete.left));
      return;
    }
    case static_cast<std::uint32_t>(layouts::LayoutKind::Fp):
      // The left bound is the record's first word after the kind.
      std::memcpy(value, layout + 8, 8);
      return;
    case static_cast<std::uint32_t>(layouts::LayoutKind::Array): {
      const layouts::ArrayLayout array = layouts::read_array_layout(layout);
      std::uint32_t length = range_length(array.left, array.right, array.ascending());
      if (length == 0) return;
      // The first element gets its default; the others copy its bytes: one fill for bytes, packed ones in
      // doubling runs.
      const std::byte* inner =
          native_pointer(context, array.inner_layout, "layout pointer should be non-null");
      write_default_at(context, inner, value);
      std::uint64_t stride = array.stride < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(array.stride)
                                              : static_cast<std::uint64_t>(array.stride);
      std::uint64_t size = layout_size(inner);
      if (stride == 1 && size == 1) {
        std::memset(value + 1, std::to_integer<int>(value[0]), length - 1);
        return;
      }
      if (stride == size) {
        std::uint64_t total = std::uint64_t{length} * size;
        for (std::uint64_t filled = size; filled < total;) {
          std::uint64_t run = std::min(filled, total - filled);
          std::memcpy(value + filled, value, run);
          filled += run;
        }
        return;
      }
      for (std::uint32_t k = 1; k < length; ++k) std::memmove(value + k * stride, value, size);
      return;
    }
    case static_cast<std::uint32_t>(layouts::LayoutKind::Record): {
      const std::uint32_t count = layouts::read_record_layout(layout).num_fields;
      for (std::uint32_t field = 0; field < count; ++field) {
        const layouts::RecordField entry = layouts::read_field(layout, field);
        write_default_at(context, native_pointer(context, entry.layout, "layout pointer should be non-null"),
                         value + entry.offset);
      }
      return;
    }
  }
  util::fatal("a layout has one of four kinds");
}

}  // namespace

void write_default(const InterpreterContext& context, const ValueCursor& target) {
  write_default_at(context, target.layout, target.value);
}

void default_init(const InterpreterContext& context, std::uint64_t address, std::uint64_t layout) {
  if (address == 0) util::fatal("composite base pointer should be non-null");
  if (layout == 0) util::fatal("layout pointer should be non-null");
  write_default(context, make_cursor(context, address, layout));
}

}  // namespace runtime::interpreter
