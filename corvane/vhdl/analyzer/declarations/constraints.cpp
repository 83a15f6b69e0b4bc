#include "vhdl/analyzer/declarations/constraints.h"

#include <vector>

#include "vhdl/analyzer/declarations/subtype_indications.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::declarations {

namespace {

constexpr int MAX_DEPTH = 64;

EntityRef report_not_allowed(Context& context, NodeId constraint) {
  return context.report_error(context.node_span(constraint), VhdlDiagnosticKind::ConstraintNotAllowed);
}

// An array-style constraint of a record type, (a(0 to 3), b(1 to 2)), becomes the record constraint it
// stands for; the node is replaced in place. False when the constraint is not of that form.
bool rewrite_as_record_constraint(Context& context, NodeId constraint) {
  vhdl_ast::DesignUnit& unit = context.current();
  const auto* array = unit.node(constraint).get_if<vhdl_ast::ArrayConstraint>();
  if (array == nullptr || !array->index_ranges.present || array->index_ranges.size == 0 ||
      array->element_constraint.is_some())
    return false;
  std::vector<NodeId> ranges(array->index_ranges.begin(), array->index_ranges.end());
  for (NodeId range : ranges) {
    const auto* indication = unit.node(range).get_if<vhdl_ast::SubtypeIndication>();
    if (indication == nullptr || indication->resolution_indication.is_some() ||
        !indication->constraint.is_some() || unit.node(indication->type_mark).kind() != NodeKind::SimpleName)
      return false;
  }
  std::vector<NodeId> elements;
  elements.reserve(ranges.size());
  for (NodeId range : ranges) {
    // Read the indication before pushing: a push may move the unit's nodes.
    const auto& indication = unit.node(range).get<vhdl_ast::SubtypeIndication>();
    vhdl_ast::RecordElementConstraint entry;
    entry.element_name = unit.node(indication.type_mark).get<vhdl_ast::SimpleName>().identifier;
    entry.constraint = indication.constraint;
    NodeId element = unit.push(entry, unit.span(range));
    unit.set_node_slot(element, constraint.value);
    unit.set_node_slot(entry.constraint, element.value);
    elements.push_back(element);
  }
  vhdl_ast::RecordConstraint record;
  record.elements = unit.list(elements);
  unit.node_mut(constraint) = Node::from_payload(unit.arena(), record);
  return true;
}

// The subtype that an element constraint gives to an element of subtype `element`: a new ElementSubtype
// owned by the constraint; none when the constraint does not fit the element's class.
NodeId make_element_subtype(Context& context, EntityRef element, NodeId constraint) {
  if (!context.type_entity(element) || context.kind(element) == NodeKind::Error) return NodeId{};
  DefinitionCode code = base_type_definition(context, element).code;
  NodeKind kind = context.current().node(constraint).kind();
  if (!(kind == NodeKind::ArrayConstraint && code == DefinitionCode::Array) &&
      !(kind == NodeKind::RecordConstraint && code == DefinitionCode::Record))
    return NodeId{};
  EntityRef at = context.here(constraint);
  vhdl_ast::ElementSubtype subtype{{element}, {at}, {at}};
  return context.current().push(subtype, context.node_span(constraint));
}

// The span of a record element constraint's element name at its start.
source::file::Span element_name_span(const Context& context, NodeId entry, names::Identifier name) {
  source::file::Span span = context.node_span(entry);
  if (name.is_extended()) return span;
  std::uint32_t end = span.start + static_cast<std::uint32_t>(name.text().size());
  return source::file::Span{span.start, end < span.end ? end : span.end};
}

void apply_record_constraint(Context& context, NodeId constraint, EntityRef type, DefinitionCode code,
                             EntityRef access, int depth) {
  std::vector<NodeId> entries;
  const auto& record = context.current().node(constraint).get<vhdl_ast::RecordConstraint>();
  entries.assign(record.elements.begin(), record.elements.end());
  EntityRef misplaced;
  if (code != DefinitionCode::Record && code != DefinitionCode::NotAType)
    misplaced = report_not_allowed(context, constraint);
  for (NodeId entry : entries) {
    const Node& node = context.current().node(entry);
    if (node.kind() == NodeKind::Error) continue;
    TAVIK_ASSERT(node.kind() == NodeKind::RecordElementConstraint,
                 "a record constraint lists element constraints");
    const auto& element_constraint = node.get<vhdl_ast::RecordElementConstraint>();
    names::Identifier name = element_constraint.element_name;
    NodeId nested = element_constraint.constraint;
    EntityRef bound = misplaced;
    EntityRef element_subtype = misplaced;
    if (code == DefinitionCode::Record) {
      EntityRef element = record_element_by_name(context, type, Designator::of(name));
      EntityRef declared = element.is_set() ? object_subtype(context, element) : EntityRef{};
      if (declared.is_set()) {
        bound = element;
        if (access.is_set()) element_subtype = record_element_subtype(context, access, element);
        if (!element_subtype.is_set()) element_subtype = record_element_subtype(context, type, element);
        if (!element_subtype.is_set()) element_subtype = declared;
      } else {
        bound =
            context.report_error(element_name_span(context, entry, name), VhdlDiagnosticKind::UndefinedName,
                                 {}, vhdl_diagnostic::Name{owned_designator(Designator::of(name))});
        element_subtype = bound;
      }
    }
    if (bound.is_set()) {
      auto& slot = context.current().node_mut(entry).get<vhdl_ast::RecordElementConstraint>().resolution;
      slot.state = 1;
      slot.ref = bound;
    }
    NodeId made;
    if (nested.is_some() && element_subtype.is_set()) {
      apply_constraint(context, nested, element_subtype, depth + 1);
      if (code == DefinitionCode::Record) made = make_element_subtype(context, element_subtype, nested);
    }
    context.current().node_mut(entry).get<vhdl_ast::RecordElementConstraint>().analysis =
        vhdl_ast::AnalysisSlot{1, made};
  }
}

void apply_array_constraint(Context& context, NodeId constraint, EntityRef type, DefinitionCode code,
                            EntityRef access, int depth) {
  const auto& array = context.current().node(constraint).get<vhdl_ast::ArrayConstraint>();
  std::vector<NodeId> ranges(array.index_ranges.begin(), array.index_ranges.end());
  NodeId element_constraint = array.element_constraint;
  EntityRef element_type;
  if (code == DefinitionCode::Array) {
    SmallList<EntityRef, 2> indexes = array_index_subtypes(context, type);
    if (array.index_ranges.present && !ranges.empty() && !indexes.empty() && ranges.size() != indexes.size())
      context.report_error(context.node_span(constraint), VhdlDiagnosticKind::NoMatchingOverload);
    // Explicit index ranges and range attributes take the type of their index subtype; subtype
    // indications and type marks are analysed as such.
    for (std::size_t i = 0; i < ranges.size() && i < indexes.size(); ++i) {
      EntityRef index = indexes[i];
      bool typed = context.type_entity(index) && context.kind(index) != NodeKind::Error;
      NodeKind kind = context.kind(EntityRef{context.unit_id(), ranges[i]});
      if (kind == NodeKind::ExplicitRange) {
        if (typed) resolve::resolve_range(context, ranges[i], index);
      } else if (kind == NodeKind::AttributeName) {
        resolve::resolve_range(context, ranges[i], typed ? index : EntityRef{});
      } else if (kind == NodeKind::SubtypeIndication || kind == NodeKind::SimpleName ||
                 kind == NodeKind::SelectedName) {
        // A subtype as an index range is a discrete subtype of the index subtype's type.
        EntityRef given = analyze_subtype_indication(context, ranges[i]);
        if (typed && given.is_set() && context.type_entity(given) && !context.error_node(given) &&
            !is_unknown(base_type_definition(context, given).code) &&
            !is_unknown(base_type_definition(context, index).code) &&
            base_type(context, given) != base_type(context, index))
          context.push_diagnostic(context.make_diagnostic(
              context.node_span(ranges[i]), VhdlDiagnosticKind::TypeMismatch, {},
              vhdl_diagnostic::TypeMismatch{base_type(context, index), base_type(context, given)}));
        else
          check_discrete_subtype(context, ranges[i], given);
      }
    }
    if (access.is_set()) element_type = designated_element_subtype(context, access);
    if (!element_type.is_set()) element_type = element_subtype_of(context, type);
  } else if (code != DefinitionCode::NotAType) {
    element_type = report_not_allowed(context, constraint);
  }
  NodeId made;
  if (element_constraint.is_some() && element_type.is_set()) {
    apply_constraint(context, element_constraint, element_type, depth + 1);
    if (code == DefinitionCode::Array) made = make_element_subtype(context, element_type, element_constraint);
  }
  if (auto* analysed = context.current().node_mut(constraint).get_if<vhdl_ast::ArrayConstraint>())
    analysed->analysis = vhdl_ast::AnalysisSlot{1, made};
}

}  // namespace

