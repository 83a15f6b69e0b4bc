// If statements, loops and the statements that choose an alternative by a selector.
#include "lowering/control/branches.h"

#include <functional>
#include <utility>

#include "lowering/composites/constant_values.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/packed_words.h"
#include "lowering/composites/values.h"
#include "lowering/control/choice_search.h"
#include "lowering/control/packed_choices.h"
#include "lowering/control/statements.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/operators.h"
#include "lowering/expressions/scalar_attributes.h"
#include "lowering/layouts/shape.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"

namespace lowering::control {

namespace {

using Done = LoweringResult<util::Unit>;

// Replaces the placeholders with jumps to the target.
void patch_jumps(FunctionLowering& lowering, const std::vector<mir::InstructionId>& placeholders,
                 mir::InstructionId target) {
  for (mir::InstructionId placeholder : placeholders)
    lowering.builder.replace(placeholder, mir::ins::Jump{target});
}

// Runs the body inside a loop frame; answers the frame with the branches it collected.
LoweringResult<LoopFrame> loop_body(FunctionLowering& lowering, EntityRef at,
                                    const vhdl_ast::NodeList& statements) {
  lowering.loops.push_back(LoopFrame{at, {}, {}});
  Done body = lower_statement_list(lowering, at.unit, statements.items());
  LoopFrame frame = std::move(lowering.loops.back());
  lowering.loops.pop_back();
  if (!body) return util::Err{std::move(body).error()};
  return frame;
}

// The base type of the loop parameter, when it is a discrete type of static bounds.
std::optional<StaticScalarSubtype> parameter_base_type(FunctionLowering& lowering, EntityRef at,
                                                       const vhdl_ast::LoopStatement& statement) {
  const vhdl_analyzer::Context& context = lowering.context.store.context();
  EntityRef type = vhdl_analyzer::loop_parameter_type(
      context, environment::substitute(EntityRef{at.unit, statement.scheme}));
  if (type.is_set()) type = vhdl_analyzer::base_type(context, type);
  std::optional<StaticScalarSubtype> own =
      type.is_set() ? values::static_scalar_subtype(lowering, type) : std::nullopt;
  if (!own || own->is_float) return std::nullopt;
  return own;
}

// Checks, as the loop starts, that the bounds computed there, of a null range too, lie in the base type of
// the loop parameter (`k + 1 to 0` with `k = integer'high` fails).
void check_run_time_bounds(FunctionLowering& lowering, EntityRef at, const vhdl_ast::LoopStatement& statement,
                           const composites::RangeOperands& range) {
  std::optional<StaticScalarSubtype> own = parameter_base_type(lowering, at, statement);
  if (!own) return;
  for (ScalarValue bound : {range.left, range.right})
    lowering.push(mir::ins::CheckSubtype{bound, ScalarValue::immediate(own->layout), lowering.site()});
}

// Checks, as the loop starts, that the static bounds of its range, null or not, lie in the base type of the
// loop parameter (`1 to 2**40` over INTEGER fails there; `0 to d` with `d : positive` is over INTEGER).
void check_static_bounds(FunctionLowering& lowering, EntityRef at, const vhdl_ast::LoopStatement& statement,
                         std::int64_t left, std::int64_t right) {
  std::optional<StaticScalarSubtype> own = parameter_base_type(lowering, at, statement);
  if (!own) return;
  auto first = static_cast<std::int64_t>(own->left);
  auto last = static_cast<std::int64_t>(own->right);
  auto [low, high] = own->ascending ? std::pair{first, last} : std::pair{last, first};
  for (std::int64_t bound : {left, right})
    if (bound < low || bound > high) {
      lowering.push(mir::ins::CheckSubtype{ScalarValue::immediate(static_cast<std::uint64_t>(bound)),
                                           ScalarValue::immediate(own->layout), lowering.site()});
      return;
    }
}

Done lower_for_loop(FunctionLowering& lowering, EntityRef at, const vhdl_ast::LoopStatement& statement,
                    const vhdl_ast::ParameterSpecification& parameter) {
  vhdl_analyzer::Evaluator evaluator(lowering.context.store.context());
  std::optional<vhdl_analyzer::RangeBounds> bounds =
      vhdl_analyzer::range_node_bounds(evaluator, EntityRef{at.unit, parameter.range}, 0);
  if (bounds && bounds->left.kind == vhdl_analyzer::ScalarKind::Real)
    return util::Err{lowering.not_supported(at, "for loops over ranges that are not static")};
  auto number = [](const vhdl_analyzer::ScalarValue& v) {
    return v.kind == vhdl_analyzer::ScalarKind::Enumeration ? std::int64_t{v.position} : v.number();
  };
  composites::RangeOperands range;
  // A loop of statically many steps yields at its latch; one over a range known only at run time (the
  // bounds of a generic, an array's 'RANGE) is taken as short.
  bool short_loop = true;
  if (bounds) {
    range = {ScalarValue::immediate(static_cast<std::uint64_t>(number(bounds->left))),
             ScalarValue::immediate(static_cast<std::uint64_t>(number(bounds->right))),
             ScalarValue::immediate(bounds->ascending() ? 1 : 0)};
    std::int64_t left = number(bounds->left);
    std::int64_t right = number(bounds->right);
    // A null range too must have bounds of the parameter's type (`2**40 to 0` fails over INTEGER).
    check_static_bounds(lowering, at, statement, left, right);
    std::int64_t low = bounds->ascending() ? left : right;
    std::int64_t high = bounds->ascending() ? right : left;
    // The difference of two 64-bit bounds as an unsigned word, exact when high >= low.
    short_loop = high < low || static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) < 65536;
    if (bounds->ascending() ? left > right : left < right) return util::Unit{};
  } else {
    auto lowered = composites::discrete_range(lowering, EntityRef{at.unit, parameter.range});
    if (!lowered) return util::Err{std::move(lowered).error()};
    range = *lowered;
    // The bounds of an array's 'RANGE are indexes of its index subtype already.
    const vhdl_ast::Node* range_node = lowering.context.store.vhdl_node(EntityRef{at.unit, parameter.range});
    if (range_node == nullptr || range_node->kind() != vhdl_ast::NodeKind::AttributeName)
      check_run_time_bounds(lowering, at, statement, range);
  }
  // A range known only at run time may be null: the loop is skipped then.
  std::optional<mir::InstructionId> skip;
  ScalarValue empty;
  if (!bounds) {
    if (range.ascending.is_immediate()) {
      empty = expressions::push_binary(lowering,
                                       range.ascending.immediate_word() != 0
                                           ? mir::Predefined2sTo1s::IntegerGreater
                                           : mir::Predefined2sTo1s::IntegerLess,
                                       range.left, range.right);
    } else {
      // ascending ? left > right : left < right, as 0 or 1: below + ascending * (above - below).
      ScalarValue above =
          expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerGreater, range.left, range.right);
      ScalarValue below =
          expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerLess, range.left, range.right);
      ScalarValue difference =
          expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerMinus, above, below);
      ScalarValue scaled =
          expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerMul, range.ascending, difference);
      empty = expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerPlus, below, scaled);
    }
    skip = lowering.push(mir::ins::Invalid{});
  }
  // The step of the parameter: +1 ascending, -1 descending.
  ScalarValue step = ScalarValue::immediate(1);
  if (!range.ascending.is_immediate()) {
    ScalarValue twice = expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerPlus,
                                                 range.ascending, range.ascending);
    step = expressions::push_binary(lowering, mir::Predefined2sTo1s::IntegerMinus, twice,
                                    ScalarValue::immediate(1));
  }
  bool ascending = !range.ascending.is_immediate() || range.ascending.immediate_word() != 0;
  // The parameter counts from left to right; the loop ends after the iteration with the right bound.
  mir::LocalIndex index = lowering.new_local();
  lowering.push(mir::ins::CopyScalar{range.left, index});
  // The range is evaluated once: a bound read from a variable is copied, as the body may assign it.
  ScalarValue right = range.right;
  if (!right.is_immediate()) {
    mir::LocalIndex copy = lowering.new_local();
    lowering.push(mir::ins::CopyScalar{range.right, copy});
    right = ScalarValue::local(copy);
  }
  EntityRef declaration{at.unit, statement.scheme};
  // Over a static range the parameter's values are known, which spares checks of `i + 1` and the like.
  ScalarValue subtype = ScalarValue::immediate(0);
  if (bounds)
    if (std::optional<StaticScalarSubtype> own = values::place_discrete_range(
            lowering.context, number(bounds->left), number(bounds->right), bounds->ascending()))
      subtype = ScalarValue::immediate(own->layout);
  lowering.bindings.insert_or_assign(declaration, lowered::Scalar{ScalarValue::local(index), subtype});
  mir::InstructionId head = lowering.next_id();
  auto frame = loop_body(lowering, at, statement.statements);
  if (!frame) return util::Err{std::move(frame).error()};
  mir::InstructionId next = lowering.next_id();
  patch_jumps(lowering, frame->nexts, next);
  if (!short_loop) lowering.push(mir::ins::YieldPoint{});
  mir::InstructionId leave = lowering.push(mir::ins::Invalid{});
  lowering.push(mir::ins::CallPredefined2sTo1s{
      ascending ? mir::Predefined2sTo1s::IntegerPlus : mir::Predefined2sTo1s::IntegerMinus,
      ScalarValue::local(index), step, index});
  lowering.push(mir::ins::Jump{head});
  mir::InstructionId end = lowering.next_id();
  mir::LocalIndex done = lowering.new_local();
  lowering.builder.replace(leave, mir::ins::BranchOn2s{mir::Predefined2sTo1s::IntegerEquality, false,
                                                       ScalarValue::local(index), right, done, end});
  if (skip) lowering.builder.replace(*skip, mir::ins::Branch{end, empty, false});
  patch_jumps(lowering, frame->exits, end);
  return util::Unit{};
}

}  // namespace

