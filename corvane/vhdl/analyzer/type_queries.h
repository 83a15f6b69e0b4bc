// Questions about types and subtypes that every analysis step asks: aliases followed, base types,
// type definition views, what a type mark stands for, and subprogram type profiles.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/small_list.h"

namespace vhdl_analyzer {

// The entity a name node is bound to; unit 0 when unbound or not a name with a target.
EntityRef name_target(const Context& context, EntityRef name);
// What the aliased name of an alias denotes: the name's target, except for an attribute name that gives a
// value or an implicit signal (`s'stable(1 ns)`), whose recorded target is the value's type: none then.
EntityRef aliased_name_target(const Context& context, EntityRef name);
// Follows aliases to what they finally denote, at most 64 moves.
EntityRef unalias(const Context& context, EntityRef entity);
// What a type mark stands for, or none.
EntityRef type_mark_entity(const Context& context, EntityRef mark);
// Follows the subtype chain to the type declaration, anonymous type or generic type beneath; none when
// the chain leads nowhere within 64 steps.
EntityRef base_type(const Context& context, EntityRef type);
// The protected type declaration that defines the type's base type; none for other types.
EntityRef protected_type_of(const Context& context, EntityRef type);
// The Error node that the subtype chain of a type leads to (an erroneous type mark); none otherwise.
EntityRef erroneous_base_type(const Context& context, EntityRef type);

enum class DefinitionCode : std::uint8_t {
  Enumeration = 0,
  Integer = 1,
  Floating = 2,
  Physical = 3,
  Array = 4,
  Record = 5,
  Access = 6,
  File = 7,
  Protected = 8,
  Incomplete = 9,
  Generic = 10,
  UniversalInteger = 11,
  UniversalReal = 12,
  NotAType = 13,
};

// Enumeration, integer, floating and physical types with the universal ones.
inline bool is_scalar(DefinitionCode code) {
  return code == DefinitionCode::Enumeration || code == DefinitionCode::Integer ||
         code == DefinitionCode::Floating || code == DefinitionCode::Physical ||
         code == DefinitionCode::UniversalInteger || code == DefinitionCode::UniversalReal;
}

// A type whose definition is not known here (an interface type, an incomplete type, an unresolved mark).
inline bool is_unknown(DefinitionCode code) {
  return code == DefinitionCode::NotAType || code == DefinitionCode::Generic ||
         code == DefinitionCode::Incomplete;
}

struct TypeDefinitionView {
  DefinitionCode code = DefinitionCode::NotAType;
  std::uint64_t dimensions = 0;  // arrays
  EntityRef element;             // arrays: the element subtype indication; files: the type mark's entity
};

TypeDefinitionView base_type_definition(const Context& context, EntityRef type);
// base_type_definition of a type whose base_type is already known to be `base`.
TypeDefinitionView definition_of_base_type(const Context& context, EntityRef base);
// base_type and base_type_definition of one type, read together.
struct BaseAndDefinition {
  EntityRef base;
  TypeDefinitionView view;
};
BaseAndDefinition base_type_and_definition(const Context& context, EntityRef type);

// The element subtype that the element constraint of the nearest array constraint on the subtype chain
// gives (the element subtype analysis made for it, else the constraint itself); none without one.
EntityRef nearest_element_constraint(const Context& context, EntityRef type);
// nearest_element_constraint, else the element subtype indication of the base type's array definition.
EntityRef element_subtype_of(const Context& context, EntityRef type);
// The element subtype indication of a one-dimensional array type; none otherwise.
EntityRef vector_element_subtype(const Context& context, EntityRef type);
// The designated subtype indication of an access type; none otherwise.
EntityRef designated_subtype(const Context& context, EntityRef type);
// The element subtype of the array that an access type designates: the access subtype's nearest element
// constraint, else the designated subtype's element subtype; none when it designates no array.
EntityRef designated_element_subtype(const Context& context, EntityRef access);
// The first element of a record type with that designator; none otherwise.
EntityRef record_element_by_name(const Context& context, EntityRef type, const Designator& designator);
TypeDefinitionView definition_view(const Context& context, EntityRef definition);

// The index subtypes of an array type, in index order: the index subtype definitions of an unbounded
// array, the index ranges' types of a constrained one (an Error or undetermined index stays as its node);
// empty for anything that is not an array type.
SmallList<EntityRef, 2> array_index_subtypes(const Context& context, EntityRef type);
// The element declarations of a record type or subtype, in declaration order; empty otherwise.
SmallList<EntityRef, 4> elements_of_record(const Context& context, EntityRef type);
// The subtype that the nearest record constraint on the subtype chain gives to the element (the element
// subtype analysis made for its element constraint, else that constraint); none when
// the second argument is not an element declaration or no constraint names it.
EntityRef record_element_subtype(const Context& context, EntityRef subtype, EntityRef element);
// Whether the bounds of an expression are of an integer or a floating-point type, from its names,
// attributes and literals.
enum class BoundClass : std::uint8_t { Integer = 1, Floating = 2, Unknown = 255 };
BoundClass bound_class(const Context& context, EntityRef expression, int depth);
// Whether a record element constraint's element name denotes the designator.
bool names_element(names::Identifier element_name, const Designator& designator);

// The parameter and result base types of an overloadable entity. `complete` is false when a type could
// not be determined, in which case the profile decides no comparison.
struct TypeProfile {
  SmallList<EntityRef, 4> parameters;
  EntityRef result;
  bool complete = true;
};

TypeProfile type_profile(const Context& context, EntityRef entity, int depth);
// The profile from the context's cache, computed on first use.
const TypeProfile& cached_type_profile(const Context& context, EntityRef entity);
// Removes every cached profile whose result or a parameter type is the first reference of a pair.
void forget_profiles(const Context& context, std::span<const std::pair<EntityRef, EntityRef>> pairs);
// The base type of an interface object's subtype; any other node unchanged.
EntityRef parameter_base_type(const Context& context, EntityRef parameter);

}  // namespace vhdl_analyzer
