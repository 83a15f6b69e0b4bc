#include "vhdl/analyzer/resolve/literals.h"

#include <algorithm>

#include <array>
#include <bitset>
#include <unordered_set>
#include <vector>

#include "util/utf8.h"
#include "vhdl/analyzer/character_literals.h"
#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/declarations/subtype_indications.h"
#include "vhdl/analyzer/guard.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/aggregates.h"
#include "vhdl/analyzer/resolve/matching.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::resolve::literals {

namespace {

using tracer::Collected;
using tracer::TracerKind;
using Tag = InterpretationResult::Tag;

TracerKind silent_error() { return TracerKind::fixed({}, InterpretationResult::of(Tag::Error)); }

TracerKind error_kind(EntityRef error) {
  return TracerKind::fixed(error, InterpretationResult::of(Tag::Error));
}

TracerKind typed_kind(Form form, EntityRef entity = {}) {
  TracerKind kind;
  kind.tag = TracerKind::Tag::ContextTyped;
  kind.category = static_cast<std::uint8_t>(form);
  kind.entity = entity;
  return kind;
}

// A one-dimensional array type whose element type is a character type or not known.
bool takes_string(const Context& context, const TypeDefinitionView& view, std::uint64_t dimensions) {
  if (view.code != DefinitionCode::Array || view.dimensions != dimensions) return false;
  return is_unknown(base_type_definition(context, view.element).code) ||
         is_character_type(context, view.element);
}

// The type of the enumeration literal or physical unit two parents up: definition, then declaration.
EntityRef enclosing_type(const Context& context, EntityRef item) {
  std::optional<EntityRef> definition = context.parent_of(item);
  std::optional<EntityRef> declaration = definition ? context.parent_of(*definition) : std::nullopt;
  if (!declaration || !context.type_entity(*declaration)) return EntityRef{};
  return *declaration;
}

TracerKind physical_kind(Context& context, NodeId node) {
  NodeId unit = context.current().node(node).get<vhdl_ast::PhysicalLiteral>().unit;
  const auto* simple = context.current().node(unit).get_if<vhdl_ast::SimpleName>();
  EntityRef declaration;
  if (simple != nullptr) {
    Designator designator = Designator::of(simple->identifier);
    visibility::LookupResult found = visibility::lookup(context, designator, false);
    if (found.outcome == visibility::LookupResult::Outcome::NotFound) {
      if (found.in_progress || !lookup_is_complete(context)) return silent_error();
      return error_kind(report_undefined_name(context, unit, designator));
    }
    // A unit and another declaration of its name made visible by use clauses hide each other.
    if (found.outcome == visibility::LookupResult::Outcome::Ambiguous) {
      EntityRef error = visibility::report_ambiguous(context, context.node_span(unit), found.declarations);
      set_name_target(context, unit, error);
      return error_kind(error);
    }
    if (found.declarations.empty()) return silent_error();
    // Several declarations are overloadable ones, none of which is a unit.
    declaration = found.declarations[0];
    if (found.declarations.size() == 1) set_name_target(context, unit, declaration);
  } else {
    declaration = bind_name_by_lookup(context, unit);
  }
  if (!declaration.is_set()) return silent_error();
  if (std::optional<EntityRef> error = context.error_node(declaration)) return error_kind(*error);
  EntityRef entity = unalias(context, declaration);
  if (context.kind(entity) != NodeKind::PhysicalUnit) {
    if (context.kind(entity) == NodeKind::Error) return silent_error();
    EntityRef error = context.report_error(context.node_span(unit), VhdlDiagnosticKind::NoMatchingOverload);
    set_name_target(context, unit, error);
    return error_kind(error);
  }
  EntityRef type = enclosing_type(context, entity);
  if (!type.is_set()) return silent_error();
  record_type(context, unit, type);
  return typed_kind(Form::Physical, type);
}

// The type that a type mark names; none when it names no type for sure.
std::optional<EntityRef> type_mark_type(Context& context, NodeId mark) {
  // A mark bound by an earlier attempt is not analysed (nor reported) again.
  EntityRef type;
  if (const auto* indication = context.current().node(mark).get_if<vhdl_ast::SubtypeIndication>())
    type = indication->reference;
  else
    type = name_target(context, context.here(mark));
  if (!type.is_set()) type = declarations::analyze_subtype_indication(context, mark);
  if (!type.is_set() && context.current().node(mark).kind() == NodeKind::AttributeName) {
    Expectation type_mark = Expectation::of(Expectation::Tag::Type);
    InterpretationResult meaning = resolve_expression(context, mark, std::span(&type_mark, 1));
    if (meaning.tag == InterpretationResult::Tag::Type) type = meaning.entity;
  }
  if (!type.is_set() || !context.type_entity(type)) return std::nullopt;
  return type;
}

TracerKind qualified_kind(Context& context, NodeId node) {
  NodeId mark = context.current().node(node).get<vhdl_ast::QualifiedExpression>().type_mark;
  std::optional<EntityRef> type = type_mark_type(context, mark);
  if (!type) return silent_error();
  if (std::optional<EntityRef> error = context.error_node(*type)) return error_kind(*error);
  return typed_kind(Form::Qualified, *type);
}

// The subtype of an allocator without an initial value: no resolution function, no scalar constraint,
// and bounds for every index of an array.
void check_allocator_subtype(Context& context, NodeId subject) {
  auto report = [&](NodeId at) {
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(at), VhdlDiagnosticKind::InvalidAllocatorSubtype));
  };
  const auto* indication = context.current().node(subject).get_if<vhdl_ast::SubtypeIndication>();
  if (indication != nullptr && indication->resolution_indication.is_some()) {
    report(indication->resolution_indication);
    return;
  }
  if (indication != nullptr && indication->constraint.is_some()) {
    NodeKind kind = context.current().node(indication->constraint).kind();
    if (kind != NodeKind::ArrayConstraint && kind != NodeKind::RecordConstraint) {
      report(indication->constraint);
      return;
    }
  }
  EntityRef subtype =
      indication != nullptr ? context.here(subject) : type_mark_entity(context, context.here(subject));
  // Records with unconstrained elements are not judged here.
  if (base_type_definition(context, subtype).code != DefinitionCode::Array) return;
  if (!is_constrained_composite(context, subtype)) report(subject);
}

