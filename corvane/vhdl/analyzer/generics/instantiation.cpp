#include "vhdl/analyzer/generics/instantiation.h"

#include <optional>
#include <vector>

#include "vhdl/analyzer/candidate_filters.h"
#include "vhdl/analyzer/declarations/operator_designators.h"
#include "vhdl/analyzer/generics/instance_queries.h"
#include "vhdl/analyzer/generics/instantiate.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/maps.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::generics {

namespace {

using vhdl_ast::EntityClass;

// The generic map's elements: a list, none at all for `<>`.
using MapElements = std::optional<std::vector<NodeId>>;

std::vector<EntityRef> generics_of(const Context& context, EntityRef unit_node) {
  std::vector<EntityRef> out;
  context.node(unit_node).visit([&](const auto& payload) {
    if constexpr (requires { payload.generics.data; })
      for (NodeId generic : payload.generics) out.push_back(EntityRef{unit_node.unit, generic});
  });
  return out;
}

bool is_uninstantiated(const Context& context, EntityRef entity) {
  bool found = false;
  context.node(entity).visit([&](const auto& payload) {
    if constexpr (requires {
                    payload.generics.data;
                    payload.generic_map.data;
                  })
      found = !payload.generics.empty() && payload.generic_map.empty();
  });
  return found;
}

bool is_type(NodeKind kind) {
  return kind == NodeKind::TypeDeclaration || kind == NodeKind::SubtypeDeclaration ||
         kind == NodeKind::InterfaceTypeDeclaration;
}

bool is_subprogram(NodeKind kind) {
  return kind == NodeKind::SubprogramDeclaration || kind == NodeKind::SubprogramBody ||
         kind == NodeKind::ImplicitSubprogram || kind == NodeKind::InterfaceSubprogramDeclaration ||
         kind == NodeKind::SubprogramInstantiationDeclaration;
}

// The declarations a simple or selected name may denote, by visibility or selection.
Candidates denoted(Context& context, NodeId name) {
  const Node& node = context.node(name);
  if (const auto* simple = node.get_if<vhdl_ast::SimpleName>())
    return visible_declarations(context, Designator::of(simple->identifier));
  if (const auto* symbol = node.get_if<vhdl_ast::OperatorSymbol>())
    return visible_declarations(context, Designator::of_operator(symbol->op));
  if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
    if (selected->suffix_all) return {};
    Designator suffix = selected->suffix;
    EntityRef prefix = name_target(context, context.here(selected->prefix));
    if (!prefix.is_set()) prefix = bind_name_by_lookup(context, selected->prefix);
    if (!prefix.is_set() || context.error_node(prefix)) return {};
    return select_in_construct(context, prefix, suffix);
  }
  return {};
}

// The single entity a name denotes, after what resolution recorded in it; none when unsure.
EntityRef denoted_entity(Context& context, NodeId name) {
  EntityRef target = name_target(context, context.here(name));
  if (!target.is_set()) {
    Candidates candidates = denoted(context, name);
    if (candidates.size() != 1) return EntityRef{};
    target = candidates[0];
  }
  return unalias(context, target);
}

// The base type a formal's type stands for once the generic types are replaced by their actuals.
EntityRef substituted_base(const Context& context, std::span<const GenericAssociation> types,
                           EntityRef type) {
  for (const GenericAssociation& association : types)
    if (association.generic_class == GenericClass::Type && association.formal == type)
      return base_type(context, association.actual);
  return type;
}

