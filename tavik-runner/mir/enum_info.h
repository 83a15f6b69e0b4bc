// Names and numbers of the intermediate code's enumerations, declared through X-macro lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>

namespace mir {

// Specialised by MIR_DEFINE_ENUM: the variant names in number order.
template <class E>
struct EnumInfo;

template <class E>
concept NamedEnum = requires {
  EnumInfo<E>::NAMES;
};

template <NamedEnum E>
constexpr std::size_t enum_count() {
  return std::size(EnumInfo<E>::NAMES);
}

// The variant's name, exactly its text form.
template <NamedEnum E>
constexpr std::string_view enum_name(E value) {
  auto number = static_cast<std::size_t>(value);
  return number < enum_count<E>() ? EnumInfo<E>::NAMES[number] : std::string_view("<invalid>");
}

// The variant with that number; a number outside the listed range is no value.
template <NamedEnum E>
constexpr std::optional<E> enum_from_number(std::uint64_t number) {
  if (number >= enum_count<E>()) return std::nullopt;
  return static_cast<E>(number);
}

template <NamedEnum E>
constexpr std::underlying_type_t<E> enum_number(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

}  // namespace mir

#define MIR_ENUM_ITEM(name) name,
#define MIR_ENUM_NAME(name) #name,
#define MIR_DEFINE_ENUM(Name, Underlying, LIST)                        \
  enum class Name : Underlying { LIST(MIR_ENUM_ITEM) };                \
  template <>                                                          \
  struct EnumInfo<Name> {                                              \
    static constexpr std::string_view NAMES[] = {LIST(MIR_ENUM_NAME)}; \
  };
