// Default values of constant layouts, written by the layouts' own walk into a buffer of the translator.
#include "jit/translate/default_image.h"

#include "jit/translate/function_translator.h"
#include "memory/segmented_address.h"
#include "mir/layouts/leaves.h"

namespace jit::translate {

namespace {

// An address the walk meets outside the read-only heap and the image.
struct OutsideImage {};

// The read-only heap of the locked module, and the image under the allocator's tag from offset 0.
class ImageMemory : public mir::layouts::Memory {
 public:
  ImageMemory(const runtime::module::Module& module, std::vector<std::byte>& image)
      : module_(module), image_(image) {}

  std::byte* resolve(std::uint64_t address) const override {
    std::uint64_t offset = memory::segment_offset(address);
    switch (memory::segment_tag(address)) {
      case static_cast<std::uint8_t>(memory::Segment::ReadOnlyHeap):
        if (offset >= module_.read_only_heap.length()) throw OutsideImage{};
        return const_cast<std::byte*>(module_.read_only_heap.base()) + offset;
      case static_cast<std::uint8_t>(memory::Segment::Allocator):
        // A leaf is at most 8 bytes wide: the image keeps 8 spare bytes behind the value.
        if (offset + 8 > image_.size()) throw OutsideImage{};
        return image_.data() + offset;
      default:
        throw OutsideImage{};
    }
  }

 private:
  const runtime::module::Module& module_;
  std::vector<std::byte>& image_;
};

}  // namespace

std::optional<std::vector<std::byte>> default_image(const runtime::module::Module& module,
                                                    const mir::ScalarSource& layout) {
  std::optional<std::uint64_t> found = constant_composite_size(module, layout, MAX_IMAGE_BYTES);
  if (!found) return std::nullopt;
  std::uint64_t size = *found;
  std::vector<std::byte> image(size + 8, std::byte{0});
  ImageMemory memory(module, image);
  try {
    mir::layouts::default_initialize(memory, layout.immediate_word(),
                                     memory::make_address(memory::Segment::Allocator, 0));
  } catch (const OutsideImage&) {
    return std::nullopt;
  }
  image.resize(size);
  return image;
}

}  // namespace jit::translate
