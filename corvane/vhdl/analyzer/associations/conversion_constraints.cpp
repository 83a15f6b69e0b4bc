#include "vhdl/analyzer/associations/conversion_constraints.h"

#include "vhdl/analyzer/associations/formal_conversions.h"
#include "vhdl/analyzer/calls/actual_classes.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/signatures.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::associations {

namespace {

using objects::Mode;

// An array subtype whose index ranges are surely left open; unknown and generic subtypes are not.
bool unconstrained_array(const Context& context, EntityRef subtype) {
  return subtype.is_set() && context.kind(subtype) != NodeKind::Error &&
         base_type_definition(context, subtype).code == DefinitionCode::Array &&
         !is_constrained_composite(context, subtype);
}

// The subtype that a conversion node deals in: the type mark of a type conversion, else the function's
// result subtype or, with `parameter`, its parameter subtype; none when not known.
EntityRef conversion_subtype(const Context& context, NodeId conversion, bool parameter) {
  const Node& node = context.current().node(conversion);
  NodeId mark;
  if (const auto* type_conversion = node.get_if<vhdl_ast::TypeConversion>())
    mark = type_conversion->type_mark;
  if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) mark = apply->prefix;
  if (EntityRef function = callee_of(context, context.here(conversion)); function.is_set()) {
    std::optional<resolve::SubprogramSignature> signature = resolve::signature_of(context, function);
    if (!signature || signature->formals.size() != 1) return {};
    return parameter ? signature->formals[0].type : signature->return_type;
  }
  if (!mark.is_some()) return {};
  EntityRef target = name_target(context, context.here(mark));
  return target.is_set() && context.kind(target) != NodeKind::Error && context.type_entity(target)
             ? target
             : EntityRef{};
}

bool reads(Mode mode) { return mode == Mode::In || mode == Mode::Inout || mode == Mode::Buffer; }
bool writes(Mode mode) { return mode == Mode::Out || mode == Mode::Inout || mode == Mode::Buffer; }

// Whether the node is an attribute name `s'DELAYED(t)`, a signal of its own.
bool names_delayed_signal(const Context& context, NodeId node) {
  constexpr std::uint8_t DELAYED_CODE = 19;
  const auto* attribute = context.current().node(node).get_if<vhdl_ast::AttributeName>();
  return attribute != nullptr && attribute->attribute.predefined == DELAYED_CODE;
}

void report(Context& context, NodeId at) {
  context.push_diagnostic(
      context.make_diagnostic(context.node_span(at), VhdlDiagnosticKind::InvalidConversion));
}

}  // namespace

void check_conversion_constraints(Context& context, EntityRef formal_subtype, NodeId formal_part,
                                  NodeId actual, Mode mode, bool object_formal) {
  if (!actual.is_some()) return;
  bool through_conversion = false;
  if (formal_part.is_some() && context.current().node(formal_part).kind() != NodeKind::SimpleName) {
    NodeId converted = converted_formal(context, formal_part);
    // A part of the formal has bounds of its own.
    if (!converted.is_some() || context.current().node(converted).kind() != NodeKind::SimpleName) return;
    through_conversion = true;
  }
  // Without a conversion on either side there is nothing to check: that is the common case, told first.
  bool actual_converted =
      object_formal && reads(mode) && calls::conversion_operand(context, actual).is_some();
  if ((!through_conversion && !actual_converted) || !unconstrained_array(context, formal_subtype)) return;
  if (through_conversion && writes(mode) &&
      unconstrained_array(context, conversion_subtype(context, formal_part, true))) {
    report(context, formal_part);
    return;
  }
  if (!object_formal || !reads(mode)) return;
  NodeId operand = calls::conversion_operand(context, actual);
  if (!operand.is_some()) return;
  objects::ObjectClass operand_class = objects::AccessChecker(context).target_class(context.here(operand));
  if (operand_class == objects::ObjectClass::None && names_delayed_signal(context, operand))
    operand_class = objects::ObjectClass::Signal;
  if (operand_class != objects::ObjectClass::Signal && operand_class != objects::ObjectClass::Variable)
    return;
  if (unconstrained_array(context, conversion_subtype(context, actual, false))) report(context, actual);
}

}  // namespace vhdl_analyzer::associations
