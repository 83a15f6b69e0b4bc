// Scalar values of declared objects.
#include "elaboration/function0/scalar_values.h"

#include <bit>

#include "design/scoped_values.h"
#include "elaboration/function0/integer_fold.h"
#include "lowering/composites/constant_values.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/operations.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "mir/layouts/records.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/ast/node.h"

namespace elaboration::function0 {

namespace {

using Answer = util::Result<ScalarWord, ElaborationError>;
using lowering::ScalarValue;

bool within(const lowering::values::StaticScalarSubtype& subtype, std::uint64_t word) {
  if (subtype.is_float) {
    double value = std::bit_cast<double>(word);
    double low = std::bit_cast<double>(subtype.ascending ? subtype.left : subtype.right);
    double high = std::bit_cast<double>(subtype.ascending ? subtype.right : subtype.left);
    return low <= value && value <= high;
  }
  auto value = static_cast<std::int64_t>(word);
  auto low = static_cast<std::int64_t>(subtype.ascending ? subtype.left : subtype.right);
  auto high = static_cast<std::int64_t>(subtype.ascending ? subtype.right : subtype.left);
  return low <= value && value <= high;
}

// What ParseScalar reads a value of the subtype's class as.
lowering::LoweringResult<mir::ParseKind> parse_kind(lowering::FunctionLowering& lowering, EntityRef subtype,
                                                    EntityRef at) {
  auto scalar = lowering::layouts::subtype_of_name(lowering.context.store, subtype);
  if (!scalar) return util::Err{lowering.error_at(at, std::move(scalar).error().message)};
  if (!*scalar) return util::Err{lowering.error_at(at, "a composite subtype is no scalar subtype")};
  switch ((*scalar)->scalar_class) {
    case lowering::layouts::ScalarClass::Integer:
      return mir::ParseKind{mir::ParseKindTag::Integer, {}};
    case lowering::layouts::ScalarClass::Floating:
      return mir::ParseKind{mir::ParseKindTag::Real, {}};
    case lowering::layouts::ScalarClass::Enumeration:
    case lowering::layouts::ScalarClass::Physical: {
      auto format = lowering::composites::to_string_format(lowering, subtype, at);
      if (!format) return util::Err{std::move(format).error()};
      auto tag = (*scalar)->scalar_class == lowering::layouts::ScalarClass::Enumeration
                     ? mir::ParseKindTag::Enumeration
                     : mir::ParseKindTag::Physical;
      return mir::ParseKind{tag, *format};
    }
  }
  return util::Err{lowering.error_at(at, "a scalar subtype has no class")};
}

// Whether a generic or a generate parameter is of an integer type.
bool integer_object(Environment& environment, EntityRef object) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(object);
  if (node != nullptr && node->kind() == vhdl_ast::NodeKind::ParameterSpecification)
    return vhdl_analyzer::type_class_of(
               environment.store.context(),
               vhdl_analyzer::loop_parameter_type(environment.store.context(), object)) ==
           strings::TypeClass::Integer;
  auto scalar = lowering::layouts::subtype_of_name(
      environment.store, lowering::values::object_subtype(environment.store, object));
  return scalar && *scalar && (*scalar)->scalar_class == lowering::layouts::ScalarClass::Integer;
}

// The answers an evaluation got for the objects it asked for, two words each (see InstanceScalarEntry).
void push_answer(std::vector<std::uint64_t>& answers, std::optional<std::int64_t> value) {
  answers.push_back(value ? 1 : 0);
  answers.push_back(value ? static_cast<std::uint64_t>(*value) : 0);
}

// Whether an instance holds the value of a generic or generate parameter for instance_generic: one of an
// integer type, not a generic of a generic package, whose value is that of the instance that a name selects
// it through, which the lowered name finds.
bool instance_integer(Environment& environment, EntityRef object) {
  if (std::optional<EntityRef> parent = environment.store.context().parent_of(object);
      parent && environment.store.vhdl_node(*parent) != nullptr &&
      environment.store.vhdl_node(*parent)->kind() == vhdl_ast::NodeKind::PackageDeclaration)
    return false;
  return integer_object(environment, object);
}

// The value of an integer generic or generate parameter that the site's instance holds; none for one among
// the site's known values, which function 0 reads, and for one instance_integer rejects.
std::optional<std::int64_t> instance_generic(Environment& environment, const Site& site, EntityRef generic) {
  for (const KnownValue& known : site.known)
    if (known.declaration == generic) return std::nullopt;
  auto constant = environment.lowering.constants.find(generic);
  if (constant == environment.lowering.constants.end()) return std::nullopt;
  // Without a generic substitution, which could change what a node denotes, the answer is remembered.
  bool integer = false;
  if (environment::substitutes_any()) {
    integer = instance_integer(environment, generic);
  } else {
    auto& integers = environment.instance_scalars.integer_objects;
    auto found = integers.find(generic);
    if (found == integers.end())
      found = integers.emplace(generic, instance_integer(environment, generic)).first;
    integer = found->second;
  }
  if (!integer) return std::nullopt;
  // A generic of an enclosing instance that the actual of a generic type reads is held in that instance.
  std::uint32_t scope = site.scope;
  if (site.node.is_set())
    scope = environment.lowering.package_actual_scope(generic, site.node).value_or(scope);
  std::optional<std::uint64_t> word =
      design::scoped_constant_value(environment.module, scope, constant->second);
  if (!word) return std::nullopt;
  return static_cast<std::int64_t>(*word);
}

// The integer generics and generate parameters of a site's instance, but for objects that a lowering binds
// values of its own to, and the values analysis folds.
class InstanceReads final : public IntegerReads {
 public:
  InstanceReads(Environment& environment, const Site& site, const lowering::Bindings* bound = nullptr)
      : environment_(environment), site_(site), bound_(bound) {}
  std::optional<std::int64_t> generic(EntityRef object) override {
    if (bound_ != nullptr && bound_->contains(object)) return std::nullopt;
    return instance_generic(environment_, site_, object);
  }
  std::optional<std::int64_t> folded(EntityRef expression) override {
    std::optional<std::uint64_t> word = folded_scalar(environment_, expression);
    if (!word) return std::nullopt;
    return static_cast<std::int64_t>(*word);
  }

