#include "vhdl/analyzer/choices/check_choices.h"

#include <vector>

#include "vhdl/analyzer/choices/choice_entries.h"
#include "vhdl/analyzer/choices/matching_choices.h"
#include "vhdl/analyzer/declarations/predefined_operations.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::choices {

namespace {

EntityRef at(EntityRef ref, NodeId node) { return node.is_some() ? EntityRef{ref.unit, node} : EntityRef{}; }

// Whether the name is an attribute that denotes a value or a range, whose target is the type of its result
// rather than a type that it names: every attribute other than BASE, SUBTYPE and ELEMENT.
bool is_value_attribute(Context& context, EntityRef name) {
  const auto* attribute = context.node(name).get_if<vhdl_ast::AttributeName>();
  if (attribute == nullptr) return false;
  std::string_view designator = attribute->attribute.predefined == names::USER_ATTRIBUTE
                                    ? std::string_view{}
                                    : names::predefined_attribute_name(attribute->attribute.predefined);
  return designator != "base" && designator != "subtype" && designator != "element";
}

bool type_passes(Evaluator& evaluator, EntityRef type, std::uint8_t level) {
  if (level < 2) return true;
  EntityRef base = base_type(evaluator.context(), type);
  if (!base.is_set()) return true;
  strings::TypeClass kind = type_class_of(evaluator.context(), type);
  if (kind == strings::TypeClass::Array || kind == strings::TypeClass::Record) return true;
  return subtype_bounds(evaluator, type, 0).has_value();
}

struct StatementFacts {
  NodeId selector;
  bool matching = false;
  bool in_generate = false;
  std::vector<NodeId> alternatives;
  bool is_selecting = false;
};

StatementFacts facts_of(const Node& statement) {
  StatementFacts facts;
  statement.visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::CaseGenerateStatement>) {
      facts = {
          payload.selector, false, true, {payload.alternatives.begin(), payload.alternatives.end()}, true};
    } else if constexpr (requires {
                           payload.selector;
                           payload.matching;
                           payload.alternatives;
                         }) {
      facts = {payload.selector,
               payload.matching,
               false,
               {payload.alternatives.begin(), payload.alternatives.end()},
               true};
    }
  });
  return facts;
}

void report(Context& context, source::file::Span span, VhdlDiagnosticKind kind) {
  context.push_diagnostic(context.make_diagnostic(span, kind));
}

// "3, 5 to 7, 9 and 2 more ranges": the first few gaps as 'IMAGE shows their bounds.
std::string gaps_text(Evaluator& evaluator, EntityRef type, std::span<const OrdinalGap> gaps) {
  constexpr std::size_t SHOWN = 3;
  bool enumeration = type_class_of(evaluator.context(), type) == strings::TypeClass::Enumeration;
  auto shown = [&](std::int64_t ordinal) {
    ScalarValue value = enumeration ? ScalarValue::enumeration(static_cast<std::uint32_t>(ordinal))
                                    : ScalarValue::integer(ordinal);
    return scalar_text(evaluator, type, value).value_or(std::to_string(ordinal));
  };
  std::string text;
  for (std::size_t i = 0; i < gaps.size() && i < SHOWN; ++i) {
    if (i > 0) text += i + 1 == gaps.size() ? " and " : ", ";
    text += shown(gaps[i].low);
    if (gaps[i].high != gaps[i].low) text += " to " + shown(gaps[i].high);
  }
  if (gaps.size() > SHOWN) {
    std::size_t more = gaps.size() - SHOWN;
    text += " and " + std::to_string(more) + (more == 1 ? " more range" : " more ranges");
  }
  return text;
}

