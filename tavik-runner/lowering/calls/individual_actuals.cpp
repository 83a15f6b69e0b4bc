// Composite formals associated in parts.
#include "lowering/calls/individual_actuals.h"

#include "lowering/composites/aggregates.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/environment/names.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"

namespace lowering::calls {

namespace {

// Binds a formal to the temporary while its designators are lowered, restoring what it was bound to.
class FormalBinding {
 public:
  FormalBinding(FunctionLowering& lowering, EntityRef formal, mir::CompositeSource temporary)
      : lowering_(lowering), formal_(formal) {
    if (auto found = lowering.bindings.find(formal); found != lowering.bindings.end())
      previous_ = found->second;
    lowering.bindings.insert_or_assign(formal, lowered::Composite{temporary.base, temporary.layout});
  }
  ~FormalBinding() {
    if (previous_)
      lowering_.bindings.insert_or_assign(formal_, *previous_);
    else
      lowering_.bindings.erase(formal_);
  }
  FormalBinding(const FormalBinding&) = delete;
  FormalBinding& operator=(const FormalBinding&) = delete;

 private:
  FunctionLowering& lowering_;
  EntityRef formal_;
  std::optional<LoweredValue> previous_;
};

// Writes the actual's value into the part of the temporary.
LoweringResult<util::Unit> fill_part(FunctionLowering& lowering, const composites::NamedPart& part,
                                     EntityRef actual) {
  if (part.scalar) {
    auto value = values::lower_scalar(lowering, actual);
    if (!value) return util::Err{std::move(value).error()};
    lowering.push(mir::ins::CheckSubtype{*value, part.place.layout, lowering.site()});
    lowering.push(mir::ins::Store{lowering.into_local(*value), part.place.base, part.access});
    return util::Unit{};
  }
  auto value = composites::lower_composite(lowering, actual, part.place.layout);
  if (!value) return util::Err{std::move(value).error()};
  composites::push_checked_copy(lowering, *value, part.place);
  return util::Unit{};
}

}  // namespace

EntityRef designator_root(environment::NodeStore& store, EntityRef designator) {
  EntityRef root = designator;
  for (const vhdl_ast::Node* at = store.vhdl_node(root); at != nullptr; at = store.vhdl_node(root)) {
    std::optional<ast_core::NodeId> prefix = environment::part_prefix(*at);
    if (!prefix) break;
    root = EntityRef{root.unit, *prefix};
  }
  return root;
}

LoweringResult<mir::CompositeSource> individual_actual(FunctionLowering& lowering, EntityRef parameter,
                                                       const std::vector<PartAssociation>& parts,
                                                       FormalMode mode,
                                                       std::vector<PartCopyBack>& copy_backs) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef first = parts.front().designator;
  EntityRef subtype = values::object_subtype(lowering, parameter);
  if (!composites::is_composite_type(lowering, subtype))
    return util::Err{lowering.error_at(first, "individual association of a scalar formal")};
  auto layout = composites::subtype_layout(lowering, subtype, first, false);
  if (!layout) return util::Err{std::move(layout).error()};
  if (layout->open)
    return util::Err{lowering.not_supported(first, "individual association of unconstrained formals")};
  mir::CompositeSource temporary{ScalarValue::local(composites::reserve_storage(
                                     lowering, composites::layout_size(lowering, layout->layout), false)),
                                 layout->layout};
  FormalBinding binding(lowering, environment::try_name_target(store, designator_root(store, first)),
                        temporary);
  for (const PartAssociation& association : parts) {
    auto part = composites::lower_name_part(lowering, association.designator);
    if (!part) return util::Err{std::move(part).error()};
    if (auto filled = fill_part(lowering, *part, association.actual); !filled)
      return util::Err{std::move(filled).error()};
    if (mode != FormalMode::In)
      copy_backs.push_back(PartCopyBack{association.actual, part->place,
                                        part->scalar ? std::optional{part->access} : std::nullopt});
  }
  return temporary;
}

LoweringResult<util::Unit> copy_back_parts(FunctionLowering& lowering,
                                           const std::vector<PartCopyBack>& copy_backs) {
  for (const PartCopyBack& copy_back : copy_backs)
    if (auto assigned =
            composites::assign_part_value(lowering, copy_back.actual, copy_back.part, copy_back.scalar);
        !assigned)
      return assigned;
  return util::Unit{};
}

}  // namespace lowering::calls
