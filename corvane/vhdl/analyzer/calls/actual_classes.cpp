#include "vhdl/analyzer/calls/actual_classes.h"

#include "vhdl/analyzer/objects/objects.h"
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

void check_actual_class(Context& context, NodeId actual, EntityRef formal) {
  if (!actual.is_some() || !formal.is_set()) return;
  objects::AccessChecker checker(context);
  const ObjectClass required = formal_class(context, checker, formal);
  if (required != ObjectClass::Signal && required != ObjectClass::Variable && required != ObjectClass::File)
    return;
  const ObjectClass found = checker.target_class(context.here(actual));
  const bool object = found == ObjectClass::Constant || found == ObjectClass::Signal ||
                      found == ObjectClass::Variable || found == ObjectClass::File;
  if (!object && !objects::is_literal_or_operation(context.current().node(actual).kind())) return;
  if (found != required) {
    context.push_diagnostic(context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::WrongClass,
                                                    {}, vhdl_diagnostic::WrongClass{class_word(required)}));
    return;
  }
  const Mode mode = checker.interface_mode(formal);
  const bool writes = mode == Mode::Out || mode == Mode::Inout || mode == Mode::Buffer;
  if (writes && !checker.is_writable(context.here(actual))) {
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
