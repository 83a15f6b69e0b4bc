// Memory format and text forms of layout records.
#include "mir/layouts/records.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "mir/text.h"
#include "util/fatal.h"

namespace mir::layouts {

namespace {

template <class T>
T load(const std::byte* bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof(T));
  return value;
}
template <class T>
void store(std::byte* bytes, std::size_t offset, T value) {
  std::memcpy(bytes + offset, &value, sizeof(T));
}

std::string float_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, end);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}
std::string flag(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string address_text(std::uint64_t address) {
  static constexpr std::string_view NAMES[] = {"a", "r/o", "r/w", "t/s", "c/s", "n"};
  std::uint8_t region = region_of(address);
  std::string name = region >= 1 && region <= 6 ? std::string(NAMES[region - 1]) : std::to_string(region);
  char offset[32];
  auto [end, error] = std::to_chars(offset, offset + sizeof offset, offset_of(address), 16);
  return "[" + name + "]:" + std::string(offset, end);
}

LayoutHeader read_layout(const std::byte* bytes) {
  switch (load<std::uint32_t>(bytes, 0)) {
    case 0:
      return DiscreteLayout{load<std::int64_t>(bytes, 8), load<std::int64_t>(bytes, 16),
                            (load<std::uint8_t>(bytes, 24) & 1) != 0,
                            static_cast<AccessType>(load<std::uint32_t>(bytes, 28))};
    case 1:
      return FpLayout{load<double>(bytes, 8), load<double>(bytes, 16),
                      (load<std::uint8_t>(bytes, 24) & 1) != 0};
    case 2:
      return ArrayLayout{load<std::int32_t>(bytes, 8), load<std::int32_t>(bytes, 12),
                         load<std::int64_t>(bytes, 16), load<std::uint64_t>(bytes, 24),
                         load<std::uint64_t>(bytes, 32)};
    case 3:
      return RecordLayoutHeader{load<std::uint32_t>(bytes, 8), load<std::uint64_t>(bytes, 16)};
    default:
      util::fatal("a layout record holds a known kind");
  }
}

void write_layout(std::byte* bytes, const LayoutHeader& layout) {
  std::memset(bytes, 0, LAYOUT_RECORD_BYTES);
  store<std::uint32_t>(bytes, 0, static_cast<std::uint32_t>(layout.index()));
  std::visit(
      [&](const auto& l) {
        using L = std::remove_cvref_t<decltype(l)>;
        if constexpr (std::is_same_v<L, DiscreteLayout>) {
          store(bytes, 8, l.left);
          store(bytes, 16, l.right);
          store<std::uint8_t>(bytes, 24, l.ascending ? 1 : 0);
          store<std::uint32_t>(bytes, 28, static_cast<std::uint32_t>(l.access_type));
        } else if constexpr (std::is_same_v<L, FpLayout>) {
          store(bytes, 8, l.left);
          store(bytes, 16, l.right);
          store<std::uint8_t>(bytes, 24, l.ascending ? 1 : 0);
        } else if constexpr (std::is_same_v<L, ArrayLayout>) {
          write_array_layout(bytes, l);
        } else {
          store(bytes, 8, l.num_fields);
          store(bytes, 16, l.size);
        }
      },
      layout);
}

std::string to_text(const LayoutHeader& layout) {
  return std::visit(
      [](const auto& l) -> std::string {
        using L = std::remove_cvref_t<decltype(l)>;
        if constexpr (std::is_same_v<L, DiscreteLayout>) {
          return "Discrete(DiscreteLayout { left: " + std::to_string(l.left) +
                 ", right: " + std::to_string(l.right) + ", ascending: " + flag(l.ascending) +
                 ", access_type: " + std::string(enum_name(l.access_type)) + " })";
        } else if constexpr (std::is_same_v<L, FpLayout>) {
          return "Fp(FpLayout { left: " + float_text(l.left) + ", right: " + float_text(l.right) +
                 ", ascending: " + flag(l.ascending) + " })";
        } else if constexpr (std::is_same_v<L, ArrayLayout>) {
          return "Array(ArrayLayout { left: " + std::to_string(l.left) +
                 ", right: " + std::to_string(l.right) + ", stride: " + std::to_string(l.stride) +
                 ", size_direction: " + std::to_string(l.size_direction) +
                 ", inner_layout: " + address_text(l.inner_layout) + " })";
        } else {
          return "Record(RecordLayoutHeader { num_fields: " + std::to_string(l.num_fields) +
                 ", size: " + std::to_string(l.size) + " })";
        }
      },
      layout);
}

std::string to_text(const EvaluatedValue& value) {
  if (value.kind == EvaluatedValue::Kind::Word)
    return "Word { word: " + immediate_text(value.word) + ", layout: " + address_text(value.layout) + " }";
  return "Composite { base: " + address_text(value.base) + ", layout: " + address_text(value.layout) + " }";
}

std::string not_composite_message(const EvaluatedValue& value) {
  return to_text(value) + " is not composite";
}

}  // namespace mir::layouts
