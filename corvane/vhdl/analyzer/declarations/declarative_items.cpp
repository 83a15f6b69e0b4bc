#include "vhdl/analyzer/declarations/declarative_items.h"

#include <type_traits>
#include <vector>

#include "vhdl/analyzer/analyze_unit.h"
#include "vhdl/analyzer/configurations/configuration_specification.h"
#include "vhdl/analyzer/conformance.h"
#include "vhdl/analyzer/context_clause.h"
#include "vhdl/analyzer/declarations/alias_checks.h"
#include "vhdl/analyzer/declarations/alias_static_names.h"
#include "vhdl/analyzer/declarations/declare.h"
#include "vhdl/analyzer/declarations/interface_lists.h"
#include "vhdl/analyzer/declarations/object_constraints.h"
#include "vhdl/analyzer/declarations/subprograms.h"
#include "vhdl/analyzer/declarations/subtype_indications.h"
#include "vhdl/analyzer/declarations/type_alias_members.h"
#include "vhdl/analyzer/declarations/type_declarations.h"
#include "vhdl/analyzer/generics/instantiation.h"
#include "vhdl/analyzer/guard.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/name_classification.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/specifications/attribute_specification.h"
#include "vhdl/analyzer/specifications/disconnection.h"
#include "vhdl/analyzer/specifications/group_declaration.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/statements/expressions.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/parser/parser.h"

namespace vhdl_analyzer::declarations {

namespace {

std::vector<NodeId> copy_list(const vhdl_ast::NodeList& list) { return {list.begin(), list.end()}; }

bool is_sequential_owner(NodeKind kind) {
  return kind == NodeKind::SubprogramBody || kind == NodeKind::ProtectedTypeBody ||
         kind == NodeKind::ProcessStatement;
}

NodeId object_subtype(const Node& object) {
  NodeId subtype;
  object.visit([&](const auto& payload) {
    if constexpr (requires { payload.subtype; })
      if constexpr (std::is_same_v<std::decay_t<decltype(payload.subtype)>, NodeId>)
        subtype = payload.subtype;
  });
  return subtype;
}

// Whether an object is a later name of a declaration with several (`signal a, b : t`), whose subtype
// indication, default and checks were taken at its first name.
bool further_name(Context& context, NodeId node) {
  NodeId subtype = object_subtype(context.current().node(node));
  return subtype.is_some() && context.regions().innermost().last_object_subtype == subtype;
}

void note_object(Context& context, NodeId node) {
  context.regions().innermost().last_object_subtype = object_subtype(context.current().node(node));
}

// Constants, signals and attributes cannot be of a file or protected type, nor of a type with an access
// part; the report is at `at`.
void check_value_type(Context& context, NodeId at, EntityRef type) {
  DefinitionCode code = base_type_definition(context, type).code;
  if (code == DefinitionCode::File || code == DefinitionCode::Protected ||
      contains_access_type(context, type, 0))
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(at), VhdlDiagnosticKind::TypeNotAllowed));
}

void check_object_type(Context& context, NodeId subtype) {
  if (subtype.is_some()) check_value_type(context, subtype, context.here(subtype));
}

// A file is of a file type; a type not known here passes, but a generic type is never a file type (its
// actual has assignment and equality). A `T'BASE` mark has been refused already.
void check_file_type(Context& context, NodeId subtype) {
  if (!subtype.is_some() || is_base_attribute_mark(context, subtype)) return;
  DefinitionCode code = base_type_definition(context, context.here(subtype)).code;
  if (code != DefinitionCode::File && (!is_unknown(code) || code == DefinitionCode::Generic))
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(subtype), VhdlDiagnosticKind::TypeNotAllowed));
}

