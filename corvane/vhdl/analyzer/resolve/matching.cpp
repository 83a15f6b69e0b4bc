#include "vhdl/analyzer/resolve/matching.h"

#include <algorithm>

#include "vhdl/analyzer/region.h"
#include "vhdl/analyzer/resolve/operator_rows.h"
#include "vhdl/analyzer/type_cache.h"
#include "vhdl/analyzer/type_predicates.h"

namespace vhdl_analyzer {

namespace {

// The generic type of a generic subprogram's declaration that a generic type of its body declares again;
// none for any other generic type. The body's generics are seen only within it, while its region is open.
EntityRef declared_generic(const Context& context, EntityRef generic) {
  for (const DeclarativeRegion& region : context.regions().regions()) {
    for (EntityRef owner : region.owners) {
      if (owner.unit != generic.unit) continue;
      const auto* body = context.node(owner).get_if<vhdl_ast::SubprogramBody>();
      if (body == nullptr || !body->reference.is_set() || body->reference == owner) continue;
      const auto* declaration = context.node(body->reference).get_if<vhdl_ast::SubprogramDeclaration>();
      if (declaration == nullptr || declaration->generics.size != body->generics.size) continue;
      for (std::uint32_t i = 0; i < body->generics.size; ++i)
        if (body->generics[i] == generic.node)
          return EntityRef{body->reference.unit, declaration->generics[i]};
    }
  }
  return {};
}

// Whether two distinct generic types are one type: the body of a generic subprogram declares the generic
// types of its declaration again.
bool same_generic_type(const Context& context, EntityRef first, EntityRef second) {
  return declared_generic(context, first) == second || declared_generic(context, second) == first;
}

// base_type_and_definition, with the answer kept for a type of another unit read in place: matching asks
// it for every expectation of every candidate.
BaseAndDefinition base_and_definition(const Context& context, EntityRef type) {
  if (type.unit.is_some() && type.unit != context.unit_id())
    if (const TypeCache::Answer* known = context.type_cache().answer(type);
        known != nullptr && known->has_view)
      return {known->base, known->view};
  return base_type_and_definition(context, type);
}

}  // namespace

bool is_own_generic(const Context& context, const BaseAndDefinition& type) {
  if (type.view.code != DefinitionCode::Generic || !type.base.is_set()) return false;
  EntityRef generic = type.base;
  const auto* declaration = context.node(generic).get_if<vhdl_ast::InterfaceTypeDeclaration>();
  if (declaration == nullptr) return false;
  // A formal package's copy of a generic, in this unit or its primary unit, is seen by selection.
  const vhdl_ast::DesignUnit* unit = context.unit(generic.unit);
  bool copied = unit != nullptr && unit->origin(generic.node).has_value();
  if (copied && generic.unit == context.unit_id()) return true;
  for (const DeclarativeRegion& region : context.regions().regions()) {
    for (EntityRef owner : region.owners) {
      if (copied && owner.unit == generic.unit) return true;
      // Within the body of a generic subprogram, the generics of its declaration.
      const auto* body =
          owner.unit == context.unit_id() ? context.node(owner).get_if<vhdl_ast::SubprogramBody>() : nullptr;
      if (body == nullptr || !body->reference.is_set() || body->reference.unit != generic.unit) continue;
      const auto* subprogram = context.node(body->reference).get_if<vhdl_ast::SubprogramDeclaration>();
      if (subprogram != nullptr && std::find(subprogram->generics.begin(), subprogram->generics.end(),
                                             generic.node) != subprogram->generics.end())
        return true;
    }
    for (EntityRef entry : region.lookup(declaration->name))
      if (entry == generic) return true;
  }
  return false;
}

bool is_own_generic(const Context& context, EntityRef type) {
  return type.is_set() && is_own_generic(context, base_type_and_definition(context, type));
}

int type_compatibility(const Context& context, EntityRef expected, EntityRef actual, bool convertible) {
  return base_compatibility(context, base_and_definition(context, expected),
                            base_and_definition(context, actual), convertible);
}

int generic_base_compatibility(const Context& context, const BaseAndDefinition& expected_type,
                               const BaseAndDefinition& actual_type, bool convertible) {
  DefinitionCode expected_code = expected_type.view.code;
  DefinitionCode actual_code = actual_type.view.code;
  // A generic type seen where it is declared is a type of its own: its values match it alone, and no
  // other value matches it.
  bool own_expected = is_own_generic(context, expected_type);
  bool own_actual = is_own_generic(context, actual_type);
  if (own_expected && own_actual)
    return same_generic_type(context, expected_type.base, actual_type.base) ? 2 : 0;
  if (own_expected) return is_unknown(actual_code) ? 2 : 0;
  if (own_actual) return is_unknown(expected_code) ? 2 : 0;
  if (is_unknown(expected_code)) return 2;
  if (actual_code == DefinitionCode::UniversalInteger)
    return expected_code == DefinitionCode::Integer && convertible ? 1 : 0;
  if (actual_code == DefinitionCode::UniversalReal)
    return expected_code == DefinitionCode::Floating && convertible ? 1 : 0;
  if (is_unknown(actual_code)) return 2;
  return 0;
}

namespace resolve::apply {

bool class_contains(const Context& context, TypeClass type_class, EntityRef type) {
  TypeDefinitionView view = base_type_definition(context, type);
  DefinitionCode code = view.code;
  switch (type_class) {
    case TypeClass::Integer:
      return code == DefinitionCode::Integer || code == DefinitionCode::UniversalInteger;
    case TypeClass::Numeric:
      return code == DefinitionCode::Integer || code == DefinitionCode::Floating ||
             code == DefinitionCode::UniversalInteger || code == DefinitionCode::UniversalReal;
    case TypeClass::Discrete:
      return code == DefinitionCode::Enumeration || code == DefinitionCode::Integer ||
             code == DefinitionCode::UniversalInteger;
    case TypeClass::Selector:
      if (code == DefinitionCode::Array)
        return view.dimensions == 1 && is_character_type(context, view.element);
      return class_contains(context, TypeClass::Discrete, type);
    case TypeClass::Composite:
      return code == DefinitionCode::Array || code == DefinitionCode::Record;
    case TypeClass::AnyValue:
      return true;
  }
  return false;
}

int expectation_match(const Context& context, const Expectation& expectation,
                      const InterpretationResult& result) {
  using ETag = Expectation::Tag;
  using RTag = InterpretationResult::Tag;
  if (expectation.tag == ETag::Any) return result.tag == RTag::Procedure ? 0 : 2;
  if (result.tag == RTag::Procedure) return expectation.tag == ETag::Procedure ? 2 : 0;
  if (result.tag == RTag::Error) return 2;
  switch (expectation.tag) {
    case ETag::Value:
      if (result.tag != RTag::Value) return 0;
      return type_compatibility(context, expectation.type, result.entity, result.convertible);
    case ETag::Class:
      if (result.tag != RTag::Value) return 0;
      if (BaseAndDefinition type = base_and_definition(context, result.entity);
          is_unknown(type.view.code) && !is_own_generic(context, type))
        return 2;
      return class_contains(context, expectation.type_class, result.entity) ? 2 : 0;
    case ETag::Type:
      return result.tag == RTag::Type ? 2 : 0;
    case ETag::Subprogram:
      return result.tag == RTag::Subprogram ? 2 : 0;
    case ETag::Range:
      if (result.tag != RTag::Range) return 0;
      if (!expectation.type.unit.is_some()) return 2;
      return type_compatibility(context, expectation.type, result.entity, false);
    case ETag::Any:
    case ETag::Procedure:
    case ETag::Subarray:
      return 0;
  }
  return 0;
}

namespace {

// Whether a value expectation of a type of another unit, whose base type `bases` holds, has the base type
// `base`.
bool meets_own_base(const Context& context, std::span<const Expectation> expectations,
                    std::span<const BaseAndDefinition> bases, EntityRef base) {
  for (std::size_t i = 0; i < expectations.size(); ++i)
    if (bases[i].base == base && expectations[i].tag == Expectation::Tag::Value &&
        expectations[i].type.unit.is_some() && expectations[i].type.unit != context.unit_id())
      return true;
  return false;
}

}  // namespace

int best_match(const Context& context, std::span<const Expectation> expectations,
               const InterpretationResult& result) {
  int best = 0;
  // The result's base type, read once for the type expectations of the list, and those of the list when
  // kept rows hold them.
  std::optional<BaseAndDefinition> actual;
  std::span<const BaseAndDefinition> bases;
  for (std::size_t i = 0; i < expectations.size(); ++i) {
    const Expectation& expectation = expectations[i];
    int degree = 0;
    if (expectation.tag == Expectation::Tag::Value && result.tag == InterpretationResult::Tag::Value) {
      if (!actual) {
        actual = base_and_definition(context, result.entity);
        // A long list, such as the operand expectations of an operator with many overloads, may be one
        // that kept rows hold with its bases.
        if (expectations.size() >= resolve::OperatorRows::LONG_LIST) {
          bases = context.operator_rows().unified_bases_of(expectations);
          // An expectation of the value's own base type is met exactly, wherever it is in the list.
          if (!bases.empty() && actual->base.is_set() &&
              meets_own_base(context, expectations, bases, actual->base))
            return 2;
        }
      }
      // Those of the unit analysed are read again: its types are still being declared.
      if (!bases.empty() && expectation.type.unit.is_some() && expectation.type.unit != context.unit_id())
        degree = base_compatibility(context, bases[i], *actual, result.convertible);
      else
        degree = base_compatibility(context, base_and_definition(context, expectation.type), *actual,
                                    result.convertible);
    } else {
      degree = expectation_match(context, expectation, result);
    }
    best = std::max(best, degree);
    if (best == 2) break;
  }
  return best;
}

std::optional<Interpretation> fixed_candidate(const Context& context,
                                              std::span<const Expectation> expectations, Derivation how,
                                              InterpretationResult result) {
  int degree = best_match(context, expectations, result);
  if (degree == 0) return std::nullopt;
  return Interpretation{result, std::move(how), degree == 1 ? 1u : 0u};
}

}  // namespace resolve::apply
}  // namespace vhdl_analyzer