// The subprogram that an actual names: the name's own target, else the one visible overload whose kind and
// parameter and result base types match the formal's with the generic types replaced. None when unsure.
EntityRef actual_subprogram(Context& context, NodeId actual, EntityRef formal,
                            std::span<const GenericAssociation> types) {
  EntityRef target = name_target(context, context.here(actual));
  if (target.is_set() && !context.error_node(target) && is_subprogram(context.kind(unalias(context, target))))
    return instantiated_subprogram(context, unalias(context, target));
  const TypeProfile& wanted = cached_type_profile(context, formal);
  if (!wanted.complete) return EntityRef{};
  std::vector<EntityRef> parameters;
  for (EntityRef parameter : wanted.parameters)
    parameters.push_back(substituted_base(context, types, parameter));
  EntityRef result = wanted.result.is_set() ? substituted_base(context, types, wanted.result) : EntityRef{};
  EntityRef chosen;
  for (EntityRef candidate : denoted(context, actual)) {
    candidate = instantiated_subprogram(context, unalias(context, candidate));
    if (!is_subprogram(context.kind(candidate))) continue;
    const TypeProfile& profile = cached_type_profile(context, candidate);
    if (!profile.complete || profile.parameters.size() != parameters.size() ||
        profile.result.is_set() != result.is_set())
      continue;
    bool same = !result.is_set() || base_type(context, profile.result) == result;
    for (std::size_t i = 0; same && i < parameters.size(); ++i)
      same = base_type(context, profile.parameters[i]) == parameters[i];
    if (!same) continue;
    if (chosen.is_set() && chosen != candidate) return EntityRef{};
    chosen = candidate;
  }
  return chosen;
}

std::vector<GenericAssociation> associations_of(Context& context, std::span<const NodeId> elements) {
  std::vector<GenericAssociation> out;
  // Subprograms last: their profiles are read with the generic types replaced.
  std::vector<std::pair<EntityRef, NodeId>> subprograms;
  for (NodeId element : elements) {
    const auto* association = context.node(element).get_if<vhdl_ast::AssociationElement>();
    if (association == nullptr || !association->actual.is_some()) continue;
    EntityRef formal = association->reference;
    if (!formal.is_set() || context.error_node(formal)) continue;
    NodeId actual = association->actual;
    switch (context.kind(formal)) {
      case NodeKind::InterfaceObjectDeclaration:
        out.push_back({formal, GenericClass::Constant, context.here(actual)});
        break;
      case NodeKind::InterfaceTypeDeclaration: {
        EntityRef type = denoted_entity(context, actual);
        if (type.is_set() && is_type(context.kind(type))) out.push_back({formal, GenericClass::Type, type});
        break;
      }
      case NodeKind::InterfaceSubprogramDeclaration:
        // A value attribute of a type (`integer'image`) stands for the subprogram itself.
        if (const auto* attribute = context.node(actual).get_if<vhdl_ast::AttributeName>();
            attribute != nullptr && !attribute->expression.is_some())
          out.push_back({formal, GenericClass::Subprogram, context.here(actual)});
        else
          subprograms.emplace_back(formal, actual);
        break;
      case NodeKind::InterfacePackageDeclaration: {
        EntityRef package = denoted_entity(context, actual);
        NodeKind kind = package.is_set() ? context.kind(package) : NodeKind::Error;
        if (kind == NodeKind::PackageInstantiationDeclaration ||
            kind == NodeKind::InterfacePackageDeclaration)
          out.push_back({formal, GenericClass::Package, package});
        break;
      }
      default:
        break;
    }
  }
  std::vector<GenericAssociation> types(out.begin(), out.end());
  for (auto [formal, actual] : subprograms) {
    EntityRef subprogram = actual_subprogram(context, actual, formal, types);
    if (subprogram.is_set()) out.push_back({formal, GenericClass::Subprogram, subprogram});
  }
  return out;
}

// Points the formals of the instantiation's own map at the instance's copies of the generics.
void retarget_generic_map(Context& context, std::span<const NodeId> elements, const InstanceRecord& record) {
  for (NodeId element : elements) {
    auto* association = context.current().node_mut(element).get_if<vhdl_ast::AssociationElement>();
    if (association == nullptr || association->reference.unit != record.uninstantiated_unit) continue;
    auto copy = record.copies.find(association->reference.node.value);
    if (copy == record.copies.end()) continue;
    switch (context.current().node(NodeId{copy->second}).kind()) {
      case NodeKind::InterfaceObjectDeclaration:
      case NodeKind::InterfaceTypeDeclaration:
      case NodeKind::InterfaceSubprogramDeclaration:
      case NodeKind::InterfacePackageDeclaration:
        context.current().node_mut(element).get<vhdl_ast::AssociationElement>().reference =
            context.here(NodeId{copy->second});
        break;
      default:
        break;
    }
  }
}

