#include "vhdl/analyzer/declarations/interface_lists.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "vhdl/analyzer/associations/generic_actuals.h"
#include "vhdl/analyzer/declarations/declarative_items.h"
#include "vhdl/analyzer/declarations/declare.h"
#include "vhdl/analyzer/declarations/predefined_operations.h"
#include "vhdl/analyzer/declarations/subtype_indications.h"
#include "vhdl/analyzer/generics/instantiation.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::declarations {

namespace {

using vhdl_ast::Mode;
using vhdl_ast::ObjectClass;

bool class_allowed(InterfaceListKind list, ObjectClass object_class) {
  if (object_class == ObjectClass::Unspecified) return true;
  switch (list) {
    case InterfaceListKind::Generic:
      return object_class == ObjectClass::Constant;
    case InterfaceListKind::Port:
      return object_class == ObjectClass::Signal;
    case InterfaceListKind::FunctionParameters:
      return object_class != ObjectClass::Variable;
    case InterfaceListKind::ProcedureParameters:
      return true;
  }
  return true;
}

bool mode_allowed(InterfaceListKind list, ObjectClass object_class, Mode mode) {
  if (mode == Mode::Unspecified) return true;
  switch (list) {
    case InterfaceListKind::Port:
      return true;
    case InterfaceListKind::Generic:
    case InterfaceListKind::FunctionParameters:
      return mode == Mode::In;
    case InterfaceListKind::ProcedureParameters:
      if (object_class == ObjectClass::Constant) return mode == Mode::In;
      if (object_class == ObjectClass::File) return false;
      return mode == Mode::In || mode == Mode::Out || mode == Mode::Inout;
  }
  return true;
}

bool is_parameter_list(InterfaceListKind list) {
  return list == InterfaceListKind::FunctionParameters || list == InterfaceListKind::ProcedureParameters;
}

// A default value on a linkage object, on a signal parameter, on a variable parameter whose mode is not
// `in`, or on an object of a protected type.
bool default_allowed(Context& context, InterfaceListKind list, ObjectClass object_class, Mode mode,
                     NodeId subtype) {
  if (mode == Mode::Linkage) return false;
  if (is_parameter_list(list)) {
    if (object_class == ObjectClass::Signal) return false;
    bool variable = effective_class(list, object_class, mode) == ObjectClass::Variable;
    if (variable && mode != Mode::In && mode != Mode::Unspecified) return false;
  }
  return !subtype.is_some() ||
         base_type_definition(context, context.here(subtype)).code != DefinitionCode::Protected;
}

// The type an interface object's class admits: a file object a file type (a generic type is none), a
// variable of a protected type mode inout, a constant or signal no file or protected type and no access
// part.
void check_interface_type(Context& context, ObjectClass object_class, Mode mode, NodeId subtype) {
  if (!subtype.is_some()) return;
  EntityRef type = context.here(subtype);
  DefinitionCode code = base_type_definition(context, type).code;
  bool allowed = true;
  switch (object_class) {
    case ObjectClass::File:
      allowed = code == DefinitionCode::File || code == DefinitionCode::NotAType;
      break;
    case ObjectClass::Variable:
      allowed = code != DefinitionCode::Protected || mode == Mode::Inout;
      break;
    case ObjectClass::Constant:
    case ObjectClass::Signal:
      allowed = code != DefinitionCode::File && code != DefinitionCode::Protected &&
                !contains_access_type(context, type, 0);
      break;
    case ObjectClass::Unspecified:
      break;
  }
  if (!allowed)
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(subtype), VhdlDiagnosticKind::TypeNotAllowed));
}

// The names inside an interface object's subtype and default that denote an earlier object of its list:
// `interface-reference` at each, in text order.
void check_interface_references(Context& context, NodeId node, std::span<const EntityRef> earlier) {
  if (earlier.empty()) return;
  std::vector<source::file::Span> spans;
  std::vector<NodeId> pending;
  vhdl_ast::visit_children(context.current().node(node), [&](NodeId child) { pending.push_back(child); });
  while (!pending.empty()) {
    NodeId at = pending.back();
    pending.pop_back();
    if (!at.is_some()) continue;
    const Node& child = context.current().node(at);
    NodeKind kind = child.kind();
    if (kind == NodeKind::SimpleName || kind == NodeKind::OperatorSymbol ||
        kind == NodeKind::CharacterLiteral || kind == NodeKind::SelectedName) {
      EntityRef target = name_target(context, context.here(at));
      for (EntityRef object : earlier)
        if (target == object) {
          spans.push_back(context.node_span(at));
          break;
        }
    }
    vhdl_ast::visit_children(child, [&](NodeId grandchild) { pending.push_back(grandchild); });
  }
  std::sort(spans.begin(), spans.end(), [](source::file::Span a, source::file::Span b) {
    return a.start != b.start ? a.start < b.start : a.end < b.end;
  });
  for (source::file::Span span : spans)
    context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::InterfaceReference));
}

