// Field types of VHDL node payloads. All are trivially copyable: lists and texts live in the unit's arena.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ast-core/ids.h"
#include "ast-core/names.h"

namespace vhdl_ast {

using ast_core::DiagnosticId;
using ast_core::EntityRef;
using ast_core::LibraryId;
using ast_core::NodeId;
using ast_core::UnitId;

enum class Purity : std::uint8_t { Unspecified, Pure, Impure };
enum class RangeDirection : std::uint8_t { To, Downto };
enum class SignalKind : std::uint8_t { None, Register, Bus };
enum class ObjectClass : std::uint8_t { Unspecified, Constant, Signal, Variable, File };
enum class Mode : std::uint8_t { Unspecified, In, Out, Inout, Buffer, Linkage };
enum class ForceMode : std::uint8_t { Unspecified, In, Out };
// Pathname forms of external names: `@lib.pkg...`, `.top...`, `^.^.name...` (with an up count) or relative.
enum class PathKind : std::uint8_t { Package, Absolute, Relative };
// Entity classes of attribute specifications and group templates, in the order of their reserved words.
enum class EntityClass : std::uint8_t {
  Entity,
  Architecture,
  Configuration,
  Procedure,
  Function,
  Package,
  Type,
  Subtype,
  Constant,
  Signal,
  Variable,
  Component,
  Label,
  Literal,
  Units,
  Group,
  File,
  Property,
  Sequence,
};

// Children in source order. An absent list (`unaffected`, `(open)`) differs from an empty one.
struct NodeList {
  NodeId* data = nullptr;
  std::uint32_t size = 0;
  bool present = true;

  static NodeList absent() { return NodeList{nullptr, 0, false}; }
  std::span<NodeId> items() const { return {data, size}; }
  NodeId* begin() const { return data; }
  NodeId* end() const { return data + size; }
  bool empty() const { return size == 0; }
  NodeId operator[](std::uint32_t i) const { return data[i]; }
};

// An array of small records in the arena.
template <class T>
struct ArenaArray {
  T* data = nullptr;
  std::uint32_t size = 0;
  bool present = false;  // absent until analysis or the parser fills it

  static ArenaArray absent() { return ArenaArray{nullptr, 0, false}; }
  static ArenaArray of(std::span<T> items) {
    return ArenaArray{items.data(), static_cast<std::uint32_t>(items.size()), true};
  }
  std::span<T> items() const { return {data, size}; }
  T* begin() const { return data; }
  T* end() const { return data + size; }
  bool empty() const { return size == 0; }
};

// The name a named node declares: an identifier, a character literal or an operator symbol; or none
// for a statement without label.
struct Designator {
  enum class Kind : std::uint8_t { None, Identifier, Character, Operator };
  Kind kind = Kind::None;
  names::Operator op = names::Operator::Condition;
  std::uint32_t character = 0;  // code point of a character literal
  names::Identifier identifier;