TracerKind allocator_kind(Context& context, NodeId node) {
  NodeId subject = context.current().node(node).get<vhdl_ast::Allocator>().subject;
  const Node& record = context.current().node(subject);
  std::optional<EntityRef> designated;
  if (const auto* qualified = record.get_if<vhdl_ast::QualifiedExpression>())
    designated = type_mark_type(context, qualified->type_mark);
  else if (record.kind() == NodeKind::SubtypeIndication || record.kind() == NodeKind::SimpleName ||
           record.kind() == NodeKind::SelectedName)
    designated = type_mark_type(context, subject);
  if (!designated) return silent_error();
  if (std::optional<EntityRef> error = context.error_node(*designated)) return error_kind(*error);
  if (record.kind() != NodeKind::QualifiedExpression) check_allocator_subtype(context, subject);
  return typed_kind(Form::Allocator, *designated);
}

ValueKind external_value_kind(vhdl_ast::ObjectClass object_class) {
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

// Resolves each index of a pathname for any discrete type, so that elaboration can compute it in the scope
// the name stands in; an index with no discrete meaning but values of other types is resolved to the first
// of them, for elaboration to refuse: a generate parameter is discrete, so none of them names a block. An
// index without exactly one discrete meaning (an overloaded literal, say) is left unresolved and
// unreported; one resolved by an earlier attempt is not resolved again.
void resolve_pathname_indexes(Context& context, const vhdl_ast::ExternalName& external) {
  Expectation discrete = Expectation::of_class(TypeClass::Discrete);
  Expectation any_value = Expectation::of_class(TypeClass::AnyValue);
  std::vector<NodeId> elements(external.elements.begin(), external.elements.end());
  for (NodeId element : elements) {
    NodeId index = context.current().node(element).get<vhdl_ast::PathnameElement>().index_expression;
    if (!index.is_some() || recorded_type(context, context.here(index)).is_set()) continue;
    std::unique_ptr<tracer::Tracer> tracer = build_tracer(context, index);
    tracer->constrain(context, std::span(&discrete, 1));
    bool discrete_meaning = !tracer->candidates.empty();
    if (!discrete_meaning) tracer->constrain(context, std::span(&any_value, 1));
    if (std::optional<std::uint32_t> fewest = tracer->fewest_casts()) tracer->retain_fewest_casts(*fewest);
    bool values = !tracer->candidates.empty() &&
                  std::all_of(tracer->candidates.begin(), tracer->candidates.end(),
                              [](const auto& candidate) { return candidate.result.tag == Tag::Value; });
    if (!values || (discrete_meaning && tracer->candidates.size() != 1)) continue;
    apply_candidate(context, *tracer, 0);
    staticness::record_levels(context, index);
  }
}

TracerKind external_name_kind(Context& context, NodeId node) {
  const auto& external = context.current().node(node).get<vhdl_ast::ExternalName>();
  resolve_pathname_indexes(context, external);
  NodeId subtype = external.subtype;
  ValueKind value_kind = external_value_kind(external.object_class);
  std::optional<EntityRef> type = type_mark_type(context, subtype);
  if (!type) return silent_error();
  if (std::optional<EntityRef> error = context.error_node(*type)) return error_kind(*error);
  TracerKind kind = typed_kind(Form::External, context.here(subtype));
  kind.extra = static_cast<std::uint8_t>(value_kind);
  return kind;
}

bool accepts(const Context& context, Form form, EntityRef entity, EntityRef type) {
  TypeDefinitionView view = base_type_definition(context, type);
  // A generic type is not composite: no aggregate is of it. Where it is a type of its own, no literal or
  // allocator is of it either.
  if (view.code == DefinitionCode::Generic && (form == Form::Aggregate || is_own_generic(context, type)))
    return false;
  if (is_unknown(view.code)) return true;
  switch (form) {
    case Form::String:
      return takes_string(context, view, 1);
    case Form::Null:
      return view.code == DefinitionCode::Access;
    case Form::Aggregate:
      return view.code == DefinitionCode::Array || view.code == DefinitionCode::Record;
    case Form::Allocator: {
      if (view.code != DefinitionCode::Access) return false;
      EntityRef designated = designated_subtype(context, type);
      if (is_unknown(base_type_definition(context, designated).code) ||
          is_unknown(base_type_definition(context, entity).code))
        return true;
      EntityRef base = base_type(context, designated);
      return base.is_set() && base == base_type(context, entity);
    }
    case Form::Physical:
    case Form::Qualified:
    case Form::External:
      return false;
  }
  return false;
}

bool accepts_subarray(const Context& context, Form form, const Expectation& expectation) {
  TypeDefinitionView view = base_type_definition(context, expectation.type);
  if (view.code != DefinitionCode::Array) return false;
  if (form == Form::String) {
    if (view.dimensions != expectation.dimension + 1) return false;
    return is_unknown(base_type_definition(context, view.element).code) ||
           is_character_type(context, view.element);
  }
  return form == Form::Aggregate && view.dimensions > expectation.dimension;
}

void push_unique(tracer::Candidates& list, Interpretation candidate) {
  if (!contains(list, candidate)) list.push_back(std::move(candidate));
}

// Checks that every character of a string literal is a visible literal of the element type. One report
// at most.
void check_characters(Context& context, NodeId node, std::string_view text, EntityRef type) {
  TypeDefinitionView view = base_type_definition(context, type);
  if (view.code != DefinitionCode::Array || is_unknown(base_type_definition(context, view.element).code))
    return;
  std::shared_ptr<const CharacterLiterals> literals = character_literals(context, view.element);
  std::bitset<256> checked_latin1;
  std::unordered_set<std::uint32_t> checked_others;
  while (!text.empty()) {
    std::optional<std::uint32_t> c = util::next_code_point(text);
    if (!c) return;
    if (*c < checked_latin1.size() ? checked_latin1.test(*c) : !checked_others.insert(*c).second) continue;
    if (*c < checked_latin1.size()) checked_latin1.set(*c);
    Designator designator = Designator::of_character(*c);
    Candidates visible = visible_declarations(context, designator);
    EntityRef literal = literals->find(*c);
    if (visible.empty()) {
      if (!lookup_is_complete(context)) return;
      report_undefined_name(context, node, designator);
      return;
    }
    bool accepted = false;
    EntityRef value_type;
    for (EntityRef declaration : visible) {
      EntityRef entity = unalias(context, declaration);
      if (literal.is_set() && entity == literal) accepted = true;
      if (!value_type.is_set() && context.kind(entity) == NodeKind::EnumerationLiteral)
        value_type = enclosing_type(context, entity);
      if (context.kind(entity) == NodeKind::Error) accepted = true;
    }
    if (accepted) continue;
    if (value_type.is_set() && !literal.is_set()) {
      context.report_error(context.node_span(node), VhdlDiagnosticKind::TypeMismatch, {},
                           vhdl_diagnostic::TypeMismatch{view.element, value_type});
      return;
    }
    report_undefined_name(context, node, designator);
    return;
  }
}

void apply_string(Context& context, NodeId node, EntityRef type) {
  const Node& record = context.current().node(node);
  std::string_view text;
  if (const auto* string = record.get_if<vhdl_ast::StringLiteral>())
    text = string->text;
  else if (const auto* bits = record.get_if<vhdl_ast::BitStringLiteral>())
    text = bits->bits;
  record_type(context, node, declared_subtype(context, node, type));
  check_characters(context, node, text, type);
}

void apply_qualified(Context& context, NodeId node, EntityRef type) {
  record_type(context, node, type);
  // The operand of a generic type's mark is of that type too, whatever the actual will be.
  if (!is_decided(context, type) && base_type_definition(context, type).code != DefinitionCode::Generic)
    return;
  NodeId operand = context.current().node(node).get<vhdl_ast::QualifiedExpression>().operand;
  Expectation expectation = Expectation::value(type);
  resolve_expression(context, operand, std::span(&expectation, 1));
  aggregates::check_others_subtype(context, operand, type);
}

void apply_allocator(Context& context, NodeId node, EntityRef type, EntityRef designated) {
  record_type(context, node, type);
  NodeId subject = context.current().node(node).get<vhdl_ast::Allocator>().subject;
  if (context.current().node(subject).kind() != NodeKind::QualifiedExpression ||
      !is_decided(context, designated))
    return;
  Expectation expectation = Expectation::value(designated);
  resolve_expression(context, subject, std::span(&expectation, 1));
}

}  // namespace

