#include "vhdl/analyzer/associations/object_actuals.h"

#include "vhdl/analyzer/associations/conversion_constraints.h"
#include "vhdl/analyzer/associations/formal_conversions.h"
#include "vhdl/analyzer/associations/formal_packages.h"
#include "vhdl/analyzer/calls/actual_classes.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/objects/objects.h"
#include "vhdl/analyzer/resolve/aggregates.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::associations {

namespace {

using vhdl_ast::InterfaceObjectDeclaration;

// A type that values can be checked against: a declared type with a definition of its own.
EntityRef checkable(const Context& context, EntityRef type) {
  if (!type.is_set() || context.kind(type) == NodeKind::Error) return {};
  DefinitionCode code = base_type_definition(context, type).code;
  if (code == DefinitionCode::NotAType || code == DefinitionCode::Generic ||
      code == DefinitionCode::Incomplete)
    return {};
  return type;
}

NodeId association_actual(const Context& context, NodeId argument) {
  if (const auto* element = context.current().node(argument).get_if<vhdl_ast::AssociationElement>())
    return element->actual;
  return argument;
}

bool is_simple_name(const Context& context, NodeId node) {
  return node.is_some() && context.current().node(node).kind() == NodeKind::SimpleName;
}

bool is_object_declaration(NodeKind kind) {
  return kind == NodeKind::SignalDeclaration || kind == NodeKind::VariableDeclaration ||
         kind == NodeKind::ConstantDeclaration || kind == NodeKind::InterfaceObjectDeclaration;
}

// Whether an alias denotes an object or a part of one (`alias lo : bit_vector(1 to 4) is q(3 downto 0);`):
// the prefixes of its aliased name reach an object, perhaps through other aliases.
bool aliases_object(const Context& context, EntityRef alias) {
  for (int step = 0; step < 64; ++step) {
    const auto* declaration = context.node(alias).get_if<vhdl_ast::AliasDeclaration>();
    if (declaration == nullptr) return is_object_declaration(context.kind(alias));
    EntityRef name{alias.unit, declaration->aliased_name};
    for (int part = 0; part < 64; ++part) {
      const Node& node = context.node(name);
      if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) {
        name.node = apply->prefix;
      } else if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) {
        name.node = slicing->prefix;
      } else if (const auto* selected = node.get_if<vhdl_ast::SelectedName>();
                 selected != nullptr &&
                 context.kind(name_target(context, name)) == NodeKind::ElementDeclaration) {
        name.node = selected->prefix;
      } else {
        break;
      }
    }
    alias = name_target(context, name);
    if (!alias.is_set()) return false;
  }
  return false;
}

// Whether the actual of an `out`, `inout`, `buffer` or `linkage` formal is surely the name of an object
// (then its type is the formal's); a function or type conversion of such a name converts from the
// formal's type instead.
bool names_an_object(Context& context, NodeId actual) {
  NodeId at = actual;
  for (int step = 0; step < 64 && at.is_some(); ++step) {
    const Node& node = context.current().node(at);
    switch (node.kind()) {
      case NodeKind::SimpleName:
      case NodeKind::SelectedName:
        if (at == actual) return true;
        if (node.kind() == NodeKind::SelectedName) return false;
        {
          Candidates found =
              visible_declarations(context, Designator::of(node.get<vhdl_ast::SimpleName>().identifier));
          if (found.empty()) return false;
          for (EntityRef declaration : found)
            if (!is_object_declaration(context.kind(declaration)) && !aliases_object(context, declaration))
              return false;
          return true;
        }
      case NodeKind::ApplyArguments:
        at = node.get<vhdl_ast::ApplyArguments>().prefix;
        break;
      case NodeKind::Slicing:
        at = node.get<vhdl_ast::Slicing>().prefix;
        break;
      default:
        return false;
    }
  }
  return false;
}

bool writes(vhdl_ast::Mode mode) {
  return mode == vhdl_ast::Mode::Out || mode == vhdl_ast::Mode::Inout || mode == vhdl_ast::Mode::Buffer;
}

