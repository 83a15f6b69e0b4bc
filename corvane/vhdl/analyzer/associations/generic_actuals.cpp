#include "vhdl/analyzer/associations/generic_actuals.h"

#include <algorithm>

#include "ast-core/names.h"
#include "vhdl/analyzer/associations/constrained_names.h"
#include "vhdl/analyzer/associations/formal_packages.h"
#include "vhdl/analyzer/attribute_functions.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/declarations/subtype_indications.h"
#include "vhdl/analyzer/generics/instance_queries.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::associations {

namespace {

using resolve::maps::mark_subtree;

struct Profile {
  SmallList<EntityRef, 4> parameters;
  EntityRef result;
  bool complete = true;
};

// The formal's profile in base types with the generic types of the records replaced, also those of formal
// packages given an instance; incomplete when a type is unknown or a generic type stays unreplaced.
Profile formal_profile(Context& context, EntityRef formal, std::span<const MapRecord> records) {
  const TypeProfile& own = cached_type_profile(context, formal);
  Profile out;
  out.complete = own.complete;
  // A generic type of the formal's own list without an actual is not known yet; a generic type of the
  // region around, given as an actual, is a type of its own.
  auto has_actual = [&](EntityRef type) {
    EntityRef formal_type = base_type(context, type);
    return std::any_of(records.begin(), records.end(), [&](const MapRecord& record) {
      return record.formal == formal_type && record.kind == MapRecord::Kind::Subtype;
    });
  };
  auto replaced = [&](EntityRef type) {
    EntityRef base = base_type(context, resolve::maps::substitute_interface_type(context, records, type));
    if (base.is_set() && context.kind(base) == NodeKind::InterfaceTypeDeclaration && !has_actual(type))
      if (EntityRef actual = through_package_actual(context, records, base); actual.is_set())
        return base_type(context, actual);
    if (!base.is_set() || context.kind(base) == NodeKind::Error ||
        (context.kind(base) == NodeKind::InterfaceTypeDeclaration && !has_actual(type)))
      out.complete = false;
    return base;
  };
  for (EntityRef parameter : own.parameters) out.parameters.push_back(replaced(parameter));
  if (own.result.is_set()) out.result = replaced(own.result);
  return out;
}

bool same_profile(const Profile& formal, const TypeProfile& candidate) {
  if (formal.parameters.size() != candidate.parameters.size() || formal.result != candidate.result)
    return false;
  for (std::size_t i = 0; i < formal.parameters.size(); ++i)
    if (formal.parameters[i] != candidate.parameters[i]) return false;
  return true;
}

// The class and mode of each parameter of a declared or generic subprogram; none for other entities
// (predefined operations among them).
struct ParameterKind {
  vhdl_ast::ObjectClass object_class = vhdl_ast::ObjectClass::Constant;
  vhdl_ast::Mode mode = vhdl_ast::Mode::In;
  friend bool operator==(const ParameterKind&, const ParameterKind&) = default;
};

std::optional<std::vector<ParameterKind>> parameter_kinds(const Context& context, EntityRef subprogram) {
  EntityRef at = unalias(context, subprogram);
  const Node& node = context.node(at);
  vhdl_ast::NodeList parameters;
  bool function = false;
  if (const auto* declaration = node.get_if<vhdl_ast::SubprogramDeclaration>()) {
    parameters = declaration->parameters;
    function = declaration->is_function;
  } else if (const auto* body = node.get_if<vhdl_ast::SubprogramBody>()) {
    parameters = body->parameters;
    function = body->is_function;
  } else if (const auto* formal = node.get_if<vhdl_ast::InterfaceSubprogramDeclaration>()) {
    parameters = formal->parameters;
    function = formal->is_function;
  } else {
    return std::nullopt;
  }
  std::vector<ParameterKind> out;
  for (NodeId parameter : parameters) {
    const auto* object =
        context.node(EntityRef{at.unit, parameter}).get_if<vhdl_ast::InterfaceObjectDeclaration>();
    if (object == nullptr) return std::nullopt;
    ParameterKind kind;
    kind.mode = object->mode == vhdl_ast::Mode::Unspecified ? vhdl_ast::Mode::In : object->mode;
    kind.object_class = object->object_class;
    if (kind.object_class == vhdl_ast::ObjectClass::Unspecified)
      kind.object_class = function || kind.mode == vhdl_ast::Mode::In ? vhdl_ast::ObjectClass::Constant
                                                                      : vhdl_ast::ObjectClass::Variable;
    out.push_back(kind);
  }
  return out;
}

}  // namespace

