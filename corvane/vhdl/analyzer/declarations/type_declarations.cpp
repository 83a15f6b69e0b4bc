#include "vhdl/analyzer/declarations/type_declarations.h"

#include <vector>

#include "vhdl/analyzer/declarations/declarative_items.h"
#include "vhdl/analyzer/declarations/declare.h"
#include "vhdl/analyzer/declarations/interface_lists.h"
#include "vhdl/analyzer/declarations/predefined_operations.h"
#include "vhdl/analyzer/declarations/subtype_indications.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::declarations {

namespace {

std::vector<NodeId> copy_list(const vhdl_ast::NodeList& list) { return {list.begin(), list.end()}; }

void record_declared_type(Context& context, NodeId node, EntityRef type) {
  auto& declaration = context.current().node_mut(node).get<vhdl_ast::TypeDeclaration>();
  declaration.reference = type;
  declaration.resolution.state = 1;
}

// Methods are called from other processes: no file parameter, no variable parameter of a file type or
// with an access part, no impure function result with an access part (a pure one is refused wherever it
// is declared).
void check_method(Context& context, NodeId method) {
  const auto* subprogram = context.current().node(method).get_if<vhdl_ast::SubprogramDeclaration>();
  if (subprogram == nullptr) return;
  InterfaceListKind list = subprogram->is_function ? InterfaceListKind::FunctionParameters
                                                   : InterfaceListKind::ProcedureParameters;
  std::vector<NodeId> refused;
  for (NodeId parameter : subprogram->parameters) {
    const auto* object = context.current().node(parameter).get_if<vhdl_ast::InterfaceObjectDeclaration>();
    if (object == nullptr || !object->subtype.is_some()) continue;
    vhdl_ast::ObjectClass object_class = effective_class(list, object->object_class, object->mode);
    EntityRef type = context.here(object->subtype);
    bool variable = object_class == vhdl_ast::ObjectClass::Variable &&
                    (base_type_definition(context, type).code == DefinitionCode::File ||
                     contains_access_type(context, type, 0));
    if (object_class == vhdl_ast::ObjectClass::File || variable) refused.push_back(object->subtype);
  }
  if (subprogram->is_function && subprogram->purity == vhdl_ast::Purity::Impure &&
      subprogram->return_type.is_some() &&
      contains_access_type(context, type_mark_entity(context, context.here(subprogram->return_type)), 0))
    refused.push_back(subprogram->return_type);
  for (NodeId node : refused)
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::TypeNotAllowed));
}

// The declaration that the type mark of a subtype indication names, aliases followed.
EntityRef named_type(Context& context, NodeId subtype) {
  NodeId mark = subtype;
  if (const auto* indication = context.current().node(subtype).get_if<vhdl_ast::SubtypeIndication>())
    mark = indication->type_mark;
  return mark.is_some() ? unalias(context, type_mark_entity(context, context.here(mark))) : EntityRef{};
}

// An element of an array or a record holds a value: it may be of no file or protected type, nor of the
// composite type `self` being declared, which would hold itself.
void check_element_subtype(Context& context, NodeId subtype, EntityRef self) {
  if (!subtype.is_some()) return;
  DefinitionCode code = base_type_definition(context, context.here(subtype)).code;
  if (code == DefinitionCode::File || code == DefinitionCode::Protected ||
      named_type(context, subtype) == self)
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(subtype), VhdlDiagnosticKind::TypeNotAllowed));
}

void declare_children(Context& context, NodeId node, const std::vector<NodeId>& children) {
  for (NodeId child : children) {
    context.current().set_node_slot(child, node.value);
    declare_node(context, child);
  }
}