void analyze_constant(Context& context, NodeId node) {
  const auto& constant = context.current().node(node).get<vhdl_ast::ConstantDeclaration>();
  Designator name = constant.name;
  NodeId subtype = constant.subtype;
  bool deferred = !constant.value.is_some();
  bool further = further_name(context, node);
  note_object(context, node);
  EntityRef self = context.here(node);
  if (!further) {
    context.regions().innermost().begin_declaration(name, self, 1);
    analyze_subtype_indication(context, subtype);
    if (!deferred)
      resolve_initial_value(context, subtype,
                            context.current().node(node).get<vhdl_ast::ConstantDeclaration>().value);
    context.regions().innermost().end_declaration(name);
    check_object_type(context, subtype);
  }

  DeclarativeRegion& region = context.regions().innermost();
  if (deferred) {
    bool in_package =
        !region.owners.empty() && context.kind(region.owners[0]) == NodeKind::PackageDeclaration;
    if (!in_package && !further)
      context.push_diagnostic(
          context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::DeclarationNotAllowed));
    declare_node(context, node);
    return;
  }
  EntityRef completed;
  for (EntityRef entry : region.lookup(name)) {
    if (entry == self) continue;
    const auto* earlier = context.node(entry).get_if<vhdl_ast::ConstantDeclaration>();
    if (earlier != nullptr && !earlier->value.is_some() && !context.is_completed(entry)) completed = entry;
    break;
  }
  context.current().node_mut(node).get<vhdl_ast::ConstantDeclaration>().reference =
      completed.is_set() ? completed : self;
  if (!completed.is_set()) {
    declare_node(context, node);
    return;
  }
  context.mark_completed(completed);
  const vhdl_ast::DesignUnit* earlier_unit = context.unit(completed.unit);
  if (earlier_unit == nullptr) return;
  NodeId earlier_subtype = context.node(completed).get<vhdl_ast::ConstantDeclaration>().subtype;
  if (!earlier_subtype.is_some() || !subtype.is_some()) return;
  ConformanceSpan first{completed.unit, earlier_unit->span(earlier_subtype)};
  ConformanceSpan second{context.unit_id(), context.node_span(subtype)};
  if (!lexical_conformance(context, first, second, false)) {
    RelatedDeclaration note{completed, NoteLabel::PreviousDeclaration};
    context.push_diagnostic(context.make_diagnostic(
        context.node_span(subtype), VhdlDiagnosticKind::NonconformingBody, std::span(&note, 1)));
  }
}

// Analyses the subtype and initial value and declares the object; false, declaring it alone, for a later
// name of a declaration with several.
bool analyze_object(Context& context, NodeId node, NodeId subtype, NodeId initial_value = {}) {
  if (further_name(context, node)) {
    declare_node(context, node);
    return false;
  }
  note_object(context, node);
  std::optional<Designator> name = context.current().node(node).declared_name();
  EntityRef self = context.here(node);
  if (name) context.regions().innermost().begin_declaration(*name, self, 1);
  analyze_subtype_indication(context, subtype);
  resolve_initial_value(context, subtype, initial_value);
  if (name) context.regions().innermost().end_declaration(*name);
  declare_node(context, node);
  return true;
}

// Signals and variables need a fully constrained subtype.
void check_constrained_object(Context& context, NodeId subtype) {
  if (subtype.is_some() && surely_unconstrained(context, context.here(subtype), 0))
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(subtype), VhdlDiagnosticKind::UnconstrainedObject));
}

void analyze_signal(Context& context, NodeId node) {
  const auto& signal = context.current().node(node).get<vhdl_ast::SignalDeclaration>();
  NodeId subtype = signal.subtype;
  NodeId value = signal.default_value;
  vhdl_ast::SignalKind kind = signal.signal_kind;
  if (region_class(context) != RegionClass::Concurrent && !further_name(context, node))
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::DeclarationNotAllowed));
  if (!analyze_object(context, node, subtype, value)) return;
  check_object_type(context, subtype);
  check_constrained_object(context, subtype);
  if (kind != vhdl_ast::SignalKind::None && subtype.is_some() &&
      !is_resolved_subtype(context, EntityRef{}, context.here(subtype), 0))
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(subtype), VhdlDiagnosticKind::UnresolvedGuardedSignal));
}

