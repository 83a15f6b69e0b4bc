#include "vhdl/analyzer/checks/aggregate_checks.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "vhdl/analyzer/choices/check_choices.h"
#include "vhdl/analyzer/choices/choice_entries.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::checks {

namespace {

struct Association {
  NodeId node;
  std::span<const NodeId> choices;
  bool others = false;
};

std::vector<Association> associations_of(const Context& context, const vhdl_ast::Aggregate& aggregate,
                                         bool& complete) {
  std::vector<Association> out;
  for (NodeId id : aggregate.associations) {
    const Node& node = context.current().node(id);
    const auto* association = node.get_if<vhdl_ast::ElementAssociation>();
    if (association == nullptr) {
      complete = false;
      continue;
    }
    Association entry{id, association->choices.items()};
    for (NodeId choice : entry.choices)
      entry.others = entry.others || context.current().node(choice).kind() == NodeKind::OthersChoice;
    out.push_back(entry);
  }
  return out;
}

// The type an aggregate stands for and, for an array type, the dimension its choices index: a
// sub-aggregate of a multidimensional array aggregate indexes the dimension after that of its enclosing
// aggregate.
struct AggregateType {
  EntityRef type;
  std::size_t dimension = 0;
};

// The aggregate whose element association gives the value `aggregate`, through parentheses; none when
// there is none.
NodeId enclosing_aggregate(const Context& context, const unevaluated::ParentMap& parents, NodeId aggregate) {
  NodeId child = aggregate;
  NodeId parent = parents.parent(child);
  while (parent.is_some() && context.current().node(parent).kind() == NodeKind::ParenthesizedExpression) {
    child = parent;
    parent = parents.parent(child);
  }
  if (!parent.is_some()) return {};
  const auto* association = context.current().node(parent).get_if<vhdl_ast::ElementAssociation>();
  if (association == nullptr || association->expression != child) return {};
  NodeId outer = parents.parent(parent);
  if (!outer.is_some() || context.current().node(outer).kind() != NodeKind::Aggregate) return {};
  return outer;
}

std::size_t array_dimensions(const Context& context, EntityRef type) {
  if (type_class_of(context, type) != strings::TypeClass::Array) return 0;
  return base_type_definition(context, type).dimensions;
}

// The aggregate's type: the one resolution recorded, or the subtype of the object whose initial value it
// is, or the element subtype of an enclosing array aggregate.
AggregateType aggregate_type(const Context& context, const unevaluated::ParentMap& parents, NodeId aggregate,
                             int depth) {
  EntityRef recorded = recorded_type(context, context.here(aggregate));
  if (depth > 32) return {};
  if (recorded.is_set() && array_dimensions(context, recorded) < 2) return {recorded};
  if (NodeId outer = enclosing_aggregate(context, parents, aggregate); outer.is_some()) {
    AggregateType enclosing = aggregate_type(context, parents, outer, depth + 1);
    std::size_t dimensions = enclosing.type.is_set() ? array_dimensions(context, enclosing.type) : 0;
    if (enclosing.dimension + 1 < dimensions &&
        (!recorded.is_set() || base_type(context, recorded) == base_type(context, enclosing.type)))
      return {enclosing.type, enclosing.dimension + 1};
    if (!recorded.is_set() && dimensions > 0 && enclosing.dimension + 1 == dimensions)
      return {array_element_subtype(context, enclosing.type)};
  }
  if (recorded.is_set()) return {recorded};
  NodeId parent = parents.parent(aggregate);
  if (!parent.is_some()) return {};
  const Node& node = context.current().node(parent);
  if (const auto* constant = node.get_if<vhdl_ast::ConstantDeclaration>())
    return {constant->value == aggregate ? object_subtype(context, context.here(parent)) : EntityRef{}};
  if (const auto* signal = node.get_if<vhdl_ast::SignalDeclaration>())
    return {signal->default_value == aggregate ? object_subtype(context, context.here(parent)) : EntityRef{}};
  if (const auto* variable = node.get_if<vhdl_ast::VariableDeclaration>())
    return {variable->default_value == aggregate ? object_subtype(context, context.here(parent))
                                                 : EntityRef{}};
  return {};
}

std::vector<EntityRef> record_elements(const Context& context, EntityRef type) {
  std::vector<EntityRef> out;
  EntityRef base = base_type(context, type);
  const auto* declaration = context.node(base).get_if<vhdl_ast::TypeDeclaration>();
  if (declaration == nullptr) return out;
  EntityRef definition{base.unit, declaration->definition};
  const auto* record = context.node(definition).get_if<vhdl_ast::RecordTypeDefinition>();
  if (record == nullptr) return out;
  for (NodeId element : record->elements) out.push_back(EntityRef{base.unit, element});
  return out;
}

void check_record(Context& context, NodeId aggregate, EntityRef type,
                  const std::vector<Association>& associations, bool complete) {
  std::vector<EntityRef> elements = record_elements(context, type);
  if (elements.empty()) return;
  std::vector<bool> covered(elements.size(), false);
  bool others = false;
  std::size_t position = 0;
  bool named_seen = false;
  for (const Association& association : associations) {
    if (association.others) {
      others = true;
      continue;
    }
    if (association.choices.empty()) {
      if (named_seen) return;
      // A positional association past the last element gives a value to no element.
      if (position >= elements.size()) {
        context.push_diagnostic(context.make_diagnostic(context.node_span(association.node),
                                                        VhdlDiagnosticKind::NoMatchingOverload));
        return;
      }
      covered[position++] = true;
      continue;
    }
    named_seen = true;
    for (NodeId choice : association.choices) {
      const auto* expression = context.current().node(choice).get_if<vhdl_ast::ExpressionChoice>();
      const auto* name = expression != nullptr
                             ? context.current().node(expression->expression).get_if<vhdl_ast::SimpleName>()
                             : nullptr;
      if (name == nullptr) return;
      Designator designator = Designator::of(name->identifier);
      std::size_t found = elements.size();
      for (std::size_t i = 0; i < elements.size() && found == elements.size(); ++i) {
        std::optional<Designator> element_name = context.node(elements[i]).declared_name();
        if (element_name && same_designator(*element_name, designator)) found = i;
      }
      if (found == elements.size()) return;
      if (covered[found])
        context.push_diagnostic(
            context.make_diagnostic(context.node_span(choice), VhdlDiagnosticKind::DuplicateChoice));
      covered[found] = true;
    }
  }
  if (others || !complete) return;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (covered[i]) continue;
    std::optional<Designator> name = context.node(elements[i]).declared_name();
    if (!name) continue;
    context.report_error(context.node_span(aggregate), VhdlDiagnosticKind::MissingElement, {},
                         vhdl_diagnostic::Name{owned_designator(*name)});
  }
}

