// Walks over the scalar leaves of a value by its layout, and the walks built on it.
#pragma once

#include <cstdint>
#include <vector>

#include "mir/layouts/queries.h"
#include "util/result.h"

namespace mir::layouts {

// One scalar leaf: its address (0 when walking a layout without a value), width and signedness.
struct Leaf {
  std::uint64_t address = 0;
  std::uint32_t width = 8;
  bool is_signed = false;
  bool is_fp = false;
  const LayoutHeader* layout = nullptr;
};

// Visits the scalar leaves of the value at `data` (a segmented address) in storage order: arrays element by
// element at steps of |stride|, records field by field at their offsets.
template <class Action>
void for_each_leaf(const Memory& memory, std::uint64_t layout, std::uint64_t data, Action&& action) {
  LayoutHeader header = read_layout(memory, layout);
  Leaf leaf;
  leaf.address = data;
  leaf.layout = &header;
  if (const auto* discrete = std::get_if<DiscreteLayout>(&header)) {
    leaf.width = access_width(discrete->access_type);
    leaf.is_signed = access_is_signed(discrete->access_type);
    return action(leaf);
  }
  if (std::holds_alternative<FpLayout>(header)) {
    leaf.is_fp = true;
    return action(leaf);
  }
  if (const auto* array = std::get_if<ArrayLayout>(&header)) {
    std::uint32_t length = array_length(*array);
    if (length == 0) return;
    std::uint64_t step = array->stride < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(array->stride)
                                           : static_cast<std::uint64_t>(array->stride);
    LayoutHeader element = read_layout(memory, array->inner_layout);
    if (is_scalar(element)) {
      Leaf scalar;
      scalar.layout = &element;
      if (const auto* discrete = std::get_if<DiscreteLayout>(&element)) {
        scalar.width = access_width(discrete->access_type);
        scalar.is_signed = access_is_signed(discrete->access_type);
      } else {
        scalar.is_fp = true;
      }
      for (std::uint32_t i = 0; i < length; ++i) {
        scalar.address = data == 0 ? 0 : data + step * i;
        action(scalar);
      }
      return;
    }
    for (std::uint32_t i = 0; i < length; ++i)
      for_each_leaf(memory, array->inner_layout, data == 0 ? 0 : data + step * i, action);
    return;
  }
  const auto& record = std::get<RecordLayoutHeader>(header);
  const std::byte* bytes = layout_bytes(memory, layout);
  for (std::uint32_t i = 0; i < record.num_fields; ++i) {
    RecordField field = read_field(bytes, i);
    for_each_leaf(memory, field.layout, data == 0 ? 0 : data + field.offset, action);
  }
}

// Writes each leaf's T'LEFT with the leaf's width.
void default_initialize(const Memory& memory, std::uint64_t layout, std::uint64_t data);

// Each leaf sign- or zero-extended to 64 bits (floating leaves as their bits).
std::vector<std::uint64_t> collect_values(const Memory& memory, std::uint64_t layout, std::uint64_t data);

// Each leaf read as an entity identifier: 1, 2 or 4 bytes extended by signedness; all ones is fatal.
template <class F>
void for_each_entity_id(const Memory& memory, std::uint64_t layout, std::uint64_t data, F&& f);
std::vector<std::uint32_t> collect_entity_ids(const Memory& memory, std::uint64_t layout, std::uint64_t data);

// Reads each leaf as a signal identifier and forces the signal whose index is its complement.
template <class Force>
void force_each_signal(const Memory& memory, std::uint64_t layout, std::uint64_t data, Force&& force) {
  for_each_entity_id(memory, layout, data, [&](std::uint32_t id) { force(~id); });
}

// Walks the layout alone and reads (and drops) one 8-byte word per scalar leaf; stops at the first failure.
template <class E, class Read>
util::Status<E> skip_in_file(const Memory& memory, std::uint64_t layout, Read&& read_word) {
  std::optional<E> failure;
  for_each_leaf(memory, layout, 0, [&](const Leaf&) {
    if (failure) return;
    util::Status<E> status = read_word();
    if (!status.ok()) failure.emplace(std::move(status).error());
  });
  if (failure) return util::Err(std::move(*failure));
  return util::Unit{};
}

namespace detail {
std::uint32_t entity_id_at(const Memory& memory, const Leaf& leaf);
}  // namespace detail

template <class F>
void for_each_entity_id(const Memory& memory, std::uint64_t layout, std::uint64_t data, F&& f) {
  for_each_leaf(memory, layout, data, [&](const Leaf& leaf) { f(detail::entity_id_at(memory, leaf)); });
}

}  // namespace mir::layouts