void analyze_variable(Context& context, NodeId node) {
  const auto& variable = context.current().node(node).get<vhdl_ast::VariableDeclaration>();
  NodeId subtype = variable.subtype;
  NodeId value = variable.default_value;
  bool shared = variable.shared;
  RegionClass region = region_class(context);
  if (!analyze_object(context, node, subtype, value)) return;
  check_constrained_object(context, subtype);
  source::file::Span span = context.node_span(node);
  bool concurrent = region == RegionClass::Concurrent || region == RegionClass::PackageBody;
  if (region == RegionClass::Sequential) {
    if (shared)
      context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::DeclarationNotAllowed));
  } else if (concurrent && !shared) {
    context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::DeclarationNotAllowed));
  } else if (shared && subtype.is_some()) {
    DefinitionCode code = base_type_definition(context, context.here(subtype)).code;
    if (code != DefinitionCode::Protected && code != DefinitionCode::NotAType)
      context.push_relaxable_diagnostic(
          context.make_diagnostic(span, VhdlDiagnosticKind::ProtectedTypeRequired));
  }
  // A variable of a protected type takes no initial value.
  if (value.is_some() && subtype.is_some() &&
      base_type_definition(context, context.here(subtype)).code == DefinitionCode::Protected)
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(value), VhdlDiagnosticKind::DefaultNotAllowed));
}

void analyze_component(Context& context, NodeId node) {
  const auto& component = context.current().node(node).get<vhdl_ast::ComponentDeclaration>();
  std::vector<NodeId> generics = copy_list(component.generics);
  std::vector<NodeId> ports = copy_list(component.ports);
  DeclarativeRegion& region = context.regions().innermost();
  if (!region.owners.empty()) {
    NodeKind owner = context.kind(region.owners[0]);
    if (owner != NodeKind::ArchitectureBody && owner != NodeKind::BlockStatement &&
        owner != NodeKind::GenerateStatementBody && owner != NodeKind::PackageDeclaration)
      context.push_diagnostic(
          context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::DeclarationNotAllowed));
  }
  EntityRef owner = context.here(node);
  context.regions().push(std::span(&owner, 1));
  analyze_interface_list(context, generics, InterfaceListKind::Generic);
  analyze_interface_list(context, ports, InterfaceListKind::Port);
  RegionStack::pop(context, node);
  declare_node(context, node);
}

void analyze_group_template(Context& context, NodeId node) {
  const auto& entries = context.current().node(node).get<vhdl_ast::GroupTemplateDeclaration>().entries;
  bool misplaced = false;
  for (std::size_t i = 0; i + 1 < entries.size; ++i)
    if (entries.data[i].box) misplaced = true;
  if (misplaced)
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::MisplacedBox));
  declare_node(context, node);
}

void analyze_nested_package_body(Context& context, NodeId node) {
  const auto& body = context.current().node(node).get<vhdl_ast::PackageBody>();
  Designator name = body.name;
  std::vector<NodeId> items = copy_list(body.declarations);
  EntityRef package;
  for (EntityRef entry : context.regions().innermost().lookup(name)) {
    if (context.kind(entry) == NodeKind::PackageDeclaration) {
      package = entry;
      break;
    }
  }
  EntityRef declaration = package;
  if (!package.is_set()) {
    vhdl_ast::DesignUnit& unit = context.current();
    NodeId error =
        unit.push_error(context.make_diagnostic(unit.first_line_span(node), VhdlDiagnosticKind::UndefinedName,
                                                {}, vhdl_diagnostic::Name{owned_designator(name)}));
    declaration = context.here(error);
  }
  context.current().node_mut(node).get<vhdl_ast::PackageBody>().reference = declaration;
  EntityRef owners[2] = {context.here(node), package};
  context.regions().push(std::span<const EntityRef>(owners, package.is_set() ? 2 : 1));
  if (package.is_set()) {
    if (const vhdl_ast::ScopeTable* table = context.unit(package.unit)->declared_names(package.node)) {
      DeclarativeRegion& region = context.regions().innermost();
      for (const vhdl_ast::ScopeEntry& entry : table->entries)
        region.import(entry.designator, entry.declaration);
    }
  }
  for (NodeId item : items) analyze_declarative_item(context, item);
  if (package.is_set()) {
    check_package_completions(context, node, package);
    context.mark_completed(package);
  }
  RegionStack::pop(context, node);
}

