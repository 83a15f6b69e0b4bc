#include "vhdl/analyzer/resolve/matching.h"

#include "vhdl/analyzer/type_predicates.h"

namespace vhdl_analyzer {

int type_compatibility(const Context& context, EntityRef expected, EntityRef actual, bool convertible) {
  return base_compatibility(base_type_and_definition(context, expected),
                            base_type_and_definition(context, actual), convertible);
}

int base_compatibility(const BaseAndDefinition& expected_type, const BaseAndDefinition& actual_type,
                       bool convertible) {
  if (expected_type.base.is_set() && expected_type.base == actual_type.base) return 2;
  DefinitionCode expected_code = expected_type.view.code;
  if (is_unknown(expected_code)) return 2;
  DefinitionCode actual_code = actual_type.view.code;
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
      if (is_unknown(base_type_definition(context, result.entity).code)) return 2;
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

int best_match(const Context& context, std::span<const Expectation> expectations,
               const InterpretationResult& result) {
  int best = 0;
  // The result's base type, read once for the type expectations of the list.
  std::optional<BaseAndDefinition> actual;
  for (const Expectation& expectation : expectations) {
    int degree = 0;
    if (expectation.tag == Expectation::Tag::Value && result.tag == InterpretationResult::Tag::Value) {
      if (!actual) actual = base_type_and_definition(context, result.entity);
      degree = base_compatibility(base_type_and_definition(context, expectation.type), *actual,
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
