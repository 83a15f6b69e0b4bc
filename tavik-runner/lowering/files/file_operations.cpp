// The implicit file procedures.
#include "lowering/files/file_operations.h"

#include "lowering/access/access_values.h"
#include "lowering/composites/constant_values.h"
#include "lowering/composites/values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/files/file_objects.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_places.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "vhdl/analyzer/type_queries.h"

namespace lowering::files {

namespace {

using Done = LoweringResult<util::Unit>;

// The external name of a file: a string expression; a literal of a file declaration's open information,
// which analysis leaves without a value, is taken from its text.
LoweringResult<mir::CompositeSource> logical_name(FunctionLowering& lowering, EntityRef name) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(name);
  const auto* literal = node != nullptr ? node->get_if<vhdl_ast::StringLiteral>() : nullptr;
  if (literal == nullptr || values::static_string(lowering, name))
    return values::lower_string(lowering, name);
  return composites::constant_string(lowering.context.module, literal->text);
}

// The place of a scalar variable actual.
std::optional<values::ScalarPlace> variable_place(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
  std::optional<LoweredValue> found = bound_value(lowering, target);
  if (!found) return values::shared_scalar_place(lowering, target);
  return values::scalar_place(lowering, *found);
}

// Stores a scalar into a variable actual: a whole variable, a scalar element or field of one, or the
// scalar an access value designates.
Done store_into(FunctionLowering& lowering, EntityRef target, ScalarValue value) {
  if (std::optional<LoweringResult<values::ScalarPlace>> designated =
          access::designated_place(lowering, target)) {
    if (!*designated) return util::Err{std::move(*designated).error()};
    values::store_scalar(lowering, **designated, value);
    return util::Unit{};
  }
  // A field through an access value names no variable of its own: the prefix's would be the pointer.
  if (!composites::is_element_name(lowering, target))
    if (std::optional<values::ScalarPlace> place = variable_place(lowering, target)) {
      values::store_scalar(lowering, *place, value);
      return util::Unit{};
    }
  auto part = composites::lower_name_part(lowering, target);
  if (!part) return util::Err{std::move(part).error()};
  if (!part->scalar) return util::Err{lowering.error_at(target, "a scalar is read into a composite")};
  lowering.push(mir::ins::CheckSubtype{value, part->place.layout, lowering.site()});
  lowering.push(mir::ins::Store{lowering.into_local(value), part->place.base, part->access});
  return util::Unit{};
}

// The composite place of a variable actual.
LoweringResult<mir::CompositeSource> composite_place(FunctionLowering& lowering, EntityRef target) {
  auto part = composites::lower_name_part(lowering, target);
  if (!part) return util::Err{std::move(part).error()};
  if (part->scalar) return util::Err{lowering.error_at(target, "a composite is read into a scalar")};
  return part->place;
}

}  // namespace

Done open_file(FunctionLowering& lowering, ScalarValue file, EntityRef name, ScalarValue kind,
               std::optional<EntityRef> status) {
  auto text = logical_name(lowering, name);
  if (!text) return util::Err{std::move(text).error()};
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::FileOpen{file, *text, kind, result});
  if (status) return store_into(lowering, *status, ScalarValue::local(result));
  mir::InstructionId skip = lowering.push(mir::ins::Invalid{});
  lowering.push(mir::ins::ExecutionError{lowering.site_at(name), mir::ExecutionErrorKind::FileOpenFailed});
  lowering.builder.replace(skip, mir::ins::Branch{lowering.next_id(), ScalarValue::local(result), true});
  return util::Unit{};
}

Done lower_file_open(FunctionLowering& lowering, std::span<const EntityRef> actuals, bool with_status) {
  std::size_t first = with_status ? 1 : 0;
  if (actuals.size() < first + 2)
    return util::Err{
        LoweringError{runtime::module::OtherError{"a predefined procedure has too few parameters"}}};
  std::optional<EntityRef> status;
  if (with_status) status = actuals[0];
  auto file = file_operand(lowering, actuals[first]);
  if (!file) return util::Err{std::move(file).error()};
  ScalarValue kind = ScalarValue::immediate(0);
  if (actuals.size() > first + 2) {
    auto lowered = values::lower_scalar(lowering, actuals[first + 2]);
    if (!lowered) return util::Err{std::move(lowered).error()};
    kind = *lowered;
  }
  return open_file(lowering, *file, actuals[first + 1], kind, status);
}

