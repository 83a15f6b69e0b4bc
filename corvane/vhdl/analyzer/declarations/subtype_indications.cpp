#include "vhdl/analyzer/declarations/subtype_indications.h"

#include <vector>

#include "vhdl/analyzer/candidate_filters.h"
#include "vhdl/analyzer/declarations/constraints.h"
#include "vhdl/analyzer/declarations/object_constraints.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/resolve/signatures.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::declarations {

namespace {

constexpr int MAX_RESOLUTION_DEPTH = 64;
constexpr int MAX_ELEMENT_DEPTH = 64;

// Binds a type mark and checks what it names.
EntityRef bind_type_mark(Context& context, NodeId mark, bool in_access_definition) {
  EntityRef type = bind_name_by_lookup(context, mark);
  const Node& node = context.current().node(mark);
  if (!type.is_set()) {
    if (node.kind() == NodeKind::SelectedName || node.kind() == NodeKind::AttributeName) {
      // An expanded name that names nothing is reported as in an expression.
      Expectation type_mark = Expectation::of(Expectation::Tag::Type);
      InterpretationResult meaning = resolve::resolve_expression(context, mark, std::span(&type_mark, 1));
      if (meaning.tag == InterpretationResult::Tag::Type) return meaning.entity;
      return resolve::bound_error(context, mark);
    }
    const auto* simple = node.get_if<vhdl_ast::SimpleName>();
    if (simple == nullptr) return type;
    Designator designator = Designator::of(simple->identifier);
    // Types of one name made visible by two use clauses hide each other: the mark names neither.
    visibility::LookupResult found = visibility::lookup(context, designator, false);
    // The declaration's own name, `variable t : T`, hides the type; reported, the outer type is taken.
    if (found.outcome == visibility::LookupResult::Outcome::NotFound && found.in_progress) {
      visibility::VisibleLookup outer =
          visibility::lookup_visible_outside_own_declaration(context, designator, context.node_span(mark));
      if (outer.declarations.size() == 1 && context.type_entity(outer.declarations[0])) {
        set_name_target(context, mark, outer.declarations[0]);
        return outer.declarations[0];
      }
      // With no outer declaration to take its place, `variable t : t` names nothing.
      if (outer.outcome == visibility::LookupResult::Outcome::NotFound && lookup_is_complete(context))
        return report_undefined_name(context, mark, designator);
      return type;
    }
    if (found.outcome == visibility::LookupResult::Outcome::Ambiguous) {
      EntityRef error = visibility::report_ambiguous(context, context.node_span(mark), found.declarations);
      set_name_target(context, mark, error);
      return error;
    }
    EntityRef undefined = report_if_undeclared(context, mark, designator);
    return undefined.is_set() ? undefined : type;
  }
  if (context.error_node(type)) return type;
  if (report_if_selects_in_uninstantiated_package(context, mark))
    return name_target(context, context.here(mark));
  if (!context.type_entity(type)) {
    // Only a name bound to a declaration that is surely no type is reported.
    NodeKind kind = context.kind(type);
    bool object = kind == NodeKind::ConstantDeclaration || kind == NodeKind::SignalDeclaration ||
                  kind == NodeKind::VariableDeclaration || kind == NodeKind::FileDeclaration ||
                  kind == NodeKind::InterfaceObjectDeclaration || kind == NodeKind::SubprogramDeclaration ||
                  kind == NodeKind::SubprogramBody || kind == NodeKind::EnumerationLiteral ||
                  kind == NodeKind::PackageDeclaration || kind == NodeKind::ComponentDeclaration;
    if (object) {
      EntityRef error = context.report_error(context.node_span(mark), VhdlDiagnosticKind::NotAType);
      set_name_target(context, mark, error);
      return error;
    }
    return type;
  }
  if (!in_access_definition && base_type_definition(context, type).code == DefinitionCode::Incomplete)
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(mark), VhdlDiagnosticKind::TypeNotAllowed));
  return type;
}

// The code of the predefined attribute BASE.
constexpr std::uint8_t BASE_ATTRIBUTE = 0;

// `T'BASE` is allowed only as the prefix of another attribute, never as a type mark.
void check_base_as_type_mark(Context& context, NodeId mark) {
  if (!is_base_attribute_mark(context, mark)) return;
  context.push_diagnostic(
      context.make_diagnostic(context.node_span(mark), VhdlDiagnosticKind::TypeNotAllowed));
}

// Whether an array constraint gives index ranges (not `open`).
bool gives_index_ranges(const vhdl_ast::ArrayConstraint* array) {
  return array != nullptr && array->index_ranges.present && array->index_ranges.size > 0;
}