// Whether a generic subprogram fits a signature: as many parameters, a result exactly when the signature has
// one, and the same base type wherever a type mark denotes a type here and the candidate's type is not one
// of its own generic types (a mark that denotes nothing here may name such a generic type).
bool fits_signature(Context& context, const vhdl_ast::Signature& signature, EntityRef candidate) {
  const TypeProfile& profile = cached_type_profile(context, candidate);
  if (profile.parameters.size() != signature.parameter_types.size ||
      profile.result.is_set() != signature.return_type.is_some())
    return false;
  auto fits = [&](NodeId mark, EntityRef type) {
    EntityRef denoted_type = name_target(context, context.here(mark));
    if (!denoted_type.is_set()) denoted_type = bind_name_by_lookup(context, mark);
    if (!denoted_type.is_set() || context.error_node(denoted_type) || !type.is_set()) return true;
    if (context.kind(type) == NodeKind::InterfaceTypeDeclaration && type.unit == candidate.unit) return true;
    return base_type(context, denoted_type) == base_type(context, type);
  };
  for (std::size_t i = 0; i < profile.parameters.size(); ++i)
    if (!fits(signature.parameter_types[static_cast<std::uint32_t>(i)], profile.parameters[i])) return false;
  return !signature.return_type.is_some() || fits(signature.return_type, profile.result);
}

// The one candidate that the signature selects; none when none or several fit.
EntityRef chosen_by_signature(Context& context, NodeId signature, std::span<const EntityRef> candidates) {
  const auto* marks = context.node(signature).get_if<vhdl_ast::Signature>();
  if (marks == nullptr) return EntityRef{};
  vhdl_ast::Signature copy = *marks;
  EntityRef chosen;
  for (EntityRef candidate : candidates) {
    if (!fits_signature(context, copy, candidate)) continue;
    if (chosen.is_set()) return EntityRef{};
    chosen = candidate;
  }
  return chosen;
}

// Whether the uninstantiated unit owns an open region: it is being instantiated within itself, which is
// reported.
bool within_itself(Context& context, NodeId name, EntityRef uninstantiated) {
  for (const DeclarativeRegion& region : context.regions().regions())
    for (EntityRef owner : region.owners)
      if (owner == uninstantiated) {
        EntityRef error =
            context.report_error(context.node_span(name), VhdlDiagnosticKind::RecursiveInstantiation);
        set_name_target(context, name, error);
        return true;
      }
  return false;
}

// The uninstantiated unit that an instantiation's name denotes; reports what is surely wrong with it.
EntityRef uninstantiated_unit(Context& context, NodeId name, EntityClass expected) {
  EntityRef target = denoted_entity(context, name);
  if (!target.is_set() && denoted(context, name).empty()) report_if_names_nothing(context, name);
  if (!target.is_set() || context.error_node(target)) return EntityRef{};
  NodeKind kind = context.kind(target);
  bool package_expected = expected == EntityClass::Package;
  bool right_kind = package_expected
                        ? kind == NodeKind::PackageDeclaration
                        : kind == NodeKind::SubprogramDeclaration || kind == NodeKind::SubprogramBody;
  if (!right_kind || !is_uninstantiated(context, target)) {
    // Overloaded subprogram names are chosen among by the subprogram instantiation itself.
    EntityRef error = context.report_error(context.node_span(name), VhdlDiagnosticKind::WrongClass, {},
                                           vhdl_diagnostic::WrongClass{expected});
    set_name_target(context, name, error);
    return EntityRef{};
  }
  set_name_target(context, name, target);
  return within_itself(context, name, target) ? EntityRef{} : target;
}

GenericClass class_of(resolve::maps::MapRecord::Kind kind) {
  switch (kind) {
    case resolve::maps::MapRecord::Kind::Expression:
      return GenericClass::Constant;
    case resolve::maps::MapRecord::Kind::Subtype:
      return GenericClass::Type;
    case resolve::maps::MapRecord::Kind::Subprogram:
      return GenericClass::Subprogram;
    case resolve::maps::MapRecord::Kind::Package:
      return GenericClass::Package;
  }
  return GenericClass::Constant;
}