 private:
  Environment& environment_;
  const Site& site_;
  const lowering::Bindings* bound_;
};

// The value of an expression over literals, constants, integer generics and generate parameters whose values
// the site's instance holds (`depth - 1` in a generic map, `k + 1` in a port map), folded as analysis folds
// static expressions; none where any part is not known so. A generic among the site's known values is left
// to function 0. Without a generic substitution, which could change what a node denotes, the value is
// remembered for the answers the evaluation got.
std::optional<std::uint64_t> instance_scalar(Environment& environment, const Site& site,
                                             EntityRef expression) {
  EntityRef node = environment::substitute(expression);
  if (environment.store.vhdl_node(node) == nullptr) return std::nullopt;
  bool remembered = !environment::substitutes_any();
  InstanceScalarMemo& memo = environment.instance_scalars;
  auto generic_word = [&](EntityRef generic) { return instance_generic(environment, site, generic); };
  if (remembered) {
    // Only expressions that the quick fold did not take have entries.
    if (auto entry = memo.expressions.find(node); entry != memo.expressions.end()) {
      std::vector<std::uint64_t>& known = memo.answers;
      known.clear();
      for (EntityRef object : entry->second.objects) push_answer(known, generic_word(object));
      if (auto value = entry->second.values.find(known); value != entry->second.values.end())
        return value->second;
    }
    InstanceReads reads(environment, site);
    if (std::optional<std::int64_t> value =
            fold_integer(environment.store, reads, memo.integer_operations, node))
      return static_cast<std::uint64_t>(*value);
  }
  std::vector<std::uint64_t> answers;
  std::vector<EntityRef> asked;
  auto generic_value = [&](EntityRef generic) -> std::optional<vhdl_analyzer::ScalarValue> {
    std::optional<std::int64_t> word = generic_word(generic);
    asked.push_back(generic);
    push_answer(answers, word);
    if (!word) return std::nullopt;
    return vhdl_analyzer::ScalarValue::integer(*word);
  };
  // Names lead through the substitution, as lowered names do: a constant of a package instance nested in a
  // further instance is that instance's copy, over the copy's generics.
  vhdl_analyzer::Evaluator evaluator(environment.store.context(), generic_value, environment::substitute);
  vhdl_analyzer::StaticResult result = vhdl_analyzer::evaluate_static(evaluator, node, 0);
  std::optional<std::uint64_t> value;
  if (result && result->is_scalar()) value = lowering::values::scalar_word(result->scalar());
  if (remembered) {
    // Answers that differ may lead the evaluation to other objects: only those of the first are kept.
    InstanceScalarEntry& entry =
        memo.expressions.try_emplace(node, InstanceScalarEntry{asked, {}}).first->second;
    if (entry.objects == asked) entry.values.emplace(std::move(answers), value);
  }
  return value;
}

// A value that analysis folded, or that of a constant whose value the scope holds, such as a generate
// parameter.
std::optional<std::int64_t> scoped_scalar(Environment& environment, std::uint32_t scope,
                                          EntityRef expression) {
  if (std::optional<std::uint64_t> word = folded_scalar(environment, expression))
    return static_cast<std::int64_t>(*word);
  EntityRef object = environment.name_targets(expression).object;
  if (auto constant = environment.lowering.constants.find(object);
      object.is_set() && constant != environment.lowering.constants.end())
    if (std::optional<std::uint64_t> word =
            design::scoped_constant_value(environment.module, scope, constant->second))
      return static_cast<std::int64_t>(*word);
  return std::nullopt;
}

// As scalar_of_subtype; `unfolded` tells that analysis folds no value for the expression, which the caller
// found.
Answer scalar_in_subtype(Environment& environment, const Site& site, EntityRef subtype, EntityRef expression,
                         bool unfolded) {
  if (auto known = lowering::values::static_scalar_subtype(environment.lowering, subtype)) {
    if (!expression.is_set()) return ScalarWord{known->left, known->layout};
    std::optional<std::uint64_t> word;
    if (!unfolded) word = folded_scalar(environment, expression);
    if (!word) word = instance_scalar(environment, site, expression);
    if (word && within(*known, *word)) return ScalarWord{*word, known->layout};
  }
  Function0 function(environment, site);
  lowering::FunctionLowering& lowering = function.lowering();
  auto layout = lowering::expressions::scalar_subtype_layout(lowering, subtype, site.node);
  if (!layout) return util::Err{std::move(layout).error()};
  ScalarValue value;
  if (expression.is_set()) {
    auto lowered = lowering::values::lower_scalar(lowering, expression);
    if (!lowered) return util::Err{std::move(lowered).error()};
    value = *lowered;
    lowering.push(mir::ins::CheckSubtype{value, *layout, lowering.site()});
  } else {
    mir::LocalIndex left = lowering.new_local();
    lowering.push(mir::ins::ArrayAttribute{*layout, mir::ArrayAttributeKind::Left, left});
    value = ScalarValue::local(left);
  }
  return function.run_scalar(value, *layout);
}

}  // namespace