// Reports a static selector value that holds the don't-care value, unless it is never evaluated.
void check_dont_care_selector(Evaluator& evaluator, const unevaluated::ParentMap& parents, NodeId selector) {
  Context& context = evaluator.context();
  StaticResult value = evaluate_static(evaluator, context.here(selector), 0);
  if (!value.ok()) return;
  auto dont_care = [](const StaticValue& v) {
    return v.is_scalar(ScalarKind::Enumeration) && v.scalar().position == 8;
  };
  bool holds = dont_care(value.value());
  if (value.value().is_array())
    for (const StaticValue& element : value.value().elements()) holds = holds || dont_care(element);
  if (!holds || unevaluated::in_unevaluated_code(evaluator, parents, selector)) return;
  report(context, context.node_span(selector), VhdlDiagnosticKind::StaticCheckFailed);
}

// A case on an array value selects whole values: a range choice names none of them.
bool check_array_choices(Context& context, std::span<const std::span<const NodeId>> choice_lists) {
  bool valid = true;
  for (std::span<const NodeId> list : choice_lists)
    for (NodeId choice : list) {
      if (context.kind(context.here(choice)) != NodeKind::RangeChoice) continue;
      report(context, context.node_span(choice), VhdlDiagnosticKind::InvalidChoice);
      valid = false;
    }
  return valid;
}

}  // namespace

std::uint8_t expression_level(Evaluator& evaluator, EntityRef expression) {
  return staticness::expression_level(evaluator.context(), expression);
}

bool choice_is_static(Evaluator& evaluator, EntityRef choice, std::uint8_t level) {
  Context& context = evaluator.context();
  const Node& node = context.node(choice);
  if (const auto* range_choice = node.get_if<vhdl_ast::RangeChoice>()) {
    EntityRef range = at(choice, range_choice->range);
    if (range_is_erroneous(context, range)) return true;
    const Node& range_node = context.node(range);
    if (const auto* explicit_range = range_node.get_if<vhdl_ast::ExplicitRange>())
      return expression_level(evaluator, at(range, explicit_range->left)) >= level &&
             expression_level(evaluator, at(range, explicit_range->right)) >= level;
    if (range_node.kind() == NodeKind::SubtypeIndication) return type_passes(evaluator, range, level);
    return expression_level(evaluator, range) >= level;
  }
  if (const auto* expression_choice = node.get_if<vhdl_ast::ExpressionChoice>()) {
    EntityRef expression = at(choice, expression_choice->expression);
    EntityRef target = unalias(context, name_target(context, expression));
    NodeKind kind = context.kind(target);
    if (target.is_set() && (kind == NodeKind::TypeDeclaration || kind == NodeKind::SubtypeDeclaration) &&
        !is_value_attribute(context, expression))
      return type_passes(evaluator, target, level);
    return expression_level(evaluator, expression) >= level;
  }
  return true;
}

bool check_others_placement(Context& context, std::span<const std::span<const NodeId>> choice_lists) {
  for (std::size_t a = 0; a < choice_lists.size(); ++a) {
    std::span<const NodeId> list = choice_lists[a];
    bool last = a + 1 == choice_lists.size();
    if (last && list.size() == 1) continue;
    for (NodeId choice : list) {
      if (context.kind(context.here(choice)) != NodeKind::OthersChoice) continue;
      report(context, context.node_span(choice), VhdlDiagnosticKind::MisplacedOthers);
      return false;
    }
  }
  return true;
}