Done lower_loop(FunctionLowering& lowering, EntityRef at, const vhdl_ast::LoopStatement& statement) {
  const vhdl_ast::Node* scheme = statement.scheme.is_some()
                                     ? lowering.context.store.vhdl_node(EntityRef{at.unit, statement.scheme})
                                     : nullptr;
  if (scheme != nullptr)
    if (const auto* parameter = scheme->get_if<vhdl_ast::ParameterSpecification>())
      return lower_for_loop(lowering, at, statement, *parameter);
  mir::InstructionId head = lowering.next_id();
  std::optional<mir::InstructionId> leave;
  std::optional<ScalarValue> condition;
  if (scheme != nullptr) {
    const auto* condition_node = scheme->get_if<vhdl_ast::WhileScheme>();
    if (condition_node == nullptr) return util::Err{lowering.not_supported(at, "loops of this kind")};
    auto value = values::lower_scalar(lowering, EntityRef{at.unit, condition_node->condition});
    if (!value) return util::Err{std::move(value).error()};
    if (value->is_immediate() && value->immediate_word() == 0) return util::Unit{};
    if (value->is_local()) {
      condition = *value;
      leave = lowering.push(mir::ins::Invalid{});
    }
  }
  lowering.push(mir::ins::YieldPoint{});
  auto frame = loop_body(lowering, at, statement.statements);
  if (!frame) return util::Err{std::move(frame).error()};
  patch_jumps(lowering, frame->nexts, head);
  lowering.push(mir::ins::Jump{head});
  mir::InstructionId end = lowering.next_id();
  if (leave) lowering.builder.replace(*leave, mir::ins::Branch{end, *condition, true});
  patch_jumps(lowering, frame->exits, end);
  return util::Unit{};
}