void resolve_against(Context& context, NodeId expression, EntityRef type) {
  if (!expression.is_some()) return;
  if (!type.is_set()) {
    resolve_names(context, expression);
    return;
  }
  Expectation expectation = Expectation::value(type);
  resolve::resolve_expression(context, expression, std::span(&expectation, 1));
}

// An actual written as a call with `open` as its one argument.
bool is_conversion_of_open(const Context& context, NodeId actual) {
  if (!actual.is_some()) return false;
  const Node& node = context.current().node(actual);
  NodeId argument;
  if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>();
      apply != nullptr && apply->arguments.size == 1)
    argument = apply->arguments[0];
  if (const auto* call = node.get_if<vhdl_ast::CallFunction>();
      call != nullptr && call->associations.size == 1)
    argument = call->associations[0];
  if (const auto* call = node.get_if<vhdl_ast::FunctionCall>(); call != nullptr && call->parameters.size == 1)
    argument = call->parameters[0];
  if (!argument.is_some()) return false;
  if (const auto* association = context.current().node(argument).get_if<vhdl_ast::AssociationElement>()) {
    if (association->formal.is_some()) return false;
    argument = association->actual;
  }
  return argument.is_some() && context.current().node(argument).kind() == NodeKind::OpenActual;
}

// formal_part_type of a subtype whose base type is `type`.
EntityRef part_type(const Context& context, NodeId formal_part, EntityRef subtype, EntityRef type) {
  if (!subtype.is_set()) return {};
  if (!formal_part.is_some()) return type;
  // The type of a prefix: the formal's for its name, else that of the part it names.
  auto prefix_type = [&](NodeId prefix) -> EntityRef {
    if (is_simple_name(context, prefix)) return type;
    return part_type(context, prefix, subtype, type);
  };
  const Node& part = context.current().node(formal_part);
  switch (part.kind()) {
    case NodeKind::SimpleName:
    case NodeKind::OperatorSymbol:
      return type;
    case NodeKind::Slicing:
      return prefix_type(part.get<vhdl_ast::Slicing>().prefix);
    case NodeKind::SliceName:
      return prefix_type(part.get<vhdl_ast::SliceName>().prefix);
    case NodeKind::ApplyArguments: {
      const auto& apply = part.get<vhdl_ast::ApplyArguments>();
      EntityRef prefix = prefix_type(apply.prefix);
      if (!prefix.is_set()) return {};
      TypeDefinitionView view = base_type_definition(context, prefix);
      if (view.code != DefinitionCode::Array || view.dimensions != apply.arguments.size) return {};
      for (NodeId argument : apply.arguments) {
        NodeId index = association_actual(context, argument);
        // A range argument makes a slice, whose type is the formal's.
        if (!index.is_some() || context.current().node(index).kind() == NodeKind::ExplicitRange) return {};
      }
      return base_type(context, element_subtype_of(context, prefix));
    }
    case NodeKind::SelectedName: {
      const auto& selected = part.get<vhdl_ast::SelectedName>();
      EntityRef prefix = prefix_type(selected.prefix);
      if (!prefix.is_set()) return {};
      EntityRef element = record_element_by_name(context, prefix, selected.suffix);
      if (!element.is_set()) return {};
      const auto* declaration = context.node(element).get_if<vhdl_ast::ElementDeclaration>();
      if (declaration == nullptr) return {};
      return base_type(context, EntityRef{element.unit, declaration->subtype});
    }
    default:
      return {};
  }
}

// A formal's subtype once the generic types of the records are replaced (none when not known), with its
// base type and the base type of the subtype the formal declares.
struct FormalSubtype {
  EntityRef subtype;
  EntityRef base;
  EntityRef declared_base;
};

FormalSubtype formal_subtype(Context& context, EntityRef formal, std::span<const MapRecord> records);

}  // namespace

EntityRef formal_part_type(const Context& context, NodeId formal_part, EntityRef subtype) {
  if (!subtype.is_set()) return {};
  return part_type(context, formal_part, subtype, base_type(context, subtype));
}

