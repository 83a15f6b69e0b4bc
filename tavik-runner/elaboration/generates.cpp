// Generate statements.
#include "elaboration/generates.h"

#include <algorithm>
#include <optional>

#include "elaboration/configurations.h"
#include "elaboration/external_names.h"
#include "elaboration/function0/evaluation.h"
#include "elaboration/function0/scalar_values.h"
#include "elaboration/instances.h"
#include "elaboration/objects.h"
#include "elaboration/user_errors.h"
#include "lowering/composites/values.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/environment/names.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "mir/layouts/records.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using vhdl_ast::NodeKind;

// More iterations than this are refused: a generate over a range such as NATURAL'RANGE would make more
// instances than any design means to.
constexpr std::uint64_t MAX_ITERATIONS = std::uint64_t{1} << 24;

struct DiscreteRange {
  std::int64_t left = 0;
  std::int64_t right = 0;
  bool ascending = true;

  std::int64_t low() const { return ascending ? left : right; }
  std::int64_t high() const { return ascending ? right : left; }
  bool null() const { return low() > high(); }
  // The number of values, exact below 2^64.
  std::uint64_t count() const {
    return null() ? 0 : static_cast<std::uint64_t>(high()) - static_cast<std::uint64_t>(low()) + 1;
  }
  bool contains(std::int64_t value) const { return low() <= value && value <= high(); }
};

// The bounds of a discrete range: static ones as analysis knows them, else those computed at elaboration.
util::Result<DiscreteRange, ElaborationError> evaluate_range(Environment& environment, std::uint32_t scope,
                                                             EntityRef range) {
  auto bounds = function0::evaluate_range(environment, scope, range);
  if (!bounds) return util::Err{std::move(bounds).error()};
  if (*bounds) return DiscreteRange{(*bounds)->left, (*bounds)->right, (*bounds)->ascending};
  // A range of another form, such as the 'RANGE of an unconstrained port.
  auto computed = function0::evaluate_discrete_range(environment, scope, range);
  if (!computed) return util::Err{std::move(computed).error()};
  return DiscreteRange{computed->left, computed->right, computed->ascending};
}

// A layout of a discrete range's own bounds on the read-only heap.
std::optional<std::uint64_t> range_layout(Environment& environment, const DiscreteRange& range) {
  auto place = environment.module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3);
  if (!place) return std::nullopt;
  mir::layouts::write_layout(
      place->pointer,
      mir::layouts::DiscreteLayout{range.left, range.right, range.ascending, mir::AccessType::U64});
  return mir::layouts::make_address(mir::layouts::REGION_READ_ONLY, place->offset);
}

// The type of a discrete range's values: that of an explicit range's bounds, or the subtype that a name
// or attribute denotes.
EntityRef range_type(Environment& environment, EntityRef range) {
  const vhdl_analyzer::Context& context = environment.store.context();
  const vhdl_ast::Node* node = environment.store.vhdl_node(range);
  if (const auto* explicit_range = node != nullptr ? node->get_if<vhdl_ast::ExplicitRange>() : nullptr)
    return vhdl_analyzer::recorded_type(context,
                                        environment::substitute(EntityRef{range.unit, explicit_range->left}));
  if (const auto* indication = node != nullptr ? node->get_if<vhdl_ast::SubtypeIndication>() : nullptr)
    return environment::try_name_target(environment.store, EntityRef{range.unit, indication->type_mark});
  if (EntityRef named = environment::try_name_target(environment.store, range); named.is_set()) return named;
  return vhdl_analyzer::recorded_type(context, environment::substitute(range));
}

// The generate parameter of one body and its value.
struct Parameter {
  EntityRef declaration;
  std::int64_t value = 0;
  std::uint64_t layout = 0;
};