EntityRef through_package_actual(Context& context, std::span<const MapRecord> records, EntityRef type) {
  EntityRef found;
  for (const MapRecord& record : records) {
    if (record.kind != MapRecord::Kind::Package) continue;
    EntityRef actual = formal_package_type_actual(context, record.formal, record.actual, type);
    if (!actual.is_set()) continue;
    if (found.is_set() && base_type(context, found) != base_type(context, actual)) return {};
    found = actual;
  }
  return found;
}

bool parameters_conform(const Context& context, EntityRef candidate, EntityRef formal) {
  std::optional<std::vector<ParameterKind>> given = parameter_kinds(context, candidate);
  std::optional<std::vector<ParameterKind>> wanted = parameter_kinds(context, formal);
  if (!given || !wanted) return true;
  if (given->size() != wanted->size()) return false;
  for (std::size_t i = 0; i < wanted->size(); ++i) {
    if ((*wanted)[i].object_class == vhdl_ast::ObjectClass::File) {
      if ((*given)[i].object_class != vhdl_ast::ObjectClass::File) return false;
      continue;
    }
    if (!((*given)[i] == (*wanted)[i])) return false;
  }
  return true;
}

namespace {

bool is_function(const Context& context, EntityRef formal) {
  return context.node(formal).get<vhdl_ast::InterfaceSubprogramDeclaration>().is_function;
}

EntityRef report_at(Context& context, NodeId node, VhdlDiagnosticKind kind,
                    vhdl_diagnostic::Payload payload = {}) {
  EntityRef error = context.report_error(context.node_span(node), kind, {}, std::move(payload));
  mark_subtree(context, node, error);
  return error;
}

// The designator that a subprogram actual names; an operator written as a string becomes an operator
// symbol in place.
std::optional<Designator> subprogram_designator(Context& context, NodeId actual) {
  const Node& node = context.current().node(actual);
  if (const auto* simple = node.get_if<vhdl_ast::SimpleName>()) return Designator::of(simple->identifier);
  if (const auto* symbol = node.get_if<vhdl_ast::OperatorSymbol>())
    return Designator::of_operator(symbol->op);
  if (const auto* string = node.get_if<vhdl_ast::StringLiteral>()) {
    std::string_view text = string->text;
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    std::optional<names::Operator> op = names::operator_from_designator(text);
    if (!op) return std::nullopt;
    vhdl_ast::OperatorSymbol symbol{};
    symbol.op = *op;
    context.current().node_mut(actual) = Node::from_payload(context.current().arena(), symbol);
    return Designator::of_operator(*op);
  }
  return std::nullopt;
}

// The declarations that a subprogram actual may denote; none when the name is not of a form looked up here.
std::optional<Candidates> subprogram_candidates(Context& context, NodeId actual) {
  const Node& node = context.current().node(actual);
  // An expanded name may select one of several overloads, such as a package's predefined operators.
  if (node.kind() == NodeKind::SelectedName) {
    Candidates selected = name_candidates(context, actual);
    if (selected.empty()) return std::nullopt;
    return selected;
  }
  std::optional<Designator> designator = subprogram_designator(context, actual);
  if (!designator) return std::nullopt;
  return visible_declarations(context, *designator);
}

bool is_subprogram(const Context& context, EntityRef entity) {
  return context.subprogram_entity(entity).has_value() && context.kind(entity) != NodeKind::Error;
}

// The uninstantiated package named by an instance or a formal package; none when not known.
EntityRef uninstantiated_package(Context& context, EntityRef declaration) {
  NodeId name;
  const Node& node = context.node(declaration);
  if (const auto* instance = node.get_if<vhdl_ast::PackageInstantiationDeclaration>())
    name = instance->uninstantiated_name;
  else if (const auto* formal = node.get_if<vhdl_ast::InterfacePackageDeclaration>())
    name = formal->uninstantiated_name;
  if (!name.is_some()) return {};
  EntityRef target = name_target(context, EntityRef{declaration.unit, name});
  if (!target.is_set()) return {};
  context.ensure_loaded(target.unit);
  return unalias(context, target);
}

// Whether a declaration named as a package actual is surely no package instance.
bool surely_no_instance(const Context& context, EntityRef entity) {
  const Node& node = context.node(entity);
  if (const auto* package = node.get_if<vhdl_ast::PackageDeclaration>()) return package->generic_map.empty();
  static constexpr NodeKind NOT_PACKAGES[] = {
      NodeKind::ConstantDeclaration,      NodeKind::SignalDeclaration,
      NodeKind::VariableDeclaration,      NodeKind::FileDeclaration,
      NodeKind::TypeDeclaration,          NodeKind::SubtypeDeclaration,
      NodeKind::SubprogramDeclaration,    NodeKind::SubprogramBody,
      NodeKind::ComponentDeclaration,     NodeKind::InterfaceObjectDeclaration,
      NodeKind::InterfaceTypeDeclaration, NodeKind::EntityDeclaration,
      NodeKind::EnumerationLiteral};
  for (NodeKind kind : NOT_PACKAGES)
    if (node.kind() == kind) return true;
  return false;
}

bool is_integer_type(const Context& context, EntityRef type) {
  DefinitionCode code = base_type_definition(context, type).code;
  return code == DefinitionCode::Integer || code == DefinitionCode::UniversalInteger;
}

// A value attribute of a type (`integer'image`) as a generic subprogram's actual: its profile must be the
// formal's. Answers whether the actual had that form.
bool check_attribute_actual(Context& context, EntityRef formal, NodeId actual,
                            std::span<const MapRecord> records) {
  const auto* attribute = context.current().node(actual).get_if<vhdl_ast::AttributeName>();
  if (attribute == nullptr || attribute->expression.is_some() || attribute->signature.is_some()) return false;
  std::optional<ValueAttribute> which = value_attribute(attribute->attribute.name.text());
  NodeId prefix = attribute->prefix;
  if (!which || !prefix.is_some()) return false;
  NodeKind prefix_kind = context.current().node(prefix).kind();
  if (prefix_kind != NodeKind::SimpleName && prefix_kind != NodeKind::SelectedName) return false;
  EntityRef target = bind_name_by_lookup(context, prefix);
  if (!target.is_set() || !context.type_entity(target)) return false;
  if (context.kind(target) == NodeKind::Error) return true;
  Profile wanted = formal_profile(context, formal, records);
  EntityRef type = base_type(context, target);
  EntityRef string = base_type(context, context.standard(StandardSlot::String));
  if (!wanted.complete || !type.is_set() || !string.is_set()) return true;
  bool fits = is_scalar(base_type_definition(context, type).code) && wanted.parameters.size() == 1 &&
              wanted.result.is_set();
  if (fits) {
    EntityRef parameter = wanted.parameters[0];
    EntityRef result = wanted.result;
    switch (*which) {
      case ValueAttribute::Image:
        fits = parameter == type && result == string;
        break;
      case ValueAttribute::Value:
        fits = parameter == string && result == type;
        break;
      case ValueAttribute::Pos:
        fits = parameter == type && is_integer_type(context, result);
        break;
      case ValueAttribute::Val:
        fits = is_integer_type(context, parameter) && result == type;
        break;
      case ValueAttribute::Step:
        fits = parameter == type && result == type;
        break;
    }
  }
  if (!fits)
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::NoMatchingOverload));
  return true;
}

