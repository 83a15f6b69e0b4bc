// Signal-id and slot-value layouts, interned leaves, element and slice leaves, and layout comparisons.
#include "design/signal_layouts.h"

#include <bit>
#include <cstring>
#include <limits>

#include "design/layouts.h"
#include "mir/layouts/queries.h"

namespace design::layouts {

namespace {

using runtime::module::SizedLayout;
namespace ml = mir::layouts;

ml::LayoutHeader header_of(const runtime::module::Module& module, std::uint64_t layout) {
  return ml::read_layout(ReadOnlyMemory(module), layout);
}

std::uint64_t read_only(std::uint64_t offset) { return ml::make_address(ml::REGION_READ_ONLY, offset); }

// Rebuilds the array and record structure of a layout over new leaves.
template <class Leaf>
util::Result<SizedLayout, std::string> rebuild(runtime::module::Module& module, std::uint64_t layout,
                                               Leaf&& leaf) {
  ml::LayoutHeader header = header_of(module, layout);
  if (const auto* array = std::get_if<ml::ArrayLayout>(&header)) {
    auto element = rebuild(module, array->inner_layout, leaf);
    if (!element) return element;
    auto made = runtime::evaluation::array_index_range(module, array->left, array->right, array->ascending(),
                                                       *element);
    if (!made) return util::Err(std::move(made).error().message);
    return *made;
  }
  if (std::holds_alternative<ml::RecordLayoutHeader>(header)) {
    std::vector<SizedLayout> fields;
    ml::RecordFields table = ml::record_fields(ReadOnlyMemory(module), layout);
    for (std::uint32_t i = 0; i < table.size(); ++i) {
      auto field = rebuild(module, table[i].layout, leaf);
      if (!field) return field;
      fields.push_back(*field);
    }
    auto made = runtime::module::record_layout(module, fields);
    if (!made) return util::Err(std::move(made).error().message);
    return *made;
  }
  return leaf(header);
}

std::uint32_t length_of(const ml::ArrayLayout& array) { return ml::array_length(array); }

// Position of an index within an array's range, counted from the left bound; none outside it.
std::optional<std::uint32_t> position_of(const ml::ArrayLayout& array, std::int64_t index) {
  std::uint32_t length = length_of(array);
  std::int64_t offset = array.ascending() ? index - array.left : std::int64_t{array.left} - index;
  if (offset < 0 || offset >= std::int64_t{length}) return std::nullopt;
  return static_cast<std::uint32_t>(offset);
}

}  // namespace

util::Result<SizedLayout, std::string> LeafLayouts::leaf(runtime::module::Module& module,
                                                         const ml::LayoutHeader& scalar) {
  std::tuple<std::uint64_t, std::uint64_t, std::int32_t, bool> key;
  if (const auto* discrete = std::get_if<ml::DiscreteLayout>(&scalar)) {
    key = {static_cast<std::uint64_t>(discrete->left), static_cast<std::uint64_t>(discrete->right),
           static_cast<std::int32_t>(discrete->access_type), discrete->ascending};
  } else if (const auto* real = std::get_if<ml::FpLayout>(&scalar)) {
    key = {std::bit_cast<std::uint64_t>(real->left), std::bit_cast<std::uint64_t>(real->right), -1,
           real->ascending};
  } else {
    util::fatal("internal error: entered unreachable code: a leaf layout is scalar");
  }
  if (auto found = leaves_.find(key); found != leaves_.end()) return found->second;
  TAVIK_ASSERT(!module.read_only_heap.is_locked(), "assertion failed: !self.is_locked");
  auto offset = runtime::module::push_layout_node(module.read_only_heap, scalar);
  if (!offset) return util::Err(std::move(offset).error().message);
  bool real = std::get<2>(key) < 0;
  std::uint32_t width = real ? 8 : mir::access_width(std::get<ml::DiscreteLayout>(scalar).access_type);
  SizedLayout made{read_only(*offset), width, static_cast<std::uint8_t>(std::countr_zero(width))};
  leaves_.emplace(key, made);
  return made;
}

util::Result<SizedLayout, std::string> signal_id_layout(runtime::module::Module& module,
                                                        std::uint64_t layout) {
  SizedLayout id{read_only(module.builtin_layout(runtime::module::BuiltinLayout::Id)), 4, 2};
  return rebuild(module, layout,
                 [&](const ml::LayoutHeader&) -> util::Result<SizedLayout, std::string> { return id; });
}

util::Result<SizedLayout, std::string> slot_value_layout(runtime::module::Module& module, LeafLayouts& leaves,
                                                         std::uint64_t layout) {
  return rebuild(module, layout, [&](const ml::LayoutHeader& header) {
    if (std::holds_alternative<ml::FpLayout>(header))
      return leaves.leaf(module, ml::FpLayout{-std::numeric_limits<double>::infinity(),
                                              std::numeric_limits<double>::infinity(), true});
    return leaves.leaf(
        module, ml::DiscreteLayout{std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max(), true, mir::AccessType::U64});
  });
}

std::optional<LeafRange> element_leaves(const runtime::module::Module& module, std::uint64_t layout,
                                        std::int64_t index_or_field) {
  ml::LayoutHeader header = header_of(module, layout);
  if (const auto* array = std::get_if<ml::ArrayLayout>(&header)) {
    std::optional<std::uint32_t> position = position_of(*array, index_or_field);
    if (!position) return std::nullopt;
    auto per_element = static_cast<std::uint32_t>(leaf_count(module, array->inner_layout));
    return LeafRange{*position * per_element, per_element, array->inner_layout};
  }
  if (std::holds_alternative<ml::RecordLayoutHeader>(header)) {
    ml::RecordFields fields = ml::record_fields(ReadOnlyMemory(module), layout);
    if (index_or_field < 0 || index_or_field >= fields.size()) return std::nullopt;
    std::uint32_t first = 0;
    for (std::uint32_t i = 0; i < index_or_field; ++i)
      first += static_cast<std::uint32_t>(leaf_count(module, fields[i].layout));
    std::uint64_t field = fields[static_cast<std::uint32_t>(index_or_field)].layout;
    return LeafRange{first, static_cast<std::uint32_t>(leaf_count(module, field)), field};
  }
  return std::nullopt;
}

std::optional<LeafRange> slice_leaves(const runtime::module::Module& module, std::uint64_t array_layout,
                                      std::int64_t left, std::int64_t right, bool ascending) {
  ml::LayoutHeader header = header_of(module, array_layout);
  const auto* array = std::get_if<ml::ArrayLayout>(&header);
  if (array == nullptr) return std::nullopt;
  ml::IndexRange range{array->left, array->right, array->ascending()};
  if (ml::check_slice(range, {left, right, ascending}).kind != ml::SliceCheck::Kind::Ok) return std::nullopt;
  bool null = ascending ? right < left : left < right;
  if (null) return LeafRange{0, 0, 0};
  auto per_element = static_cast<std::uint32_t>(leaf_count(module, array->inner_layout));
  std::optional<std::uint32_t> first = position_of(*array, left);
  std::optional<std::uint32_t> last = position_of(*array, right);
  if (!first || !last) return std::nullopt;
  return LeafRange{*first * per_element, (*last - *first + 1) * per_element, 0};
}

void left_leaf_values(const runtime::module::Module& module, std::uint64_t layout,
                      std::vector<std::uint64_t>& out) {
  std::vector<std::uint64_t> leaves;
  leaf_layouts(module, layout, leaves);
  for (std::uint64_t leaf : leaves) {
    ml::LayoutHeader header = header_of(module, leaf);
    if (const auto* discrete = std::get_if<ml::DiscreteLayout>(&header))
      out.push_back(static_cast<std::uint64_t>(discrete->left));
    else
      out.push_back(std::bit_cast<std::uint64_t>(std::get<ml::FpLayout>(header).left));
  }
}

bool same_layout(const runtime::module::Module& module, std::uint64_t a, std::uint64_t b) {
  if (a == b) return true;
  ml::LayoutHeader x = header_of(module, a);
  ml::LayoutHeader y = header_of(module, b);
  if (x.index() != y.index()) return false;
  if (const auto* ax = std::get_if<ml::ArrayLayout>(&x)) {
    const auto& ay = std::get<ml::ArrayLayout>(y);
    return ax->left == ay.left && ax->right == ay.right && ax->stride == ay.stride &&
           ax->size_direction == ay.size_direction && same_layout(module, ax->inner_layout, ay.inner_layout);
  }
  if (const auto* rx = std::get_if<ml::RecordLayoutHeader>(&x)) {
    const auto& ry = std::get<ml::RecordLayoutHeader>(y);
    if (rx->num_fields != ry.num_fields || rx->size != ry.size) return false;
    ml::RecordFields fx = ml::record_fields(ReadOnlyMemory(module), a);
    ml::RecordFields fy = ml::record_fields(ReadOnlyMemory(module), b);
    for (std::uint32_t i = 0; i < fx.size(); ++i)
      if (fx[i].offset != fy[i].offset || !same_layout(module, fx[i].layout, fy[i].layout)) return false;
    return true;
  }
  return x == y;
}

bool same_subtype(const runtime::module::Module& module, std::uint64_t a, std::uint64_t b) {
  if (a == b) return true;
  ml::LayoutHeader x = header_of(module, a);
  ml::LayoutHeader y = header_of(module, b);
  if (x.index() != y.index()) return false;
  if (const auto* dx = std::get_if<ml::DiscreteLayout>(&x)) {
    const auto& dy = std::get<ml::DiscreteLayout>(y);
    return dx->left == dy.left && dx->right == dy.right && dx->ascending == dy.ascending;
  }
  if (const auto* fx = std::get_if<ml::FpLayout>(&x)) {
    const auto& fy = std::get<ml::FpLayout>(y);
    return fx->left == fy.left && fx->right == fy.right && fx->ascending == fy.ascending;
  }
  if (const auto* ax = std::get_if<ml::ArrayLayout>(&x)) {
    const auto& ay = std::get<ml::ArrayLayout>(y);
    return ax->left == ay.left && ax->right == ay.right && ax->ascending() == ay.ascending() &&
           same_subtype(module, ax->inner_layout, ay.inner_layout);
  }
  ml::RecordFields fx = ml::record_fields(ReadOnlyMemory(module), a);
  ml::RecordFields fy = ml::record_fields(ReadOnlyMemory(module), b);
  if (fx.size() != fy.size()) return false;
  for (std::uint32_t i = 0; i < fx.size(); ++i)
    if (!same_subtype(module, fx[i].layout, fy[i].layout)) return false;
  return true;
}

bool same_shape(const runtime::module::Module& module, std::uint64_t a, std::uint64_t b) {
  ml::LayoutHeader x = header_of(module, a);
  ml::LayoutHeader y = header_of(module, b);
  if (ml::is_scalar(x) && ml::is_scalar(y)) return true;
  if (const auto* ax = std::get_if<ml::ArrayLayout>(&x)) {
    const auto* ay = std::get_if<ml::ArrayLayout>(&y);
    if (ay == nullptr || ax->left != ay->left || ax->right != ay->right || ax->ascending() != ay->ascending())
      return false;
    return length_of(*ax) == 0 || same_shape(module, ax->inner_layout, ay->inner_layout);
  }
  if (std::holds_alternative<ml::RecordLayoutHeader>(x) &&
      std::holds_alternative<ml::RecordLayoutHeader>(y)) {
    ml::RecordFields fx = ml::record_fields(ReadOnlyMemory(module), a);
    ml::RecordFields fy = ml::record_fields(ReadOnlyMemory(module), b);
    if (fx.size() != fy.size()) return false;
    for (std::uint32_t i = 0; i < fx.size(); ++i)
      if (!same_shape(module, fx[i].layout, fy[i].layout)) return false;
    return true;
  }
  return false;
}

}  // namespace design::layouts