// The units of a physical type, in order: each secondary unit is defined by an integer literal of a unit
// declared before it in the same definition, so its literal resolves before the unit itself is declared.
void declare_physical_units(Context& context, NodeId definition, EntityRef type) {
  for (NodeId unit :
       copy_list(context.current().node(definition).get<vhdl_ast::PhysicalTypeDefinition>().units)) {
    context.current().set_node_slot(unit, definition.value);
    const auto* declared = context.current().node(unit).get_if<vhdl_ast::PhysicalUnit>();
    NodeId literal = declared != nullptr ? declared->literal : NodeId::none();
    const auto* physical =
        literal.is_some() ? context.current().node(literal).get_if<vhdl_ast::PhysicalLiteral>() : nullptr;
    if (physical != nullptr) {
      EntityRef integer = context.standard(StandardSlot::UniversalInteger);
      EntityRef real = context.standard(StandardSlot::UniversalReal);
      if (physical->value.kind == vhdl_ast::AbstractValue::Kind::Real && integer.unit.is_some() &&
          real.unit.is_some())
        context.push_diagnostic(context.make_diagnostic(context.node_span(literal),
                                                        VhdlDiagnosticKind::TypeMismatch, {},
                                                        vhdl_diagnostic::TypeMismatch{integer, real}));
      Expectation expected = Expectation::value(type);
      resolve::resolve_expression(context, literal, std::span(&expected, 1));
    }
    declare_node(context, unit);
  }
}

void analyze_protected_body(Context& context, NodeId node, const Designator& name, NodeId definition) {
  std::vector<NodeId> items =
      copy_list(context.current().node(definition).get<vhdl_ast::ProtectedTypeBody>().declarations);
  EntityRef declaration;
  EntityRef declaration_definition;
  for (EntityRef entry : context.regions().innermost().lookup(name)) {
    const auto* type = context.node(entry).get_if<vhdl_ast::TypeDeclaration>();
    if (type == nullptr) continue;
    EntityRef candidate{entry.unit, type->definition};
    if (context.kind(candidate) == NodeKind::ProtectedTypeDeclaration) {
      declaration = entry;
      declaration_definition = candidate;
      break;
    }
  }
  if (declaration.is_set()) {
    record_declared_type(context, node, declaration);
    if (context.mark_completed(declaration)) {
      RelatedDeclaration note{declaration, NoteLabel::PreviousDeclaration};
      context.push_diagnostic(context.make_diagnostic(
          context.node_span(node), VhdlDiagnosticKind::DuplicateDeclaration, std::span(&note, 1)));
    }
  } else {
    EntityRef error = context.report_error(context.node_span(node), VhdlDiagnosticKind::UndefinedName, {},
                                           vhdl_diagnostic::Name{owned_designator(name)});
    record_declared_type(context, node, error);
  }
  context.current().node_mut(definition).get<vhdl_ast::ProtectedTypeBody>().reference = declaration;
  EntityRef owners[3] = {context.here(definition), declaration, declaration_definition};
  context.regions().push(std::span<const EntityRef>(owners, declaration.is_set() ? 3 : 1));
  const vhdl_ast::ScopeTable* methods = nullptr;
  if (declaration.is_set()) {
    const vhdl_ast::DesignUnit* unit = context.unit(declaration.unit);
    methods = unit->declared_names(declaration_definition.node);
    if (methods != nullptr) {
      DeclarativeRegion& region = context.regions().innermost();
      for (const vhdl_ast::ScopeEntry& entry : methods->entries)
        region.import(entry.designator, entry.declaration);
    }
  }
  for (NodeId item : items) analyze_declarative_item(context, item);
  if (methods != nullptr) {
    for (const vhdl_ast::ScopeEntry& entry : methods->entries)
      if (context.kind(entry.declaration) == NodeKind::SubprogramDeclaration &&
          !context.is_completed(entry.declaration))
        report_missing_completion(context, node, entry.declaration);
  }
  RegionStack::pop(context, definition);
}

EntityRef slot_target(const Context& context, NodeId node) {
  EntityRef target;
  context.current().node(node).visit([&](const auto& payload) {
    if constexpr (requires { payload.resolution.ref; })
      if (payload.resolution.state == 1) target = payload.resolution.ref;
  });
  return target;
}

bool integer_class(DefinitionCode code) {
  return code == DefinitionCode::Integer || code == DefinitionCode::UniversalInteger;
}
bool real_class(DefinitionCode code) {
  return code == DefinitionCode::Floating || code == DefinitionCode::UniversalReal;
}