// Elaborates one selected body as an instance named by the segment below the scope's instance.
Outcome elaborate_body(InstanceWalk& walk, const BlockScope& scope, EntityRef body,
                       const std::string& segment, const std::optional<Parameter>& parameter,
                       EntityRef block_configuration) {
  Environment& environment = walk.environment;
  const vhdl_ast::Node* node = environment.store.vhdl_node(body);
  const auto* generate_body = node != nullptr ? node->get_if<vhdl_ast::GenerateStatementBody>() : nullptr;
  if (generate_body == nullptr)
    return util::Err{
        internal_error(environment::node_reference_text(body) + " is no generate statement body")};
  BlockScope child = nested_scope(environment, scope, body, segment);
  child.block_configuration = block_configuration;
  if (parameter) {
    plan_constant(environment, parameter->declaration, scope.regions.back());
    if (auto stored = store_constant(
            environment, parameter->declaration, child.scope,
            function0::ScalarWord{static_cast<std::uint64_t>(parameter->value), parameter->layout});
        !stored)
      return stored;
    external_names::record_object(environment, child.scope, parameter->declaration);
  }
  std::size_t bound = walk.bound.size();
  Outcome done = elaborate_region_declarations(walk, child, body.unit, generate_body->declarations);
  if (done) done = instantiate(walk, child, body.unit, generate_body->statements);
  walk.bound.resize(bound);
  return done;
}

// The nested block configurations of a for generate statement, with the index or range each names.
struct ForConfiguration {
  NestedConfiguration nested;
  DiscreteRange values;  // the index as a range of one value; the whole range for a plain label
};

// Evaluates the block configurations of a for generate statement and checks them against its range: each
// index and each bound of a range that is not null lies in the range, and no two apply to one value.
util::Result<std::vector<ForConfiguration>, ElaborationError> for_configurations(Environment& environment,
                                                                                 const BlockScope& scope,
                                                                                 EntityRef statement,
                                                                                 const DiscreteRange& range) {
  std::vector<ForConfiguration> configurations;
  for (const NestedConfiguration& nested :
       nested_configurations(environment.store, scope.block_configuration, statement)) {
    ForConfiguration entry{nested, range};
    if (nested.kind == NestedConfiguration::Kind::Index) {
      auto value = function0::evaluate_scalar(environment, scope.scope, nested.part);
      if (!value) return util::Err{std::move(value).error()};
      entry.values = DiscreteRange{*value, *value, true};
    } else if (nested.kind == NestedConfiguration::Kind::Range) {
      auto values = evaluate_range(environment, scope.scope, nested.part);
      if (!values) return util::Err{std::move(values).error()};
      entry.values = *values;
    } else if (nested.kind == NestedConfiguration::Kind::Alternative) {
      continue;
    }
    if (nested.kind != NestedConfiguration::Kind::Label && !entry.values.null())
      for (std::int64_t bound : {entry.values.left, entry.values.right})
        if (!range.contains(bound))
          return util::Err{environment.lowering.error_at(
              statement, scope.scope,
              "block configuration index " + std::to_string(bound) + " is outside the generate range")};
    configurations.push_back(entry);
  }
  std::vector<std::pair<std::int64_t, std::int64_t>> intervals;
  for (const ForConfiguration& configuration : configurations)
    if (!configuration.values.null())
      intervals.emplace_back(configuration.values.low(), configuration.values.high());
  std::sort(intervals.begin(), intervals.end());
  std::int64_t highest = intervals.empty() ? 0 : intervals.front().second;
  for (std::size_t k = 1; k < intervals.size(); ++k) {
    if (intervals[k].first <= highest)
      return util::Err{environment.lowering.error_at(
          statement, scope.scope,
          "more than one block configuration applies to the generate parameter value " +
              std::to_string(intervals[k].first))};
    highest = std::max(highest, intervals[k].second);
  }
  return configurations;
}

// The block configuration of the iteration with that value, or none.
EntityRef configuration_for(const std::vector<ForConfiguration>& configurations, std::int64_t value) {
  for (const ForConfiguration& configuration : configurations)
    if (configuration.values.contains(value)) return configuration.nested.configuration;
  return {};
}

