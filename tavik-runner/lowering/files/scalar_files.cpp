// Files of scalar elements.
#include "lowering/files/scalar_files.h"

#include "lowering/composites/constant_values.h"
#include "lowering/environment/names.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_places.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "vhdl/analyzer/type_queries.h"

namespace lowering::files {

namespace {

using Done = LoweringResult<util::Unit>;

// The layout of the scalar element of a file type; none for other elements.
std::optional<std::uint64_t> element_layout(FunctionLowering& lowering, EntityRef file_type) {
  vhdl_analyzer::TypeDefinitionView view =
      vhdl_analyzer::base_type_definition(lowering.context.store.context(), file_type);
  if (view.code != vhdl_analyzer::DefinitionCode::File) return std::nullopt;
  std::optional<values::StaticScalarSubtype> scalar = values::static_scalar_subtype(lowering, view.element);
  if (!scalar) return std::nullopt;
  return scalar->layout;
}

// The local holding the file object that a name denotes.
LoweringResult<ScalarValue> file_operand(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
  auto found = lowering.bindings.find(target);
  if (found != lowering.bindings.end())
    if (const auto* file = std::get_if<lowered::File>(&found->second)) return ScalarValue::local(file->local);
  return util::Err{lowering.not_supported(name, "files declared outside processes and subprograms")};
}

// The external name of a file: a string expression; a literal of a file declaration's open information,
// which analysis leaves without a value, is taken from its text.
LoweringResult<mir::CompositeSource> logical_name(FunctionLowering& lowering, EntityRef name) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(name);
  const auto* literal = node != nullptr ? node->get_if<vhdl_ast::StringLiteral>() : nullptr;
  if (literal == nullptr || values::static_string(lowering, name))
    return values::lower_string(lowering, name);
  return composites::constant_string(lowering.context.module, literal->text);
}

// Opens the file; without a status place a failed open stops the run at the name.
Done open(FunctionLowering& lowering, ScalarValue file, EntityRef name, ScalarValue kind,
          std::optional<values::ScalarPlace> status) {
  auto text = logical_name(lowering, name);
  if (!text) return util::Err{std::move(text).error()};
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::FileOpen{file, *text, kind, result});
  if (status) {
    values::store_scalar(lowering, *status, ScalarValue::local(result));
    return util::Unit{};
  }
  mir::InstructionId skip = lowering.push(mir::ins::Invalid{});
  lowering.push(mir::ins::ExecutionError{lowering.site_at(name), mir::ExecutionErrorKind::FileOpenFailed});
  lowering.builder.replace(skip, mir::ins::Branch{lowering.next_id(), ScalarValue::local(result), true});
  return util::Unit{};
}

// The place of a variable actual.
std::optional<values::ScalarPlace> variable_place(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
  auto found = lowering.bindings.find(target);
  if (found == lowering.bindings.end()) return values::shared_scalar_place(lowering, target);
  return values::scalar_place(lowering, found->second);
}

// The FILE_OPEN_KIND of a file declaration's open information; analysis leaves a literal there unresolved,
// so the literals of the type are known by name.
LoweringResult<ScalarValue> open_kind(FunctionLowering& lowering, EntityRef expression) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(expression);
  const auto* simple = node != nullptr ? node->get_if<vhdl_ast::SimpleName>() : nullptr;
  if (simple != nullptr && !environment::try_name_target(lowering.context.store, expression).is_set()) {
    constexpr std::string_view KINDS[] = {"read_mode", "write_mode", "append_mode"};
    for (std::uint64_t position = 0; position < 3; ++position)
      if (simple->identifier.eq_ignore_case(names::Identifier::basic(KINDS[position])))
        return ScalarValue::immediate(position);
  }
  return values::lower_scalar(lowering, expression);
}

}  // namespace

Done lower_file_declaration(FunctionLowering& lowering, EntityRef declaration) {
  const auto& file = lowering.context.store.vhdl_node(declaration)->get<vhdl_ast::FileDeclaration>();
  std::optional<std::uint64_t> element =
      element_layout(lowering, values::object_subtype(lowering, declaration));
  if (!element) return util::Err{lowering.not_supported(declaration, "files of elements of this kind")};
  mir::LocalIndex local = lowering.new_local();
  lowering.push(mir::ins::CreateFile{true, false, ScalarValue::immediate(*element), local});
  lowering.bindings.insert_or_assign(declaration, lowered::File{local});
  if (!file.open_information.is_some()) return util::Unit{};
  const auto& information =
      lowering.context.store.vhdl_node(EntityRef{declaration.unit, file.open_information})
          ->get<vhdl_ast::FileOpenInformation>();
  ScalarValue kind = ScalarValue::immediate(0);
  if (information.open_kind.is_some()) {
    auto lowered = open_kind(lowering, EntityRef{declaration.unit, information.open_kind});
    if (!lowered) return util::Err{std::move(lowered).error()};
    kind = *lowered;
  }
  return open(lowering, ScalarValue::local(local), EntityRef{declaration.unit, information.logical_name},
              kind, std::nullopt);
}

Done lower_file_open(FunctionLowering& lowering, std::span<const EntityRef> actuals, bool with_status) {
  std::size_t first = with_status ? 1 : 0;
  if (actuals.size() < first + 2)
    return util::Err{
        LoweringError{runtime::module::OtherError{"a predefined procedure has too few parameters"}}};
  std::optional<values::ScalarPlace> status;
  if (with_status) {
    status = variable_place(lowering, actuals[0]);
    if (!status) return util::Err{lowering.not_supported(actuals[0], "status actuals of this kind")};
  }
  auto file = file_operand(lowering, actuals[first]);
  if (!file) return util::Err{std::move(file).error()};
  ScalarValue kind = ScalarValue::immediate(0);
  if (actuals.size() > first + 2) {
    auto lowered = values::lower_scalar(lowering, actuals[first + 2]);
    if (!lowered) return util::Err{std::move(lowered).error()};
    kind = *lowered;
  }
  return open(lowering, *file, actuals[first + 1], kind, status);
}

Done lower_file_close(FunctionLowering& lowering, EntityRef name) {
  auto file = file_operand(lowering, name);
  if (!file) return util::Err{std::move(file).error()};
  lowering.push(mir::ins::FileClose{*file});
  return util::Unit{};
}

Done lower_file_read(FunctionLowering& lowering, EntityRef name, EntityRef value) {
  auto file = file_operand(lowering, name);
  if (!file) return util::Err{std::move(file).error()};
  std::optional<values::ScalarPlace> place = variable_place(lowering, value);
  if (!place) return util::Err{lowering.not_supported(value, "READ into objects of this kind")};
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::FileReadScalar{*file, result, lowering.site_at(name)});
  values::store_scalar(lowering, *place, ScalarValue::local(result));
  return util::Unit{};
}

Done lower_file_write(FunctionLowering& lowering, EntityRef name, EntityRef value) {
  auto file = file_operand(lowering, name);
  if (!file) return util::Err{std::move(file).error()};
  auto lowered = values::lower_scalar(lowering, value);
  if (!lowered) return util::Err{std::move(lowered).error()};
  lowering.push(mir::ins::FileWriteScalar{*file, *lowered, lowering.site_at(name)});
  return util::Unit{};
}

LoweringResult<ScalarValue> lower_endfile(FunctionLowering& lowering, EntityRef name) {
  auto file = file_operand(lowering, name);
  if (!file) return util::Err{std::move(file).error()};
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::FileEndfile{*file, result, lowering.site_at(name)});
  return ScalarValue::local(result);
}

}  // namespace lowering::files