// `further_name`: the object is a later name of a declaration with several (`a, b : t`), whose subtype
// and default were analysed, and class, mode and type checked, at its first name.
void analyze_interface_object(Context& context, NodeId node, InterfaceListKind list,
                              std::vector<EntityRef>& earlier, bool further_name) {
  const auto& object = context.current().node(node).get<vhdl_ast::InterfaceObjectDeclaration>();
  source::file::Span span = context.node_span(node);
  NodeId subtype = object.subtype;
  bool bus = object.bus;
  ObjectClass object_class = object.object_class;
  if (!further_name && !class_allowed(list, object_class)) {
    context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::InvalidInterfaceClass));
  } else if (!further_name && !mode_allowed(list, object_class, object.mode)) {
    context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::InvalidMode));
  }
  ObjectClass effective = effective_class(list, object_class, object.mode);
  if (bus && !further_name && !(list == InterfaceListKind::Port && effective == ObjectClass::Signal)) {
    auto diagnostic = context.make_diagnostic(span, VhdlDiagnosticKind::BusNotAllowed);
    bool signal_parameter =
        effective == ObjectClass::Signal &&
        (list == InterfaceListKind::FunctionParameters || list == InterfaceListKind::ProcedureParameters);
    if (signal_parameter)
      context.push_relaxable_diagnostic(std::move(diagnostic));
    else
      context.push_diagnostic(std::move(diagnostic));
  }
  // The names of a declaration share its subtype indication and default.
  if (!further_name) analyze_subtype_indication(context, subtype);
  const auto& analysed = context.current().node(node).get<vhdl_ast::InterfaceObjectDeclaration>();
  Mode mode = analysed.mode;
  NodeId default_value = analysed.default_value;
  bool has_default = default_value.is_some();
  if (!further_name) resolve_initial_value(context, subtype, default_value);
  if (bus && !further_name && list == InterfaceListKind::Port && effective == ObjectClass::Signal &&
      subtype.is_some() && !is_resolved_subtype(context, EntityRef{}, context.here(subtype), 0))
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(subtype), VhdlDiagnosticKind::UnresolvedGuardedSignal));
  if (list != InterfaceListKind::Generic) {
    check_interface_references(context, node, earlier);
    earlier.push_back(context.here(node));
  }
  if (!further_name) {
    check_interface_type(context, effective, mode, subtype);
    if (has_default && !default_allowed(context, list, object_class, mode, subtype))
      context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::DefaultNotAllowed));
  }
  declare_node(context, node);
}

}  // namespace

ObjectClass effective_class(InterfaceListKind list, ObjectClass object_class, Mode mode) {
  if (object_class != ObjectClass::Unspecified) return object_class;
  if (list == InterfaceListKind::Port) return ObjectClass::Signal;
  bool writable_mode = mode == Mode::Out || mode == Mode::Inout || mode == Mode::Buffer;
  if (list == InterfaceListKind::ProcedureParameters && writable_mode) return ObjectClass::Variable;
  return ObjectClass::Constant;
}

void analyze_interface_list(Context& context, std::span<const NodeId> elements, InterfaceListKind kind) {
  std::vector<NodeId> copy(elements.begin(), elements.end());
  std::vector<EntityRef> objects;
  std::optional<source::file::Span> previous_object;
  for (NodeId element : copy) {
    switch (context.current().node(element).kind()) {
      case NodeKind::InterfaceObjectDeclaration: {
        // The names of one declaration are objects over the same text.
        source::file::Span span = context.node_span(element);
        bool further_name =
            previous_object && previous_object->start == span.start && previous_object->end == span.end;
        previous_object = span;
        analyze_interface_object(context, element, kind, objects, further_name);
        break;
      }
      case NodeKind::InterfaceTypeDeclaration:
        declare_node(context, element);
        // A generic type has the predefined "=" and "/=".
        declare_predefined_operations(context, element);
        break;
      case NodeKind::InterfacePackageDeclaration:
        generics::analyze_interface_package(context, element);
        declare_node(context, element);
        break;
      case NodeKind::InterfaceSubprogramDeclaration: {
        const auto& subprogram =
            context.current().node(element).get<vhdl_ast::InterfaceSubprogramDeclaration>();
        std::vector<NodeId> parameters(subprogram.parameters.begin(), subprogram.parameters.end());
        NodeId return_type = subprogram.return_type;
        bool is_function = subprogram.is_function;
        Designator name = subprogram.name;
        vhdl_ast::SubprogramDefault fallback = subprogram.default_subprogram;
        EntityRef owner = context.here(element);
        context.regions().push(std::span(&owner, 1));
        context.regions().innermost().begin_declaration(name, owner, 1);
        analyze_interface_list(
            context, parameters,
            is_function ? InterfaceListKind::FunctionParameters : InterfaceListKind::ProcedureParameters);
        if (return_type.is_some()) analyze_subtype_indication(context, return_type);
        RegionStack::pop(context, element);
        // An `is name` default denotes the visible subprogram whose profile is the formal's.
        if (fallback.kind == vhdl_ast::SubprogramDefault::Kind::Name && fallback.name.is_some())
          associations::resolve_subprogram_default_name(context, owner, fallback.name);
        declare_node(context, element);
        break;
      }
      default:
        break;
    }
  }
}

void analyze_package_declaration(Context& context, NodeId node) {
  const auto* package = context.current().node(node).get_if<vhdl_ast::PackageDeclaration>();
  if (package == nullptr) return;
  std::vector<NodeId> generics(package->generics.begin(), package->generics.end());
  std::vector<NodeId> items(package->declarations.begin(), package->declarations.end());
  std::uint8_t marker = context.current().node(node).intrinsic();
  EntityRef owner = context.here(node);
  context.regions().push(std::span(&owner, 1));
  if (context.analysing_standard() && marker < 254) register_intrinsic_slot(context, owner, marker);
  analyze_interface_list(context, generics, InterfaceListKind::Generic);
  for (NodeId item : items) analyze_declarative_item(context, item);
  if (node == ROOT && context.analysing_standard()) declare_pending_standard_operations(context);
  RegionStack::pop(context, node);
}

}  // namespace vhdl_analyzer::declarations
