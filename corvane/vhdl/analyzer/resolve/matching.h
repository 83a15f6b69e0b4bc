// How well a candidate's result satisfies an expectation, with the implicit conversions of universal
// values counted as casts.
#pragma once

#include <optional>
#include <span>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/interpretation.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {

// Whether a type is a generic type seen from within the construct that declares it, where it is a type of
// its own: visible by its name, a generic of the declaration of an enclosing generic subprogram body, or a
// formal package's copy in this unit or its primary unit. A generic type seen from elsewhere, such as a
// generic of a package instance, which the instance does not copy, stands for an actual not known here.
bool is_own_generic(const Context& context, const BaseAndDefinition& type);
bool is_own_generic(const Context& context, EntityRef type);

// 0 no match, 1 a match through an implicit conversion of a universal value, 2 a match.
int type_compatibility(const Context& context, EntityRef expected, EntityRef actual, bool convertible);
// base_compatibility where either type is generic.
int generic_base_compatibility(const Context& context, const BaseAndDefinition& expected,
                               const BaseAndDefinition& actual, bool convertible);
// type_compatibility of two types whose base types are read already; inline, as overload resolution asks
// it of every candidate's every argument.
inline int base_compatibility(const Context& context, const BaseAndDefinition& expected,
                              const BaseAndDefinition& actual, bool convertible) {
  if (expected.base.is_set() && expected.base == actual.base) return 2;
  if (expected.view.code == DefinitionCode::Generic || actual.view.code == DefinitionCode::Generic)
    return generic_base_compatibility(context, expected, actual, convertible);
  if (is_unknown(expected.view.code)) return 2;
  if (actual.view.code == DefinitionCode::UniversalInteger)
    return expected.view.code == DefinitionCode::Integer && convertible ? 1 : 0;
  if (actual.view.code == DefinitionCode::UniversalReal)
    return expected.view.code == DefinitionCode::Floating && convertible ? 1 : 0;
  return is_unknown(actual.view.code) ? 2 : 0;
}

namespace resolve::apply {

bool class_contains(const Context& context, TypeClass type_class, EntityRef type);
int expectation_match(const Context& context, const Expectation& expectation,
                      const InterpretationResult& result);
// The best degree over the list; 0 for an empty list.
int best_match(const Context& context, std::span<const Expectation> expectations,
               const InterpretationResult& result);
// The candidate for a fixed result when it matches some expectation of the list.
std::optional<Interpretation> fixed_candidate(const Context& context,
                                              std::span<const Expectation> expectations, Derivation how,
                                              InterpretationResult result);

}  // namespace resolve::apply
}  // namespace vhdl_analyzer
