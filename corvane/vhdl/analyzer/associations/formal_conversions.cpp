#include "vhdl/analyzer/associations/formal_conversions.h"

#include <optional>

#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::associations {

NodeId root_simple_name(const Context& context, NodeId formal_part) {
  NodeId at = formal_part;
  for (int step = 0; at.is_some() && step < 64; ++step) {
    const Node& node = context.current().node(at);
    switch (node.kind()) {
      case NodeKind::SimpleName:
        return at;
      case NodeKind::SelectedName:
        at = node.get<vhdl_ast::SelectedName>().prefix;
        break;
      case NodeKind::ApplyArguments:
        at = node.get<vhdl_ast::ApplyArguments>().prefix;
        break;
      case NodeKind::IndexedName:
        at = node.get<vhdl_ast::IndexedName>().prefix;
        break;
      case NodeKind::SliceName:
        at = node.get<vhdl_ast::SliceName>().prefix;
        break;
      case NodeKind::Slicing:
        at = node.get<vhdl_ast::Slicing>().prefix;
        break;
      default:
        return NodeId{};
    }
  }
  return NodeId{};
}

NodeId converted_formal(const Context& context, NodeId formal_part) {
  const Node& node = context.current().node(formal_part);
  NodeId argument;
  if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) {
    if (apply->arguments.size != 1) return NodeId{};
    argument = apply->arguments[0];
  } else if (const auto* conversion = node.get_if<vhdl_ast::TypeConversion>()) {
    argument = conversion->operand;
  } else {
    return NodeId{};
  }
  if (const auto* association = context.current().node(argument).get_if<vhdl_ast::AssociationElement>()) {
    if (association->formal.is_some()) return NodeId{};
    argument = association->actual;
  }
  return argument.is_some() && root_simple_name(context, argument).is_some() ? argument : NodeId{};
}

namespace {

// The conversion function among the functions that `function` names that converts `type` and, when
// `result` is set, yields it: bound to the call and its result type returned; `no-matching-overload` when
// none fits. Nothing is bound when several fit; with `result` set they are `ambiguous-name`.
std::optional<EntityRef> bind_by_types(Context& context, NodeId call, NodeId function, EntityRef type,
                                       EntityRef result) {
  ConversionBinding binding = bind_conversion_function(context, function, base_type(context, type), result);
  if (binding.kind == ConversionBinding::Kind::Bound) {
    context.current().node_mut(call).get<vhdl_ast::ApplyArguments>().resolution = {1, binding.function};
    return cached_type_profile(context, binding.function).result;
  }
  if (binding.kind == ConversionBinding::Kind::NoneFits) {
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(function), VhdlDiagnosticKind::NoMatchingOverload));
    return EntityRef{};
  }
  if (result.is_set() && !binding.fitting.empty()) {
    visibility::report_ambiguous(context, context.node_span(function), binding.fitting);
    return EntityRef{};
  }
  return std::nullopt;
}

bool generic_or_unknown(const Context& context, EntityRef type) {
  return !type.is_set() || base_type_definition(context, type).code == DefinitionCode::Generic;
}

}  // namespace

EntityRef bind_formal_conversion(Context& context, NodeId call, NodeId function, EntityRef type) {
  if (!generic_or_unknown(context, type))
    if (std::optional<EntityRef> result = bind_by_types(context, call, function, type, {})) return *result;
  resolve_names(context, function);
  EntityRef mark = name_target(context, context.here(function));
  bool type_mark = mark.is_set() && context.kind(mark) != NodeKind::Error && context.type_entity(mark);
  return type_mark ? base_type(context, mark) : EntityRef{};
}

void bind_formal_conversion_by_result(Context& context, NodeId formal_part, EntityRef type,
                                      EntityRef actual_type) {
  const auto* apply = context.current().node(formal_part).get_if<vhdl_ast::ApplyArguments>();
  if (apply == nullptr || apply->resolution.state == 1 || generic_or_unknown(context, type) ||
      generic_or_unknown(context, actual_type))
    return;
  EntityRef mark = name_target(context, context.here(apply->prefix));
  if (mark.is_set() && context.kind(mark) != NodeKind::Error && context.type_entity(mark)) return;
  // Only a choice that the parameter type alone leaves open; a conversion that fits no function is
  // reported already.
  if (bind_conversion_function(context, apply->prefix, base_type(context, type), {}).kind ==
      ConversionBinding::Kind::Ambiguous)
    bind_by_types(context, formal_part, apply->prefix, type, base_type(context, actual_type));
}

EntityRef formal_conversion_result(const Context& context, NodeId formal_part) {
  const Node& node = context.current().node(formal_part);
  NodeId mark;
  if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) {
    if (apply->resolution.state == 1 && context.kind(apply->resolution.ref) != NodeKind::Error)
      return base_type(context, cached_type_profile(context, apply->resolution.ref).result);
    mark = apply->prefix;
  } else if (const auto* conversion = node.get_if<vhdl_ast::TypeConversion>()) {
    mark = conversion->type_mark;
  } else {
    return {};
  }
  EntityRef target = name_target(context, context.here(mark));
  bool type_mark = target.is_set() && context.kind(target) != NodeKind::Error && context.type_entity(target);
  return type_mark ? base_type(context, target) : EntityRef{};
}

}  // namespace vhdl_analyzer::associations