namespace {

constexpr std::uint8_t BIT = static_cast<std::uint8_t>(vhdl_tokenizer::Intrinsic::Bit);
constexpr std::uint64_t SEVERITY_ERROR = 2;
constexpr std::uint64_t STD_ULOGIC_ONE = 3;
constexpr std::uint64_t STD_ULOGIC_DONT_CARE = 8;
constexpr std::uint64_t STD_ULOGIC_VALUES = 9;

Done not_a_choice(FunctionLowering& lowering, EntityRef at, const vhdl_ast::Node* choice) {
  return util::Err{lowering.error_at(
      at, std::string(vhdl_ast::kind_name(choice != nullptr ? choice->kind() : vhdl_ast::NodeKind::Error)) +
              " is not a choice")};
}

// The alternatives' bodies in order, each entered from its tests and left by a jump to the end; when no
// choice matches (and from each of `defaults`), control goes to the `others` body or past them all.
Done lower_bodies(FunctionLowering& lowering, std::vector<std::vector<ChoiceTest>>& tests,
                  std::optional<std::size_t> others, const AlternativeBody& body,
                  const std::vector<mir::InstructionId>& defaults = {},
                  std::optional<mir::LocalIndex> result = std::nullopt) {
  mir::InstructionId fall_through = lowering.push(mir::ins::Invalid{});
  patch_jumps(lowering, defaults, fall_through);
  std::vector<mir::InstructionId> to_end;
  for (std::uint32_t k = 0; k < tests.size(); ++k) {
    mir::InstructionId body_start = lowering.next_id();
    for (const ChoiceTest& test : tests[k]) {
      if (test.compare)
        lowering.builder.replace(test.placeholder,
                                 mir::ins::BranchOn2s{*test.compare, false, test.lhs, test.rhs,
                                                      result ? *result : lowering.new_local(), body_start});
      else
        lowering.builder.replace(test.placeholder, mir::ins::Jump{body_start});
    }
    if (others && *others == k) lowering.builder.replace(fall_through, mir::ins::Jump{body_start});
    Done lowered = body(k);
    if (!lowered) return lowered;
    to_end.push_back(lowering.push(mir::ins::Invalid{}));
  }
  mir::InstructionId end = lowering.next_id();
  if (!others) lowering.builder.replace(fall_through, mir::ins::Jump{end});
  patch_jumps(lowering, to_end, end);
  return util::Unit{};
}

// A selector of a one-dimensional array type: each value choice is compared with the selector by array
// equality (by matching equality of STD_ULOGIC elements in a matching statement), after one check that the
// choices' length is the selector's. A selector of a few bytes whose choices are all constants is read as
// words instead, compared with theirs: equal bytes are equal elements.
Done lower_array_choices(FunctionLowering& lowering, EntityRef at, EntityRef selector_ref, bool matching,
                         std::span<const vhdl_ast::NodeList> alternatives, const AlternativeBody& body) {
  environment::NodeStore& store = lowering.context.store;
  auto shape = layouts::resolve_shape(store, composites::expression_type(lowering, selector_ref));
  if (!shape) return util::Err{lowering.error_at(selector_ref, std::move(shape).error().message)};
  const auto* array = std::get_if<layouts::shape::Array>(&*shape);
  if (array == nullptr || array->dimensions != 1)
    return util::Err{lowering.not_supported(selector_ref, "case statements on this type")};
  bool std_ulogic = matching && expressions::is_std_ulogic(store, array->element);
  auto selector = composites::lower_composite(lowering, selector_ref);
  if (!selector) return util::Err{std::move(selector).error()};
  std::vector<std::pair<std::uint32_t, mir::CompositeSource>> values;
  std::optional<std::size_t> others;
  for (std::uint32_t k = 0; k < alternatives.size(); ++k) {
    for (ast_core::NodeId id : alternatives[k]) {
      EntityRef choice_ref{at.unit, id};
      const vhdl_ast::Node* choice = store.vhdl_node(choice_ref);
      if (choice != nullptr && choice->kind() == vhdl_ast::NodeKind::OthersChoice) {
        others = k;
        continue;
      }
      if (choice != nullptr && choice->kind() == vhdl_ast::NodeKind::RangeChoice)
        return util::Err{lowering.error_at(choice_ref, "a range choice of an array case expression")};
      const auto* expression = choice != nullptr ? choice->get_if<vhdl_ast::ExpressionChoice>() : nullptr;
      if (expression == nullptr) return not_a_choice(lowering, choice_ref, choice);
      auto value =
          composites::lower_composite(lowering, EntityRef{at.unit, expression->expression}, selector->layout);
      if (!value) return util::Err{std::move(value).error()};
      values.emplace_back(k, *value);
    }
  }
  if (std::optional<std::uint64_t> bytes = composites::packed_bytes(lowering.context, selector->layout);
      bytes && !std_ulogic) {
    std::vector<PackedChoice> choices;
    for (const auto& [k, value] : values) {
      std::optional<std::vector<std::uint64_t>> words =
          composites::packed_bytes(lowering.context, value.layout) == bytes
              ? composites::constant_packed_words(lowering.context, value.base, *bytes)
              : std::nullopt;
      if (!words) break;
      choices.push_back({k, std::move(*words)});
    }
    if (choices.size() == values.size()) {
      SearchJumps jumps = lower_packed_tests(lowering, selector->base, *bytes, choices, alternatives.size());
      return lower_bodies(lowering, jumps.to_alternative, others, body, jumps.to_default, jumps.result);
    }
  }
  std::vector<std::vector<ChoiceTest>> tests(alternatives.size());
  bool checked = false;
  for (const auto& [k, value] : values) {
    if (!checked && !(value.layout == selector->layout))
      lowering.push(mir::ins::CheckElementMatch{value.layout, selector->layout, lowering.site()});
    checked = true;
    mir::LocalIndex equal = lowering.new_local();
    lowering.push(mir::ins::CallPredefined2cTo1s{std_ulogic
                                                     ? mir::Predefined2cTo1s::StdUlogicArrayMatchEquality
                                                     : mir::Predefined2cTo1s::ArrayEquality,
                                                 *selector, value, lowering.site(), equal});
    ChoiceTest test{lowering.push(mir::ins::Invalid{}), mir::Predefined2sTo1s::IntegerEquality,
                    ScalarValue::local(equal), ScalarValue::immediate(1)};
    if (std_ulogic)
      test.compare = mir::Predefined2sTo1s::EnumEquality, test.rhs = ScalarValue::immediate(STD_ULOGIC_ONE);
    tests[k].push_back(test);
  }
  return lower_bodies(lowering, tests, others, body);
}

// The test of a value against one choice value of a scalar selector: the matching equality of STD_ULOGIC
// values must give '1'; any other equality is the integer equality of the values' words.
// Whether a choice expression stands for a range: a name of a type or subtype, or 'RANGE or 'REVERSE_RANGE.
bool names_subtype(environment::NodeStore& store, EntityRef expression) {
  const vhdl_ast::Node* node = store.vhdl_node(expression);
  if (const auto* attribute = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr) {
    auto kind = static_cast<expressions::PredefinedAttribute>(attribute->attribute.predefined);
    return kind == expressions::PredefinedAttribute::Range ||
           kind == expressions::PredefinedAttribute::ReverseRange;
  }
  const vhdl_ast::Node* declaration = store.vhdl_node(layouts::denoted_entity(store, expression));
  return declaration != nullptr && (declaration->kind() == vhdl_ast::NodeKind::SubtypeDeclaration ||
                                    declaration->kind() == vhdl_ast::NodeKind::TypeDeclaration);
}

ChoiceTest scalar_test(FunctionLowering& lowering, bool std_ulogic, ScalarValue selector, ScalarValue value) {
  if (!std_ulogic)
    return {lowering.push(mir::ins::Invalid{}), mir::Predefined2sTo1s::IntegerEquality, selector, value};
  mir::LocalIndex match = lowering.new_local();
  lowering.push(
      mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::StdUlogicMatchEquality, selector, value, match});
  return {lowering.push(mir::ins::Invalid{}), mir::Predefined2sTo1s::EnumEquality, ScalarValue::local(match),
          ScalarValue::immediate(STD_ULOGIC_ONE)};
}