// Keeps (formal, actual) pairs of an instantiation in its node, for elaboration and lowering.
void store_pairs(Context& context, NodeId node, const std::vector<vhdl_ast::RefPair>& pairs) {
  std::span<vhdl_ast::RefPair> stored =
      context.current().arena().copy(std::span<const vhdl_ast::RefPair>(pairs));
  context.current().node_mut(node).visit([&](auto& payload) {
    if constexpr (requires { payload.pairs; }) payload.pairs = vhdl_ast::PairList::of(stored);
  });
}

struct Made {
  NodeId root;
  EntityRef uninstantiated;
  std::vector<std::pair<EntityRef, EntityRef>> bindings;
  // The map's (formal, actual) pairs, defaults chosen here included.
  std::vector<vhdl_ast::RefPair> associated;
};

Made make_instance(Context& context, NodeId node, EntityRef uninstantiated, const MapElements& elements,
                   const Designator& designator) {
  std::vector<GenericAssociation> associations;
  if (elements) {
    std::vector<EntityRef> formals = generics_of(context, uninstantiated);
    std::vector<resolve::maps::MapRecord> records =
        resolve::maps::resolve_map(context, node, *elements, formals, resolve::maps::MapKind::Generic);
    for (const resolve::maps::MapRecord& record : records)
      if (record.formal.is_set() && record.actual.is_set())
        associations.push_back({record.formal, class_of(record.kind), record.actual});
    // What the map's records leave out is taken from the elements where it is certain.
    for (const GenericAssociation& found : associations_of(context, *elements)) {
      bool covered = false;
      for (const GenericAssociation& known : associations) covered = covered || known.formal == found.formal;
      if (!covered) associations.push_back(found);
    }
  }
  std::vector<vhdl_ast::RefPair> associated;
  for (const GenericAssociation& association : associations)
    associated.push_back({association.formal, association.actual});
  std::optional<InstanceRecord> record = instantiate(context, uninstantiated, associations, node, designator);
  if (!record) return Made{NodeId{}, uninstantiated, {}, std::move(associated)};
  if (elements) retarget_generic_map(context, *elements, *record);
  return Made{record->root, uninstantiated, std::move(record->bindings), std::move(associated)};
}

// Stores the instance in a package instantiation or interface package, with the map's pairs and the
// instance's declarations as the node's own name table.
void store_package_instance(Context& context, NodeId node, const Made& made) {
  store_pairs(context, node, made.associated);
  vhdl_ast::DesignUnit& unit = context.current();
  unit.node_mut(node).visit([&](auto& payload) {
    if constexpr (requires { payload.instance.node; })
      payload.instance = vhdl_ast::AnalysisSlot{1, made.root};
    if constexpr (requires { payload.reference.unit; }) payload.reference = made.uninstantiated;
  });
  if (!made.root.is_some()) return;
  if (const vhdl_ast::ScopeTable* table = unit.declared_names(made.root)) {
    std::vector<vhdl_ast::ScopeEntry> entries(table->entries.begin(), table->entries.end());
    unit.set_region(node, entries);
  }
}

// After an uninstantiated unit that was not found and reported: the map's elements are bound to the report,
// so that they say nothing more.
void silence_map(Context& context, NodeId name, std::span<const NodeId> elements) {
  EntityRef error = name_target(context, context.here(name));
  if (!error.is_set() || !context.error_node(error)) return;
  for (NodeId element : elements) {
    if (auto* association = context.current().node_mut(element).get_if<vhdl_ast::AssociationElement>())
      association->reference = error;
    resolve::maps::mark_subtree(context, element, error);
  }
}

void instantiate_package(Context& context, NodeId node, NodeId name, const MapElements& elements,
                         const Designator& designator) {
  EntityRef uninstantiated = uninstantiated_unit(context, name, EntityClass::Package);
  if (!uninstantiated.is_set()) {
    if (elements) silence_map(context, name, *elements);
    return;
  }
  store_package_instance(context, node, make_instance(context, node, uninstantiated, elements, designator));
}

}  // namespace

void analyze_package_instantiation(Context& context, NodeId node) {
  const auto* instance = context.node(node).get_if<vhdl_ast::PackageInstantiationDeclaration>();
  if (instance == nullptr) return;
  std::vector<NodeId> elements(instance->generic_map.begin(), instance->generic_map.end());
  instantiate_package(context, node, instance->uninstantiated_name, elements, instance->name);
}

