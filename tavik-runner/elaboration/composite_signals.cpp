// Composite signal declarations.
#include "elaboration/composite_signals.h"
#include "elaboration/signals.h"

#include "design/layouts.h"
#include "design/signal_layouts.h"
#include "elaboration/function0/evaluation.h"
#include "elaboration/function0/repeated_calls.h"
#include "elaboration/function0/scalar_values.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/expressions/path_segments.h"
#include "lowering/values/static_values.h"
#include "mir/layouts/leaves.h"
#include "runtime/module/constants.h"
#include "vhdl/ast/diagnostic_message.h"

namespace elaboration {

namespace {

ElaborationError exhausted() { return runtime::module::OtherError{"out of memory"}; }

// The most elements that one signal may have: each takes tens of bytes in the design, the kernel and its
// nets, so that a larger signal would exhaust the memory of the run.
constexpr std::uint64_t MAX_SIGNAL_ELEMENTS = std::uint64_t{1} << 26;

// Marks the elements whose leaves are floating-point scalars, whose event test takes 0.0 and -0.0 as one.
void mark_real_leaves(design::Design& design, const std::vector<std::uint32_t>& ids, std::uint64_t layout) {
  if (ids.empty() || !design::layouts::has_real_leaf(*design.module, layout)) return;
  std::vector<std::uint64_t> leaves;
  leaves.reserve(ids.size());
  design::layouts::leaf_layouts(*design.module, layout, leaves);
  TAVIK_ASSERT(leaves.size() == ids.size(), "a composite signal has an element per leaf of its layout");
  for (std::size_t j = 0; j < ids.size(); ++j)
    design.element(ids[j]).real = design::layouts::is_real(*design.module, leaves[j]);
}

void flatten(const vhdl_analyzer::StaticValue& value, std::vector<std::uint64_t>& out) {
  if (value.is_scalar()) {
    out.push_back(lowering::values::scalar_word(value.scalar()));
    return;
  }
  for (const vhdl_analyzer::StaticValue& element : value.elements()) flatten(element, out);
}

// A signal whose subtype leaves index ranges open, as one of a generic type given `string`, is the error
// that analysis reports where it can tell.
bool is_signal_declaration(environment::NodeStore& store, EntityRef declaration) {
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  return node != nullptr && node->kind() == vhdl_ast::NodeKind::SignalDeclaration;
}

std::string unconstrained_signal_message() {
  return session::diagnostic_message(
      vhdl_diagnostic::Diagnostic::error(vhdl_diagnostic::VhdlDiagnosticKind::UnconstrainedObject, {}));
}

}  // namespace

util::Result<std::uint64_t, ElaborationError> subtype_value_layout(
    Environment& environment, EntityRef declaration, std::uint32_t scope, EntityRef subtype,
    std::span<const function0::KnownValue> known) {
  lowering::LoweringContext& context = environment.lowering;
  // A subtype that folds without asking anything of the instance folds so in every instance.
  bool rememberable = !environment::substitutes_any() && context.subtype_actual_scopes.empty();
  auto& instance_free = environment.layout_memos.instance_free_subtypes;
  if (rememberable)
    if (auto found = instance_free.find(subtype); found != instance_free.end()) return found->second;
  {
    lowering::FunctionLowering scratch(context, mir::FunctionId{0}, scope, 0, 0);
    // Index ranges over the instance's generics, as `width - 1 downto 0`, fold without function 0. Every
    // evaluation of the fold, also those it starts afresh, asks through this one function.
    bool asked = false;
    vhdl_analyzer::Evaluator::GenericValues generics =
        function0::instance_generic_values(environment, {declaration, scope, known});
    vhdl_analyzer::Evaluator evaluator(
        context.store.context(),
        [&asked, &generics](EntityRef generic) {
          asked = true;
          return generics(generic);
        },
        environment::substitute);
    if (std::optional<std::uint64_t> folded =
            lowering::composites::folded_subtype_address(scratch, subtype, declaration, evaluator)) {
      if (rememberable && !asked && evaluator.exhaustions() == 0) instance_free.emplace(subtype, *folded);
      return *folded;
    }
    for (const function0::KnownValue& value : known)
      scratch.bindings.insert_or_assign(value.declaration, value.value);
    auto layout = lowering::composites::subtype_layout(scratch, subtype, declaration, false);
    if (layout && !layout->open && layout->layout.is_immediate() &&
        lowering::composites::static_layout(context, layout->layout))
      return layout->layout.immediate_word();
    if (layout && layout->open && is_signal_declaration(context.store, declaration))
      return util::Err{context.error_at(declaration, scope, unconstrained_signal_message())};
    if (!layout || layout->open)
      return util::Err{context.not_supported(declaration, scope, "composite signals of this subtype")};
  }
  function0::Function0 function(environment, {declaration, scope, known});
  auto layout = lowering::composites::subtype_layout(function.lowering(), subtype, declaration, true);
  if (!layout) return util::Err{std::move(layout).error()};
  auto run = function.run_scalar(lowering::ScalarValue::immediate(0), layout->layout);
  if (!run) return util::Err{std::move(run).error()};
  return run->layout;
}

util::Result<ComputedValue, ElaborationError> computed_value(Environment& environment, std::uint32_t scope,
                                                             const ValueTarget& target, EntityRef expression,
                                                             std::span<const function0::KnownValue> known,
                                                             bool* repeatable) {
  function0::Function0 function(environment, {expression, scope, known});
  lowering::FunctionLowering& lowering = function.lowering();
  std::optional<lowering::ScalarValue> context;
  if (target.layout != 0) context = lowering::ScalarValue::immediate(target.layout);
  auto value = lowering::composites::lower_composite(lowering, expression, context);
  if (!value) return util::Err{std::move(value).error()};
  lowering::ScalarValue layout = context.value_or(value->layout);
  if (target.bounds_of.is_set()) {
    auto bounded = lowering::composites::layout_with_bounds_of(lowering, target.bounds_of, value->layout,
                                                               expression, true);
    if (!bounded) return util::Err{std::move(bounded).error()};
    layout = *bounded;
  }
  mir::CompositeSource place{lowering::ScalarValue::local(lowering::composites::reserve_storage(
                                 lowering, lowering::composites::layout_size(lowering, layout), true)),
                             layout};
  lowering::composites::push_checked_copy(lowering, *value, place);
  auto run = function.run_composite(place, repeatable);
  if (!run) return util::Err{std::move(run).error()};
  design::layouts::ReadOnlyMemory memory(environment.module);
  return ComputedValue{
      mir::layouts::collect_values(memory, run->layout,
                                   memory::make_address(memory::Segment::ReadOnlyHeap, run->data)),
      run->layout};
}

std::optional<std::vector<std::uint64_t>> static_leaf_values(Environment& environment, EntityRef expression) {
  std::optional<vhdl_analyzer::StaticValue> value =
      lowering::values::static_value(environment.store, expression);
  if (!value) return std::nullopt;
  std::vector<std::uint64_t> leaves;
  flatten(*value, leaves);
  return leaves;
}

namespace {

// The expression under the nested aggregates of a single `others` choice of a default, the default itself
// when it is no aggregate; none for other aggregates.
EntityRef repeated_element(Environment& environment, EntityRef default_value) {
  constexpr int MAX_NESTING = 8;
  EntityRef element = default_value;
  for (int nesting = 0;; ++nesting) {
    const vhdl_ast::Node* node = environment.store.vhdl_node(element);
    if (node == nullptr) return {};
    const auto* aggregate = node->get_if<vhdl_ast::Aggregate>();
    if (aggregate == nullptr) return element;
    if (nesting == MAX_NESTING || aggregate->associations.size != 1) return {};
    const vhdl_ast::Node* association =
        environment.store.vhdl_node({element.unit, aggregate->associations[0]});
    const auto* others =
        association != nullptr ? association->get_if<vhdl_ast::ElementAssociation>() : nullptr;
    if (others == nullptr || others->choices.size != 1) return {};
    const vhdl_ast::Node* choice = environment.store.vhdl_node({element.unit, others->choices[0]});
    if (choice == nullptr || choice->kind() != vhdl_ast::NodeKind::OthersChoice) return {};
    element = EntityRef{element.unit, others->expression};
  }
}

// The leaves of a default that gives every leaf of the layout one scalar through nested aggregates of a
// single `others` choice, `(others => '0')` or `(others => (others => '0'))`, over a scalar that analysis
// folds: the bounds of such an aggregate are the signal's, whatever generics they depend on. None for other
// defaults, for a null layout and where a leaf's range excludes the scalar, which the computed value then
// reports.
std::optional<std::vector<std::uint64_t>> repeated_leaves(Environment& environment, std::uint64_t layout,
                                                          EntityRef default_value) {
  EntityRef element = repeated_element(environment, default_value);
  if (!element.is_set() || element == default_value) return std::nullopt;
  std::optional<std::uint64_t> word = lowering::values::static_scalar(environment.store, element);
  if (!word) return std::nullopt;
  std::vector<std::uint64_t> leaves;
  design::layouts::leaf_layouts(environment.module, layout, leaves);
  if (leaves.empty()) return std::nullopt;
  for (std::uint64_t& leaf : leaves) {
    if (!design::layouts::word_in_layout(environment.module, leaf, *word)) return std::nullopt;
    leaf = *word;
  }
  return leaves;
}

// The initial leaves of a signal of the value layout that every instance shares: the left bounds of its
// leaves without a default, else the leaves of a default that analysis folds to as many; none when the
// default needs computing in the instance. Kept in the environment's memo, or in `own` while a generic
// substitution could change what the default denotes.
const std::vector<std::uint64_t>* shared_initial_leaves(Environment& environment, std::uint64_t value_layout,
                                                        EntityRef default_value,
                                                        std::vector<std::uint64_t>& own) {
  auto leaves_of = [&]() -> std::optional<std::vector<std::uint64_t>> {
    std::vector<std::uint64_t> leaves;
    if (!default_value.is_set()) {
      design::layouts::left_leaf_values(environment.module, value_layout, leaves);
      return leaves;
    }
    std::optional<std::vector<std::uint64_t>> folded = static_leaf_values(environment, default_value);
    if (!folded) return repeated_leaves(environment, value_layout, default_value);
    if (folded->size() != design::layouts::leaf_count(environment.module, value_layout)) return std::nullopt;
    return folded;
  };
  if (default_value.is_set() && environment::substitutes_any()) {
    std::optional<std::vector<std::uint64_t>> leaves = leaves_of();
    if (!leaves) return nullptr;
    own = std::move(*leaves);
    return &own;
  }
  auto& memo = environment.layout_memos.initial_leaves;
  NodeAndLayout key{default_value, value_layout};
  auto found = memo.find(key);
  if (found == memo.end()) found = memo.emplace(key, leaves_of()).first;
  return found->second ? &*found->second : nullptr;
}

// The leaves of a default that the instance computes, in `own` or in the environment's memo. A default that
// is one call, alone or under nested aggregates of a single `others` choice (`(others => word(base))`),
// whose actuals fold to words takes the leaves of an earlier signal of the same default, value layout and
// words where their evaluation depended on its code alone and showed nothing.
util::Result<const std::vector<std::uint64_t>*, ElaborationError> computed_default_leaves(
    Environment& environment, std::uint32_t scope, std::uint64_t value_layout, EntityRef default_value,
    std::span<const function0::KnownValue> known, std::vector<std::uint64_t>& own) {
  std::optional<std::vector<std::uint64_t>> key;
  if (known.empty() && !environment::substitutes_any()) {
    if (EntityRef call = repeated_element(environment, default_value); call.is_set()) {
      key.emplace(std::initializer_list<std::uint64_t>{
          (std::uint64_t{default_value.unit.value} << 32) | default_value.node.value, value_layout});
      lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, scope, 0, 0);
      if (!function0::append_call_words(environment, {default_value, scope, known}, scratch, call, *key))
        key.reset();
    }
  }
  auto& memo = environment.layout_memos.call_defaults;
  if (key) {
    if (auto found = memo.find(*key); found != memo.end()) {
      if (found->second) return &*found->second;
      key.reset();
    }
  }
  bool repeatable = false;
  auto value = computed_value(environment, scope, {value_layout, {}}, default_value, known,
                              key ? &repeatable : nullptr);
  if (!value) return util::Err{std::move(value).error()};
  if (key && repeatable) {
    auto& remembered = memo.emplace(std::move(*key), std::move(value->leaves)).first->second;
    return &*remembered;
  }
  if (key) memo.emplace(std::move(*key), std::nullopt);
  own = std::move(value->leaves);
  return &own;
}

}  // namespace