bool is_pure_function_formal(const Context& context, EntityRef formal) {
  const auto& declaration = context.node(formal).get<vhdl_ast::InterfaceSubprogramDeclaration>();
  return declaration.is_function && declaration.purity != vhdl_ast::Purity::Impure;
}

}  // namespace

void resolve_type_actual(Context& context, EntityRef formal, NodeId element, NodeId actual,
                         std::vector<MapRecord>& records) {
  if (!actual.is_some()) return;
  NodeKind kind = context.current().node(actual).kind();
  if (kind == NodeKind::OpenActual) return;
  if (kind == NodeKind::ApplyArguments || kind == NodeKind::Slicing || kind == NodeKind::CallFunction) {
    std::optional<Decomposition> decomposition = decompose_name(context, actual);
    EntityRef root = decomposition && context.current().node(decomposition->root).kind() != NodeKind::Error
                         ? bind_name_by_lookup(context, decomposition->root)
                         : EntityRef{};
    if (!root.is_set() || !context.type_entity(root)) {
      // Not surely a constrained type mark: its names are bound and nothing is said.
      resolve_names(context, actual);
      return;
    }
    NodeId built = build_subtype_indication(context, *decomposition, context.node_span(actual));
    auto& association = context.current().node_mut(element).get<vhdl_ast::AssociationElement>();
    if (association.actual == actual) {
      association.actual = built;
      context.current().set_node_slot(built, element.value);
    }
    actual = built;
    kind = NodeKind::SubtypeIndication;
  }
  EntityRef subtype;
  switch (kind) {
    case NodeKind::SubtypeIndication:
    case NodeKind::SimpleName:
    case NodeKind::SelectedName: {
      EntityRef type = declarations::analyze_subtype_indication(context, actual);
      if (!type.is_set() || !context.type_entity(type)) return;
      subtype = kind == NodeKind::SubtypeIndication && context.kind(type) != NodeKind::Error
                    ? context.here(actual)
                    : type;
      break;
    }
    case NodeKind::AttributeName: {
      // `x'SUBTYPE` and `x'ELEMENT` denote subtypes; `t'BASE` does too, but it may only be the prefix of
      // another attribute, never a type mark.
      std::string_view name =
          context.current().node(actual).get<vhdl_ast::AttributeName>().attribute.name.text();
      bool base = names::eq_ignore_case(name, "base");
      if (base)
        context.push_relaxable_diagnostic(
            context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::TypeNotAllowed));
      if (names::eq_ignore_case(name, "subtype") || names::eq_ignore_case(name, "element") || base) {
        Expectation type_mark = Expectation::of(Expectation::Tag::Type);
        InterpretationResult meaning = resolve::resolve_expression(context, actual, std::span(&type_mark, 1));
        if (meaning.tag == InterpretationResult::Tag::Type && meaning.entity.is_set() &&
            context.type_entity(meaning.entity)) {
          subtype = meaning.entity;
          break;
        }
        return;
      }
      resolve_names(context, actual);
      return;
    }
    case NodeKind::Dereference:
    case NodeKind::Error:
      resolve_names(context, actual);
      return;
    default:
      subtype = report_at(context, actual, VhdlDiagnosticKind::NotAType);
      break;
  }
  records.push_back(MapRecord{formal, MapRecord::Kind::Subtype, subtype});
}