Done lower_file_close(FunctionLowering& lowering, EntityRef name) {
  auto file = file_operand(lowering, name);
  if (!file) return util::Err{std::move(file).error()};
  lowering.push(mir::ins::FileClose{*file});
  return util::Unit{};
}

Done lower_file_read(FunctionLowering& lowering, EntityRef name, EntityRef value,
                     std::optional<EntityRef> length) {
  EntityRef declaration = file_declaration(lowering, name);
  auto element = file_element(lowering, values::object_subtype(lowering, declaration), name);
  if (!element) return util::Err{std::move(element).error()};
  auto file = file_operand(lowering, name);
  if (!file) return util::Err{std::move(file).error()};
  mir::SiteId site = lowering.site_at(name);
  if (element->scalar) {
    if (length) return util::Err{lowering.error_at(name, "READ with LENGTH of a file of scalars")};
    mir::LocalIndex result = lowering.new_local();
    lowering.push(mir::ins::FileReadScalar{*file, result, site});
    return store_into(lowering, value, ScalarValue::local(result));
  }
  auto target = composite_place(lowering, value);
  if (!target) return util::Err{std::move(target).error()};
  std::optional<mir::LocalIndex> count;
  if (length) count = lowering.new_local();
  lowering.push(mir::ins::FileRead{*file, *target, count, site});
  lowering.push(mir::ins::CheckCompositeSubtype{*target, target->layout, false, site});
  if (length) return store_into(lowering, *length, ScalarValue::local(*count));
  return util::Unit{};
}

Done lower_file_write(FunctionLowering& lowering, EntityRef name, EntityRef value) {
  EntityRef declaration = file_declaration(lowering, name);
  auto element = file_element(lowering, values::object_subtype(lowering, declaration), name);
  if (!element) return util::Err{std::move(element).error()};
  auto file = file_operand(lowering, name);
  if (!file) return util::Err{std::move(file).error()};
  // The value is the actual of WRITE's parameter, whose subtype is the file's element subtype.
  if (element->scalar) {
    auto lowered = values::lower_scalar(lowering, value);
    if (!lowered) return util::Err{std::move(lowered).error()};
    auto check = expressions::scalar_subtype_layout(lowering, element->subtype, name);
    if (!check) return util::Err{std::move(check).error()};
    auto type = values::static_scalar_subtype(
        lowering, vhdl_analyzer::base_type(lowering.context.store.context(), element->subtype));
    if (!type || *check != ScalarValue::immediate(type->layout))
      lowering.push(mir::ins::CheckSubtype{*lowered, *check, lowering.site()});
    lowering.push(mir::ins::FileWriteScalar{*file, *lowered, lowering.site_at(name)});
    return util::Unit{};
  }
  auto lowered = composites::lower_composite(lowering, value);
  if (!lowered) return util::Err{std::move(lowered).error()};
  if (!element->unconstrained) composites::push_assignment_checks(lowering, *lowered, element->layout);
  lowering.push(mir::ins::FileWrite{*file, *lowered, lowering.site_at(name)});
  return util::Unit{};
}

Done lower_file_flush(FunctionLowering& lowering, EntityRef name) {
  auto file = file_operand(lowering, name);
  if (!file) return util::Err{std::move(file).error()};
  lowering.push(mir::ins::FileFlush{*file, lowering.site_at(name)});
  return util::Unit{};
}

LoweringResult<ScalarValue> lower_endfile(FunctionLowering& lowering, EntityRef name) {
  auto file = file_operand(lowering, name);
  if (!file) return util::Err{std::move(file).error()};
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::FileEndfile{*file, result, lowering.site_at(name)});
  return ScalarValue::local(result);
}

Done lower_untruncated_read(FunctionLowering& lowering, EntityRef name, EntityRef text, EntityRef length) {
  auto file = file_operand(lowering, name);
  if (!file) return util::Err{std::move(file).error()};
  auto target = composite_place(lowering, text);
  if (!target) return util::Err{std::move(target).error()};
  mir::LocalIndex count = lowering.new_local();
  lowering.push(mir::ins::FileReadUntruncated{*file, *target, lowering.site_at(name), count});
  return store_into(lowering, length, ScalarValue::local(count));
}

}  // namespace lowering::files