// Whether the index ranges of an array subtype are fixed, also for the element subtype that an element
// constraint makes (`t(0 to 1)(0 to 3)` fixes those of its element) and for the constraint itself.
bool fixes_index_ranges(const Context& context, EntityRef subtype) {
  const Node& node = context.node(subtype);
  if (const auto* array = node.get_if<vhdl_ast::ArrayConstraint>()) return gives_index_ranges(array);
  if (const auto* element = node.get_if<vhdl_ast::ElementSubtype>())
    return gives_index_ranges(context.node(element->element.ref).get_if<vhdl_ast::ArrayConstraint>()) ||
           has_index_constraint(context, element->base.ref);
  return has_index_constraint(context, subtype);
}

void check_already_constrained(Context& context, NodeId constraint, EntityRef mark, int depth);

// The element constraints of a record constraint, each checked against the element's subtype as the mark
// gives it (`r(f(0 to 3))` with element `f` of a constrained array subtype).
void check_record_elements_constrained(Context& context, const vhdl_ast::RecordConstraint& record,
                                       EntityRef mark, int depth) {
  for (NodeId entry : record.elements) {
    const auto* element_constraint =
        context.current().node(entry).get_if<vhdl_ast::RecordElementConstraint>();
    if (element_constraint == nullptr || !element_constraint->constraint.is_some()) continue;
    EntityRef element =
        record_element_by_name(context, mark, Designator::of(element_constraint->element_name));
    if (!element.is_set()) continue;
    EntityRef element_subtype = record_element_subtype(context, mark, element);
    if (!element_subtype.is_set()) element_subtype = object_subtype(context, element);
    check_already_constrained(context, element_constraint->constraint, element_subtype, depth + 1);
  }
}

// An index constraint on a type mark whose index ranges are already fixed, or an element constraint with
// index ranges on an element whose ranges the mark already fixes (`t(open)(0 to 3)`, `r(f(0 to 3))`).
void check_already_constrained(Context& context, NodeId constraint, EntityRef mark, int depth) {
  for (; depth < MAX_ELEMENT_DEPTH && constraint.is_some() && mark.is_set(); ++depth) {
    const Node& node = context.current().node(constraint);
    if (const auto* record = node.get_if<vhdl_ast::RecordConstraint>()) {
      if (base_type_definition(context, mark).code == DefinitionCode::Record)
        check_record_elements_constrained(context, *record, mark, depth);
      return;
    }
    const auto* array = node.get_if<vhdl_ast::ArrayConstraint>();
    if (array == nullptr) return;
    if (gives_index_ranges(array) && fixes_index_ranges(context, mark)) {
      context.push_diagnostic(
          context.make_diagnostic(context.node_span(constraint), VhdlDiagnosticKind::AlreadyConstrained));
      return;
    }
    if (base_type_definition(context, mark).code != DefinitionCode::Array) return;
    constraint = array->element_constraint;
    mark = element_subtype_of(context, mark);
  }
}

// A resolution function name whose every visible meaning is a generic function not instantiated, named
// outside its own declaration; answers whether it reported the name.
bool check_uninstantiated_function(Context& context, NodeId name) {
  const auto* simple = context.current().node(name).get_if<vhdl_ast::SimpleName>();
  if (simple == nullptr) return false;
  Designator designator = Designator::of(simple->identifier);
  Candidates candidates = visible_declarations(context, designator);
  if (candidates.size() == 0) return report_if_undeclared(context, name, designator).is_set();
  CandidateList generic = keep_uninstantiated_subprograms(context, candidates.items(), true);
  if (generic.size() != candidates.size()) return false;
  for (EntityRef candidate : candidates)
    if (context.regions().find_owned(candidate) != nullptr) return false;
  std::vector<RelatedDeclaration> notes;
  for (EntityRef candidate : candidates) notes.push_back(RelatedDeclaration{candidate, NoteLabel::Candidate});
  EntityRef error =
      context.report_error(context.node_span(name), VhdlDiagnosticKind::UninstantiatedCall, notes);
  set_name_target(context, name, error);
  return true;
}

enum class ResolutionBinding : std::uint8_t {
  Bound,
  // Every meaning of the name is known, and none is a function of one parameter returning the type.
  NoneFits,
  // Ambiguous, or not every meaning could be judged.
  Undecided,
};

// The designator a resolution function name ends with.
Designator name_designator(Context& context, NodeId name) {
  const Node& node = context.current().node(name);
  if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) return selected->suffix;
  if (const auto* symbol = node.get_if<vhdl_ast::OperatorSymbol>())
    return Designator::of_operator(symbol->op);
  return Designator::of(node.get<vhdl_ast::SimpleName>().identifier);
}