bool reads_signal_or_variable(Context& context, NodeId expression) {
  objects::AccessChecker checker(context);
  std::vector<NodeId> work{expression};
  while (!work.empty()) {
    NodeId node = work.back();
    work.pop_back();
    if (!node.is_some()) continue;
    if (context.current().node(node).kind() == NodeKind::SimpleName) {
      EntityRef target = name_target(context, context.here(node));
      Candidates found;
      if (target.is_set())
        found.push_back(target);
      else
        found = visible_declarations(
            context, Designator::of(context.current().node(node).get<vhdl_ast::SimpleName>().identifier));
      bool dynamic = !found.empty();
      for (EntityRef declaration : found) {
        objects::ObjectClass object_class = checker.entity_class(declaration);
        dynamic = dynamic && (object_class == objects::ObjectClass::Signal ||
                              object_class == objects::ObjectClass::Variable);
      }
      if (dynamic) return true;
      continue;
    }
    // The prefix of an attribute names the object or subtype it asks about; its value is not read.
    if (const auto* attribute = context.current().node(node).get_if<vhdl_ast::AttributeName>()) {
      work.push_back(attribute->expression);
      continue;
    }
    vhdl_ast::visit_children(context.current().node(node), [&](NodeId child) { work.push_back(child); });
  }
  return false;
}

namespace {

FormalSubtype formal_subtype(Context& context, EntityRef formal, std::span<const MapRecord> records) {
  const auto* object = context.node(formal).get_if<InterfaceObjectDeclaration>();
  if (object == nullptr || !object->subtype.is_some()) return {};
  EntityRef declared{formal.unit, object->subtype};
  EntityRef declared_base = base_type(context, declared);
  EntityRef replaced = resolve::maps::substitute_interface_type(context, records, declared, declared_base);
  EntityRef base = replaced == declared ? declared_base : base_type(context, replaced);
  if (!base.is_set()) return {EntityRef{}, EntityRef{}, declared_base};
  auto taken = [&](EntityRef actual) {
    return FormalSubtype{actual, base_type(context, actual), declared_base};
  };
  // A generic type of a formal package is the subtype that the package given for it has there.
  if (context.kind(base) == NodeKind::InterfaceTypeDeclaration)
    if (EntityRef actual = through_package_actual(context, records, base); actual.is_set())
      return taken(actual);
  // The formal's own generic type is no type where the actual stands; a generic type of the instantiating
  // unit given as its actual is.
  if (context.kind(base) == NodeKind::InterfaceTypeDeclaration && base == declared_base)
    return {EntityRef{}, EntityRef{}, declared_base};
  // A type of a formal package is the one its actual package declares there.
  if (context.kind(base) == NodeKind::TypeDeclaration)
    for (const MapRecord& record : records)
      if (record.kind == MapRecord::Kind::Package)
        if (EntityRef actual = formal_package_declaration_actual(context, record.formal, record.actual, base);
            actual.is_set())
          return taken(actual);
  return {replaced, base, declared_base};
}

}  // namespace

EntityRef effective_subtype(Context& context, EntityRef formal, std::span<const MapRecord> records) {
  return formal_subtype(context, formal, records).subtype;
}

// Whether a name denotes a signal or part of one.
bool names_signal(Context& context, NodeId actual) {
  NodeId at = actual;
  for (int step = 0; step < 64 && at.is_some(); ++step) {
    const auto* slicing = context.current().node(at).get_if<vhdl_ast::Slicing>();
    if (slicing == nullptr)
      return objects::AccessChecker(context).target_class(context.here(at)) == objects::ObjectClass::Signal;
    at = slicing->prefix;
  }
  return false;
}

