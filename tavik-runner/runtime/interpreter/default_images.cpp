// The default values of small record and array layouts on the read-only heap, walked once and then copied
// whole.
#include "runtime/interpreter/default_images.h"

#include <cstring>

#include "memory/segmented_address.h"
#include "runtime/interpreter/context.h"
#include "runtime/interpreter/default_values.h"

namespace runtime::interpreter {

void DefaultImages::write(const InterpreterContext& context, std::uint64_t address, std::byte* target,
                          std::uint64_t layout, std::uint64_t bytes) {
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
