#include "vhdl/analyzer/resolve/aggregates.h"

#include <vector>

#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/region.h"
#include "vhdl/analyzer/resolve/literals.h"
#include "vhdl/analyzer/resolve/matching.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::resolve::aggregates {

namespace {

struct Association {
  NodeId id;
  std::span<const NodeId> choices;
  NodeId expression;
  bool others = false;
};

std::vector<Association> associations_of(const Context& context, NodeId aggregate) {
  std::vector<Association> out;
  for (NodeId id : context.current().node(aggregate).get<vhdl_ast::Aggregate>().associations) {
    const auto* association = context.current().node(id).get_if<vhdl_ast::ElementAssociation>();
    if (association == nullptr) continue;
    Association entry{id, association->choices.items(), association->expression};
    for (NodeId choice : entry.choices)
      entry.others = entry.others || context.current().node(choice).kind() == NodeKind::OthersChoice;
    out.push_back(entry);
  }
  return out;
}

// `mixed-associations` at the first association that breaks the order: in arrays positional and named
// associations never mix; in records a positional one never follows a named one. `others` is left out.
bool check_association_order(Context& context, const std::vector<Association>& associations, bool array) {
  bool named_seen = false;
  bool positional_seen = false;
  for (const Association& association : associations) {
    if (association.others) continue;
    bool positional = association.choices.empty();
    if ((positional && named_seen) || (array && !positional && positional_seen)) {
      context.report_error(context.node_span(association.id), VhdlDiagnosticKind::MixedAssociations);
      return false;
    }
    named_seen = named_seen || !positional;
    positional_seen = positional_seen || positional;
  }
  return true;
}

bool is_name(NodeKind kind) { return kind == NodeKind::SimpleName || kind == NodeKind::SelectedName; }

// The type or subtype a choice expression names (a discrete range written as a type mark); none otherwise.
EntityRef named_type(Context& context, NodeId expression) {
  if (!is_name(context.current().node(expression).kind())) return EntityRef{};
  EntityRef entity = bind_name_by_lookup(context, expression);
  if (!entity.is_set() || !context.type_entity(entity) || context.error_node(entity)) return EntityRef{};
  return entity;
}

// The type an index of an array type stands for: a type mark written as the index is followed to its
// type.
EntityRef index_type(const Context& context, EntityRef index) {
  NodeKind kind = context.kind(index);
  if (kind != NodeKind::SimpleName && kind != NodeKind::SelectedName) return index;
  EntityRef mark = type_mark_entity(context, index);
  return mark.is_set() && context.type_entity(mark) ? mark : EntityRef{};
}

// Resolves one choice of an array aggregate against the index subtype. Returns whether the choice may
// let its association take the aggregate's own type (a range).
bool resolve_choice(Context& context, NodeId choice, EntityRef index) {
  const Node& node = context.current().node(choice);
  if (const auto* range = node.get_if<vhdl_ast::RangeChoice>()) {
    NodeKind kind = context.current().node(range->range).kind();
    if (kind == NodeKind::ExplicitRange || kind == NodeKind::AttributeName)
      resolve_range(context, range->range,
                    literals::is_decided(context, index) ? base_type(context, index) : EntityRef{});
    return true;
  }
  const auto* expression_choice = node.get_if<vhdl_ast::ExpressionChoice>();
  if (expression_choice == nullptr) return false;
  NodeId expression = expression_choice->expression;
  if (EntityRef named = named_type(context, expression); named.is_set()) {
    EntityRef named_base = base_type(context, named);
    if (literals::is_decided(context, index) && literals::is_decided(context, named) && named_base.is_set() &&
        named_base != base_type(context, index))
      literals::record_type(
          context, expression,
          context.report_error(context.node_span(expression), VhdlDiagnosticKind::TypeMismatch, {},
                               vhdl_diagnostic::TypeMismatch{index, named_base}));
    return true;
  }
  // Range attributes are resolved with the attribute names that denote them.
  if (context.current().node(expression).kind() == NodeKind::AttributeName ||
      !literals::is_decided(context, index))
    return false;
  Expectation expectation = Expectation::value(index);
  resolve_expression(context, expression, std::span(&expectation, 1));
  return false;
}

// `others` needs the index range from its context: the initial value of an object whose subtype is
// unconstrained gives none. Other contexts are judged where they are known.
void check_others_context(Context& context, NodeId aggregate, EntityRef type) {
  EntityRef subtype = literals::initial_value_subtype(context, aggregate);
  if (subtype.is_set() && base_type(context, subtype) == base_type(context, type))
    check_others_subtype(context, aggregate, subtype);
}

// When some association gives a slice of the aggregate's own type over a range, every range choice must
// run in the direction of the first such range. One report at most.
void check_directions(Context& context, EntityRef type, const std::vector<Association>& associations) {
  struct RangeEntry {
    NodeId choice;
    vhdl_ast::RangeDirection direction;
    bool slice;
  };
  std::vector<RangeEntry> ranges;
  EntityRef base = base_type(context, type);
  for (const Association& association : associations) {
    EntityRef own = association.expression.is_some()
                        ? recorded_type(context, context.here(association.expression))
                        : EntityRef{};
    bool slice = own.is_set() && base.is_set() && base_type(context, own) == base;
    for (NodeId choice : association.choices) {
      const auto* range_choice = context.current().node(choice).get_if<vhdl_ast::RangeChoice>();
      if (range_choice == nullptr) continue;
      const auto* range = context.current().node(range_choice->range).get_if<vhdl_ast::ExplicitRange>();
      if (range == nullptr) return;  // a range whose direction is not written decides nothing here
      ranges.push_back({choice, range->direction, slice});
    }
  }
  const RangeEntry* reference = nullptr;
  for (const RangeEntry& entry : ranges)
    if (entry.slice && reference == nullptr) reference = &entry;
  if (reference == nullptr) return;
  for (const RangeEntry& entry : ranges) {
    if (entry.direction == reference->direction) continue;
    context.report_error(context.node_span(entry.choice), VhdlDiagnosticKind::DirectionMismatch);
    return;
  }
}

bool may_fill_subarray(NodeKind kind) {
  return kind == NodeKind::Aggregate || kind == NodeKind::StringLiteral || kind == NodeKind::BitStringLiteral;
}

// A row written in parentheses, `(("abc"), ("def"))`, is the row itself.
NodeId without_parentheses(const Context& context, NodeId expression) {
  while (const auto* paren = context.current().node(expression).get_if<vhdl_ast::ParenthesizedExpression>())
    expression = paren->expression;
  return expression;
}

void apply_array(Context& context, NodeId aggregate, EntityRef type, std::size_t dimension,
                 const std::vector<Association>& associations, bool form_checked) {
  TypeDefinitionView view = base_type_definition(context, type);
  EntityRef element = element_subtype_of(context, type);
  if (!element.is_set()) element = view.element;
  SmallList<EntityRef, 2> indexes = array_index_subtypes(context, type);
  EntityRef index = dimension < indexes.size() ? index_type(context, indexes[dimension]) : EntityRef{};
  if (form_checked && check_association_order(context, associations, true) && dimension == 0)
    check_others_context(context, aggregate, type);
  bool last = dimension + 1 >= view.dimensions;
  for (const Association& association : associations) {
    bool takes_array = association.choices.empty();
    for (NodeId choice : association.choices)
      takes_array = resolve_choice(context, choice, index) || takes_array;
    NodeId expression = association.expression;
    if (!expression.is_some()) continue;
    // Against a type that is not known every candidate fits: nothing can be decided. A generic type seen
    // where it is declared is known: only its own values fit it.
    if (!literals::is_decided(context, last ? element : type) && !(last && is_own_generic(context, element)))
      continue;
    if (!last) {
      expression = without_parentheses(context, expression);
      if (!may_fill_subarray(context.current().node(expression).kind())) continue;
      Expectation expectation = Expectation::subarray(type, dimension + 1);
      literals::resolve_preferring(context, expression, std::span(&expectation, 1), {});
      continue;
    }
    Expectations expectations;
    expectations.push_back(Expectation::value(element));
    if (takes_array && view.dimensions == 1) expectations.push_back(Expectation::value(type));
    // An aggregate or a string takes its type from the context alone and is read as an element; a call
    // that is both an element and a slice is ambiguous.
    bool element_first =
        view.dimensions == 1 &&
        may_fill_subarray(context.current().node(without_parentheses(context, expression)).kind());
    literals::resolve_preferring(context, expression, expectations.items(),
                                 element_first ? element : EntityRef{});
  }
  if (dimension == 0 && view.dimensions == 1) check_directions(context, type, associations);
  literals::record_type(context, aggregate,
                        dimension == 0 ? literals::declared_subtype(context, aggregate, type) : type);
}

EntityRef element_subtype(const Context& context, EntityRef record, EntityRef element) {
  EntityRef constrained = record_element_subtype(context, record, element);
  return constrained.is_set() ? constrained : object_subtype(context, element);
}

void apply_record(Context& context, NodeId aggregate, EntityRef type,
                  const std::vector<Association>& associations, bool form_checked) {
  SmallList<EntityRef, 4> elements = elements_of_record(context, type);
  std::vector<bool> covered(elements.size(), false);
  bool order_ok = !form_checked || check_association_order(context, associations, false);
  std::size_t position = 0;
  bool named_seen = false;
  // The initial value of a constant whose record subtype constrains no element gives an element that the
  // record type leaves unconstrained no index range for `others`.
  EntityRef object = literals::initial_value_subtype(context, aggregate);
  bool unconstrained_object = form_checked && object.is_set() &&
                              base_type(context, object) == base_type(context, type) &&
                              !is_constrained_composite(context, object);
  for (const Association& association : associations) {
    std::vector<EntityRef> selected;
    std::vector<NodeId> selecting_choices;
    if (association.choices.empty()) {
      if (!named_seen && position < elements.size()) {
        covered[position] = true;
        selected.push_back(elements[position]);
        selecting_choices.push_back(association.expression);
      }
      ++position;
    } else if (!association.others) {
      named_seen = true;
    }
    for (NodeId choice : association.choices) {
      const Node& node = context.current().node(choice);
      if (node.kind() == NodeKind::OthersChoice) {
        bool any = false;
        for (std::size_t i = 0; i < elements.size(); ++i) {
          if (covered[i]) continue;
          covered[i] = any = true;
          selected.push_back(elements[i]);
          selecting_choices.push_back(choice);
        }
        if (!any && !elements.empty())
          context.push_diagnostic(
              context.make_diagnostic(context.node_span(choice), VhdlDiagnosticKind::EmptyOthers));
        continue;
      }
      const auto* expression_choice = node.get_if<vhdl_ast::ExpressionChoice>();
      if (expression_choice == nullptr) {
        context.report_error(context.node_span(choice), VhdlDiagnosticKind::NoMatchingOverload);
        continue;
      }
      NodeId name = expression_choice->expression;
      const auto* simple = context.current().node(name).get_if<vhdl_ast::SimpleName>();
      if (simple == nullptr) {
        literals::record_type(
            context, name,
            context.report_error(context.node_span(name), VhdlDiagnosticKind::NoMatchingOverload));
        continue;
      }
      Designator designator = Designator::of(simple->identifier);
      std::size_t found = elements.size();
      for (std::size_t i = 0; i < elements.size() && found == elements.size(); ++i) {
        std::optional<Designator> element_name = context.node(elements[i]).declared_name();
        if (element_name && same_designator(*element_name, designator)) found = i;
      }
      if (found == elements.size()) {
        if (!elements.empty())
          literals::record_type(context, name, report_undefined_name(context, name, designator));
        continue;
      }
      covered[found] = true;
      set_name_target(context, name, elements[found]);
      literals::record_type(context, name, element_subtype(context, type, elements[found]));
      selected.push_back(elements[found]);
      selecting_choices.push_back(choice);
    }
    // Elements of different types cannot share one value.
    if (form_checked && selected.size() > 1) {
      EntityRef first = object_subtype(context, selected[0]);
      EntityRef first_base = base_type(context, first);
      for (std::size_t i = 1; i < selected.size() && first_base.is_set(); ++i) {
        EntityRef other = object_subtype(context, selected[i]);
        EntityRef other_base = base_type(context, other);
        if (!other_base.is_set() || other_base == first_base) continue;
        if (base_type_definition(context, first).code == DefinitionCode::NotAType ||
            base_type_definition(context, other).code == DefinitionCode::NotAType)
          continue;
        context.report_error(context.node_span(selecting_choices[i]), VhdlDiagnosticKind::TypeMismatch, {},
                             vhdl_diagnostic::TypeMismatch{first, other});
        break;
      }
    }
    if (selected.empty() || !association.expression.is_some() || !order_ok) continue;
    EntityRef subtype = element_subtype(context, type, selected[0]);
    if (!literals::is_decided(context, subtype) && !is_own_generic(context, subtype)) continue;
    Expectation expectation = Expectation::value(subtype);
    literals::resolve_preferring(context, association.expression, std::span(&expectation, 1), {});
    if (unconstrained_object) check_others_subtype(context, association.expression, subtype);
  }
  literals::record_type(context, aggregate, literals::declared_subtype(context, aggregate, type));
}

}  // namespace