// The choices as intervals of selector words when each is a value or a range that folds here; none when one
// is computed as the statement runs. Sets `others` to the alternative of `others`.
std::optional<std::vector<ChoiceInterval>> static_choices(FunctionLowering& lowering, EntityRef at,
                                                          std::span<const vhdl_ast::NodeList> alternatives,
                                                          std::optional<std::size_t>& others) {
  environment::NodeStore& store = lowering.context.store;
  std::vector<ChoiceInterval> intervals;
  for (std::uint32_t k = 0; k < alternatives.size(); ++k) {
    for (ast_core::NodeId id : alternatives[k]) {
      const vhdl_ast::Node* choice = store.vhdl_node(EntityRef{at.unit, id});
      if (choice == nullptr) return std::nullopt;
      if (choice->kind() == vhdl_ast::NodeKind::OthersChoice) {
        others = k;
        continue;
      }
      const auto* expression = choice->get_if<vhdl_ast::ExpressionChoice>();
      if (expression != nullptr) {
        if (std::optional<std::uint64_t> word =
                values::static_scalar(lowering, EntityRef{at.unit, expression->expression})) {
          auto value = static_cast<std::int64_t>(*word);
          intervals.push_back({value, value, k});
          continue;
        }
      } else if (choice->kind() != vhdl_ast::NodeKind::RangeChoice) {
        return std::nullopt;
      }
      EntityRef range{at.unit, expression != nullptr ? expression->expression
                                                     : choice->get<vhdl_ast::RangeChoice>().range};
      vhdl_analyzer::Evaluator evaluator(store.context());
      std::optional<vhdl_analyzer::RangeBounds> bounds =
          vhdl_analyzer::range_node_bounds(evaluator, range, 0);
      if (!bounds || bounds->left.kind == vhdl_analyzer::ScalarKind::Real) return std::nullopt;
      intervals.push_back({static_cast<std::int64_t>(values::scalar_word(bounds->low())),
                           static_cast<std::int64_t>(values::scalar_word(bounds->high())), k});
    }
  }
  return intervals;
}