util::Result<design::SignalObjectId, ElaborationError> elaborate_composite_signal(
    Environment& environment, EntityRef declaration, std::uint32_t scope, EntityRef subtype,
    std::uint64_t value_layout, EntityRef default_value, std::span<const function0::KnownValue> known) {
  lowering::LoweringContext& context = environment.lowering;
  runtime::module::Module& module = environment.module;
  if (value_layout == 0) {
    auto layout = subtype_value_layout(environment, declaration, scope, subtype, known);
    if (!layout) return util::Err{std::move(layout).error()};
    value_layout = *layout;
  }
  if (std::uint64_t elements = design::layouts::leaf_count(module, value_layout);
      elements > MAX_SIGNAL_ELEMENTS) {
    std::optional<std::string> name =
        lowering::expressions::declared_name_text(environment.store, declaration);
    return util::Err{context.error_at(declaration, scope,
                                      "signal \"" + name.value_or("?") + "\" has " +
                                          std::to_string(elements) + " elements, more than the " +
                                          std::to_string(MAX_SIGNAL_ELEMENTS) + " that a signal may have")};
  }
  std::vector<std::uint64_t> own;
  const std::vector<std::uint64_t>* shared =
      shared_initial_leaves(environment, value_layout, default_value, own);
  if (shared == nullptr) {
    auto computed = computed_default_leaves(environment, scope, value_layout, default_value, known, own);
    if (!computed) return util::Err{std::move(computed).error()};
    shared = *computed;
  }
  const std::vector<std::uint64_t>& initial = *shared;
  std::vector<std::uint32_t> ids;
  ids.reserve(initial.size());
  environment.design.reserve_elements(initial.size());
  for (std::size_t j = 0; j < initial.size(); ++j) ids.push_back(environment.design.push_element(initial[j]));
  mark_real_leaves(environment.design, ids, value_layout);
  auto [id_layout, added] = environment.layout_memos.id_layouts.try_emplace(value_layout);
  if (added) {
    auto made = design::layouts::signal_id_layout(module, value_layout);
    if (!made) {
      environment.layout_memos.id_layouts.erase(id_layout);
      return util::Err{ElaborationError{runtime::module::OtherError{made.error()}}};
    }
    id_layout->second = made->layout;
  }
  auto view = runtime::module::id_layout(module, ids, id_layout->second);
  if (!view) return util::Err{exhausted()};
  design::SignalObjectId object = environment.design.register_signal(
      // A null signal has no elements: its run starts where the next signal's would.
      {ids.empty() ? design::id_of(environment.design.elements.size()) : ids.front(),
       static_cast<std::uint32_t>(ids.size()), true},
      {environment.declaration_key(declaration), scope}, {view->data, view->layout});
  environment.design.signal_values[object] = {0, view->data, value_layout};
  std::uint32_t slot = enter_signal(environment, declaration, scope,
                                    {0, memory::segment_offset(value_layout), view->data, view->layout});
  context.signals[declaration] = lowering::SignalSlot{slot, 0, std::nullopt, value_layout};
  if (auto bound = bind_signal_object(environment, declaration, {object, subtype, scope}, value_layout);
      !bound)
    return util::Err{std::move(bound).error()};
  return object;
}

}  // namespace elaboration