void check_array(Evaluator& evaluator, NodeId aggregate, AggregateType type,
                 const std::vector<Association>& associations, bool complete) {
  Context& context = evaluator.context();
  std::vector<NodeId> choices;
  bool others = false;
  bool positional = false;
  for (const Association& association : associations) {
    positional = positional || association.choices.empty();
    others = others || association.others;
    choices.insert(choices.end(), association.choices.begin(), association.choices.end());
  }
  // Only the single choice of a single association may be non-static or null.
  if (associations.size() == 1 && choices.size() == 1) return;
  bool failed = false;
  for (NodeId choice : choices) {
    if (choices::choice_is_static(evaluator, context.here(choice), 2)) continue;
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(choice), VhdlDiagnosticKind::NotStatic));
    failed = true;
  }
  if (failed) return;
  std::optional<std::vector<choices::ChoiceEntry>> entries =
      choices::choice_entries(evaluator, context.here(aggregate), choices,
                              index_subtype_of_dimension(context, type.type, type.dimension));
  if (!entries) return;
  for (const choices::ChoiceEntry& entry : *entries) {
    if (!entry.is_null()) continue;
    context.push_diagnostic(context.make_diagnostic(entry.span, VhdlDiagnosticKind::NullRangeChoice));
    failed = true;
  }
  // Positional associations leave the coverage to the index range.
  if (failed || positional || choices.size() < 2) return;
  for (const choices::ChoiceEntry& entry : *entries)
    if (entry.form != choices::ChoiceEntry::Form::Interval) return;
  if (!choices::check_duplicate_choices(context, *entries)) return;
  if (others || !complete) return;
  std::vector<const choices::ChoiceEntry*> ranges;
  for (const choices::ChoiceEntry& entry : *entries)
    if (!entry.is_null()) ranges.push_back(&entry);
  std::stable_sort(ranges.begin(), ranges.end(),
                   [](const auto* a, const auto* b) { return a->low < b->low; });
  for (std::size_t i = 1; i < ranges.size(); ++i) {
    if (ranges[i - 1]->high == std::numeric_limits<std::int64_t>::max()) return;
    if (ranges[i - 1]->high + 1 < ranges[i]->low) {
      context.push_diagnostic(context.make_diagnostic(ranges[i]->span, VhdlDiagnosticKind::MissingChoices));
      return;
    }
  }
}

}  // namespace

void check_aggregates(Evaluator& evaluator, const unevaluated::ParentMap& parents) {
  Context& context = evaluator.context();
  for (NodeId node : parents.nodes()) {
    const auto* aggregate = context.current().node(node).get_if<vhdl_ast::Aggregate>();
    if (aggregate == nullptr) continue;
    AggregateType type = aggregate_type(context, parents, node, 0);
    if (!type.type.is_set() || context.kind(type.type) == NodeKind::Error) continue;
    bool complete = true;
    std::vector<Association> associations = associations_of(context, *aggregate, complete);
    std::vector<std::span<const NodeId>> choice_lists;
    for (const Association& association : associations) choice_lists.push_back(association.choices);
    if (!choices::check_others_placement(context, choice_lists)) continue;
    strings::TypeClass type_class = type_class_of(context, type.type);
    if (type_class == strings::TypeClass::Record)
      check_record(context, node, type.type, associations, complete);
    else if (type_class == strings::TypeClass::Array)
      check_array(evaluator, node, type, associations, complete);
  }
}

}  // namespace vhdl_analyzer::checks