namespace {

// The formal's profile as it is declared: the generic types of this unit stand for themselves; one of
// another unit, such as a formal package's, is not known here.
Profile declared_profile(Context& context, EntityRef formal) {
  const TypeProfile& own = cached_type_profile(context, formal);
  Profile out;
  out.complete = own.complete;
  auto declared = [&](EntityRef type) {
    EntityRef base = base_type(context, type);
    if (!base.is_set() || context.kind(base) == NodeKind::Error ||
        (context.kind(base) == NodeKind::InterfaceTypeDeclaration && base.unit != context.unit_id()))
      out.complete = false;
    return base;
  };
  for (EntityRef parameter : own.parameters) out.parameters.push_back(declared(parameter));
  if (own.result.is_set()) out.result = declared(own.result);
  return out;
}

// Binds a subprogram name to the one visible subprogram whose profile is the wanted one.
void resolve_named_subprogram(Context& context, EntityRef formal, NodeId actual, const Profile& wanted,
                              std::vector<MapRecord>& records) {
  if (!actual.is_some() || context.current().node(actual).kind() == NodeKind::OpenActual) return;
  NodeKind kind = context.current().node(actual).kind();
  bool name_form = kind == NodeKind::SimpleName || kind == NodeKind::SelectedName ||
                   kind == NodeKind::OperatorSymbol || kind == NodeKind::StringLiteral;
  if (!name_form) {
    if (kind == NodeKind::AttributeName && check_attribute_actual(context, formal, actual, records)) return;
    if (kind == NodeKind::AttributeName || kind == NodeKind::Error || kind == NodeKind::ApplyArguments) {
      resolve_names(context, actual);
      return;
    }
    report_at(context, actual, VhdlDiagnosticKind::WrongClass,
              vhdl_diagnostic::WrongClass{is_function(context, formal) ? vhdl_ast::EntityClass::Function
                                                                       : vhdl_ast::EntityClass::Procedure});
    return;
  }
  std::optional<Candidates> found = subprogram_candidates(context, actual);
  if (!found || found->empty()) {
    resolve_names(context, actual);
    report_if_names_nothing(context, actual);
    return;
  }
  if (report_if_selects_in_uninstantiated_package(context, actual)) return;
  bool decided = wanted.complete;
  std::vector<EntityRef> subprograms;
  std::vector<EntityRef> matches;
  for (EntityRef candidate : *found) {
    if (context.kind(candidate) == NodeKind::Error) {
      mark_subtree(context, actual, candidate);
      return;
    }
    if (!is_subprogram(context, candidate)) continue;
    subprograms.push_back(candidate);
    const TypeProfile& profile = cached_type_profile(context, candidate);
    if (!profile.complete) decided = false;
    if (wanted.complete && profile.complete && same_profile(wanted, profile) &&
        parameters_conform(context, candidate, formal))
      matches.push_back(candidate);
  }
  if (matches.size() == 1) {
    set_name_target(context, actual, matches[0]);
    if (breaks_purity(context, formal, matches[0]))
      context.push_diagnostic(
          context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::SideEffect));
    // An instance of a generic subprogram stands for its copy, as in a call.
    records.push_back(MapRecord{formal, MapRecord::Kind::Subprogram,
                                generics::instantiated_subprogram(context, matches[0])});
    return;
  }
  if (!matches.empty() || !decided) return;
  if (!subprograms.empty()) {
    report_at(context, actual, VhdlDiagnosticKind::NoMatchingOverload);
    return;
  }
  report_at(context, actual, VhdlDiagnosticKind::WrongClass,
            vhdl_diagnostic::WrongClass{is_function(context, formal) ? vhdl_ast::EntityClass::Function
                                                                     : vhdl_ast::EntityClass::Procedure});
}

}  // namespace