namespace {

// A type mismatch between a side of an association and the value that reaches it, unless a type is not
// known or both are of one base type.
void report_type_mismatch(Context& context, NodeId at, EntityRef expected, EntityRef found) {
  EntityRef expected_base = base_type(context, checkable(context, expected));
  EntityRef found_base = base_type(context, checkable(context, found));
  if (!expected_base.is_set() || !found_base.is_set() || expected_base == found_base) return;
  context.push_diagnostic(context.make_diagnostic(context.node_span(at), VhdlDiagnosticKind::TypeMismatch, {},
                                                  vhdl_diagnostic::TypeMismatch{expected_base, found_base}));
}

// An inout port's value goes both ways: the actual's into the formal through the actual's conversion, the
// formal's out through the formal's. A side without a conversion passes the value as it is, so what it
// converts must be of the type on the other side. FORMAL_TYPE is the type that the formal part gives (its
// conversion's result when it has one), CONVERTED the type of the formal or part inside that conversion.
void check_inout_types(Context& context, const ObjectAssociation& association, NodeId actual,
                       EntityRef formal_type, EntityRef converted) {
  NodeId operand = calls::conversion_operand(context, actual);
  if (operand.is_some())
    report_type_mismatch(context, operand, formal_type, recorded_type(context, context.here(operand)));
  else if (association.converted)
    report_type_mismatch(context, actual, converted, recorded_type(context, context.here(actual)));
}

}  // namespace

EntityRef effective_type(Context& context, EntityRef formal, std::span<const MapRecord> records) {
  return checkable(context, formal_subtype(context, formal, records).base);
}

