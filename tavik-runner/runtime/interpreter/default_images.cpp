// The default values of small record and array layouts on the read-only heap, walked once and then copied
// whole.
#include "runtime/interpreter/default_images.h"

#include <cstring>

#include "memory/segmented_address.h"
#include "mir/layouts/records.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/context.h"
#include "runtime/interpreter/default_values.h"
#include "runtime/interpreter/layouts.h"

namespace runtime::interpreter {

namespace {

// A vector of one-byte discrete elements, as a `new STRING(1 to n)`, filled with its element's left value
// without walking the layouts; false for other layouts.
bool write_byte_vector_default(const InterpreterContext& context, const std::byte* record,
                               std::byte* target) {
  if (mir::layouts::layout_kind_word(record) != static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array))
    return false;
  const mir::layouts::ArrayLayout array = mir::layouts::read_array_layout(record);
  if ((array.stride != 1 && array.stride != -1) || array.inner_layout == 0) return false;
  const std::byte* inner = resolved_pointer(context, array.inner_layout);
  if (mir::layouts::layout_kind_word(inner) !=
          static_cast<std::uint32_t>(mir::layouts::LayoutKind::Discrete) ||
      layout_size(inner) != 1)
    return false;
  const std::uint32_t length = range_length(array.left, array.right, array.ascending());
  if (length == 0) return true;
  const mir::layouts::DiscreteLayout element = read_discrete_layout(inner);
  write_discrete(target, static_cast<std::uint32_t>(element.access_type),
                 static_cast<std::uint64_t>(element.left));
  std::memset(target + 1, std::to_integer<int>(target[0]), length - 1);
  return true;
}

}  // namespace

void DefaultImages::write(const InterpreterContext& context, std::uint64_t address, std::byte* target,
                          std::uint64_t layout, std::uint64_t bytes) {
  if (layout != 0 && bytes != 0 &&
      write_byte_vector_default(context, resolved_pointer(context, layout), target))
    return;
  bool constant = memory::segment_tag(layout) == static_cast<std::uint8_t>(memory::Segment::ReadOnlyHeap);
  if (!constant || bytes > MAX_BYTES || bytes == 0) {
    default_init(context, address, layout);
    return;
  }
  // Layout records lie 8-byte aligned.
  Image& image = images_[(layout >> 3) % images_.size()];
  if (image.layout == layout && image.bytes.size() == bytes) {
    std::memcpy(target, image.bytes.data(), bytes);
    return;
  }
  std::memset(target, 0, bytes);
  default_init(context, address, layout);
  image.layout = layout;
  image.bytes.assign(target, target + bytes);
}

}  // namespace runtime::interpreter