// A discrete range of a constrained array definition: a range, a range attribute, a type mark or a subtype
// indication.
void analyze_index_range(Context& context, NodeId range) {
  if (!range.is_some()) return;
  NodeKind kind = context.current().node(range).kind();
  if (kind == NodeKind::ExplicitRange || kind == NodeKind::AttributeName) {
    resolve::resolve_range(context, range, {});
    return;
  }
  check_discrete_subtype(context, range, analyze_subtype_indication(context, range));
}

void report_unless_locally_static(Context& context, NodeId expression) {
  if (!staticness::slot_level_at_least(context, expression, staticness::LOCALLY_STATIC))
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(expression), VhdlDiagnosticKind::NotStatic));
}

// The range of a scalar type definition: its bounds resolve as locally static values of `bounds` (numeric
// for an integer or floating type, integer for a physical one), both of one class.
void analyze_definition_range(Context& context, NodeId range, TypeClass bounds) {
  if (!range.is_some()) return;
  const auto* explicit_range = context.current().node(range).get_if<vhdl_ast::ExplicitRange>();
  if (explicit_range == nullptr) {
    resolve::resolve_range(context, range, {});
    report_unless_locally_static(context, range);
    return;
  }
  NodeId left = explicit_range->left;
  NodeId right = explicit_range->right;
  Expectation expected = Expectation::of_class(bounds);
  resolve::resolve_expression(context, left, std::span(&expected, 1));
  resolve::resolve_expression(context, right, std::span(&expected, 1));
  report_unless_locally_static(context, left);
  report_unless_locally_static(context, right);
  EntityRef left_type = slot_target(context, left);
  EntityRef right_type = slot_target(context, right);
  if (!left_type.unit.is_some() || !right_type.unit.is_some()) return;
  DefinitionCode left_code = base_type_definition(context, left_type).code;
  DefinitionCode right_code = base_type_definition(context, right_type).code;
  if ((integer_class(left_code) && real_class(right_code)) ||
      (real_class(left_code) && integer_class(right_code)))
    context.push_diagnostic(context.make_diagnostic(context.node_span(right),
                                                    VhdlDiagnosticKind::TypeMismatch, {},
                                                    vhdl_diagnostic::TypeMismatch{left_type, right_type}));
}

}  // namespace