EntityRef initial_value_subtype(Context& context, NodeId node) {
  if (context.regions().empty()) return EntityRef{};
  for (const DeclarationInProgress& declaration : context.regions().innermost().in_progress) {
    if (declaration.entity.unit != context.unit_id()) continue;
    NodeId value;
    context.node(declaration.entity).visit([&](const auto& payload) {
      using P = std::decay_t<decltype(payload)>;
      if constexpr (std::is_same_v<P, vhdl_ast::ConstantDeclaration>)
        value = payload.value;
      else if constexpr (std::is_same_v<P, vhdl_ast::SignalDeclaration> ||
                         std::is_same_v<P, vhdl_ast::VariableDeclaration>)
        value = payload.default_value;
    });
    if (value == node) return object_subtype(context, declaration.entity);
  }
  return EntityRef{};
}

EntityRef declared_subtype(Context& context, NodeId node, EntityRef type) {
  EntityRef subtype = initial_value_subtype(context, node);
  if (!subtype.is_set() || base_type(context, subtype) != base_type(context, type)) return type;
  return subtype;
}

bool is_decided(const Context& context, EntityRef type) {
  return type.is_set() && !is_unknown(base_type_definition(context, type).code);
}

bool is_resolved(const Context& context, NodeId node) {
  bool resolved = false;
  context.current().node(node).visit([&](const auto& payload) {
    if constexpr (requires { payload.resolution.ref; }) resolved = payload.resolution.state == 1;
  });
  return resolved;
}

