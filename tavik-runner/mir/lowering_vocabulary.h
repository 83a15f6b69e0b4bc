// Values that lowering makes and prints: lowered names, aggregate choices, predefined composite operations
// and the keys of lowered bodies.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "mir/enums.h"
#include "mir/ids.h"
#include "mir/operands.h"

namespace mir {

// A reference to an analysed syntax node: its unit and its node id, printed as the two numbers joined by ":".
struct NodeRef {
  std::uint32_t unit = 0;
  std::uint32_t node = 0;
  friend constexpr bool operator==(NodeRef, NodeRef) = default;
};

#define MIR_PORT_MODES(X) X(In) X(Out) X(Inout)
MIR_DEFINE_ENUM(PortMode, std::uint8_t, MIR_PORT_MODES)

struct LoweredValue;

namespace lowered {
struct Scalar {
  LocalIndex value;
  ScalarSource subtype;
  friend bool operator==(const Scalar&, const Scalar&) = default;
};
struct At {
  LocalIndex address;
  ScalarSource subtype;
  friend bool operator==(const At&, const At&) = default;
};
struct DataWord {
  LocalIndex data;
  std::uint32_t word = 0;
  ScalarSource subtype;
  friend bool operator==(const DataWord&, const DataWord&) = default;
};
struct Subtype {
  ScalarSource subtype;
  friend bool operator==(const Subtype&, const Subtype&) = default;
};
struct Layout {
  ScalarSource layout;
  friend bool operator==(const Layout&, const Layout&) = default;
};
struct Composite {
  LocalIndex base;
  LocalIndex layout;
  friend bool operator==(const Composite&, const Composite&) = default;
};
// A value of an enclosing frame, `depth` levels out; owns its nested value.
struct Outer {
  std::uint32_t depth = 0;
  std::unique_ptr<LoweredValue> slot;

  Outer(std::uint32_t d, LoweredValue value);
  Outer(const Outer& other);
  Outer& operator=(const Outer& other);
  Outer(Outer&&) noexcept = default;
  Outer& operator=(Outer&&) noexcept = default;
  ~Outer();
  friend bool operator==(const Outer& a, const Outer& b);
};
struct SignalFormal {
  LocalIndex signal;
  std::optional<LocalIndex> driver;
  ScalarSource subtype;
  PortMode mode = PortMode::In;
  friend bool operator==(const SignalFormal&, const SignalFormal&) = default;
};
struct CompositeSignalFormal {
  std::pair<LocalIndex, LocalIndex> signal;
  std::optional<std::pair<LocalIndex, LocalIndex>> driver;
  ScalarSource value;
  PortMode mode = PortMode::In;
  friend bool operator==(const CompositeSignalFormal&, const CompositeSignalFormal&) = default;
};
struct File {
  LocalIndex local;
  friend bool operator==(const File&, const File&) = default;
};
struct Object {
  LocalIndex local;
  friend bool operator==(const Object&, const Object&) = default;
};
struct Block {
  LocalIndex local;
  friend bool operator==(const Block&, const Block&) = default;
};
}  // namespace lowered

// What lowering makes of a name or an expression; the variant index is the variant number.
struct LoweredValue {
  std::variant<lowered::Scalar, lowered::At, lowered::DataWord, lowered::Subtype, lowered::Layout,
               lowered::Composite, lowered::Outer, lowered::SignalFormal, lowered::CompositeSignalFormal,
               lowered::File, lowered::Object, lowered::Block>
      value;
  friend bool operator==(const LoweredValue&, const LoweredValue&) = default;
};

// The kind of a choice of an aggregate element association.
struct ChoiceKind {
  enum class Kind : std::uint8_t { Positional, Index, Range, Field, Others };
  Kind kind = Kind::Positional;
  NodeRef node;                // Index, Range
  std::uint32_t position = 0;  // Field: the record element's position

  friend bool operator==(const ChoiceKind& a, const ChoiceKind& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == Kind::Index || a.kind == Kind::Range) return a.node == b.node;
    return a.kind != Kind::Field || a.position == b.position;
  }
};

// Lowering's classification of a predefined operation on composite operands.
struct PredefinedOperation {
  using Value = std::variant<Predefined2cTo1s, Predefined1cTo1s, Predefined1cTo1c, std::monostate,
                             Predefined2cTo1c, Predefined1c1sTo1c, Predefined1c1sTo1c, std::pair<bool, bool>,
                             std::monostate, std::monostate, std::monostate, std::monostate>;
  enum class Kind : std::uint8_t {
    Relational,
    ToScalar,
    Unary,
    ArrayToString,
    Binary,
    ArrayScalar,
    ScalarArray,
    Concat,
    ScalarToString,
    RealToStringDigits,
    TimeToStringUnit,
    RealToStringFormat,
  };
  Value value;

  Kind kind() const { return static_cast<Kind>(value.index()); }
  static PredefinedOperation relational(Predefined2cTo1s op) { return {Value(std::in_place_index<0>, op)}; }
  static PredefinedOperation to_scalar(Predefined1cTo1s op) { return {Value(std::in_place_index<1>, op)}; }
  static PredefinedOperation unary(Predefined1cTo1c op) { return {Value(std::in_place_index<2>, op)}; }
  static PredefinedOperation binary(Predefined2cTo1c op) { return {Value(std::in_place_index<4>, op)}; }
  static PredefinedOperation array_scalar(Predefined1c1sTo1c op) {
    return {Value(std::in_place_index<5>, op)};
  }
  static PredefinedOperation scalar_array(Predefined1c1sTo1c op) {
    return {Value(std::in_place_index<6>, op)};
  }
  // `lhs_element` and `rhs_element`: whether each side is an element rather than an array.
  static PredefinedOperation concat(bool lhs_element, bool rhs_element) {
    return {Value(std::in_place_index<7>, lhs_element, rhs_element)};
  }
  static PredefinedOperation plain(Kind kind);

  friend bool operator==(const PredefinedOperation&, const PredefinedOperation&) = default;
};

// Keys of lowered bodies; an environment prints as "env" and its number.
struct SubprogramKey {
  NodeRef body;
  std::uint32_t environment = 0;
  friend bool operator==(SubprogramKey, SubprogramKey) = default;
};
struct ProtectedTypeKey {
  NodeRef body;
  std::uint32_t environment = 0;
  friend bool operator==(ProtectedTypeKey, ProtectedTypeKey) = default;
};

std::string to_text(NodeRef node);
std::string to_text(const LoweredValue& value);
std::string to_text(const ChoiceKind& choice);
std::string to_text(const PredefinedOperation& operation);
std::string to_text(SubprogramKey key);
std::string to_text(ProtectedTypeKey key);

}  // namespace mir