void resolve_subprogram_actual(Context& context, EntityRef formal, NodeId actual,
                               std::vector<MapRecord>& records) {
  resolve_named_subprogram(context, formal, actual, formal_profile(context, formal, records), records);
}

void resolve_subprogram_default_name(Context& context, EntityRef formal, NodeId name) {
  std::vector<MapRecord> records;
  resolve_named_subprogram(context, formal, name, declared_profile(context, formal), records);
}

std::optional<PackageActual> resolve_package_actual(Context& context, EntityRef formal, NodeId actual,
                                                    std::vector<MapRecord>& records) {
  if (!actual.is_some() || context.current().node(actual).kind() == NodeKind::OpenActual) return std::nullopt;
  NodeKind kind = context.current().node(actual).kind();
  if (kind != NodeKind::SimpleName && kind != NodeKind::SelectedName) {
    if (kind == NodeKind::Error || kind == NodeKind::AttributeName) {
      resolve_names(context, actual);
      return std::nullopt;
    }
    report_at(context, actual, VhdlDiagnosticKind::WrongClass,
              vhdl_diagnostic::WrongClass{vhdl_ast::EntityClass::Package});
    return std::nullopt;
  }
  EntityRef target = name_target(context, context.here(actual));
  if (!target.is_set()) target = bind_name_by_lookup(context, actual);
  if (!target.is_set()) {
    const auto* simple = context.current().node(actual).get_if<vhdl_ast::SimpleName>();
    if (simple != nullptr && visible_declarations(context, Designator::of(simple->identifier)).empty() &&
        lookup_is_complete(context))
      report_undefined_name(context, actual, Designator::of(simple->identifier));
    return std::nullopt;
  }
  if (context.kind(target) == NodeKind::Error) return std::nullopt;
  EntityRef instance = unalias(context, target);
  NodeKind instance_kind = context.kind(instance);
  bool instance_form = instance_kind == NodeKind::PackageInstantiationDeclaration ||
                       instance_kind == NodeKind::InterfacePackageDeclaration;
  bool wrong = !instance_form && surely_no_instance(context, instance);
  if (instance_form) {
    EntityRef wanted = uninstantiated_package(context, formal);
    EntityRef given = uninstantiated_package(context, instance);
    wrong = wanted.is_set() && given.is_set() && context.kind(wanted) != NodeKind::Error &&
            context.kind(given) != NodeKind::Error && wanted != given;
  }
  if (wrong) {
    report_at(context, actual, VhdlDiagnosticKind::WrongClass,
              vhdl_diagnostic::WrongClass{vhdl_ast::EntityClass::Package});
    return std::nullopt;
  }
  if (!instance_form) return std::nullopt;
  records.push_back(MapRecord{formal, MapRecord::Kind::Package, instance});
  return PackageActual{actual, formal, instance};
}

