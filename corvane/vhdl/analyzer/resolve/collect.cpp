#include "vhdl/analyzer/generics/instance_queries.h"
#include "vhdl/analyzer/resolve/matching.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/resolve/signatures.h"

namespace vhdl_analyzer::resolve {

namespace {

using tracer::Collected;
using tracer::Tracer;
using tracer::TracerKind;
using Tag = InterpretationResult::Tag;

ValueKind value_kind(vhdl_ast::ObjectClass object_class) {
  switch (object_class) {
    case vhdl_ast::ObjectClass::Signal:
      return ValueKind::Signal;
    case vhdl_ast::ObjectClass::Variable:
      return ValueKind::Variable;
    case vhdl_ast::ObjectClass::File:
      return ValueKind::File;
    case vhdl_ast::ObjectClass::Constant:
    case vhdl_ast::ObjectClass::Unspecified:
      break;
  }
  return ValueKind::Constant;
}

// The type declaration two parents above an enumeration literal or physical unit.
EntityRef enclosing_type(const Context& context, EntityRef item) {
  std::optional<EntityRef> definition = context.parent_of(item);
  std::optional<EntityRef> declaration = definition ? context.parent_of(*definition) : std::nullopt;
  if (!declaration || context.kind(*declaration) != NodeKind::TypeDeclaration) return EntityRef{};
  return *declaration;
}

// The meanings of one declaration: what the name denotes, and a call without arguments.
void meanings_of(const Context& context, EntityRef declaration,
                 std::vector<std::pair<Derivation, InterpretationResult>>& out) {
  const Node& node = context.node(declaration);
  auto add = [&](Derivation how, InterpretationResult result) { out.emplace_back(std::move(how), result); };
  Derivation denotes = Derivation::denotes(declaration);
  switch (node.kind()) {
    case NodeKind::ConstantDeclaration:
      add(denotes, InterpretationResult::value(
                       EntityRef{declaration.unit, node.get<vhdl_ast::ConstantDeclaration>().subtype},
                       ValueKind::Constant));
      return;
    case NodeKind::SignalDeclaration:
      add(denotes, InterpretationResult::value(
                       EntityRef{declaration.unit, node.get<vhdl_ast::SignalDeclaration>().subtype},
                       ValueKind::Signal));
      return;
    case NodeKind::VariableDeclaration:
      add(denotes, InterpretationResult::value(
                       EntityRef{declaration.unit, node.get<vhdl_ast::VariableDeclaration>().subtype},
                       ValueKind::Variable));
      return;
    case NodeKind::FileDeclaration:
      add(denotes,
          InterpretationResult::value(
              EntityRef{declaration.unit, node.get<vhdl_ast::FileDeclaration>().subtype}, ValueKind::File));
      return;
    case NodeKind::InterfaceObjectDeclaration: {
      const auto& formal = node.get<vhdl_ast::InterfaceObjectDeclaration>();
      vhdl_ast::ObjectClass object_class = formal.object_class;
      add(denotes,
          InterpretationResult::value(EntityRef{declaration.unit, formal.subtype}, value_kind(object_class)));
      return;
    }
    case NodeKind::ParameterSpecification:
      add(denotes, InterpretationResult::value({}, ValueKind::Constant));
      return;
    case NodeKind::EnumerationLiteral:
    case NodeKind::PhysicalUnit: {
      EntityRef type = enclosing_type(context, declaration);
      add(denotes, type.is_set() ? InterpretationResult::value(type, ValueKind::Value)
                                 : InterpretationResult::of(Tag::Error));
      return;
    }
    case NodeKind::TypeDeclaration:
    case NodeKind::SubtypeDeclaration:
    case NodeKind::InterfaceTypeDeclaration:
      add(denotes, InterpretationResult::of(Tag::Type, declaration));
      return;
    case NodeKind::SubprogramInstantiationDeclaration:
      if (EntityRef instance = generics::instantiated_subprogram(context, declaration);
          instance != declaration)
        meanings_of(context, instance, out);
      else
        add(denotes, InterpretationResult::of(Tag::Error));
      return;
    case NodeKind::SubprogramDeclaration:
    case NodeKind::SubprogramBody:
    case NodeKind::ImplicitSubprogram:
    case NodeKind::InterfaceSubprogramDeclaration: {
      add(denotes, InterpretationResult::of(Tag::Subprogram, declaration));
      std::optional<SubprogramSignature> signature = signature_of(context, declaration);
      if (!signature) return;
      bool callable = true;
      for (const SignatureFormal& formal : signature->formals) callable = callable && formal.has_default;
      if (!callable) return;
      if (signature->is_function)
        add(Derivation::nullary_call(declaration),
            InterpretationResult::value(signature->return_type, ValueKind::Value));
      else
        add(Derivation::nullary_call(declaration), InterpretationResult::of(Tag::Procedure));
      return;
    }
    case NodeKind::LibraryReference:
    case NodeKind::PackageDeclaration:
    case NodeKind::PackageInstantiationDeclaration:
    case NodeKind::EntityDeclaration:
    case NodeKind::ComponentDeclaration:
      add(denotes, InterpretationResult::of(Tag::Entity, declaration));
      return;
    default:
      // Meanings established by checks not made here (aliases, attributes, labels) match every expectation.
      add(denotes, InterpretationResult::of(Tag::Error));
      return;
  }
}

Collected collect_names(Context& context, const TracerKind& kind, std::span<const Expectation> expectations) {
  Collected collected;
  std::vector<std::pair<Derivation, InterpretationResult>> meanings;
  for (EntityRef declaration : kind.names) meanings_of(context, declaration, meanings);
  for (auto& [how, result] : meanings)
    if (auto candidate = apply::fixed_candidate(context, expectations, how, result))
      collected.candidates.push_back(std::move(*candidate));
  return collected;
}

Collected collect_literal(Context& context, const TracerKind& kind,
                          std::span<const Expectation> expectations) {
  Collected collected;
  EntityRef type =
      context.standard(kind.category == 1 ? StandardSlot::UniversalReal : StandardSlot::UniversalInteger);
  InterpretationResult result = type.unit.is_some()
                                    ? InterpretationResult::value(type, ValueKind::Value, true)
                                    : InterpretationResult::of(Tag::Error);
  if (auto candidate = apply::fixed_candidate(context, expectations, Derivation::itself(), result))
    collected.candidates.push_back(std::move(*candidate));
  return collected;
}

struct Pending {
  Derivation how;
  InterpretationResult result;
  int degree = 0;
  std::vector<std::optional<Expectation>> slots;
};

Collected collect_application(Context& context, tracer::ApplicationRecord& record,
                              std::span<const Expectation> expectations) {
  Collected collected;
  std::vector<InterpretationResult> meanings;
  if (record.prefix) {
    Expectation prefix_expectation =
        Expectation::of(record.form == 1 ? Expectation::Tag::Subprogram : Expectation::Tag::Any);
    record.prefix->constrain(context, std::span(&prefix_expectation, 1));
    for (const Interpretation& candidate : record.prefix->candidates) meanings.push_back(candidate.result);
  } else {
    for (EntityRef declaration : record.operator_declarations)
      meanings.push_back(InterpretationResult::of(Tag::Subprogram, declaration));
    // An operator of which nothing is visible (as in package STANDARD before its operations) decides nothing.
    if (meanings.empty()) meanings.push_back(InterpretationResult::of(Tag::Error));
  }
  std::size_t count = record.arguments.size();
  std::vector<Pending> pending;
  for (std::size_t i = 0; i < meanings.size(); ++i) {
    const InterpretationResult& meaning = meanings[i];
    Pending candidate;
    candidate.slots.assign(count, std::nullopt);
    switch (meaning.tag) {
      case Tag::Value: {
        if (record.form != 0) continue;
        TypeDefinitionView view = base_type_definition(context, meaning.entity);
        if (view.code != DefinitionCode::Array || view.dimensions != count) continue;
        // Index expectations wait for the index subtypes of ranges; the element subtype is the result.
        candidate.how = Derivation::make(Derivation::Tag::Index, i, meaning.entity);
        candidate.result = InterpretationResult::value(view.element, meaning.kind);
        break;
      }
      case Tag::Type:
        if (record.form != 0 || count != 1) continue;
        candidate.how = Derivation::make(Derivation::Tag::Conversion, i, meaning.entity);
        candidate.result = InterpretationResult::value(meaning.entity, ValueKind::Value);
        break;
      case Tag::Subprogram: {
        std::optional<SubprogramSignature> signature = signature_of(context, meaning.entity);
        if (!signature) continue;
        std::optional<FormalMap> map = map_associations(context, *signature, record.arguments);
        if (!map) continue;
        candidate.how = Derivation::make(Derivation::Tag::Call, i, meaning.entity);
        candidate.how.formals = *map;
        candidate.result = signature->is_function
                               ? InterpretationResult::value(signature->return_type, ValueKind::Value)
                               : InterpretationResult::of(Tag::Procedure);
        for (std::size_t j = 0; j < count; ++j)
          candidate.slots[j] = Expectation::value(signature->formals[(*map)[j]].type);
        break;
      }
      case Tag::Error:
        candidate.how = Derivation::make(Derivation::Tag::Erroneous, i, {});
        candidate.result = InterpretationResult::of(Tag::Error);
        break;
      default:
        continue;
    }
    candidate.degree = apply::best_match(context, expectations, candidate.result);
    if (candidate.degree != 0) pending.push_back(std::move(candidate));
  }
  for (std::size_t j = 0; j < count; ++j) {
    Tracer* argument = record.arguments[j].get();
    if (argument == nullptr) continue;
    Expectations unified;
    for (const Pending& candidate : pending) {
      if (!candidate.slots[j]) continue;
      bool present = false;
      for (const Expectation& expectation : unified) present = present || expectation == *candidate.slots[j];
      if (!present) unified.push_back(*candidate.slots[j]);
    }
    if (unified.empty()) continue;
    ResolutionStatus status = argument->constrain(context, unified.items());
    if (status == ResolutionStatus::None || status == ResolutionStatus::Unknown) return collected;
  }
  for (Pending& candidate : pending) {
    std::uint32_t casts = candidate.degree == 1 ? 1 : 0;
    bool fits = true;
    for (std::size_t j = 0; j < count && fits; ++j) {
      Tracer* argument = record.arguments[j].get();
      if (argument == nullptr || !candidate.slots[j]) continue;
      std::optional<std::uint32_t> best;
      for (const Interpretation& option : argument->candidates) {
        int degree = apply::expectation_match(context, *candidate.slots[j], option.result);
        if (degree == 0) continue;
        std::uint32_t cost = option.casts + (degree == 1 ? 1 : 0);
        if (!best || cost < *best) best = cost;
      }
      if (!best)
        fits = false;
      else
        casts += *best;
    }
    if (fits)
      collected.candidates.push_back(Interpretation{candidate.result, std::move(candidate.how), casts});
  }
  record.error_target = EntityRef{};
  record.uses_second_error_target = false;
  if (collected.candidates.size() < 2) return collected;
  // An ambiguity that an erroneous argument explains collapses into one erroneous candidate.
  bool erroneous_argument = false;
  for (const auto& argument : record.arguments) {
    if (!argument || argument->candidates.empty()) continue;
    // A value whose type is not known matches every expectation, so it explains an ambiguity as an error
    // does.
    bool all_errors = true;
    for (const Interpretation& option : argument->candidates)
      all_errors = all_errors &&
                   (option.result.tag == Tag::Error ||
                    (option.result.tag == Tag::Value &&
                     base_type_definition(context, option.result.entity).code == DefinitionCode::NotAType));
    erroneous_argument = erroneous_argument || all_errors;
  }
  if (erroneous_argument || record.second_error_target.is_set()) {
    record.uses_second_error_target = record.second_error_target.is_set();
    collected.candidates.clear();
    collected.candidates.push_back(Interpretation{InterpretationResult::of(Tag::Error),
                                                  Derivation::make(Derivation::Tag::Erroneous, 0, {}), 0});
  }
  return collected;
}

}  // namespace

Collected collect_by_kind(Tracer& tracer, Context& context, std::span<const Expectation> expectations) {
  TracerKind& kind = tracer.kind;
  switch (kind.tag) {
    case TracerKind::Tag::Names:
      return collect_names(context, kind, expectations);
    case TracerKind::Tag::Literal:
      return collect_literal(context, kind, expectations);
    case TracerKind::Tag::Application:
      return collect_application(context, *kind.application, expectations);
    case TracerKind::Tag::Inner: {
      Collected collected;
      ResolutionStatus status = kind.inner->constrain(context, expectations);
      for (std::size_t i = 0; i < kind.inner->candidates.size(); ++i) {
        const Interpretation& inner = kind.inner->candidates[i];
        collected.candidates.push_back(Interpretation{inner.result, Derivation::inner(i), inner.casts});
      }
      collected.erroneous = status == ResolutionStatus::Unknown;
      return collected;
    }
    case TracerKind::Tag::Fixed:
    case TracerKind::Tag::Selection:
    case TracerKind::Tag::Slice:
    case TracerKind::Tag::Attribute:
      break;
  }
  Collected collected;
  if (auto candidate = apply::fixed_candidate(context, expectations, Derivation::itself(), kind.result))
    collected.candidates.push_back(std::move(*candidate));
  return collected;
}

}  // namespace vhdl_analyzer::resolve