void analyze_type_declaration(Context& context, NodeId node) {
  const auto& declaration = context.current().node(node).get<vhdl_ast::TypeDeclaration>();
  Designator name = declaration.name;
  NodeId definition = declaration.definition;
  EntityRef self = context.here(node);
  if (!definition.is_some()) {
    declare_node(context, node);
    return;
  }
  context.current().set_node_slot(definition, node.value);
  const Node& definition_node = context.current().node(definition);

  if (const auto* range = definition_node.get_if<vhdl_ast::RangeTypeDefinition>())
    analyze_definition_range(context, range->range, TypeClass::Numeric);
  else if (const auto* physical = definition_node.get_if<vhdl_ast::PhysicalTypeDefinition>())
    analyze_definition_range(context, physical->range, TypeClass::Integer);
  switch (context.current().node(definition).kind()) {
    case NodeKind::IncompleteTypeDefinition:
      declare_node(context, node);
      context.regions().innermost().add_incomplete(name, self);
      return;
    case NodeKind::ProtectedTypeBody:
      analyze_protected_body(context, node, name, definition);
      return;
    default:
      break;
  }

  EntityRef incomplete = context.regions().innermost().take_incomplete(name);
  if (incomplete.is_set()) {
    if (incomplete.unit == context.unit_id()) record_declared_type(context, incomplete.node, self);
    context.regions().innermost().replace(name, incomplete, self);
    std::uint8_t marker = context.current().node(node).intrinsic();
    if (context.analysing_standard() && marker < 254) register_intrinsic_slot(context, self, marker);
  } else {
    declare_node(context, node);
  }
  record_declared_type(context, node, self);

  const Node& shape = context.current().node(definition);
  switch (shape.kind()) {
    case NodeKind::EnumerationTypeDefinition:
      declare_children(context, definition,
                       copy_list(shape.get<vhdl_ast::EnumerationTypeDefinition>().literals));
      break;
    case NodeKind::PhysicalTypeDefinition:
      declare_physical_units(context, definition, self);
      break;
    case NodeKind::RecordTypeDefinition: {
      std::vector<NodeId> elements = copy_list(shape.get<vhdl_ast::RecordTypeDefinition>().elements);
      EntityRef owner = context.here(definition);
      context.regions().push(std::span(&owner, 1));
      for (NodeId element : elements) {
        // The parser keeps a malformed element as an Error item; it declares nothing.
        const auto* element_node = context.current().node(element).get_if<vhdl_ast::ElementDeclaration>();
        if (element_node == nullptr) continue;
        NodeId subtype = element_node->subtype;
        context.current().set_node_slot(element, definition.value);
        analyze_subtype_indication(context, subtype);
        check_element_subtype(context, subtype, self);
        declare_node(context, element);
      }
      RegionStack::pop(context, definition);
      break;
    }
    case NodeKind::UnboundedArrayDefinition: {
      const auto& array = shape.get<vhdl_ast::UnboundedArrayDefinition>();
      std::vector<NodeId> indexes = copy_list(array.index_types);
      NodeId element = array.element_subtype;
      for (NodeId index : indexes) {
        check_discrete_subtype(context, index, analyze_subtype_indication(context, index));
      }
      analyze_subtype_indication(context, element);
      check_element_subtype(context, element, self);
      break;
    }
    case NodeKind::ConstrainedArrayDefinition: {
      const auto& array = shape.get<vhdl_ast::ConstrainedArrayDefinition>();
      std::vector<NodeId> ranges = copy_list(array.index_ranges);
      NodeId element = array.element_subtype;
      for (NodeId range : ranges) analyze_index_range(context, range);
      analyze_subtype_indication(context, element);
      check_element_subtype(context, element, self);
      break;
    }
    case NodeKind::AccessTypeDefinition: {
      NodeId designated = shape.get<vhdl_ast::AccessTypeDefinition>().subtype;
      analyze_subtype_indication(context, designated, true);
      // Objects of an access type are created by allocators: no file or protected type.
      if (designated.is_some()) {
        DefinitionCode code = base_type_definition(context, context.here(designated)).code;
        if (code == DefinitionCode::File || code == DefinitionCode::Protected)
          context.push_diagnostic(
              context.make_diagnostic(context.node_span(designated), VhdlDiagnosticKind::TypeNotAllowed));
      }
      break;
    }
    case NodeKind::FileTypeDefinition: {
      NodeId mark = shape.get<vhdl_ast::FileTypeDefinition>().type_mark;
      analyze_subtype_indication(context, mark);
      if (mark.is_some() && !is_file_element_type(context, type_mark_entity(context, context.here(mark))))
        context.push_diagnostic(
            context.make_diagnostic(context.node_span(mark), VhdlDiagnosticKind::TypeNotAllowed));
      break;
    }
    case NodeKind::ProtectedTypeDeclaration: {
      std::vector<NodeId> items = copy_list(shape.get<vhdl_ast::ProtectedTypeDeclaration>().declarations);
      EntityRef owners[2] = {context.here(definition), self};
      context.regions().push(owners);
      for (NodeId item : items) {
        // A protected type declaration holds only subprograms, attribute specifications and use clauses.
        NodeKind kind = context.current().node(item).kind();
        if (kind != NodeKind::SubprogramDeclaration && kind != NodeKind::SubprogramInstantiationDeclaration &&
            kind != NodeKind::AttributeSpecification && kind != NodeKind::UseClause &&
            kind != NodeKind::Error)
          context.push_diagnostic(
              context.make_diagnostic(context.node_span(item), VhdlDiagnosticKind::DeclarationNotAllowed));
        analyze_declarative_item(context, item);
        check_method(context, item);
      }
      RegionStack::pop(context, definition);
      break;
    }
    default:
      break;
  }
  declare_predefined_operations(context, node);
}

}  // namespace vhdl_analyzer::declarations