bool breaks_purity(const Context& context, EntityRef formal, EntityRef subprogram) {
  return is_pure_function_formal(context, formal) && is_impure_function(context, subprogram);
}

EntityRef subprogram_default(Context& context, EntityRef formal, std::span<const MapRecord> records) {
  const auto& declaration = context.node(formal).get<vhdl_ast::InterfaceSubprogramDeclaration>();
  vhdl_ast::SubprogramDefault fallback = declaration.default_subprogram;
  Designator designator = declaration.name;
  if (fallback.kind == vhdl_ast::SubprogramDefault::Kind::Name) {
    EntityRef target = name_target(context, EntityRef{formal.unit, fallback.name});
    if (!target.is_set() || context.kind(target) == NodeKind::Error) return {};
    // An instance of a generic subprogram, also through an alias, stands for its copy, as an actual does.
    return generics::instantiated_subprogram(context, unalias(context, target));
  }
  if (fallback.kind != vhdl_ast::SubprogramDefault::Kind::Box) return {};
  Candidates found = visible_declarations(context, designator);
  if (found.empty()) return {};
  Profile wanted = formal_profile(context, formal, records);
  if (!wanted.complete) return {};
  for (EntityRef candidate : found) {
    if (!is_subprogram(context, candidate)) continue;
    const TypeProfile& profile = cached_type_profile(context, candidate);
    if (profile.complete && same_profile(wanted, profile) && parameters_conform(context, candidate, formal))
      return candidate;
  }
  return {};
}

std::vector<EntityRef> box_default_candidates(Context& context, EntityRef formal,
                                              std::span<const MapRecord> records) {
  const auto& declaration = context.node(formal).get<vhdl_ast::InterfaceSubprogramDeclaration>();
  if (declaration.default_subprogram.kind != vhdl_ast::SubprogramDefault::Kind::Box) return {};
  if (Profile wanted = formal_profile(context, formal, records); wanted.complete) {
    EntityRef fitting = subprogram_default(context, formal, records);
    if (!fitting.is_set()) return {};
    return {generics::instantiated_subprogram(context, fitting)};
  }
  std::vector<EntityRef> candidates;
  for (EntityRef candidate : visible_declarations(context, declaration.name))
    if (is_subprogram(context, candidate))
      candidates.push_back(generics::instantiated_subprogram(context, candidate));
  return candidates;
}

bool box_default_surely_missing(Context& context, EntityRef formal, std::span<const MapRecord> records) {
  const auto& declaration = context.node(formal).get<vhdl_ast::InterfaceSubprogramDeclaration>();
  if (declaration.default_subprogram.kind != vhdl_ast::SubprogramDefault::Kind::Box) return false;
  Designator designator = declaration.name;
  Profile wanted = formal_profile(context, formal, records);
  if (!wanted.complete || !lookup_is_complete(context)) return false;
  for (EntityRef candidate : visible_declarations(context, designator)) {
    if (!is_subprogram(context, candidate)) return false;
    const TypeProfile& profile = cached_type_profile(context, candidate);
    if (!profile.complete || same_profile(wanted, profile)) return false;
  }
  return true;
}

}  // namespace vhdl_analyzer::associations