// The values of attributes are constants: their type takes the checks of a constant's.
void analyze_attribute_declaration(Context& context, NodeId node) {
  NodeId mark = context.current().node(node).get<vhdl_ast::AttributeDeclaration>().type_mark;
  analyze_subtype_indication(context, mark);
  if (mark.is_some()) check_value_type(context, mark, type_mark_entity(context, context.here(mark)));
  declare_node(context, node);
}

// Whether a name is made of simple names, operator symbols, character literals and expanded names only:
// lookup alone binds it.
bool is_lookup_name(const Context& context, NodeId name) {
  for (int depth = 0; depth < 64; ++depth) {
    const Node& node = context.current().node(name);
    switch (node.kind()) {
      case NodeKind::SimpleName:
      case NodeKind::OperatorSymbol:
      case NodeKind::CharacterLiteral:
        return true;
      case NodeKind::SelectedName:
        if (node.get<vhdl_ast::SelectedName>().suffix_all) return false;
        name = node.get<vhdl_ast::SelectedName>().prefix;
        break;
      default:
        return false;
    }
  }
  return true;
}

// The methods that an aliased name `object.method` may denote: those of that name declared by the
// protected type of the object that the prefix names; none for other names.
Candidates protected_methods(Context& context, NodeId aliased) {
  const auto* selected = context.current().node(aliased).get_if<vhdl_ast::SelectedName>();
  if (selected == nullptr || selected->suffix_all || selected->suffix.kind != Designator::Kind::Identifier)
    return {};
  Candidates objects = name_candidates(context, selected->prefix);
  if (objects.size() != 1) return {};
  EntityRef protected_type = protected_type_of(context, object_subtype(context, objects[0]));
  if (!protected_type.is_set()) return {};
  set_name_target(context, selected->prefix, objects[0]);
  return select_in_construct(context, protected_type, selected->suffix);
}

// A predefined attribute name whose value is not an object: any but the implicit signals ('DELAYED,
// 'STABLE, 'QUIET, 'TRANSACTION).
bool is_predefined_value_attribute(const Context& context, NodeId name) {
  const auto* attribute = context.current().node(name).get_if<vhdl_ast::AttributeName>();
  return attribute != nullptr && attribute->attribute.predefined != names::USER_ATTRIBUTE &&
         classify_name(context, context.here(name)).code == NameCode::Value;
}

void analyze_alias(Context& context, NodeId node) {
  const auto& alias = context.current().node(node).get<vhdl_ast::AliasDeclaration>();
  NodeId subtype = alias.subtype;
  NodeId aliased = alias.aliased_name;
  NodeId signature = alias.signature;
  if (subtype.is_some()) analyze_subtype_indication(context, subtype);
  bool lookup_name = false;
  EntityRef bound;
  if (aliased.is_some()) {
    // Indexed, sliced and dereferenced names, selections through them and external names denote objects
    // that only an expression's resolution finds. The aliased name of an object must be a static name.
    lookup_name = is_lookup_name(context, aliased);
    if (lookup_name) bound = bind_name_by_lookup(context, aliased);
    // A method of a protected object: chosen by the signature; without one the alias is reported below.
    Candidates methods = lookup_name && !bound.is_set() ? protected_methods(context, aliased) : Candidates{};
    if (!methods.empty()) {
      bound =
          signature.is_some() ? bind_by_signature_among(context, aliased, signature, methods) : methods[0];
      if (!bound.is_set()) {
        bound = context.report_error(context.node_span(aliased), VhdlDiagnosticKind::NoMatchingOverload);
        set_name_target(context, aliased, bound);
      }
    }
    // Of overloaded subprograms or literals, the signature chooses one.
    if (lookup_name && !bound.is_set() && signature.is_some())
      bound = bind_name_by_signature(context, aliased, signature);
    // A signature that fits none of them, or not the only declaration of the name, denotes nothing.
    Candidates named;
    if (bound.is_set())
      named.push_back(bound);
    else if (lookup_name && methods.empty() && signature.is_some())
      named = name_candidates(context, aliased);
    if (lookup_name && methods.empty() && signature.is_some() &&
        fits_none_surely(context, signature, named)) {
      bound = context.report_error(context.node_span(aliased), VhdlDiagnosticKind::NoMatchingOverload);
      set_name_target(context, aliased, bound);
    }
    // A selected name that lookup does not bind may select an element of a record object.
    const bool selection = lookup_name && context.current().node(aliased).kind() == NodeKind::SelectedName;
    // A type mark applied to arguments is reported as it stands, without resolving it as an expression.
    const bool applied_type_mark = !lookup_name && is_applied_type_mark(context, aliased);
    const bool as_expression =
        !applied_type_mark && (!lookup_name || (!bound.is_set() && selection && !alias.signature.is_some()));
    if (as_expression) {
      Expectation any = Expectation::of(Expectation::Tag::Any);
      InterpretationResult meaning = resolve::resolve_expression(context, aliased, std::span(&any, 1));
      // `x'SUBTYPE`, `t'BASE` or `a'RANGE` denotes no named entity that an alias could stand for, and
      // `s'EVENT` or `a'LENGTH` no object.
      if (meaning.tag == InterpretationResult::Tag::Type || meaning.tag == InterpretationResult::Tag::Range ||
          (meaning.tag == InterpretationResult::Tag::Value &&
           is_predefined_value_attribute(context, aliased)))
        context.push_diagnostic(
            context.make_diagnostic(context.node_span(aliased), VhdlDiagnosticKind::InvalidAlias));
    }
    if (!applied_type_mark) check_static_aliased_name(context, aliased);
  }
  declare_node(context, node);
  check_alias(context, node, lookup_name, bound);
  declare_type_alias_members(context, node, aliased);
}

