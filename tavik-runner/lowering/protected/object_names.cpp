// Names of protected objects.
#include "lowering/protected/object_names.h"

#include "lowering/composites/name_attributes.h"
#include "lowering/expressions/path_segments.h"

namespace lowering::protected_types {

namespace {

ScalarValue slot_address(FunctionLowering& lowering, ScalarValue object, std::uint32_t slot) {
  mir::LocalIndex address = lowering.new_local();
  lowering.push(mir::ins::OffsetPointer{object, ScalarValue::immediate(8 * slot), address});
  return ScalarValue::local(address);
}

// A copy of the string on the heap, which lives as long as the object, in the slot.
void store_name(FunctionLowering& lowering, ScalarValue object, std::uint32_t slot,
                mir::CompositeSource name) {
  mir::LocalIndex allocation = lowering.new_local();
  lowering.push(mir::ins::AllocateFrom{name, allocation});
  lowering.push(mir::ins::Store{allocation, slot_address(lowering, object, slot), mir::AccessType::U64});
}

}  // namespace

mir::CompositeSource stored_name(FunctionLowering& lowering, ScalarValue object,
                                 const ProtectedLayout& layout, bool instance) {
  mir::LocalIndex allocation = lowering.new_local();
  lowering.push(mir::ins::Load{
      slot_address(lowering, object, instance ? layout.instance_name_slot : layout.path_name_slot),
      mir::AccessType::U64, allocation});
  mir::CompositeTarget value{lowering.new_local(), lowering.new_local()};
  lowering.push(mir::ins::AllocationLookup{ScalarValue::local(allocation), value, mir::SiteId{}});
  return mir::CompositeSource{ScalarValue::local(value.base), ScalarValue::local(value.layout)};
}

LoweringResult<util::Unit> name_object(FunctionLowering& lowering, ScalarValue object,
                                       const ProtectedLayout& layout, EntityRef declaration) {
  for (bool instance : {false, true}) {
    auto name = composites::lower_declared_name(lowering, declaration, declaration, instance);
    if (!name) return util::Err{std::move(name).error()};
    store_name(lowering, object, instance ? layout.instance_name_slot : layout.path_name_slot, *name);
  }
  return util::Unit{};
}

LoweringResult<util::Unit> name_nested_object(FunctionLowering& lowering, const ProtectedLayout& outer,
                                              const ProtectedLayout& nested, EntityRef field,
                                              std::uint32_t slot) {
  ScalarValue object = ScalarValue::local(mir::LocalIndex{0});
  std::string element = expressions::declared_name_text(lowering.context.store, field).value_or("") + ":";
  for (bool instance : {false, true}) {
    auto name =
        composites::path_text(lowering, field, stored_name(lowering, object, outer, instance), element);
    if (!name) return util::Err{std::move(name).error()};
    store_name(lowering, object, slot + (instance ? nested.instance_name_slot : nested.path_name_slot),
               *name);
  }
  return util::Unit{};
}

}  // namespace lowering::protected_types