// A matching selector of STD_ULOGIC that is '-' is reported as an error; the tests go on.
Done report_dont_care(FunctionLowering& lowering, ScalarValue selector) {
  mir::InstructionId skip = lowering.push(mir::ins::Invalid{});
  auto message =
      composites::constant_string(lowering.context.module, "'-' value of a matching case expression");
  if (!message) return util::Err{std::move(message).error()};
  lowering.push(mir::ins::Report{mir::ReportKind::Assertion, *message, ScalarValue::immediate(SEVERITY_ERROR),
                                 lowering.site()});
  lowering.builder.replace(skip, mir::ins::BranchOn2s{mir::Predefined2sTo1s::EnumEquality, true, selector,
                                                      ScalarValue::immediate(STD_ULOGIC_DONT_CARE),
                                                      lowering.new_local(), lowering.next_id()});
  return util::Unit{};
}

}  // namespace

Done lower_choices(FunctionLowering& lowering, EntityRef at, ast_core::NodeId selector_node, bool matching,
                   std::span<const vhdl_ast::NodeList> alternatives, const AlternativeBody& body) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef selector_ref{at.unit, selector_node};
  if (composites::is_composite_expression(lowering, selector_ref))
    return lower_array_choices(lowering, at, selector_ref, matching, alternatives, body);
  bool std_ulogic = false;
  if (matching) {
    EntityRef type = composites::expression_type(lowering, selector_ref);
    const vhdl_ast::Node* base = store.vhdl_node(layouts::base_type_of(store, type));
    std_ulogic = expressions::is_std_ulogic(store, type);
    if (!std_ulogic && (base == nullptr || base->intrinsic() != BIT))
      return util::Err{lowering.error_at(
          selector_ref, "a matching case statement on a type other than BIT and STD_ULOGIC")};
  }
  auto selector = values::lower_scalar(lowering, selector_ref);
  if (!selector) return util::Err{std::move(selector).error()};
  ScalarValue value = ScalarValue::local(lowering.into_local(*selector));
  if (std_ulogic)
    if (Done reported = report_dont_care(lowering, value); !reported) return reported;
  std::optional<std::size_t> others;
  // Many static choices: a search over their sorted values.
  if (!std_ulogic) {
    std::optional<std::vector<ChoiceInterval>> intervals = static_choices(lowering, at, alternatives, others);
    if (intervals && intervals->size() > SEARCHED_CHOICES)
      intervals = sorted_intervals(std::move(*intervals));
    if (intervals && intervals->size() > SEARCHED_CHOICES) {
      SearchJumps jumps = lower_choice_search(lowering, value, *intervals, alternatives.size());
      return lower_bodies(lowering, jumps.to_alternative, others, body, jumps.to_default, jumps.result);
    }
    others.reset();
  }
  // Tests first, each jumping to its alternative's body; the bodies follow in order.
  std::vector<std::vector<ChoiceTest>> tests(alternatives.size());
  for (std::uint32_t k = 0; k < alternatives.size(); ++k) {
    for (ast_core::NodeId id : alternatives[k]) {
      EntityRef choice_ref{at.unit, id};
      const vhdl_ast::Node* choice = store.vhdl_node(choice_ref);
      if (choice == nullptr) return not_a_choice(lowering, choice_ref, choice);
      if (choice->kind() == vhdl_ast::NodeKind::OthersChoice) {
        others = k;
      } else if (choice->kind() == vhdl_ast::NodeKind::ExpressionChoice ||
                 choice->kind() == vhdl_ast::NodeKind::RangeChoice) {
        const auto* expression = choice->get_if<vhdl_ast::ExpressionChoice>();
        if (expression != nullptr) {
          if (std::optional<std::uint64_t> word =
                  values::static_scalar(lowering, EntityRef{at.unit, expression->expression})) {
            tests[k].push_back(scalar_test(lowering, std_ulogic, value, ScalarValue::immediate(*word)));
            continue;
          }
        }
        // A range, or a name of a subtype standing for its range.
        EntityRef range{at.unit, expression != nullptr ? expression->expression
                                                       : choice->get<vhdl_ast::RangeChoice>().range};
        vhdl_analyzer::Evaluator evaluator(store.context());
        std::optional<vhdl_analyzer::RangeBounds> bounds =
            vhdl_analyzer::range_node_bounds(evaluator, range, 0);
        // A choice that analysis found locally static but cannot fold here (a name through a package
        // instance, `work.p4.word'high`) is computed: analysis has checked that the choices differ.
        if (!bounds && expression != nullptr && !names_subtype(store, range)) {
          auto computed = values::lower_scalar(lowering, range);
          if (!computed) return util::Err{std::move(computed).error()};
          tests[k].push_back(scalar_test(lowering, std_ulogic, value, *computed));
          continue;
        }
        std::optional<std::pair<ScalarValue, ScalarValue>> limits;
        if (bounds && bounds->left.kind != vhdl_analyzer::ScalarKind::Real)
          limits = std::pair{ScalarValue::immediate(values::scalar_word(bounds->low())),
                             ScalarValue::immediate(values::scalar_word(bounds->high()))};
        if (!bounds) {
          auto computed = composites::discrete_range(lowering, range);
          if (!computed) return util::Err{std::move(computed).error()};
          if (computed->ascending.is_immediate())
            limits = computed->ascending.immediate_word() != 0 ? std::pair{computed->left, computed->right}
                                                               : std::pair{computed->right, computed->left};
        }
        if (!limits || (std_ulogic && (!limits->first.is_immediate() || !limits->second.is_immediate())))
          return util::Err{
              lowering.not_supported(choice_ref, "case choices over ranges that are not static")};
        if (std_ulogic) {
          std::uint64_t low = limits->first.immediate_word();
          std::uint64_t high = limits->second.immediate_word();
          // Each value of the range, matched on its own.
          for (std::uint64_t p = low; p <= high && p < STD_ULOGIC_VALUES; ++p)
            tests[k].push_back(scalar_test(lowering, true, value, ScalarValue::immediate(p)));
          continue;
        }
        // Below the low bound or above the high bound: the next test.
        mir::InstructionId below = lowering.push(mir::ins::Invalid{});
        mir::InstructionId above = lowering.push(mir::ins::Invalid{});
        tests[k].push_back({lowering.push(mir::ins::Invalid{}), std::nullopt, {}, {}});
        mir::InstructionId next = lowering.next_id();
        lowering.builder.replace(below, mir::ins::BranchOn2s{mir::Predefined2sTo1s::IntegerLess, false, value,
                                                             limits->first, lowering.new_local(), next});
        lowering.builder.replace(
            above, mir::ins::BranchOn2s{mir::Predefined2sTo1s::IntegerGreater, false, value, limits->second,
                                        lowering.new_local(), next});
      } else {
        return not_a_choice(lowering, choice_ref, choice);
      }
    }
  }
  return lower_bodies(lowering, tests, others, body);
}