// The block configuration of the selected body of an if or case generate statement: one that names the
// body by its alternative label, or a plain label, which configures an if generate statement's first
// alternative only (`plain_applies`).
EntityRef alternative_configuration(Environment& environment, const BlockScope& scope, EntityRef statement,
                                    EntityRef body, bool plain_applies) {
  for (const NestedConfiguration& nested :
       nested_configurations(environment.store, scope.block_configuration, statement)) {
    if (nested.kind == NestedConfiguration::Kind::Alternative && nested.part == body)
      return nested.configuration;
    if (nested.kind == NestedConfiguration::Kind::Label && plain_applies) return nested.configuration;
  }
  return {};
}

Outcome elaborate_for_generate(InstanceWalk& walk, const BlockScope& scope, EntityRef statement,
                               const vhdl_ast::ForGenerateStatement& generate) {
  Environment& environment = walk.environment;
  environment::NodeStore& store = environment.store;
  EntityRef specification{statement.unit, generate.parameter};
  const vhdl_ast::Node* node = store.vhdl_node(specification);
  const auto* parameter = node != nullptr ? node->get_if<vhdl_ast::ParameterSpecification>() : nullptr;
  if (parameter == nullptr)
    return util::Err{
        internal_error(environment::node_reference_text(specification) + " is no parameter specification")};
  auto range = evaluate_range(environment, scope.scope, EntityRef{statement.unit, parameter->range});
  if (!range) return util::Err{std::move(range).error()};
  if (range->count() > MAX_ITERATIONS)
    return util::Err{environment.lowering.error_at(statement, scope.scope,
                                                   "a for generate statement of " +
                                                       std::to_string(range->count()) +
                                                       " iterations exceeds the implementation limit of " +
                                                       std::to_string(MAX_ITERATIONS) + " instances")};
  EntityRef subtype = range_type(environment, EntityRef{statement.unit, parameter->range});
  std::vector<vhdl_analyzer::TextDesignator> literals = generate_literals(environment, statement);
  auto configurations = for_configurations(environment, scope, statement, *range);
  if (!configurations) return util::Err{std::move(configurations).error()};
  std::string label = designator_text(environment, statement);
  std::uint64_t count = range->count();
  // The parameter's layout: its type's where the type has static bounds, else one of the range's own
  // bounds (an integer range of universal bounds, or bounds known only at run time).
  std::uint64_t layout = 0;
  if (auto scalar = lowering::values::static_scalar_subtype(environment.lowering, subtype)) {
    layout = scalar->layout;
  } else {
    auto placed = range_layout(environment, *range);
    if (!placed) return util::Err{ElaborationError{runtime::module::OtherError{"out of memory"}}};
    layout = *placed;
  }
  std::int64_t value = range->left;
  design::TableLengths before = environment.design.table_lengths();
  for (std::uint64_t k = 0; k < count; ++k) {
    std::string index = value >= 0 && static_cast<std::uint64_t>(value) < literals.size()
                            ? literal_text(literals[static_cast<std::size_t>(value)])
                            : std::to_string(value);
    if (auto done = elaborate_body(walk, scope, EntityRef{statement.unit, generate.body},
                                   label + "(" + index + ")", Parameter{specification, value, layout},
                                   configuration_for(*configurations, value));
        !done)
      return done;
    if (k == 0 && count > 1) environment.design.reserve_repeats(before, count - 1);
    if (k + 1 < count) value += range->ascending ? 1 : -1;
  }
  return util::Unit{};
}

Outcome elaborate_if_generate(InstanceWalk& walk, const BlockScope& scope, EntityRef statement,
                              const vhdl_ast::IfGenerateStatement& generate) {
  bool first = true;
  for (const vhdl_ast::GenerateBranch& branch : generate.branches) {
    if (branch.condition.is_some()) {
      auto condition = function0::evaluate_scalar(walk.environment, scope.scope,
                                                  EntityRef{statement.unit, branch.condition});
      if (!condition) return util::Err{std::move(condition).error()};
      if (*condition == 0) {
        first = false;
        continue;
      }
    }
    EntityRef body{statement.unit, branch.body};
    return elaborate_body(walk, scope, body, designator_text(walk.environment, statement), std::nullopt,
                          alternative_configuration(walk.environment, scope, statement, body, first));
  }
  return util::Unit{};
}

