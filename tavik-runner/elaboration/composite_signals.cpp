// Composite signal declarations.
#include "elaboration/composite_signals.h"
#include "elaboration/signals.h"

#include "design/signal_layouts.h"
#include "lowering/composites/layouts.h"
#include "lowering/values/static_values.h"
#include "runtime/module/constants.h"

namespace elaboration {

namespace {

ElaborationError exhausted() { return runtime::module::OtherError{"out of memory"}; }

// The scalar leaves of a static value in layout order: array elements left to right, record elements in
// declaration order.
void flatten(const vhdl_analyzer::StaticValue& value, std::vector<std::uint64_t>& out) {
  if (value.is_scalar()) {
    out.push_back(lowering::values::scalar_word(value.scalar()));
    return;
  }
  for (const vhdl_analyzer::StaticValue& element : value.elements()) flatten(element, out);
}

}  // namespace

util::Result<design::SignalObjectId, ElaborationError> elaborate_composite_signal(Environment& environment,
                                                                                  EntityRef declaration,
                                                                                  std::uint32_t scope,
                                                                                  EntityRef subtype,
                                                                                  EntityRef default_value) {
  lowering::LoweringContext& context = environment.lowering;
  runtime::module::Module& module = environment.module;
  // Only static layouts are placed here: no instruction is lowered.
  lowering::FunctionLowering scratch(context, mir::FunctionId{0}, scope, 0, 0);
  auto layout = lowering::composites::subtype_layout(scratch, subtype, declaration, false);
  if (!layout || layout->open || !layout->layout.is_immediate() ||
      !lowering::composites::static_layout(context, layout->layout))
    return util::Err{context.not_supported(declaration, scope, "composite signals of this subtype")};
  std::uint64_t value_layout = layout->layout.immediate_word();
  std::vector<std::uint64_t> initial;
  design::layouts::left_leaf_values(module, value_layout, initial);
  if (default_value.is_set()) {
    std::optional<vhdl_analyzer::StaticValue> value =
        lowering::values::static_value(environment.store, default_value);
    std::vector<std::uint64_t> leaves;
    if (value) flatten(*value, leaves);
    if (!value || leaves.size() != initial.size())
      return util::Err{context.not_supported(declaration, scope, "signal defaults that are not static")};
    initial = std::move(leaves);
  }
  if (initial.empty()) return util::Err{context.not_supported(declaration, scope, "null composite signals")};
  std::vector<std::uint32_t> ids;
  for (std::size_t j = 0; j < initial.size(); ++j)
    ids.push_back(environment.design.push_element(initial[j], 0, static_cast<std::uint32_t>(j)));
  auto id_layout = design::layouts::signal_id_layout(module, value_layout);
  if (!id_layout) return util::Err{ElaborationError{runtime::module::OtherError{id_layout.error()}}};
  auto view = runtime::module::id_layout(module, ids, id_layout->layout);
  if (!view) return util::Err{exhausted()};
  design::SignalObjectId object = environment.design.register_signal(
      {ids.front(), static_cast<std::uint32_t>(ids.size()), true},
      {environment.declaration_key(declaration), scope}, {view->data, view->layout});
  runtime::module::ScopeTables& tables = module.instance_scopes[runtime::module::index_of(scope)];
  auto slot = static_cast<std::uint32_t>(tables.signals.size());
  tables.signals.push_back({0, memory::segment_offset(value_layout), view->data, view->layout});
  context.signals[declaration] = lowering::SignalSlot{~slot, 0, std::nullopt, value_layout};
  if (auto bound = bind_signal_object(environment, declaration, {object, subtype, scope}, value_layout);
      !bound)
    return util::Err{std::move(bound).error()};
  return object;
}

}  // namespace elaboration
