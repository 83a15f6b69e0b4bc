// Instances of the leaf walk that read and write values.
#include "mir/layouts/leaves.h"

#include <bit>
#include <cstring>

#include "util/fatal.h"

namespace mir::layouts {

namespace {

std::uint64_t read_extended(const std::byte* at, std::uint32_t width, bool is_signed) {
  switch (width) {
    case 1: {
      std::uint8_t v;
      std::memcpy(&v, at, 1);
      return is_signed ? static_cast<std::uint64_t>(std::int64_t{static_cast<std::int8_t>(v)}) : v;
    }
    case 2: {
      std::uint16_t v;
      std::memcpy(&v, at, 2);
      return is_signed ? static_cast<std::uint64_t>(std::int64_t{static_cast<std::int16_t>(v)}) : v;
    }
    case 4: {
      std::uint32_t v;
      std::memcpy(&v, at, 4);
      return is_signed ? static_cast<std::uint64_t>(std::int64_t{static_cast<std::int32_t>(v)}) : v;
    }
    default: {
      std::uint64_t v;
      std::memcpy(&v, at, 8);
      return v;
    }
  }
}

}  // namespace

void default_initialize(const Memory& memory, std::uint64_t layout, std::uint64_t data) {
  for_each_leaf(memory, layout, data, [&](const Leaf& leaf) {
    std::byte* at = memory.resolve(leaf.address);
    if (leaf.is_fp) {
      double left = std::get<FpLayout>(*leaf.layout).left;
      std::memcpy(at, &left, 8);
      return;
    }
    // Little-endian: the low bytes of T'LEFT are the value at the leaf's width.
    std::int64_t left = std::get<DiscreteLayout>(*leaf.layout).left;
    std::memcpy(at, &left, leaf.width);
  });
}

std::vector<std::uint64_t> collect_values(const Memory& memory, std::uint64_t layout, std::uint64_t data) {
  std::vector<std::uint64_t> values;
  values.reserve(64);
  for_each_leaf(memory, layout, data, [&](const Leaf& leaf) {
    values.push_back(
        read_extended(memory.resolve(leaf.address), leaf.is_fp ? 8 : leaf.width, leaf.is_signed));
  });
  return values;
}

namespace detail {
std::uint32_t entity_id_at(const Memory& memory, const Leaf& leaf) {
  std::uint32_t width = !leaf.is_fp && leaf.width < 4 ? leaf.width : 4;
  auto id = static_cast<std::uint32_t>(read_extended(memory.resolve(leaf.address), width, leaf.is_signed));
  if (id == 0xFFFFFFFFu) [[unlikely]]
    util::fatal("entity ID should be valid");
  return id;
}
}  // namespace detail

std::vector<std::uint32_t> collect_entity_ids(const Memory& memory, std::uint64_t layout,
                                              std::uint64_t data) {
  std::vector<std::uint32_t> ids;
  ids.reserve(256);
  for_each_entity_id(memory, layout, data, [&](std::uint32_t id) { ids.push_back(id); });
  return ids;
}

}  // namespace mir::layouts