void record_type(Context& context, NodeId node, EntityRef type) {
  context.current().node_mut(node).visit([&](auto& payload) {
    if constexpr (requires { payload.resolution.ref; }) {
      payload.resolution.state = 1;
      payload.resolution.ref = type;
    }
  });
}

std::optional<TracerKind> literal_kind(Context& context, NodeId node) {
  switch (context.current().node(node).kind()) {
    case NodeKind::StringLiteral:
    case NodeKind::BitStringLiteral:
      return typed_kind(Form::String);
    case NodeKind::NullLiteral:
      return typed_kind(Form::Null);
    case NodeKind::Aggregate:
      return typed_kind(Form::Aggregate);
    case NodeKind::PhysicalLiteral:
      return physical_kind(context, node);
    case NodeKind::QualifiedExpression:
      return qualified_kind(context, node);
    case NodeKind::Allocator:
      return allocator_kind(context, node);
    case NodeKind::ExternalName:
      return external_name_kind(context, node);
    default:
      return std::nullopt;
  }
}

Collected literal_candidates(Context& context, const TracerKind& kind,
                             std::span<const Expectation> expectations) {
  Collected collected;
  Form form = static_cast<Form>(kind.category);
  if (form == Form::Physical || form == Form::Qualified || form == Form::External) {
    InterpretationResult result = InterpretationResult::value(
        kind.entity, form == Form::External ? static_cast<ValueKind>(kind.extra) : ValueKind::Value);
    if (auto candidate = apply::fixed_candidate(context, expectations, Derivation::itself(), result))
      collected.candidates.push_back(std::move(*candidate));
    return collected;
  }
  bool constrained = false;
  for (const Expectation& expectation : expectations) {
    if (expectation.tag == Expectation::Tag::Value) {
      constrained = true;
      if (accepts(context, form, kind.entity, expectation.type))
        push_unique(collected.candidates,
                    Interpretation{InterpretationResult::value(expectation.type, ValueKind::Value),
                                   Derivation::itself(), 0});
    } else if (expectation.tag == Expectation::Tag::Subarray) {
      constrained = true;
      if (!accepts_subarray(context, form, expectation)) continue;
      Derivation how = Derivation::make(Derivation::Tag::Subarray, 0, expectation.type);
      how.dimension = expectation.dimension;
      push_unique(collected.candidates,
                  Interpretation{InterpretationResult::value(expectation.type, ValueKind::Value), how, 0});
    }
  }
  // Without an expected type the form decides nothing: the outcome is unknown rather than none.
  collected.erroneous = !constrained;
  return collected;
}