EntityRef apply_constraint(Context& context, NodeId constraint, EntityRef type, int depth) {
  if (!constraint.is_some() || depth > MAX_DEPTH) return EntityRef{};
  DefinitionCode code = base_type_definition(context, type).code;
  EntityRef access;
  NodeKind kind = context.current().node(constraint).kind();
  if (code == DefinitionCode::Access && kind != NodeKind::RangeConstraint) {
    EntityRef designated = designated_subtype(context, type);
    if (designated.is_set()) {
      access = type;
      type = designated;
      code = base_type_definition(context, type).code;
    }
  }
  if (code == DefinitionCode::Record && rewrite_as_record_constraint(context, constraint))
    kind = NodeKind::RecordConstraint;
  switch (kind) {
    case NodeKind::RangeConstraint: {
      NodeId range = context.current().node(constraint).get<vhdl_ast::RangeConstraint>().range;
      if (is_scalar(code)) return resolve::resolve_range(context, range, type);
      if (code != DefinitionCode::NotAType) report_not_allowed(context, constraint);
      return EntityRef{};
    }
    case NodeKind::ArrayConstraint:
      apply_array_constraint(context, constraint, type, code, access, depth);
      return EntityRef{};
    case NodeKind::RecordConstraint:
      apply_record_constraint(context, constraint, type, code, access, depth);
      return EntityRef{};
    default:
      return EntityRef{};
  }
}

}  // namespace vhdl_analyzer::declarations