void analyze_interface_package(Context& context, NodeId node) {
  const auto* formal = context.node(node).get_if<vhdl_ast::InterfacePackageDeclaration>();
  if (formal == nullptr) return;
  MapElements elements;
  switch (formal->generic_map.kind) {
    case vhdl_ast::PackageGenericMap::Kind::List:
      elements.emplace(formal->generic_map.associations.begin(), formal->generic_map.associations.end());
      break;
    case vhdl_ast::PackageGenericMap::Kind::Default:
      elements.emplace();
      break;
    case vhdl_ast::PackageGenericMap::Kind::Box:
      break;
  }
  instantiate_package(context, node, formal->uninstantiated_name, elements, formal->name);
}

void analyze_subprogram_instantiation(Context& context, NodeId node) {
  const auto* instance = context.node(node).get_if<vhdl_ast::SubprogramInstantiationDeclaration>();
  if (instance == nullptr) return;
  NodeId name = instance->uninstantiated_name;
  bool functions = instance->is_function;
  bool has_signature = instance->signature.is_some();
  NodeId signature = instance->signature;
  Designator designator = instance->name;
  std::vector<NodeId> elements(instance->generic_map.begin(), instance->generic_map.end());

  Candidates denoted_by_name = denoted(context, name);
  std::vector<EntityRef> unaliased;
  for (EntityRef candidate : denoted_by_name) unaliased.push_back(unalias(context, candidate));
  CandidateList candidates = keep_uninstantiated_subprograms(context, unaliased, functions);
  if (candidates.size() > 1 && has_signature)
    if (EntityRef chosen = chosen_by_signature(context, signature, candidates); chosen.is_set()) {
      candidates.clear();
      candidates.push_back(chosen);
    }
  if (candidates.size() != 1) {
    if (denoted_by_name.empty()) {
      report_if_names_nothing(context, name);
      silence_map(context, name, elements);
      return;
    }
    // The name denotes something, but no generic subprogram of the declaration's kind.
    if (candidates.empty()) {
      for (EntityRef entity : unaliased)
        if (context.error_node(entity)) return;
      EntityClass expected = functions ? EntityClass::Function : EntityClass::Procedure;
      EntityRef error = context.report_error(context.node_span(name), VhdlDiagnosticKind::WrongClass, {},
                                             vhdl_diagnostic::WrongClass{expected});
      set_name_target(context, name, error);
      silence_map(context, name, elements);
      return;
    }
    // Several generic subprograms without a signature to choose: the name is ambiguous.
    if (candidates.size() > 1 && !has_signature) {
      std::vector<EntityRef> all(candidates.begin(), candidates.end());
      EntityRef error = visibility::report_ambiguous(context, context.node_span(name), all);
      set_name_target(context, name, error);
      silence_map(context, name, elements);
    }
    return;
  }
  EntityRef uninstantiated = candidates[0];
  set_name_target(context, name, uninstantiated);
  if (within_itself(context, name, uninstantiated)) {
    silence_map(context, name, elements);
    return;
  }
  if (designator.kind == Designator::Kind::Operator) {
    std::size_t count = 0;
    if (functions)
      context.node(uninstantiated).visit([&](const auto& payload) {
        if constexpr (requires { payload.parameters.size; }) count = payload.parameters.size;
      });
    declarations::check_operator_designator(context, 0, node, functions, designator, count);
  }
  Made made = make_instance(context, node, uninstantiated, elements, designator);
  // The bindings let a body analysed apart from the declaration be instantiated later the same way.
  std::vector<vhdl_ast::RefPair> pairs;
  for (const auto& [formal, actual] : made.bindings) pairs.push_back(vhdl_ast::RefPair{formal, actual});
  store_pairs(context, node, pairs);
  auto& payload = context.current().node_mut(node).get<vhdl_ast::SubprogramInstantiationDeclaration>();
  payload.instance = vhdl_ast::AnalysisSlot{1, made.root};
  payload.reference = uninstantiated;
}

}  // namespace vhdl_analyzer::generics
