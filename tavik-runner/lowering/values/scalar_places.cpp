// Scalar places.
#include "lowering/values/scalar_places.h"

#include "lowering/values/subtype_checks.h"

namespace lowering::values {

std::optional<ScalarPlace> scalar_place(FunctionLowering&, const LoweredValue& value) {
  if (const auto* scalar = std::get_if<lowered::Scalar>(&value)) {
    if (!scalar->value.is_local()) return std::nullopt;
    return ScalarPlace{scalar->value.local_index(), ScalarValue::immediate(0), scalar->subtype};
  }
  if (const auto* at = std::get_if<lowered::At>(&value))
    return ScalarPlace{std::nullopt, at->address, at->subtype};
  return std::nullopt;
}

std::optional<ScalarPlace> shared_scalar_place(FunctionLowering& lowering, EntityRef declaration) {
  auto found = lowering.context.shared_variables.find(declaration);
  if (found == lowering.context.shared_variables.end() || found->second.type.is_set() ||
      found->second.composite)
    return std::nullopt;
  mir::LocalIndex address = lowering.new_local();
  mir::LocalIndex layout = lowering.new_local();
  lowering.push(mir::ins::VariableLookup{ScalarValue::immediate(found->second.scoped_id),
                                         mir::CompositeTarget{address, layout}});
  return ScalarPlace{std::nullopt, ScalarValue::local(address),
                     ScalarValue::immediate(found->second.subtype)};
}

ScalarValue read_place(FunctionLowering& lowering, const ScalarPlace& place) {
  if (place.local) return ScalarValue::local(*place.local);
  mir::LocalIndex value = lowering.new_local();
  lowering.push(mir::ins::Load{place.address, mir::AccessType::U64, value});
  return ScalarValue::local(value);
}

void store_scalar(FunctionLowering& lowering, const ScalarPlace& place, ScalarValue value,
                  std::optional<ScalarValue> value_subtype) {
  if (!(place.subtype.is_immediate() && place.subtype.immediate_word() == 0))
    check_scalar(lowering, value, value_subtype, place.subtype);
  if (place.local) {
    lowering.push(mir::ins::CopyScalar{value, *place.local});
    return;
  }
  lowering.push(mir::ins::Store{lowering.into_local(value), place.address, mir::AccessType::U64});
}

}  // namespace lowering::values
