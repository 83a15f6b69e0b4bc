// File objects.
#include "lowering/files/file_objects.h"

#include "lowering/composites/constant_values.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/environment/names.h"
#include "lowering/files/file_operations.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/design_unit.h"

namespace lowering::files {

namespace {

// Whether the unit that declares a file is a package declaration, body or instance.
bool declared_in_package(environment::NodeStore& store, EntityRef declaration) {
  const vhdl_ast::DesignUnit* unit = store.unit(declaration.unit);
  if (unit == nullptr || !unit->root().is_some()) return false;
  switch (unit->node(unit->root()).kind()) {
    case vhdl_ast::NodeKind::PackageDeclaration:
    case vhdl_ast::NodeKind::PackageBody:
    case vhdl_ast::NodeKind::PackageInstantiationDeclaration:
      return true;
    default:
      return false;
  }
}

}  // namespace

LoweringResult<FileElement> file_element(FunctionLowering& lowering, EntityRef file_type, EntityRef at) {
  const vhdl_analyzer::Context& context = lowering.context.store.context();
  vhdl_analyzer::TypeDefinitionView view = vhdl_analyzer::base_type_definition(context, file_type);
  if (view.code != vhdl_analyzer::DefinitionCode::File)
    return util::Err{lowering.error_at(at, "a file object is not of a file type")};
  EntityRef declared = environment::substitute(view.element);
  EntityRef element = declared;
  // A scalar subtype whose range depends on generics is stored as its type: a value read is checked by
  // the object it is read into.
  if (!values::static_scalar_subtype(lowering, element) && !composites::is_composite_type(lowering, element))
    element = vhdl_analyzer::base_type(context, element);
  if (values::static_scalar_subtype(lowering, element)) {
    // The element's own storage decides its width in the file: one byte for a CHARACTER.
    auto layout = composites::subtype_layout(lowering, element, at, true);
    if (!layout) return util::Err{std::move(layout).error()};
    return FileElement{true, false, true, layout->layout, declared};
  }
  if (!composites::is_composite_type(lowering, element))
    return util::Err{lowering.not_supported(at, "files of elements of this kind")};
  auto layout = composites::subtype_layout(lowering, element, at, true);
  if (!layout) return util::Err{std::move(layout).error()};
  // Only STD.TEXTIO.TEXT is a text file; any other file of STRING keeps each element's length.
  environment::NodeStore& store = lowering.context.store;
  if (!environment::is_declared_in(store, vhdl_analyzer::base_type(context, file_type), "std", "textio",
                                   "text"))
    return FileElement{true, layout->open, false, layout->layout, declared};
  if (!layout->open || !layout->layout.is_immediate())
    return util::Err{lowering.error_at(at, "a text file's element is no unconstrained STRING")};
  auto line = composites::place_array_layout(lowering.context, layout->layout.immediate_word(), 1, 0, true);
  if (!line) return util::Err{std::move(line).error()};
  return FileElement{false, true, false, ScalarValue::immediate(*line), declared};
}

EntityRef file_declaration(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  return environment::follow_aliases(store, environment::try_name_target(store, name));
}

LoweringResult<ScalarValue> file_operand(FunctionLowering& lowering, EntityRef name) {
  EntityRef target = file_declaration(lowering, name);
  if (std::optional<LoweredValue> found = bound_value(lowering, target)) {
    if (const auto* file = std::get_if<lowered::File>(&*found)) return ScalarValue::local(file->local);
    return util::Err{lowering.error_at(name, "a file name denotes an object that is not a file")};
  }
  if (auto found = lowering.context.files.find(target); found != lowering.context.files.end()) {
    mir::LocalIndex result = lowering.new_local();
    lowering.push(mir::ins::FileIdLookup{ScalarValue::immediate(found->second), result});
    return ScalarValue::local(result);
  }
  return util::Err{lowering.not_supported(name, declared_in_package(lowering.context.store, target)
                                                    ? "objects of packages"
                                                    : "objects of this region")};
}

std::optional<std::uint64_t> static_open_kind(environment::NodeStore& store, EntityRef expression) {
  const vhdl_ast::Node* node = store.vhdl_node(expression);
  const auto* simple = node != nullptr ? node->get_if<vhdl_ast::SimpleName>() : nullptr;
  if (simple != nullptr && !environment::try_name_target(store, expression).is_set()) {
    constexpr std::string_view KINDS[] = {"read_mode", "write_mode", "append_mode"};
    for (std::uint64_t position = 0; position < 3; ++position)
      if (simple->identifier.eq_ignore_case(names::Identifier::basic(KINDS[position]))) return position;
  }
  return values::static_scalar(store, expression);
}

std::optional<std::string> static_logical_name(FunctionLowering& lowering, EntityRef name) {
  if (std::optional<std::string> text = values::static_string(lowering, name)) return text;
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(name);
  const auto* literal = node != nullptr ? node->get_if<vhdl_ast::StringLiteral>() : nullptr;
  if (literal == nullptr) return std::nullopt;
  return std::string(literal->text);
}

LoweringResult<util::Unit> lower_file_declaration(FunctionLowering& lowering, EntityRef declaration) {
  const auto& file = lowering.context.store.vhdl_node(declaration)->get<vhdl_ast::FileDeclaration>();
  auto element = file_element(lowering, values::object_subtype(lowering, declaration), declaration);
  if (!element) return util::Err{std::move(element).error()};
  mir::LocalIndex local = lowering.new_local();
  lowering.push(mir::ins::CreateFile{element->is_binary, element->unconstrained, element->layout, local});
  lowering.bindings.insert_or_assign(declaration, lowered::File{local});
  if (!file.open_information.is_some()) return util::Unit{};
  const auto& information =
      lowering.context.store.vhdl_node(EntityRef{declaration.unit, file.open_information})
          ->get<vhdl_ast::FileOpenInformation>();
  ScalarValue kind = ScalarValue::immediate(0);
  if (information.open_kind.is_some()) {
    EntityRef expression{declaration.unit, information.open_kind};
    if (std::optional<std::uint64_t> position = static_open_kind(lowering.context.store, expression)) {
      kind = ScalarValue::immediate(*position);
    } else {
      auto lowered = values::lower_scalar(lowering, expression);
      if (!lowered) return util::Err{std::move(lowered).error()};
      kind = *lowered;
    }
  }
  return open_file(lowering, ScalarValue::local(local), EntityRef{declaration.unit, information.logical_name},
                   kind, std::nullopt);
}

}  // namespace lowering::files