std::optional<std::uint64_t> SiteFold::fold(lowering::FunctionLowering& lowering, EntityRef expression) {
  if (environment::substitutes_any() || environment_.store.vhdl_node(expression) == nullptr)
    return std::nullopt;
  InstanceReads reads(environment_, site_, &lowering.bindings);
  std::optional<std::int64_t> value =
      fold_integer(environment_.store, reads, environment_.instance_scalars.integer_operations, expression);
  if (!value) return std::nullopt;
  return static_cast<std::uint64_t>(*value);
}

Answer scalar_of_subtype(Environment& environment, const Site& site, EntityRef subtype,
                         EntityRef expression) {
  return scalar_in_subtype(environment, site, subtype, expression, false);
}

util::Result<std::optional<std::uint64_t>, ElaborationError> scalar_subtype_layout(Environment& environment,
                                                                                   const Site& site,
                                                                                   EntityRef subtype) {
  auto scalar = lowering::layouts::subtype_of_name(environment.store, subtype);
  if (!scalar)
    return util::Err{environment.lowering.error_at(site.node, site.scope, std::move(scalar).error().message)};
  if (!*scalar) return std::optional<std::uint64_t>{};
  auto word = scalar_of_subtype(environment, site, subtype, {});
  if (!word) return util::Err{std::move(word).error()};
  return std::optional<std::uint64_t>{word->layout};
}

std::optional<std::uint64_t> folded_scalar(Environment& environment, EntityRef expression) {
  EntityRef substituted = environment::substitute(expression);
  auto [entry, added] = environment.instance_scalars.folded.try_emplace(substituted);
  if (added) entry->second = lowering::values::static_scalar(environment.store, expression);
  return entry->second;
}

std::optional<std::int64_t> known_scalar(Environment& environment, std::uint32_t scope,
                                         EntityRef expression) {
  if (std::optional<std::int64_t> value = scoped_scalar(environment, scope, expression)) return value;
  if (std::optional<std::uint64_t> word = instance_scalar(environment, {expression, scope}, expression))
    return static_cast<std::int64_t>(*word);
  return std::nullopt;
}