  static Designator none() { return {}; }
  static Designator of(names::Identifier id) { return {Kind::Identifier, names::Operator::Condition, 0, id}; }
  static Designator of_character(std::uint32_t c) {
    return {Kind::Character, names::Operator::Condition, c, {}};
  }
  static Designator of_operator(names::Operator o) { return {Kind::Operator, o, 0, {}}; }
  bool is_some() const { return kind != Kind::None; }
};

// The owned form that diagnostics keep; a designator of no kind gives its (empty) identifier.
inline names::OwnedDesignator owned_designator(const Designator& designator) {
  switch (designator.kind) {
    case Designator::Kind::Operator:
      return names::OwnedDesignator::of_operator(designator.op);
    case Designator::Kind::Character:
      return names::OwnedDesignator::of_character(designator.character);
    case Designator::Kind::Identifier:
    case Designator::Kind::None:
      break;
  }
  return names::OwnedDesignator::of(designator.identifier);
}

// Value of an abstract literal: an integer magnitude of at most 2^63, or a finite real.
struct AbstractValue {
  enum class Kind : std::uint8_t { Integer, Real, Absent };
  Kind kind = Kind::Absent;
  union {
    std::uint64_t integer;
    double real;
  };
  AbstractValue() : integer(0) {}
  static AbstractValue of_integer(std::uint64_t v) {
    AbstractValue a;
    a.kind = Kind::Integer;
    a.integer = v;
    return a;
  }
  static AbstractValue of_real(double v) {
    AbstractValue a;
    a.kind = Kind::Real;
    a.real = v;
    return a;
  }
};

// Analysis slots: filled by analysis with a node that it appends to the same unit.
struct AnalysisSlot {
  std::uint32_t state = 0;  // 0 not yet analysed, 1 analysed
  NodeId node;
};

// What a name or expression denotes, once resolved, and how static its value is.
struct ResolutionSlot {
  std::uint32_t state = 0;  // 1 = resolved
  EntityRef ref;
  std::uint8_t level = 0;       // 0 not static, 1 globally static, 2 locally static
  bool level_recorded = false;  // whether `level` was computed (always after decoding)
};

// A reference that is always present once analysis made the node.
struct AlwaysRef {
  EntityRef ref;
};

// The node from which an implicit, anonymous or library-reference node derives.
struct Origin {
  EntityRef ref;
};

// One declaration visible in a declarative region.
struct ScopeEntry {
  names::Identifier name;
  EntityRef declaration;
  Designator designator;  // the full designator (operator symbols and character literals too)
};

// Declarations of a region, in insertion order; null when not yet built.
struct ScopeTable {
  ArenaArray<ScopeEntry> entries;
};
struct ScopeTableRef {
  ScopeTable* table = nullptr;
};

// The attribute declaration, then the attribute specification that gives a named entity its value.
struct AttributeValue {
  EntityRef attribute;
  EntityRef specification;
};
using AttributeValueList = ArenaArray<AttributeValue>;

struct RefPair {
  EntityRef first;
  EntityRef second;
};
// Optional lists of references; all elements are passed to reference walks.
using PairList = ArenaArray<RefPair>;
using RefList = ArenaArray<EntityRef>;
// A list whose elements are passed to reference walks only when set.
struct SetRefList {
  ArenaArray<EntityRef> refs;
};
using UsedEntities = ArenaArray<RefList>;

// 0xFFFFFFFE: not computed; 0xFFFFFFFF: computed with no value.
struct RangeMarker {
  static constexpr std::uint32_t NOT_COMPUTED = 0xFFFFFFFEu;
  static constexpr std::uint32_t NO_VALUE = 0xFFFFFFFFu;
  std::uint32_t value = NOT_COMPUTED;
};

// `transport`, or `inertial` with an optional reject time; only the reject time is a child.
struct DelayMechanism {
  enum class Kind : std::uint8_t { None, Transport, Inertial };
  Kind kind = Kind::None;
  NodeId reject;
};

// Process sensitivity: none, a list of names, or `all`.
struct ProcessSensitivity {
  enum class Kind : std::uint8_t { None, List, All };
  Kind kind = Kind::None;
  NodeList names;
};

// A list of names, `others` or `all` (entity name lists, instantiation lists, signal lists).
struct NameListOrAll {
  enum class Kind : std::uint8_t { List, Others, All };
  Kind kind = Kind::List;
  NodeList names;
};

// Generic map aspect of an interface package: associations, `<>` or `default`.
struct PackageGenericMap {
  enum class Kind : std::uint8_t { List, Box, Default };
  Kind kind = Kind::List;
  NodeList associations;
};

// Default of an interface subprogram: absent, a subprogram name, or `<>`.
struct SubprogramDefault {
  enum class Kind : std::uint8_t { Absent, Name, Box };
  Kind kind = Kind::Absent;
  NodeId name;
};

struct IfBranch {
  NodeId condition;  // none for `else`
  NodeList statements;
};
using IfBranches = ArenaArray<IfBranch>;

struct GenerateBranch {
  NodeId condition;  // none for `else`
  NodeId body;
  names::Identifier alternative_label;
};
using GenerateBranches = ArenaArray<GenerateBranch>;

// The unit of a component instantiation: a component, an entity (with an optional architecture) or a
// configuration.
struct InstantiatedUnit {
  enum class Kind : std::uint8_t { Component, Entity, Configuration };
  Kind kind = Kind::Component;
  NodeId name;
  names::Identifier architecture;
};

// A logical name of a library clause with the bytes of its token.
struct LibraryName {
  names::Identifier name;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  EntityRef ref;
};
using LibraryNames = ArenaArray<LibraryName>;

// One entry of a group template: an entity class and whether `<>` follows it.
struct EntityClassEntry {
  EntityClass entity_class = EntityClass::Entity;
  bool box = false;
};
using EntityClassEntries = ArenaArray<EntityClassEntry>;

// A predefined attribute (code below 255) or a user-defined attribute name.
struct AttributeDesignator {
  std::uint8_t predefined = 255;
  names::Identifier name;
};

// The intrinsic marker of a named node: a code of vhdl_tokenizer::Intrinsic (0 to 98), or NONE.
struct IntrinsicByte {
  static constexpr std::uint8_t NONE = 255;
  std::uint8_t code = NONE;
};
// What `intrinsic` answers for nodes that carry no marker.
inline constexpr std::uint8_t NOT_AN_INTRINSIC_HOLDER = 254;

}  // namespace vhdl_ast