void resolve_object_actual(Context& context, const ObjectAssociation& association,
                           std::vector<MapRecord>& records) {
  const auto& object = context.node(association.formal).get<InterfaceObjectDeclaration>();
  vhdl_ast::Mode mode = object.mode;
  bool input = mode == vhdl_ast::Mode::In || mode == vhdl_ast::Mode::Unspecified;
  FormalSubtype formal = formal_subtype(context, association.formal, records);
  EntityRef subtype = formal.subtype;
  // Through a conversion of the formal the actual meets the conversion's result.
  EntityRef type =
      association.converted
          ? checkable(context, formal_conversion_result(context, association.formal_part))
          : checkable(context, part_type(context, association.formal_part, subtype, formal.base));
  // A generic type of the instantiating unit given for the formal's is the type the actual has there.
  if (!type.is_set() && !association.converted && subtype.is_set() &&
      context.kind(formal.base) == NodeKind::InterfaceTypeDeclaration)
    type = formal.base;
  NodeId actual = association.actual;
  NodeKind actual_kind = actual.is_some() ? context.current().node(actual).kind() : NodeKind::OpenActual;
  // A conversion of the formal carries the formal's value out: it needs a mode that writes and an actual.
  // A conversion of `open` converts no signal.
  if (association.converted && association.formal_part.is_some() &&
      (input || actual_kind == NodeKind::OpenActual)) {
    context.push_diagnostic(context.make_diagnostic(context.node_span(association.formal_part),
                                                    VhdlDiagnosticKind::InvalidConversion));
  } else if (resolve::maps::is_port_map(association.kind) && is_conversion_of_open(context, actual)) {
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::InvalidConversion));
  }
  // A formal of a type that a formal package declares over its generic types (`c : p.arr`) whose actual
  // package makes it a composite with an access part. Elaboration refuses a formal of a generic type
  // itself.
  EntityRef declared =
      object.subtype.is_some() ? EntityRef{association.formal.unit, object.subtype} : EntityRef{};
  if (actual_kind != NodeKind::OpenActual && subtype.is_set() && declared.is_set() && subtype != declared &&
      context.kind(formal.declared_base) == NodeKind::TypeDeclaration &&
      contains_access_type(context, subtype, 0) && !contains_access_type(context, declared, 0))
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::TypeNotAllowed));
  switch (actual_kind) {
    case NodeKind::OpenActual:
      break;
    case NodeKind::SubtypeIndication:
      // Only a generic type takes a subtype: `g => f t` gives an object none.
      resolve_names(context, actual);
      context.push_diagnostic(
          context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::NotAValue));
      break;
    case NodeKind::InertialActual: {
      NodeId expression = context.current().node(actual).get<vhdl_ast::InertialActual>().expression;
      if (association.kind == MapKind::Port && !input)
        context.push_diagnostic(
            context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::WrongClass, {},
                                    vhdl_diagnostic::WrongClass{vhdl_ast::EntityClass::Signal}));
      resolve_against(context, expression, type);
      break;
    }
    default: {
      bool named_object = names_an_object(context, actual);
      bool output = resolve::maps::is_port_map(association.kind) && !input;
      std::size_t before = context.current().diagnostics().size();
      // Around the actual of a converted inout formal, a conversion yields the type of the converted formal
      // or part.
      EntityRef converted_type =
          association.converted
              ? checkable(context, part_type(context, association.converted_part, subtype, formal.base))
              : EntityRef{};
      // Functions of several results may convert the formal: the actual's object picks one.
      bool pick_by_actual = association.converted && !type.is_set();
      if (output && !named_object && association.converted) {
        resolve_against(context, actual, converted_type);
      } else if (pick_by_actual) {
        Expectation any_value = Expectation::of_class(TypeClass::AnyValue);
        resolve::resolve_expression(context, actual, std::span(&any_value, 1));
      } else {
        resolve_against(context, actual, type);
        // An aggregate associated with the whole formal takes its index range from the formal's subtype.
        bool whole_formal =
            !association.formal_part.is_some() || is_simple_name(context, association.formal_part);
        if (!association.converted && whole_formal && subtype.is_set())
          resolve::aggregates::check_others_subtype(context, actual, subtype);
      }
      if (pick_by_actual) {
        NodeId operand = calls::conversion_operand(context, actual);
        bind_formal_conversion_by_result(
            context, association.formal_part, converted_type,
            recorded_type(context, context.here(operand.is_some() ? operand : actual)));
      }
      // A port of mode `out` or `buffer` only gives its value to the actual: a conversion of the actual
      // would have nothing to convert. (Elaboration refuses the same in binding indications.)
      bool gives_only = mode == vhdl_ast::Mode::Out || mode == vhdl_ast::Mode::Buffer;
      if (association.kind == MapKind::Port && gives_only &&
          context.current().diagnostics().size() == before &&
          calls::conversion_operand(context, actual).is_some())
        context.push_diagnostic(
            context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::InvalidConversion));
      // A port of a mode other than `in` takes a signal name, perhaps converted, never a literal or an
      // operation.
      if (association.kind == MapKind::Port && !input && context.current().diagnostics().size() == before &&
          objects::is_literal_or_operation(context.current().node(actual).kind()))
        context.push_diagnostic(
            context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::WrongClass, {},
                                    vhdl_diagnostic::WrongClass{vhdl_ast::EntityClass::Signal}));
      if (resolve::maps::is_port_map(association.kind) && mode == vhdl_ast::Mode::Inout &&
          context.current().diagnostics().size() == before)
        check_inout_types(context, association, actual, type, converted_type);
      if (resolve::maps::is_port_map(association.kind) && context.current().diagnostics().size() == before)
        check_conversion_constraints(context, subtype, association.formal_part, actual,
                                     objects::AccessChecker(context).interface_mode(association.formal),
                                     true);
      // A signal read through a port of mode `in` is named statically: no slice or index that changes.
      if (resolve::maps::is_port_map(association.kind) && input && named_object && !association.converted &&
          context.current().diagnostics().size() == before && names_signal(context, actual) &&
          !staticness::prefix_chain_level_at_least(context, actual, staticness::GLOBALLY_STATIC))
        context.push_diagnostic(
            context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::NotStatic));
      // A port that the instance reads needs a signal that may be read, not a port of mode `linkage`.
      if (association.kind == MapKind::Port && named_object && (input || mode == vhdl_ast::Mode::Inout) &&
          context.current().diagnostics().size() == before)
        objects::AccessChecker(context).check_reads(actual, false);
      // A port that the instance writes needs a signal that may be written.
      if (association.kind == MapKind::Port && named_object && writes(mode) &&
          context.current().diagnostics().size() == before) {
        objects::AccessChecker(context).check_target(actual, objects::ObjectClass::Signal);
        if (context.current().diagnostics().size() == before &&
            !staticness::prefix_chain_level_at_least(context, actual, staticness::GLOBALLY_STATIC))
          context.push_diagnostic(
              context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::NotStatic));
      }
      break;
    }
  }
  if (!resolve::maps::is_port_map(association.kind) && actual_kind != NodeKind::OpenActual)
    records.push_back(MapRecord{association.formal, MapRecord::Kind::Expression, context.here(actual)});
}

}  // namespace vhdl_analyzer::associations