// The old-style mode of `is in name` or `is out name`, which the parser keeps as a simple name spelled like
// the reserved word (no declared name can be): reported, relaxable, and read as READ_MODE or WRITE_MODE.
void read_legacy_file_mode(Context& context, NodeId kind) {
  if (!kind.is_some()) return;
  auto* mode = context.current().node_mut(kind).get_if<vhdl_ast::SimpleName>();
  if (mode == nullptr || mode->identifier.is_extended()) return;
  bool in = mode->identifier.eq_ignore_case(names::Identifier::basic("in"));
  if (!in && !mode->identifier.eq_ignore_case(names::Identifier::basic("out"))) return;
  mode->identifier = names::Identifier::basic(in ? "read_mode" : "write_mode");
  context.push_relaxable_diagnostic(context.make_diagnostic(
      context.node_span(kind), VhdlDiagnosticKind::InvalidConstruct, {},
      vhdl_diagnostic::InvalidConstruct{vhdl_parser::construct::EXPRESSION, vhdl_ast::NO_CONSTRUCT}));
}

// The open kind is a FILE_OPEN_KIND and the external name a STRING, any expressions of those types.
void analyze_file_open_information(Context& context, NodeId information) {
  if (!information.is_some()) return;
  const auto* open = context.current().node(information).get_if<vhdl_ast::FileOpenInformation>();
  if (open == nullptr) return;
  NodeId kind = open->open_kind;
  NodeId name = open->logical_name;
  read_legacy_file_mode(context, kind);
  statements::resolve_standard_value(context, kind, StandardSlot::FileOpenKind);
  statements::resolve_standard_value(context, name, StandardSlot::String);
}

void analyze_item_now(Context& context, NodeId node);

}  // namespace

void resolve_initial_value(Context& context, NodeId subtype, NodeId value) {
  if (!value.is_some()) return;
  EntityRef type = subtype.is_some() ? base_type(context, context.here(subtype)) : EntityRef{};
  Expectation expectation =
      type.is_set() ? Expectation::value(type) : Expectation::of_class(TypeClass::AnyValue);
  resolve::resolve_expression(context, value, std::span(&expectation, 1));
  // Names that the chosen meaning leaves unbound (elements of a generic type) are still bound.
  resolve_names(context, value);
}

