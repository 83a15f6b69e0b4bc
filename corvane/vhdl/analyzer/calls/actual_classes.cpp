#include "vhdl/analyzer/calls/actual_classes.h"

#include <optional>
#include <tuple>
#include <utility>

#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/objects/objects.h"
#include "vhdl/analyzer/resolve/signatures.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::calls {

namespace {

using objects::Mode;
using objects::ObjectClass;

// The class of a parameter: as declared, else by its mode; an implicit parameter of a file type is a file.
ObjectClass formal_class(Context& context, objects::AccessChecker& checker, EntityRef formal) {
  if (const auto* implicit = context.node(formal).get_if<vhdl_ast::ImplicitParameter>()) {
    if (base_type_definition(context, implicit->type.ref).code == DefinitionCode::File)
      return ObjectClass::File;
    return checker.interface_mode(formal) == Mode::In ? ObjectClass::Constant : ObjectClass::Variable;
  }
  return checker.interface_class(formal);
}

vhdl_ast::EntityClass class_word(ObjectClass object_class) {
  switch (object_class) {
    case ObjectClass::Signal:
      return vhdl_ast::EntityClass::Signal;
    case ObjectClass::Variable:
      return vhdl_ast::EntityClass::Variable;
    default:
      return vhdl_ast::EntityClass::File;
  }
}

}  // namespace

NodeId conversion_operand(const Context& context, NodeId actual) {
  const Node& node = context.current().node(actual);
  if (const auto* conversion = node.get_if<vhdl_ast::TypeConversion>()) return conversion->operand;
  const vhdl_ast::NodeList* arguments = nullptr;
  NodeId prefix;
  if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>())
    std::tie(arguments, prefix) = std::pair{&apply->arguments, apply->prefix};
  if (const auto* call = node.get_if<vhdl_ast::FunctionCall>())
    std::tie(arguments, prefix) = std::pair{&call->parameters, call->function_name};
  if (arguments == nullptr || arguments->size != 1) return NodeId{};
  // The conversion's operand is written positionally.
  NodeId operand = (*arguments)[0];
  if (const auto* association = context.current().node(operand).get_if<vhdl_ast::AssociationElement>()) {
    if (association->formal.is_some()) return NodeId{};
    operand = association->actual;
  }
  if (EntityRef callee = callee_of(context, context.here(actual)); callee.is_set()) {
    std::optional<resolve::SubprogramSignature> signature = resolve::signature_of(context, callee);
    return signature && signature->formals.size() == 1 ? operand : NodeId{};
  }
  EntityRef mark = unalias(context, name_target(context, context.here(prefix)));
  if (!mark.is_set()) return NodeId{};
  NodeKind kind = context.kind(mark);
  bool type = kind == NodeKind::TypeDeclaration || kind == NodeKind::SubtypeDeclaration ||
              kind == NodeKind::InterfaceTypeDeclaration;
  return type ? operand : NodeId{};
}

void check_actual_class(Context& context, NodeId actual, EntityRef formal) {
  if (!actual.is_some() || !formal.is_set()) return;
  objects::AccessChecker checker(context);
  const ObjectClass required = formal_class(context, checker, formal);
  if (required != ObjectClass::Signal && required != ObjectClass::Variable && required != ObjectClass::File)
    return;
  const Mode mode = checker.interface_mode(formal);
  // A variable formal of a mode that reads its actual may read it through a conversion of the variable.
  NodeId designator = actual;
  if (required == ObjectClass::Variable && mode != Mode::Out)
    if (NodeId operand = conversion_operand(context, actual); operand.is_some()) designator = operand;
  const ObjectClass found = checker.target_class(context.here(designator));
  const bool object = found == ObjectClass::Constant || found == ObjectClass::Signal ||
                      found == ObjectClass::Variable || found == ObjectClass::File;
  // Literals, operations, function calls and conversions are values, not objects.
  const bool value = objects::is_literal_or_operation(context.current().node(designator).kind()) ||
                     callee_of(context, context.here(designator)).is_set() ||
                     conversion_operand(context, designator).is_some();
  if (!object && !value) return;
  if (found != required) {
    context.push_diagnostic(context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::WrongClass,
                                                    {}, vhdl_diagnostic::WrongClass{class_word(required)}));
    return;
  }
  const bool writes = mode == Mode::Out || mode == Mode::Inout || mode == Mode::Buffer;
  if (writes && !checker.is_writable(context.here(designator))) {
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::NotWritable));
    return;
  }
  // A signal parameter is bound to the signal itself, so its actual names one fixed signal.
  if (required == ObjectClass::Signal &&
      !staticness::prefix_chain_level_at_least(context, actual, staticness::GLOBALLY_STATIC))
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::NotStatic));
}

}  // namespace vhdl_analyzer::calls