// Whether a choice of a case generate alternative matches the value.
util::Result<bool, ElaborationError> choice_matches(Environment& environment, std::uint32_t scope,
                                                    EntityRef choice, std::int64_t value) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(choice);
  if (node == nullptr)
    return util::Err{internal_error(environment::node_reference_text(choice) + " does not resolve")};
  if (node->kind() == NodeKind::OthersChoice) return true;
  if (const auto* range = node->get_if<vhdl_ast::RangeChoice>()) {
    auto bounds = evaluate_range(environment, scope, EntityRef{choice.unit, range->range});
    if (!bounds) return util::Err{std::move(bounds).error()};
    return bounds->contains(value);
  }
  if (const auto* expression = node->get_if<vhdl_ast::ExpressionChoice>()) {
    EntityRef at{choice.unit, expression->expression};
    EntityRef denoted = environment::try_name_target(environment.store, at);
    const vhdl_ast::Node* declaration = environment.store.vhdl_node(denoted);
    if (declaration != nullptr && (declaration->kind() == NodeKind::SubtypeDeclaration ||
                                   declaration->kind() == NodeKind::TypeDeclaration)) {
      auto bounds = evaluate_range(environment, scope, at);
      if (!bounds) return util::Err{std::move(bounds).error()};
      return bounds->contains(value);
    }
    auto choice_value = function0::evaluate_scalar(environment, scope, at);
    if (!choice_value) return util::Err{std::move(choice_value).error()};
    return *choice_value == value;
  }
  return util::Err{internal_error(std::string(vhdl_ast::kind_name(node->kind())) + " is no choice")};
}

// Whether a choice of a case generate alternative equals the value of a selector of a one-dimensional
// array type, such as a string generic; a choice value of another length is an error.
util::Result<bool, ElaborationError> array_choice_matches(Environment& environment, std::uint32_t scope,
                                                          EntityRef selector, EntityRef choice) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(choice);
  if (node != nullptr && node->kind() == NodeKind::OthersChoice) return true;
  const auto* expression = node != nullptr ? node->get_if<vhdl_ast::ExpressionChoice>() : nullptr;
  if (expression == nullptr)
    return util::Err{
        internal_error(environment::node_reference_text(choice) + " is no choice of an array value")};
  function0::Function0 function(environment, {choice, scope});
  lowering::FunctionLowering& lowering = function.lowering();
  auto selected = lowering::composites::lower_composite(lowering, selector);
  if (!selected) return util::Err{ElaborationError{std::move(selected).error()}};
  auto value = lowering::composites::lower_composite(lowering, EntityRef{choice.unit, expression->expression},
                                                     selected->layout);
  if (!value) return util::Err{ElaborationError{std::move(value).error()}};
  lowering.push(mir::ins::CheckElementMatch{value->layout, selected->layout, lowering.site()});
  mir::LocalIndex equal = lowering.new_local();
  lowering.push(mir::ins::CallPredefined2cTo1s{mir::Predefined2cTo1s::ArrayEquality, *selected, *value,
                                               lowering.site(), equal});
  std::uint64_t layout = mir::layouts::make_address(
      mir::layouts::REGION_READ_ONLY,
      environment.module.builtin_layout(runtime::module::BuiltinLayout::FullRange));
  auto result =
      function.run_scalar(lowering::ScalarValue::local(equal), lowering::ScalarValue::immediate(layout));
  if (!result) return util::Err{std::move(result).error()};
  return result->word != 0;
}

