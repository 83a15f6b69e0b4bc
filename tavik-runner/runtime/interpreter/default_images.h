// The default values of small record and array layouts on the read-only heap, walked once and then copied
// whole, as `new` of such a layout needs them at each allocation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace runtime::interpreter {

struct InterpreterContext;

class DefaultImages {
 public:
  static constexpr std::uint64_t MAX_BYTES = 256;

  // The default value of `layout` written at `address`, whose `bytes` bytes are at `target`: copied from the
  // image when the layout has one, else walked (and kept as an image when the layout is on the read-only
  // heap and takes at most MAX_BYTES bytes, its padding zero).
  void write(const InterpreterContext& context, std::uint64_t address, std::byte* target,
             std::uint64_t layout, std::uint64_t bytes);

 private:
  struct Image {
    std::uint64_t layout = 0;
    std::vector<std::byte> bytes;
  };
  // Direct-mapped by the layout's offset: a layout that meets another's slot takes it over.
  std::array<Image, 16> images_{};
};

}  // namespace runtime::interpreter