// The visible meanings of a resolution function name, none when its prefix is not known.
std::optional<Candidates> resolution_candidates(Context& context, NodeId name) {
  const Node& node = context.current().node(name);
  if (const auto* simple = node.get_if<vhdl_ast::SimpleName>())
    return visible_declarations(context, Designator::of(simple->identifier));
  // An operator symbol names the predefined logical reductions, as in `"or" bit`.
  if (const auto* symbol = node.get_if<vhdl_ast::OperatorSymbol>())
    return visible_declarations(context, Designator::of_operator(symbol->op));
  if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
    EntityRef prefix = bind_name_by_lookup(context, selected->prefix);
    if (!prefix.is_set() || context.error_node(prefix)) return std::nullopt;
    return select_in_construct(context, prefix, selected->suffix);
  }
  return std::nullopt;
}

// Whether the parameter's type is a one-dimensional array of the base type, or is not known here.
bool takes_array_of(Context& context, EntityRef formal_type, EntityRef base) {
  TypeDefinitionView formal = base_type_definition(context, formal_type);
  if (is_unknown(formal.code)) return true;
  return formal.code == DefinitionCode::Array && formal.dimensions == 1 &&
         base_type(context, formal.element) == base;
}

// Whether the candidate is a function of one parameter, an array of the base type, whose result has the
// base type.
bool resolves_base_type(const std::optional<resolve::SubprogramSignature>& signature, Context& context,
                        EntityRef base) {
  return signature && signature->is_function && signature->formals.size() == 1 &&
         signature->return_type.is_set() && base_type(context, signature->return_type) == base &&
         takes_array_of(context, signature->formals[0].type, base);
}

// Whether the entity may be a function whose signature is not known yet; an object, a type or a label is not.
bool may_denote_function(Context& context, EntityRef entity) {
  switch (context.node(unalias(context, entity)).kind()) {
    case NodeKind::SubprogramDeclaration:
    case NodeKind::SubprogramBody:
    case NodeKind::InterfaceSubprogramDeclaration:
    case NodeKind::SubprogramInstantiationDeclaration:
    case NodeKind::ImplicitSubprogram:
    case NodeKind::AttributeName:
    case NodeKind::AliasDeclaration:
      return true;
    default:
      return false;
  }
}

// Binds a resolution function name to the one visible function of a single parameter that returns the
// resolved type, so that elaboration can call it; an ambiguous or missing meaning stays unbound.
ResolutionBinding bind_resolution_function(Context& context, NodeId name, EntityRef type) {
  std::optional<Candidates> candidates = resolution_candidates(context, name);
  if (!candidates) return ResolutionBinding::Undecided;
  EntityRef base = base_type(context, type);
  EntityRef chosen;
  bool judged = candidates->size() > 0 && base.is_set();
  for (EntityRef candidate : *candidates) {
    std::optional<resolve::SubprogramSignature> signature = resolve::signature_of(context, candidate);
    if ((!signature && may_denote_function(context, candidate)) || context.error_node(candidate) ||
        (signature && signature->return_type.is_set() &&
         !base_type(context, signature->return_type).is_set()))
      judged = false;
    if (!resolves_base_type(signature, context, base)) continue;
    if (chosen.is_set()) return ResolutionBinding::Undecided;
    chosen = candidate;
  }
  if (chosen.is_set()) {
    set_name_target(context, name, chosen);
    return ResolutionBinding::Bound;
  }
  return judged ? ResolutionBinding::NoneFits : ResolutionBinding::Undecided;
}

// Whether a resolution function name that resolves no array of the type would resolve its elements, as
// `resolved std_ulogic_vector` written for `(resolved) std_ulogic_vector`.
bool resolves_elements(Context& context, NodeId name, EntityRef array_type) {
  std::optional<Candidates> candidates = resolution_candidates(context, name);
  EntityRef element = base_type(context, base_type_definition(context, array_type).element);
  if (!candidates || !element.is_set()) return false;
  for (EntityRef candidate : *candidates)
    if (resolves_base_type(resolve::signature_of(context, candidate), context, element)) return true;
  return false;
}