void check_choices(Evaluator& evaluator, const unevaluated::ParentMap& parents, NodeId statement,
                   NodeId selector, std::span<const NodeId> alternatives) {
  Context& context = evaluator.context();
  StatementFacts facts = facts_of(context.current().node(statement));
  EntityRef selector_ref = context.here(selector);
  EntityRef type = selector_type(context, selector_ref);
  bool type_known = type.is_set() && context.kind(type) != NodeKind::Error;
  bool matching_mode = false;
  if (type_known && facts.matching) {
    EntityRef scalar = type;
    TypeDefinitionView view = base_type_definition(context, type);
    if (view.code == DefinitionCode::Array) {
      if (view.dimensions != 1) {
        report(context, context.node_span(selector), VhdlDiagnosticKind::TypeNotAllowed);
        return;
      }
      scalar = view.element;
    }
    EntityRef scalar_base = base_type(context, scalar);
    EntityRef bit = context.standard(StandardSlot::Bit);
    if (scalar_base.is_set() && is_std_ulogic(context, scalar_base)) {
      matching_mode = true;
    } else if (!bit.unit.is_some() || !scalar_base.is_set() || scalar_base != base_type(context, bit)) {
      report(context, context.node_span(selector), VhdlDiagnosticKind::TypeNotAllowed);
      return;
    }
  }
  bool coverage_allowed = true;
  std::vector<std::span<const NodeId>> lists;
  bool any_others = false;
  for (NodeId alternative : alternatives) {
    EntityRef ref = context.here(alternative);
    if (context.kind(ref) == NodeKind::Error) coverage_allowed = false;
    lists.push_back(alternative_choices(context.node(ref)));
    for (NodeId choice : lists.back())
      any_others = any_others || context.kind(context.here(choice)) == NodeKind::OthersChoice;
  }
  bool placement = check_others_placement(context, lists);
  if (type_known && type_class_of(context, type) == strings::TypeClass::Array &&
      !check_array_choices(context, lists))
    return;
  std::uint8_t level = facts.in_generate ? 1 : 2;
  bool all_static = true;
  for (std::span<const NodeId> list : lists)
    for (NodeId choice : list)
      if (!choice_is_static(evaluator, context.here(choice), level)) {
        report(context, context.node_span(choice), VhdlDiagnosticKind::NotStatic);
        all_static = false;
      }
  if (matching_mode) check_dont_care_selector(evaluator, parents, selector);
  if (!type_known || !placement || !all_static) return;
  std::vector<NodeId> flat;
  for (std::span<const NodeId> list : lists) flat.insert(flat.end(), list.begin(), list.end());
  std::optional<std::vector<ChoiceEntry>> entries =
      choice_entries(evaluator, context.here(statement), flat, type);
  if (!entries) return;
  strings::TypeClass kind = type_class_of(context, type);
  if (!check_choice_values(evaluator, selector_ref, kind, *entries, matching_mode, facts.in_generate)) return;
  if (matching_mode) {
    check_matching_choices(evaluator, statement, selector, type, *entries, any_others || !coverage_allowed);
    return;
  }
  if (!check_duplicate_choices(context, *entries) || any_others || !coverage_allowed) return;
  bool covered = true;
  if (kind == strings::TypeClass::Enumeration || kind == strings::TypeClass::Integer) {
    ParameterRange parameter = parameter_range(evaluator, selector_ref);
    if (parameter.kind == ParameterRange::Kind::NotStatic && facts.in_generate) return;
    std::optional<RangeBounds> range;
    if (parameter.kind == ParameterRange::Kind::Known) range = parameter.bounds;
    std::vector<OrdinalGap> gaps = uncovered_values(evaluator, type, range, *entries, facts.in_generate);
    if (!gaps.empty()) {
      context.push_diagnostic(context.make_diagnostic(
          context.current().first_line_span(statement), VhdlDiagnosticKind::MissingChoices, {},
          vhdl_diagnostic::Text{gaps_text(evaluator, type, gaps)}));
    }
    return;
  } else if (kind == strings::TypeClass::Array) {
    covered = covers_array_values(evaluator, type, *entries);
  } else if (kind == strings::TypeClass::UniversalInteger) {
    covered = false;
  }
  if (!covered)
    report(context, context.current().first_line_span(statement), VhdlDiagnosticKind::MissingChoices);
}

void check_statement_choices(Evaluator& evaluator, const unevaluated::ParentMap& parents, NodeId statement) {
  StatementFacts facts = facts_of(evaluator.context().current().node(statement));
  if (!facts.is_selecting || !facts.selector.is_some()) return;
  check_choices(evaluator, parents, statement, facts.selector, facts.alternatives);
}

}  // namespace vhdl_analyzer::choices