bool others_well_placed(const Context& context, std::span<const NodeId> associations) {
  for (std::size_t i = 0; i < associations.size(); ++i) {
    const auto* association = context.current().node(associations[i]).get_if<vhdl_ast::ElementAssociation>();
    if (association == nullptr) continue;
    for (NodeId choice : association->choices)
      if (context.current().node(choice).kind() == NodeKind::OthersChoice &&
          (i + 1 != associations.size() || association->choices.size != 1))
        return false;
  }
  return true;
}

void check_others_subtype(Context& context, NodeId aggregate, EntityRef subtype, bool base_only) {
  if (context.current().node(aggregate).kind() != NodeKind::Aggregate) return;
  const auto& list = context.current().node(aggregate).get<vhdl_ast::Aggregate>().associations;
  std::vector<Association> associations = associations_of(context, aggregate);
  if (associations.empty() || !associations.back().others || !others_well_placed(context, list.items()))
    return;
  bool named = false;
  bool positional = false;
  for (const Association& association : associations) {
    if (association.others) continue;
    named = named || !association.choices.empty();
    positional = positional || association.choices.empty();
  }
  if ((named && positional) || base_type_definition(context, subtype).code != DefinitionCode::Array ||
      (!base_only && is_constrained_composite(context, subtype)))
    return;
  context.report_error(context.node_span(associations.back().choices.back()),
                       VhdlDiagnosticKind::UnconstrainedOthers);
}

void apply_aggregate(Context& context, NodeId aggregate, const Interpretation& candidate) {
  if (context.current().node(aggregate).kind() != NodeKind::Aggregate) return;
  EntityRef type = candidate.result.entity;
  std::size_t dimension = 0;
  if (candidate.how.tag == Derivation::Tag::Subarray) {
    type = candidate.how.entity;
    dimension = candidate.how.dimension;
  }
  std::vector<Association> associations = associations_of(context, aggregate);
  const auto& list = context.current().node(aggregate).get<vhdl_ast::Aggregate>().associations;
  bool form_checked = others_well_placed(context, list.items());
  switch (base_type_definition(context, type).code) {
    case DefinitionCode::Array:
      apply_array(context, aggregate, type, dimension, associations, form_checked);
      return;
    case DefinitionCode::Record:
      apply_record(context, aggregate, type, associations, form_checked);
      return;
    default:
      return;
  }
}

}  // namespace vhdl_analyzer::resolve::aggregates