Done lower_conditions(FunctionLowering& lowering, EntityRef at, std::span<const ast_core::NodeId> conditions,
                      const AlternativeBody& body) {
  std::vector<mir::InstructionId> to_end;
  for (std::uint32_t k = 0; k < conditions.size(); ++k) {
    std::optional<mir::InstructionId> skip;
    std::optional<ScalarValue> condition;
    if (conditions[k].is_some()) {
      auto value = values::lower_scalar(lowering, EntityRef{at.unit, conditions[k]});
      if (!value) return util::Err{std::move(value).error()};
      if (value->is_immediate() && value->immediate_word() == 0) continue;
      if (value->is_local()) {
        condition = *value;
        skip = lowering.push(mir::ins::Invalid{});
      }
    }
    Done lowered = body(k);
    if (!lowered) return lowered;
    // An alternative without condition, or whose condition always holds, ends the chain.
    if (!skip) break;
    to_end.push_back(lowering.push(mir::ins::Invalid{}));
    lowering.builder.replace(*skip, mir::ins::Branch{lowering.next_id(), *condition, true});
  }
  patch_jumps(lowering, to_end, lowering.next_id());
  return util::Unit{};
}

Done lower_if(FunctionLowering& lowering, EntityRef at, const vhdl_ast::IfStatement& statement) {
  std::vector<ast_core::NodeId> conditions;
  for (const vhdl_ast::IfBranch& branch : statement.branches) conditions.push_back(branch.condition);
  return lower_conditions(lowering, at, conditions, [&](std::uint32_t k) {
    return lower_statement_list(lowering, at.unit, statement.branches.items()[k].statements.items());
  });
}