// A resolution indication must fit the class of the type it resolves: a function for a type that is not
// an access, file or protected type, an element resolution for an array, a record resolution for a
// record. Types not known here take any form.
void check_resolution_indication(Context& context, NodeId indication, EntityRef type, int depth) {
  if (!indication.is_some() || depth > MAX_RESOLUTION_DEPTH) return;
  DefinitionCode code = type.is_set() ? base_type_definition(context, type).code : DefinitionCode::NotAType;
  const Node& node = context.current().node(indication);
  bool allowed = true;
  if (const auto* function = node.get_if<vhdl_ast::ResolutionFunction>()) {
    allowed =
        code != DefinitionCode::Access && code != DefinitionCode::File && code != DefinitionCode::Protected;
    if (allowed) {
      ResolutionBinding binding = bind_resolution_function(context, function->function_name, type);
      if (!check_uninstantiated_function(context, function->function_name) &&
          binding == ResolutionBinding::NoneFits && !is_unknown(code)) {
        NodeId name = function->function_name;
        EntityRef error =
            code == DefinitionCode::Array && resolves_elements(context, name, type)
                ? context.report_error(
                      context.node_span(name), VhdlDiagnosticKind::ElementResolutionExpected, {},
                      vhdl_diagnostic::Name{owned_designator(name_designator(context, name))})
                : context.report_error(context.node_span(name), VhdlDiagnosticKind::NoMatchingOverload);
        set_name_target(context, name, error);
      }
    }
  } else if (const auto* element = node.get_if<vhdl_ast::ElementResolution>()) {
    allowed = code == DefinitionCode::Array || is_unknown(code);
    NodeId inner = element->resolution;
    if (code == DefinitionCode::Array)
      check_resolution_indication(context, inner, base_type_definition(context, type).element, depth + 1);
  } else if (const auto* record = node.get_if<vhdl_ast::RecordResolution>()) {
    allowed = code == DefinitionCode::Record || is_unknown(code);
    if (code == DefinitionCode::Record) {
      std::vector<NodeId> entries(record->elements.begin(), record->elements.end());
      for (NodeId entry : entries) {
        const auto* named = context.current().node(entry).get_if<vhdl_ast::RecordElementResolution>();
        if (named == nullptr) continue;
        NodeId inner = named->resolution_indication;
        EntityRef member = record_element_by_name(context, type, Designator::of(named->element_name));
        if (member.is_set())
          check_resolution_indication(context, inner, object_subtype(context, member), depth + 1);
      }
    }
  }
  if (!allowed)
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(indication), VhdlDiagnosticKind::ResolutionNotAllowed));
}

}  // namespace

bool is_base_attribute_mark(Context& context, NodeId node) {
  NodeId mark = node;
  if (const auto* indication = context.current().node(node).get_if<vhdl_ast::SubtypeIndication>())
    mark = indication->type_mark;
  if (!mark.is_some()) return false;
  const auto* attribute = context.current().node(mark).get_if<vhdl_ast::AttributeName>();
  return attribute != nullptr && attribute->attribute.predefined == BASE_ATTRIBUTE;
}

EntityRef analyze_subtype_indication(Context& context, NodeId node, bool in_access_definition) {
  if (!node.is_some()) return EntityRef{};
  const Node& record = context.current().node(node);
  if (const auto* indication = record.get_if<vhdl_ast::SubtypeIndication>()) {
    NodeId mark = indication->type_mark;
    if (!mark.is_some()) return EntityRef{};
    NodeId constraint = indication->constraint;
    NodeId resolution = indication->resolution_indication;
    check_base_as_type_mark(context, mark);
    EntityRef type = bind_type_mark(context, mark, in_access_definition);
    if (!(type.is_set() && context.error_node(type)))
      check_resolution_indication(context, resolution, type, 0);
    if (type.is_set() && context.type_entity(type) && !context.error_node(type)) {
      auto& payload = context.current().node_mut(node).get<vhdl_ast::SubtypeIndication>();
      payload.reference = type;
      apply_constraint(context, constraint, type);
      check_already_constrained(context, constraint, type, 0);
    }
    return type;
  }
  switch (record.kind()) {
    case NodeKind::SimpleName:
    case NodeKind::SelectedName:
      return bind_type_mark(context, node, in_access_definition);
    case NodeKind::AttributeName:
      // A bare `x'SUBTYPE` (a result type mark) records the subtype it denotes, as in an indication.
      check_base_as_type_mark(context, node);
      return bind_type_mark(context, node, in_access_definition);
    default:
      check_base_as_type_mark(context, node);
      return bind_name_by_lookup(context, node);
  }
}

void check_discrete_subtype(Context& context, NodeId node, EntityRef type) {
  DefinitionCode code = base_type_definition(context, type).code;
  if (code == DefinitionCode::Enumeration || code == DefinitionCode::Integer ||
      code == DefinitionCode::UniversalInteger || (is_unknown(code) && code != DefinitionCode::Generic))
    return;
  context.push_diagnostic(
      context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::TypeNotAllowed));
}

}  // namespace vhdl_analyzer::declarations