RegionClass region_class(Context& context) {
  DeclarativeRegion& region = context.regions().innermost();
  if (region.owners.empty()) return RegionClass::Other;
  EntityRef owner = region.owners[0];
  NodeKind kind = context.kind(owner);
  if (is_sequential_owner(kind)) return RegionClass::Sequential;
  RegionClass candidate;
  switch (kind) {
    case NodeKind::EntityDeclaration:
    case NodeKind::ArchitectureBody:
    case NodeKind::PackageDeclaration:
    case NodeKind::BlockStatement:
    case NodeKind::GenerateStatementBody:
      candidate = RegionClass::Concurrent;
      break;
    case NodeKind::PackageBody:
      candidate = RegionClass::PackageBody;
      break;
    default:
      return RegionClass::Other;
  }
  if (owner.unit != context.unit_id()) return candidate;
  // A package declared in a process, subprogram or protected type body takes the class of that part.
  for (const DeclarativeRegion& enclosing : context.regions().regions())
    if (!enclosing.owners.empty() && enclosing.owners[0].unit == context.unit_id() &&
        is_sequential_owner(context.kind(enclosing.owners[0])))
      return RegionClass::Sequential;
  return candidate;
}

void analyze_declarative_item(Context& context, NodeId node) {
  guarded_call(context, context.node_span(node), [&] { analyze_item_now(context, node); });
}

namespace {

// A package declaration holds declarations only: a subprogram or package body there is
// `declaration-not-allowed`.
void check_body_placement(Context& context, NodeId node) {
  DeclarativeRegion& region = context.regions().innermost();
  if (!region.owners.empty() && context.kind(region.owners[0]) == NodeKind::PackageDeclaration)
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::DeclarationNotAllowed));
}

void analyze_item_now(Context& context, NodeId node) {
  const Node& record = context.current().node(node);
  switch (record.kind()) {
    case NodeKind::SubprogramDeclaration:
      analyze_subprogram_declaration(context, node);
      break;
    case NodeKind::SubprogramBody:
      check_body_placement(context, node);
      analyze_subprogram_body(context, node);
      break;
    case NodeKind::SubprogramInstantiationDeclaration:
      generics::analyze_subprogram_instantiation(context, node);
      declare_node(context, node);
      break;
    case NodeKind::PackageInstantiationDeclaration:
      generics::analyze_package_instantiation(context, node);
      declare_node(context, node);
      break;
    case NodeKind::AttributeSpecification:
      specifications::analyze_attribute_specification(context, node);
      break;
    case NodeKind::GroupDeclaration:
      specifications::analyze_group_declaration(context, node);
      declare_node(context, node);
      break;
    case NodeKind::PackageDeclaration:
      declare_node(context, node);
      analyze_package_declaration(context, node);
      break;
    case NodeKind::PackageBody:
      check_body_placement(context, node);
      analyze_nested_package_body(context, node);
      break;
    case NodeKind::TypeDeclaration:
      analyze_type_declaration(context, node);
      break;
    case NodeKind::SubtypeDeclaration:
      analyze_object(context, node, record.get<vhdl_ast::SubtypeDeclaration>().subtype);
      break;
    case NodeKind::ConstantDeclaration:
      analyze_constant(context, node);
      break;
    case NodeKind::SignalDeclaration:
      analyze_signal(context, node);
      break;
    case NodeKind::VariableDeclaration:
      analyze_variable(context, node);
      break;
    case NodeKind::FileDeclaration: {
      NodeId subtype = record.get<vhdl_ast::FileDeclaration>().subtype;
      NodeId open_information = record.get<vhdl_ast::FileDeclaration>().open_information;
      if (!analyze_object(context, node, subtype)) break;
      check_file_type(context, subtype);
      analyze_file_open_information(context, open_information);
      break;
    }
    case NodeKind::AliasDeclaration:
      analyze_alias(context, node);
      break;
    case NodeKind::AttributeDeclaration:
      analyze_attribute_declaration(context, node);
      break;
    case NodeKind::ComponentDeclaration:
      analyze_component(context, node);
      break;
    case NodeKind::GroupTemplateDeclaration:
      analyze_group_template(context, node);
      break;
    case NodeKind::DisconnectionSpecification:
      if (region_class(context) == RegionClass::Sequential)
        context.push_diagnostic(
            context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::DeclarationNotAllowed));
      specifications::analyze_disconnection_specification(context, node);
      break;
    case NodeKind::ConfigurationSpecification:
      configurations::analyze_configuration_specification(context, node);
      break;
    case NodeKind::UseClause:
      context::analyze_use_clause(context, node);
      break;
    default:
      break;
  }
}

}  // namespace

}  // namespace vhdl_analyzer::declarations