Done lower_case(FunctionLowering& lowering, EntityRef at, const vhdl_ast::CaseStatement& statement) {
  environment::NodeStore& store = lowering.context.store;
  std::vector<vhdl_ast::NodeList> choices;
  std::vector<vhdl_ast::NodeList> bodies;
  for (ast_core::NodeId id : statement.alternatives) {
    const vhdl_ast::Node* node = store.vhdl_node(EntityRef{at.unit, id});
    const auto* alternative = node != nullptr ? node->get_if<vhdl_ast::CaseStatementAlternative>() : nullptr;
    if (alternative == nullptr)
      return util::Err{lowering.error_at(at, "a case alternative is no case statement alternative")};
    choices.push_back(alternative->choices);
    bodies.push_back(alternative->statements);
  }
  return lower_choices(lowering, at, statement.selector, statement.matching, choices, [&](std::uint32_t k) {
    return lower_statement_list(lowering, at.unit, bodies[k].items());
  });
}

Done lower_loop_jump(FunctionLowering& lowering, EntityRef at, ast_core::NodeId label,
                     ast_core::NodeId condition, bool exit) {
  if (lowering.loops.empty())
    return util::Err{lowering.error_at(at, "a next or exit statement is outside a loop")};
  LoopFrame* frame = &lowering.loops.back();
  if (label.is_some()) {
    EntityRef target = environment::try_name_target(lowering.context.store, EntityRef{at.unit, label});
    frame = nullptr;
    for (auto it = lowering.loops.rbegin(); it != lowering.loops.rend(); ++it)
      if (it->loop == target) frame = &*it;
    if (frame == nullptr)
      return util::Err{lowering.not_supported(at, "next and exit statements naming this loop")};
  }
  std::optional<mir::InstructionId> skip;
  std::optional<ScalarValue> value;
  if (condition.is_some()) {
    auto lowered = values::lower_scalar(lowering, EntityRef{at.unit, condition});
    if (!lowered) return util::Err{std::move(lowered).error()};
    if (lowered->is_immediate() && lowered->immediate_word() == 0) return util::Unit{};
    if (lowered->is_local()) {
      value = *lowered;
      skip = lowering.push(mir::ins::Invalid{});
    }
  }
  mir::InstructionId jump = lowering.push(mir::ins::Invalid{});
  (exit ? frame->exits : frame->nexts).push_back(jump);
  if (skip) lowering.builder.replace(*skip, mir::ins::Branch{lowering.next_id(), *value, true});
  return util::Unit{};
}

}  // namespace lowering::control
