// Candidate meanings of names and expressions, the expectations of their contexts and the outcome of
// filtering one against the other, with their equality and text forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ast-core/ids.h"
#include "vhdl/analyzer/small_list.h"

namespace vhdl_analyzer {

using ast_core::EntityRef;

enum class ValueKind : std::uint8_t { Constant = 0, Signal = 1, Variable = 2, File = 3, Value = 4 };
enum class TypeClass : std::uint8_t {
  Integer = 0,
  Numeric = 1,
  Discrete = 2,
  Selector = 3,
  Composite = 4,
  AnyValue = 5
};
enum class ResolutionStatus : std::uint8_t { Ok = 0, Ambiguous = 1, None = 2, Unknown = 3 };
inline constexpr std::uint8_t NEVER_CONSTRAINED = 255;

struct InterpretationResult {
  enum class Tag : std::uint8_t {
    Value = 0,
    Type = 1,
    Range = 2,
    Subprogram = 3,
    Entity = 4,
    Procedure = 5,
    Error = 6
  };
  Tag tag = Tag::Error;
  EntityRef entity;  // Value, Type, Range: the type; Subprogram: the subprogram; Entity: the declaration
  ValueKind kind = ValueKind::Value;  // Value only
  bool convertible = false;           // Value only

  static InterpretationResult value(EntityRef type, ValueKind kind, bool convertible = false) {
    return {Tag::Value, type, kind, convertible};
  }
  static InterpretationResult of(Tag tag, EntityRef entity = {}) {
    return {tag, entity, ValueKind::Value, false};
  }
  friend bool operator==(const InterpretationResult& a, const InterpretationResult& b);
};

// The argument-to-formal map of a call: four indexes in place, more on the heap.
using FormalMap = SmallList<std::size_t, 4>;

struct Derivation {
  enum class Tag : std::uint8_t {
    Itself = 0,
    Denotes = 1,
    NullaryCall = 2,
    Select = 3,
    Dereference = 4,
    Call = 5,
    Index = 6,
    Slice = 7,
    Conversion = 8,
    Inner = 9,
    Erroneous = 10,
    Subarray = 11,
  };
  Tag tag = Tag::Itself;
  bool dereference = false;  // Select, Index, Slice
  bool call = false;         // Select
  std::size_t prefix = 0;    // Select, Dereference, Call, Index, Slice, Conversion, Inner, Erroneous
  // Denotes, NullaryCall: the declaration; Select: the selected declaration; Call: the subprogram;
  // Index, Slice, Subarray: the array type; Conversion: the target type.
  EntityRef entity;
  FormalMap formals;          // Call
  std::size_t dimension = 0;  // Subarray

  static Derivation itself() { return {}; }
  static Derivation denotes(EntityRef declaration) { return make(Tag::Denotes, 0, declaration); }
  static Derivation nullary_call(EntityRef function) { return make(Tag::NullaryCall, 0, function); }
  static Derivation inner(std::size_t index) { return make(Tag::Inner, index, {}); }
  static Derivation make(Tag tag, std::size_t prefix, EntityRef entity) {
    Derivation how;
    how.tag = tag;
    how.prefix = prefix;
    how.entity = entity;
    return how;
  }
  friend bool operator==(const Derivation& a, const Derivation& b);
};

struct Interpretation {
  InterpretationResult result;
  Derivation how;
  std::uint32_t casts = 0;
  friend bool operator==(const Interpretation& a, const Interpretation& b) {
    return a.casts == b.casts && a.result == b.result && a.how == b.how;
  }
};

struct Expectation {
  enum class Tag : std::uint8_t {
    Any = 0,
    Procedure = 1,
    Value = 2,
    Class = 3,
    Type = 4,
    Range = 5,
    Subprogram = 6,
    Subarray = 7,
  };
  Tag tag = Tag::Any;
  EntityRef type;                              // Value; Range (unit 0: none); Subarray: the array
  TypeClass type_class = TypeClass::AnyValue;  // Class
  std::size_t dimension = 0;                   // Subarray

  static Expectation of(Tag tag) { return {tag, {}, TypeClass::AnyValue, 0}; }
  static Expectation value(EntityRef type) { return {Tag::Value, type, TypeClass::AnyValue, 0}; }
  static Expectation of_class(TypeClass c) { return {Tag::Class, {}, c, 0}; }
  static Expectation range(EntityRef type) { return {Tag::Range, type, TypeClass::AnyValue, 0}; }
  static Expectation subarray(EntityRef array, std::size_t dimension) {
    return {Tag::Subarray, array, TypeClass::AnyValue, dimension};
  }
  // Inline: the expectation lists of operands are compared whole each time they are met again.
  friend bool operator==(const Expectation& a, const Expectation& b) {
    if (a.tag != b.tag) return false;
    switch (a.tag) {
      case Tag::Value:
      case Tag::Range:
        return a.type == b.type;
      case Tag::Class:
        return a.type_class == b.type_class;
      case Tag::Subarray:
        return a.dimension == b.dimension && a.type == b.type;
      case Tag::Any:
      case Tag::Procedure:
      case Tag::Type:
      case Tag::Subprogram:
        return true;
    }
    return false;
  }
};

using Expectations = SmallList<Expectation, 2>;

bool same_expectations(std::span<const Expectation> a, std::span<const Expectation> b);
// Whether the list already holds an equal interpretation.
bool contains(std::span<const Interpretation> list, const Interpretation& candidate);

// Text forms of the resolution trace.
std::string to_string(EntityRef entity);
std::string to_string(ValueKind kind);
std::string to_string(TypeClass type_class);
std::string to_string(ResolutionStatus status);
std::string to_string(const InterpretationResult& result);
std::string to_string(const Derivation& how);
std::string to_string(const Interpretation& interpretation);
std::string to_string(const Expectation& expectation);
std::string to_string(std::span<const Interpretation> list);
std::string to_string(std::span<const Expectation> list);

}  // namespace vhdl_analyzer
