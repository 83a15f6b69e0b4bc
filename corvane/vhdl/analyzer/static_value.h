// Values known at analysis time: scalars, and composite values held in shared, immutable storage.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ast-core/names.h"
#include "util/result.h"
#include "vhdl/ast/fields.h"

namespace vhdl_analyzer {

enum class ScalarKind : std::uint32_t { Integer = 0, Real = 1, Physical = 2, Enumeration = 3 };

// Why a static evaluation or fold has no value. Queries return it; they never report.
enum class StaticError : std::uint8_t { NotStatic = 0, Overflow = 1, DivisionByZero = 2, CheckFailed = 3 };

// The scalar part of a static value: a kind, an enumeration position and a 64-bit payload (signed integer
// for Integer, signed count of primary units for Physical, IEEE double bits for Real).
struct ScalarValue {
  ScalarKind kind = ScalarKind::Integer;
  std::uint32_t position = 0;
  std::uint64_t payload = 0;

  static ScalarValue integer(std::int64_t v) {
    return {ScalarKind::Integer, 0, static_cast<std::uint64_t>(v)};
  }
  static ScalarValue physical(std::int64_t v) {
    return {ScalarKind::Physical, 0, static_cast<std::uint64_t>(v)};
  }
  static ScalarValue real(double v);
  static ScalarValue enumeration(std::uint32_t position) { return {ScalarKind::Enumeration, position, 0}; }
  static ScalarValue boolean(bool v) { return enumeration(v ? 1 : 0); }

  // The signed payload of an Integer or Physical value.
  std::int64_t number() const { return static_cast<std::int64_t>(payload); }
  double real_value() const;
  bool is(ScalarKind k) const { return kind == k; }
};

// Same kind and equal value; reals by IEEE equality, so a NaN is unequal to everything.
bool same_scalar(const ScalarValue& a, const ScalarValue& b);

// A static value: a scalar, an array (elements in index order, left to right; one nested Array per further
// dimension) or a record (elements in declaration order). Composite elements live in reference-counted
// immutable storage: copying a value never copies its elements, and releasing the last holder frees nested
// storage without recursion. Values may be shared between threads.
class StaticValue {
 public:
  enum class Tag : std::uint8_t { Scalar = 0, Array = 1, Record = 2 };

  StaticValue() : StaticValue(ScalarValue{}) {}
  StaticValue(const ScalarValue& scalar)
      : tag_(Tag::Scalar),
        kind_(static_cast<std::uint8_t>(scalar.kind)),
        position_(scalar.position),
        payload_(scalar.payload) {}
  static StaticValue array(std::vector<StaticValue> elements) {
    return composite(Tag::Array, std::move(elements));
  }
  static StaticValue record(std::vector<StaticValue> elements) {
    return composite(Tag::Record, std::move(elements));
  }

  StaticValue(const StaticValue& other);
  StaticValue(StaticValue&& other) noexcept;
  StaticValue& operator=(const StaticValue& other);
  StaticValue& operator=(StaticValue&& other) noexcept;
  ~StaticValue() {
    if (is_composite() && storage_ != nullptr) release(storage_);
  }

  Tag tag() const { return tag_; }
  bool is_scalar() const { return tag_ == Tag::Scalar; }
  bool is_array() const { return tag_ == Tag::Array; }
  bool is_record() const { return tag_ == Tag::Record; }
  bool is_composite() const { return tag_ != Tag::Scalar; }
  // A scalar of that kind.
  bool is_scalar(ScalarKind kind) const {
    return tag_ == Tag::Scalar && kind_ == static_cast<std::uint8_t>(kind);
  }

  ScalarValue scalar() const;
  std::span<const StaticValue> elements() const;
  std::size_t size() const { return elements().size(); }
  // True when both hold the same element storage (a copy of one value).
  bool shares_storage_with(const StaticValue& other) const {
    return storage_ != nullptr && storage_ == other.storage_;
  }

  // Same variant, equal scalars, equal-length composites with equal elements; a NaN is unequal.
  friend bool operator==(const StaticValue& a, const StaticValue& b);

 private:
  struct Storage;

  static StaticValue composite(Tag tag, std::vector<StaticValue> elements);
  static void release(Storage* storage);
  // Copies the tag and the scalar part or the storage pointer, without touching holder counts.
  void take_fields(const StaticValue& other);

  Tag tag_ = Tag::Scalar;
  std::uint8_t kind_ = 0;  // a ScalarKind
  std::uint32_t position_ = 0;
  union {
    std::uint64_t payload_;  // scalars
    Storage* storage_;       // composites; null when empty
  };
};

// A static value, or why there is none.
using StaticResult = util::Result<StaticValue, StaticError>;

// The bounds of a static range: left and right as written and the direction.
struct RangeBounds {
  ScalarValue left;
  ScalarValue right;
  vhdl_ast::RangeDirection direction = vhdl_ast::RangeDirection::To;

  bool ascending() const { return direction == vhdl_ast::RangeDirection::To; }
  const ScalarValue& low() const { return ascending() ? left : right; }
  const ScalarValue& high() const { return ascending() ? right : left; }
};

// The name of a declared item, owning its text. Designators match by tag: basic identifiers ASCII
// case-insensitively, extended identifiers byte for byte, operators by operator, characters by code point.
struct TextDesignator {
  enum class Tag : std::uint8_t { Basic = 0, Extended = 1, Operator = 2, Character = 3 };

  Tag tag = Tag::Basic;
  std::string text;  // identifiers: as stored (extended: between the backslashes, undoubled)
  names::Operator op = names::Operator::Condition;
  std::uint32_t character = 0;  // code point of a character literal

  static TextDesignator basic(std::string_view text) { return {Tag::Basic, std::string(text), {}, 0}; }
  static TextDesignator extended(std::string_view text) { return {Tag::Extended, std::string(text), {}, 0}; }
  static TextDesignator of_operator(names::Operator op) { return {Tag::Operator, {}, op, 0}; }
  static TextDesignator of_character(std::uint32_t code_point) {
    return {Tag::Character, {}, {}, code_point};
  }
  // The designator of a node's name; none for a node without one.
  static std::optional<TextDesignator> from_node(const vhdl_ast::Designator& name);

  bool is_identifier() const { return tag == Tag::Basic || tag == Tag::Extended; }
  bool matches(const TextDesignator& other) const;
};

}  // namespace vhdl_analyzer