util::Result<std::int64_t, ElaborationError> evaluate_scalar(Environment& environment, std::uint32_t scope,
                                                             EntityRef expression) {
  if (std::optional<std::int64_t> value = scoped_scalar(environment, scope, expression)) return *value;
  EntityRef type =
      vhdl_analyzer::recorded_type(environment.store.context(), environment::substitute(expression));
  if (!type.is_set() || vhdl_analyzer::type_class_of(environment.store.context(), type) ==
                            strings::TypeClass::UniversalInteger) {
    // An expression without a recorded type, as a call in an index of an attribute's prefix, or of
    // universal_integer, as a 'POS, is read as a value of any range; where it is used checks it.
    Function0 function(environment, {expression, scope});
    auto lowered = lowering::values::lower_scalar(function.lowering(), expression);
    if (!lowered) return util::Err{std::move(lowered).error()};
    auto word = function.run_scalar(
        *lowered, ScalarValue::immediate(mir::layouts::make_address(
                      mir::layouts::REGION_READ_ONLY,
                      environment.module.builtin_layout(runtime::module::BuiltinLayout::FullRange))));
    if (!word) return util::Err{std::move(word).error()};
    return static_cast<std::int64_t>(word->word);
  }
  auto value = scalar_in_subtype(environment, {expression, scope}, type, expression, true);
  if (!value) return util::Err{std::move(value).error()};
  return static_cast<std::int64_t>(value->word);
}

util::Result<std::optional<RangeBounds>, ElaborationError> evaluate_range(Environment& environment,
                                                                          std::uint32_t scope,
                                                                          EntityRef range) {
  vhdl_analyzer::Evaluator evaluator(environment.store.context());
  if (std::optional<vhdl_analyzer::RangeBounds> bounds =
          vhdl_analyzer::range_node_bounds(evaluator, environment::substitute(range), 0))
    return std::optional<RangeBounds>{RangeBounds{
        static_cast<std::int64_t>(lowering::values::scalar_word(bounds->left)),
        static_cast<std::int64_t>(lowering::values::scalar_word(bounds->right)), bounds->ascending()}};
  const vhdl_ast::Node* node = environment.store.vhdl_node(range);
  const auto* explicit_range = node != nullptr ? node->get_if<vhdl_ast::ExplicitRange>() : nullptr;
  if (explicit_range == nullptr) return std::optional<RangeBounds>{};
  auto left = evaluate_scalar(environment, scope, EntityRef{range.unit, explicit_range->left});
  if (!left) return util::Err{std::move(left).error()};
  auto right = evaluate_scalar(environment, scope, EntityRef{range.unit, explicit_range->right});
  if (!right) return util::Err{std::move(right).error()};
  return std::optional<RangeBounds>{
      RangeBounds{*left, *right, explicit_range->direction == vhdl_ast::RangeDirection::To}};
}

util::Result<RangeBounds, ElaborationError> evaluate_discrete_range(Environment& environment,
                                                                    std::uint32_t scope, EntityRef range) {
  std::uint64_t layout = mir::layouts::make_address(
      mir::layouts::REGION_READ_ONLY,
      environment.module.builtin_layout(runtime::module::BuiltinLayout::FullRange));
  // The left bound, the right bound and the direction, one run each.
  std::int64_t words[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    Function0 function(environment, {range, scope});
    lowering::FunctionLowering& lowering = function.lowering();
    auto operands = lowering::composites::discrete_range(lowering, range);
    if (!operands) return util::Err{ElaborationError{std::move(operands).error()}};
    ScalarValue value = k == 0 ? operands->left : k == 1 ? operands->right : operands->ascending;
    auto word = function.run_scalar(value, ScalarValue::immediate(layout));
    if (!word) return util::Err{std::move(word).error()};
    words[k] = static_cast<std::int64_t>(word->word);
  }
  return RangeBounds{words[0], words[1], words[2] != 0};
}

vhdl_analyzer::Evaluator::GenericValues instance_generic_values(Environment& environment, const Site& site) {
  return [&environment, site](EntityRef generic) -> std::optional<vhdl_analyzer::ScalarValue> {
    std::optional<std::int64_t> word = instance_generic(environment, site, generic);
    if (!word) return std::nullopt;
    return vhdl_analyzer::ScalarValue::integer(*word);
  };
}

Answer parse_scalar(Environment& environment, const Site& site, EntityRef subtype, std::string_view text) {
  Function0 function(environment, site);
  lowering::FunctionLowering& lowering = function.lowering();
  auto layout = lowering::expressions::scalar_subtype_layout(lowering, subtype, site.node);
  if (!layout) return util::Err{std::move(layout).error()};
  auto kind = parse_kind(lowering, subtype, site.node);
  if (!kind) return util::Err{std::move(kind).error()};
  auto string = lowering::composites::constant_string(environment.module, text);
  if (!string) return util::Err{std::move(string).error()};
  mir::LocalIndex parsed = lowering.new_local();
  lowering.push(mir::ins::ParseScalar{*kind, *string, lowering.site(), parsed});
  lowering.push(mir::ins::CheckSubtype{ScalarValue::local(parsed), *layout, lowering.site()});
  return function.run_scalar(ScalarValue::local(parsed), *layout);
}

}  // namespace elaboration::function0