void apply_literal(Context& context, tracer::Tracer& tracer, const Interpretation& candidate) {
  if (candidate.result.tag != Tag::Value) return;
  EntityRef type = candidate.result.entity;
  switch (static_cast<Form>(tracer.kind.category)) {
    case Form::String:
      apply_string(context, tracer.node, type);
      return;
    case Form::Null:
    case Form::Physical:
    case Form::External:
      record_type(context, tracer.node, type);
      return;
    case Form::Aggregate:
      aggregates::apply_aggregate(context, tracer.node, candidate);
      return;
    case Form::Qualified:
      apply_qualified(context, tracer.node, type);
      return;
    case Form::Allocator:
      apply_allocator(context, tracer.node, type, tracer.kind.entity);
      return;
  }
}

void resolve_preferring(Context& context, NodeId node, std::span<const Expectation> expectations,
                        EntityRef preferred) {
  if (!node.is_some() || is_resolved(context, node)) return;
  guarded_call(context, context.node_span(node), [&] {
    std::unique_ptr<tracer::Tracer> tracer = build_tracer(context, node);
    tracer->constrain(context, expectations);
    if (std::optional<std::uint32_t> fewest = tracer->fewest_casts()) tracer->retain_fewest_casts(*fewest);
    EntityRef preferred_base = preferred.is_set() ? base_type(context, preferred) : EntityRef{};
    if (tracer->candidates.size() > 1 && preferred_base.is_set()) {
      tracer::Candidates kept;
      for (const Interpretation& candidate : tracer->candidates)
        if (candidate.result.tag == Tag::Value &&
            base_type(context, candidate.result.entity) == preferred_base)
          kept.push_back(candidate);
      if (kept.size() == 1) tracer->candidates = std::move(kept);
    }
    commit(context, *tracer);
  });
}

}  // namespace vhdl_analyzer::resolve::literals