Outcome elaborate_case_generate(InstanceWalk& walk, const BlockScope& scope, EntityRef statement,
                                const vhdl_ast::CaseGenerateStatement& generate) {
  Environment& environment = walk.environment;
  EntityRef selector{statement.unit, generate.selector};
  EntityRef type =
      vhdl_analyzer::recorded_type(environment.store.context(), environment::substitute(selector));
  strings::TypeClass type_class = vhdl_analyzer::type_class_of(environment.store.context(), type);
  if (type_class == strings::TypeClass::Record)
    return util::Err{environment.lowering.not_supported(
        statement, scope.scope, "case generate statements with a composite expression")};
  bool array = type_class == strings::TypeClass::Array;
  std::int64_t value = 0;
  if (!array) {
    auto scalar = function0::evaluate_scalar(environment, scope.scope, selector);
    if (!scalar) return util::Err{std::move(scalar).error()};
    value = *scalar;
  }
  for (ast_core::NodeId id : generate.alternatives) {
    const vhdl_ast::Node* node = environment.store.vhdl_node(EntityRef{statement.unit, id});
    const auto* alternative = node != nullptr ? node->get_if<vhdl_ast::CaseGenerateAlternative>() : nullptr;
    if (alternative == nullptr)
      return util::Err{internal_error("a case generate statement has a node that is no alternative")};
    for (ast_core::NodeId choice : alternative->choices) {
      EntityRef choice_ref{statement.unit, choice};
      auto matches = array ? array_choice_matches(environment, scope.scope, selector, choice_ref)
                           : choice_matches(environment, scope.scope, choice_ref, value);
      if (!matches) return util::Err{std::move(matches).error()};
      if (!*matches) continue;
      EntityRef body{statement.unit, alternative->body};
      return elaborate_body(walk, scope, body, designator_text(environment, statement), std::nullopt,
                            alternative_configuration(environment, scope, statement, body, true));
    }
  }
  return util::Unit{};
}

}  // namespace

std::string literal_text(const vhdl_analyzer::TextDesignator& literal) {
  using Tag = vhdl_analyzer::TextDesignator::Tag;
  switch (literal.tag) {
    case Tag::Basic:
      return environment::identifier_text(names::Identifier::basic(literal.text));
    case Tag::Extended:
      return environment::identifier_text(names::Identifier::extended(literal.text));
    case Tag::Character:
      return "'" + std::string(1, static_cast<char>(literal.character)) + "'";
    case Tag::Operator:
      break;
  }
  return {};
}

std::vector<vhdl_analyzer::TextDesignator> generate_literals(Environment& environment, EntityRef statement) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(statement);
  const auto* generate = node != nullptr ? node->get_if<vhdl_ast::ForGenerateStatement>() : nullptr;
  if (generate == nullptr) return {};
  const vhdl_ast::Node* specification =
      environment.store.vhdl_node(EntityRef{statement.unit, generate->parameter});
  const auto* parameter =
      specification != nullptr ? specification->get_if<vhdl_ast::ParameterSpecification>() : nullptr;
  if (parameter == nullptr) return {};
  EntityRef subtype = range_type(environment, EntityRef{statement.unit, parameter->range});
  const auto& context = environment.store.context();
  if (vhdl_analyzer::type_class_of(context, subtype) != strings::TypeClass::Enumeration) return {};
  return vhdl_analyzer::enumeration_literals(context, subtype);
}

Outcome elaborate_generate(InstanceWalk& walk, const BlockScope& scope, EntityRef statement) {
  const vhdl_ast::Node& node = *walk.environment.store.vhdl_node(statement);
  if (const auto* for_generate = node.get_if<vhdl_ast::ForGenerateStatement>())
    return elaborate_for_generate(walk, scope, statement, *for_generate);
  if (const auto* if_generate = node.get_if<vhdl_ast::IfGenerateStatement>())
    return elaborate_if_generate(walk, scope, statement, *if_generate);
  if (const auto* case_generate = node.get_if<vhdl_ast::CaseGenerateStatement>())
    return elaborate_case_generate(walk, scope, statement, *case_generate);
  return util::Err{
      internal_error(std::string(vhdl_ast::kind_name(node.kind())) + " is no generate statement")};
}

}  // namespace elaboration
