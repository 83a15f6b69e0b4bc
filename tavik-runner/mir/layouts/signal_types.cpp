// Signal type descriptions from layouts and the analysed types behind them.
#include "mir/layouts/signal_types.h"

#include <algorithm>

#include "mir/layouts/queries.h"

namespace mir::layouts {

namespace signal_type {
bool operator==(const Array& a, const Array& b) {
  return a.left == b.left && a.right == b.right && a.direction == b.direction &&
         a.element_count == b.element_count && *a.element_type == *b.element_type;
}
bool operator==(const RecordField& a, const RecordField& b) {
  return a.name == b.name && a.element_offset == b.element_offset && *a.type == *b.type;
}
}  // namespace signal_type

namespace {
constexpr std::uint32_t SATURATED = 0xFFFFFFFFu;

std::uint32_t saturating_product(std::uint64_t a, std::uint64_t b) {
  std::uint64_t product = a * b;  // both below 2^32, so no 64-bit overflow
  return product > SATURATED ? SATURATED : static_cast<std::uint32_t>(product);
}

template <class T>
std::pair<T, T> min_max(T left, T right, bool ascending) {
  return ascending ? std::pair{left, right} : std::pair{right, left};
}
Direction direction(bool ascending) { return ascending ? Direction::To : Direction::Downto; }
}  // namespace

std::uint32_t SignalTypeDescription::element_count() const {
  if (const auto* array = std::get_if<signal_type::Array>(&type)) return array->element_count;
  if (const auto* record = std::get_if<signal_type::Record>(&type)) return record->element_count;
  return 1;
}

std::size_t SignalTypeDescriber::KeyHash::operator()(const Key& key) const {
  std::uint64_t h = (std::uint64_t{key.type.unit} << 32 | key.type.node) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h ^ (key.layout + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2)));
}

SignalTypeDescription SignalTypeDescriber::signal_type_description(NodeRef type, std::uint64_t layout) {
  return *describe(type, layout);
}

std::shared_ptr<const SignalTypeDescription> SignalTypeDescriber::describe(NodeRef type,
                                                                           std::uint64_t layout) {
  Key key{type, layout};
  if (auto found = table_.find(key); found != table_.end()) return found->second;
  auto description = std::make_shared<const SignalTypeDescription>(compute(type, layout));
  table_.emplace(key, description);
  return description;
}

SignalTypeDescription SignalTypeDescriber::compute(NodeRef type, std::uint64_t layout) {
  using namespace signal_type;
  LayoutHeader header = read_only_layout(memory_, layout);
  if (const auto* fp = std::get_if<FpLayout>(&header)) {
    auto [min, max] = min_max(fp->left, fp->right, fp->ascending);
    return {Real{min, max, direction(fp->ascending)}};
  }
  if (const auto* discrete = std::get_if<DiscreteLayout>(&header)) {
    auto scalar = types_.scalar_type(type);
    if (!scalar) return {Unsupported{}};
    switch (scalar->scalar_class) {
      case TypeQueries::ScalarClass::Integer:
      case TypeQueries::ScalarClass::Physical: {
        auto [min, max] = min_max(discrete->left, discrete->right, discrete->ascending);
        return {Integer{min, max, direction(discrete->ascending)}};
      }
      case TypeQueries::ScalarClass::Enumeration:
        if (scalar->is_std_ulogic) return {Logic{}};
        if (scalar->is_bit) return {Bit{}};
        if (!scalar->literals) return {Unsupported{}};
        return {Enumeration{*scalar->literals}};
      case TypeQueries::ScalarClass::Floating:
        return {Unsupported{}};
    }
    return {Unsupported{}};
  }
  if (std::holds_alternative<ArrayLayout>(header)) {
    auto array_type = types_.array_type(type);
    if (!array_type || array_type->dimensions == 0) return {Unsupported{}};
    std::vector<ArrayLayout> dimensions;
    std::uint64_t current = layout;
    for (std::uint32_t d = 0; d < array_type->dimensions; ++d) {
      LayoutHeader level = read_only_layout(memory_, current);
      const auto* array = std::get_if<ArrayLayout>(&level);
      if (!array) return {Unsupported{}};
      dimensions.push_back(*array);
      current = array->inner_layout;
    }
    std::shared_ptr<const SignalTypeDescription> element = describe(array_type->element, current);
    for (auto d = dimensions.rbegin(); d != dimensions.rend(); ++d) {
      std::uint32_t count = saturating_product(array_length(*d), element->element_count());
      element = std::make_shared<const SignalTypeDescription>(
          SignalTypeDescription{Array{d->left, d->right, direction(d->ascending()), count, element}});
    }
    return *element;
  }
  auto elements = types_.record_elements(type);
  RecordFields fields = record_fields(memory_, layout);
  if (!elements || elements->size() != fields.size()) return {Unsupported{}};
  Record record;
  std::uint64_t offset = 0;
  for (std::uint32_t i = 0; i < fields.size(); ++i) {
    std::shared_ptr<const SignalTypeDescription> field = describe((*elements)[i].type, fields[i].layout);
    record.fields.push_back(
        signal_type::RecordField{(*elements)[i].name, static_cast<std::uint32_t>(offset), field});
    offset = std::min<std::uint64_t>(offset + field->element_count(), SATURATED);
  }
  record.element_count = static_cast<std::uint32_t>(offset);
  return {std::move(record)};
}

}  // namespace mir::layouts
