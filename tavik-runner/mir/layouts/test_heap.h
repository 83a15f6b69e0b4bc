// Test fixture: a small heap of layout records and values behind the Memory interface.
#pragma once

#include <cstring>
#include <vector>

#include "mir/layouts/memory.h"

namespace mir::layouts::testing {

class TestHeap : public Memory {
 public:
  explicit TestHeap(std::uint8_t region = REGION_READ_ONLY) : region_(region) { bytes_.resize(8); }

  std::byte* resolve(std::uint64_t address) const override {
    TAVIK_ASSERT(region_of(address) == region_ || region_of(address) == REGION_READ_WRITE,
                 "the test heap holds the address");
    return const_cast<std::byte*>(bytes_.data()) + offset_of(address);
  }

  std::uint64_t allocate(std::size_t size, std::uint8_t region) {
    std::size_t at = (bytes_.size() + 7) / 8 * 8;
    bytes_.resize(at + size);
    return make_address(region, at);
  }
  std::uint64_t add(const LayoutHeader& layout, std::vector<RecordField> fields = {}) {
    std::uint64_t address = allocate(LAYOUT_RECORD_BYTES + RECORD_FIELD_BYTES * fields.size(), region_);
    write_layout(resolve(address), layout);
    for (std::uint32_t i = 0; i < fields.size(); ++i) write_field(resolve(address), i, fields[i]);
    return address;
  }
  std::uint64_t discrete(std::int64_t left, std::int64_t right, bool ascending, AccessType access) {
    return add(DiscreteLayout{left, right, ascending, access});
  }
  std::uint64_t array(std::int32_t left, std::int32_t right, bool ascending, std::int64_t stride,
                      std::uint64_t element) {
    return add(ArrayLayout{left, right, stride, ascending ? 1u : 0u, element});
  }
  // Value storage on the read-write region.
  std::uint64_t value(std::size_t size) { return allocate(size, REGION_READ_WRITE); }
  template <class T>
  void put(std::uint64_t address, T v) {
    std::memcpy(resolve(address), &v, sizeof v);
  }
  template <class T>
  T get(std::uint64_t address) const {
    T v;
    std::memcpy(&v, resolve(address), sizeof v);
    return v;
  }

 private:
  std::uint8_t region_;
  std::vector<std::byte> bytes_;
};

}  // namespace mir::layouts::testing
