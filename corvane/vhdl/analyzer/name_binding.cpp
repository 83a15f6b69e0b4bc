#include "vhdl/analyzer/name_binding.h"

#include "vhdl/analyzer/context_clause.h"
#include "vhdl/analyzer/generics/instance_queries.h"
#include "vhdl/analyzer/homographs.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer {

Candidates select_in_construct(Context& context, EntityRef construct, const Designator& designator) {
  Candidates out;
  context.ensure_loaded(construct.unit);
  construct = unalias(context, construct);
  if (const auto* library = context.node(construct).get_if<vhdl_ast::LibraryReference>()) {
    if (designator.kind != Designator::Kind::Identifier) return out;
    UnitId unit =
        context.loader().unit_by_name(library->library, vhdl_ast::UnitName::primary(designator.identifier));
    if (!unit.is_some()) return out;
    auto loaded = context.load_unit(unit);
    if (loaded.ok()) out.push_back(loaded.value());
    return out;
  }
  visibility::VisibleSet selected = visibility::select_in_construct(context, construct, designator);
  for (EntityRef entity : selected.items()) out.push_back(entity);
  return out;
}

Candidates visible_declarations(Context& context, const Designator& designator) {
  Candidates out;
  for (EntityRef entity : visibility::lookup_kept(context, designator).declarations) out.push_back(entity);
  return out;
}

bool lookup_is_complete(Context& context) {
  if (!context.analysing_standard() && !context.standard(StandardSlot::Standard).unit.is_some()) return false;
  // Members of a package instance are known once its copy is made.
  auto members_known = [&](EntityRef members) {
    NodeKind kind = context.kind(members);
    return kind == NodeKind::PackageDeclaration || (kind == NodeKind::PackageInstantiationDeclaration &&
                                                    generics::instance_root(context, members).is_set());
  };
  for (const DeclarativeRegion& region : context.regions().regions())
    for (const UseItem& item : region.use_items)
      if (item.kind == UseItem::Kind::Members && !members_known(item.members)) return false;
  return true;
}

EntityRef report_undefined_name(Context& context, NodeId name, const Designator& designator) {
  EntityRef error = context.report_error(context.node_span(name), VhdlDiagnosticKind::UndefinedName, {},
                                         vhdl_diagnostic::Name{owned_designator(designator)});
  set_name_target(context, name, error);
  return error;
}

EntityRef report_unit_not_found(Context& context, NodeId name, LibraryId library,
                                const Designator& designator) {
  vhdl_ast::UnitName unit_name = vhdl_ast::UnitName::primary(designator.identifier);
  VhdlDiagnosticKind kind = VhdlDiagnosticKind::DesignUnitNotFound;
  vhdl_diagnostic::Payload payload = vhdl_diagnostic::DesignUnitNotFound{library, unit_name_text(unit_name)};
  if (UnitId unit = context.loader().unit_by_name(library, unit_name); unit.is_some()) {
    auto loaded = context.load_unit(unit);
    if (!loaded.ok()) payload = context::load_error_payload(loaded.error(), library, unit_name, kind);
  }
  EntityRef error = context.report_error(context.node_span(name), kind, {}, std::move(payload));
  set_name_target(context, name, error);
  return error;
}

EntityRef report_if_undeclared(Context& context, NodeId name, const Designator& designator) {
  const visibility::LookupResult& found = visibility::lookup_kept(context, designator);
  if (found.outcome != visibility::LookupResult::Outcome::NotFound || found.in_progress ||
      !lookup_is_complete(context))
    return EntityRef{};
  return report_undefined_name(context, name, designator);
}

EntityRef report_if_hidden_or_undeclared(Context& context, NodeId name, const Designator& designator) {
  visibility::LookupResult found = visibility::lookup(context, designator, false);
  if (found.outcome != visibility::LookupResult::Outcome::Ambiguous)
    return report_if_undeclared(context, name, designator);
  EntityRef error = visibility::report_ambiguous(context, context.node_span(name), found.declarations);
  set_name_target(context, name, error);
  return error;
}

EntityRef report_if_names_nothing(Context& context, NodeId name) {
  const Node& node = context.node(name);
  if (const auto* simple = node.get_if<vhdl_ast::SimpleName>())
    return report_if_undeclared(context, name, Designator::of(simple->identifier));
  const auto* selected = node.get_if<vhdl_ast::SelectedName>();
  if (selected == nullptr || selected->suffix_all) return EntityRef{};
  EntityRef prefix = name_target(context, context.here(selected->prefix));
  if (!prefix.is_set()) return report_if_names_nothing(context, selected->prefix);
  if (context.error_node(prefix) || !lookup_is_complete(context)) return EntityRef{};
  prefix = unalias(context, prefix);
  if (const auto* library = context.node(prefix).get_if<vhdl_ast::LibraryReference>()) {
    if (selected->suffix.kind != Designator::Kind::Identifier) return EntityRef{};
    return report_unit_not_found(context, name, library->library, selected->suffix);
  }
  if (context.kind(prefix) == NodeKind::PackageDeclaration)
    return report_undefined_name(context, name, selected->suffix);
  return EntityRef{};
}

bool is_uninstantiated_package(Context& context, EntityRef entity) {
  const auto* package = context.node(entity).get_if<vhdl_ast::PackageDeclaration>();
  if (package == nullptr || package->generics.empty() || !package->generic_map.empty()) return false;
  return context.regions().find_owned(entity) == nullptr;
}

bool report_if_selects_in_uninstantiated_package(Context& context, NodeId name) {
  const auto* selected = context.current().node(name).get_if<vhdl_ast::SelectedName>();
  if (selected == nullptr) return false;
  EntityRef prefix = name_target(context, context.here(selected->prefix));
  if (!prefix.is_set() || !is_uninstantiated_package(context, unalias(context, prefix))) return false;
  set_name_target(context, name,
                  context.report_error(context.node_span(name), VhdlDiagnosticKind::NotSelectable));
  return true;
}

void set_name_target(Context& context, NodeId name, EntityRef target) {
  vhdl_ast::Node& node = context.current().node_mut(name);
  node.visit([&](auto& payload) {
    if constexpr (requires { payload.target; }) {
      if constexpr (std::is_same_v<decltype(payload.target), EntityRef>) payload.target = target;
    }
  });
}

namespace {

constexpr int MAX_PREFIX_DEPTH = 32;

EntityRef bind_at_depth(Context& context, NodeId name, int depth) {
  if (depth > MAX_PREFIX_DEPTH) return EntityRef{};
  const Node& node = context.node(name);
  Candidates candidates;
  if (const auto* simple = node.get_if<vhdl_ast::SimpleName>()) {
    candidates = visible_declarations(context, Designator::of(simple->identifier));
  } else if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
    if (selected->suffix_all) return EntityRef{};
    Designator suffix = selected->suffix;
    NodeId prefix_id = selected->prefix;
    EntityRef prefix = bind_at_depth(context, prefix_id, depth + 1);
    if (!prefix.is_set()) return EntityRef{};
    candidates = select_in_construct(context, prefix, suffix);
  } else if (const auto* op = node.get_if<vhdl_ast::OperatorSymbol>()) {
    candidates = visible_declarations(context, Designator::of_operator(op->op));
  } else if (const auto* character = node.get_if<vhdl_ast::CharacterLiteral>()) {
    candidates = visible_declarations(context, Designator::of_character(character->character));
  } else {
    return EntityRef{};
  }
  if (candidates.size() != 1) return EntityRef{};
  set_name_target(context, name, candidates[0]);
  return candidates[0];
}

// Whether the candidate's parameter and result base types are exactly the signature's.
bool fits_signature(Context& context, const vhdl_ast::Signature& signature, EntityRef candidate) {
  const TypeProfile& profile = cached_type_profile(context, candidate);
  if (!profile.complete || profile.parameters.size() != signature.parameter_types.size ||
      profile.result.is_set() != signature.return_type.is_some())
    return false;
  auto fits = [&](NodeId mark, EntityRef type) {
    EntityRef denoted = bind_at_depth(context, mark, 0);
    return denoted.is_set() && context.type_entity(denoted) && base_type(context, denoted) == type;
  };
  for (std::size_t i = 0; i < profile.parameters.size(); ++i)
    if (!fits(signature.parameter_types[static_cast<std::uint32_t>(i)], profile.parameters[i])) return false;
  return !signature.return_type.is_some() || fits(signature.return_type, profile.result);
}

}  // namespace

Candidates name_candidates(Context& context, NodeId name) {
  const Node& node = context.node(name);
  if (const auto* simple = node.get_if<vhdl_ast::SimpleName>())
    return visible_declarations(context, Designator::of(simple->identifier));
  if (const auto* op = node.get_if<vhdl_ast::OperatorSymbol>())
    return visible_declarations(context, Designator::of_operator(op->op));
  if (const auto* character = node.get_if<vhdl_ast::CharacterLiteral>())
    return visible_declarations(context, Designator::of_character(character->character));
  if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
    if (selected->suffix_all) return {};
    Designator suffix = selected->suffix;
    EntityRef prefix = bind_at_depth(context, selected->prefix, 1);
    if (!prefix.is_set()) return {};
    return select_in_construct(context, prefix, suffix);
  }
  return {};
}

EntityRef bind_name_by_lookup(Context& context, NodeId name) { return bind_at_depth(context, name, 0); }

EntityRef bind_type_mark(Context& context, NodeId name) {
  NodeKind kind = context.current().node(name).kind();
  if (kind != NodeKind::SimpleName && kind != NodeKind::SelectedName) return EntityRef{};
  Candidates candidates = name_candidates(context, name);
  if (candidates.size() != 1 || context.kind(candidates[0]) == NodeKind::Error ||
      !context.type_entity(candidates[0]))
    return EntityRef{};
  set_name_target(context, name, candidates[0]);
  return candidates[0];
}

EntityRef bind_name_by_signature(Context& context, NodeId name, NodeId signature) {
  return bind_by_signature_among(context, name, signature, name_candidates(context, name));
}

EntityRef bind_by_signature_among(Context& context, NodeId name, NodeId signature,
                                  const Candidates& candidates) {
  const auto* marks = context.current().node(signature).get_if<vhdl_ast::Signature>();
  if (marks == nullptr) return EntityRef{};
  vhdl_ast::Signature copy = *marks;
  EntityRef chosen;
  for (EntityRef candidate : candidates) {
    if (!is_overloadable(context, candidate) || !fits_signature(context, copy, candidate)) continue;
    if (chosen.is_set()) return EntityRef{};
    chosen = candidate;
  }
  if (chosen.is_set()) set_name_target(context, name, chosen);
  return chosen;
}

bool fits_none_surely(Context& context, NodeId signature, const Candidates& candidates) {
  const auto* marks = context.current().node(signature).get_if<vhdl_ast::Signature>();
  if (marks == nullptr || candidates.empty()) return false;
  vhdl_ast::Signature copy = *marks;
  auto denotes_type = [&](NodeId mark) {
    EntityRef denoted = bind_at_depth(context, mark, 0);
    return denoted.is_set() && context.kind(denoted) != NodeKind::Error && context.type_entity(denoted);
  };
  for (NodeId mark : copy.parameter_types)
    if (!denotes_type(mark)) return false;
  if (copy.return_type.is_some() && !denotes_type(copy.return_type)) return false;
  for (EntityRef candidate : candidates)
    if (!is_overloadable(context, candidate) || !cached_type_profile(context, candidate).complete ||
        fits_signature(context, copy, candidate))
      return false;
  return true;
}

ConversionBinding bind_conversion_function(Context& context, NodeId name, EntityRef parameter,
                                           EntityRef result) {
  Candidates candidates = name_candidates(context, name);
  if (candidates.empty()) return {ConversionBinding::Kind::NotFunctions, {}};
  SmallList<EntityRef, 4> fitting;
  for (EntityRef named : candidates) {
    // An instance of a generic function, or an alias of one, is bound as the instance's copy, as a call
    // of it is.
    EntityRef instance = generics::instantiated_subprogram(context, unalias(context, named));
    EntityRef candidate = instance != unalias(context, named) ? instance : named;
    if (!is_overloadable(context, candidate)) return {ConversionBinding::Kind::NotFunctions, {}};
    const TypeProfile& profile = cached_type_profile(context, candidate);
    if (!profile.complete) return {ConversionBinding::Kind::Ambiguous, {}};
    if (profile.result.is_set() && profile.parameters.size() == 1 && profile.parameters[0] == parameter)
      fitting.push_back(candidate);
  }
  // Among functions of the same parameter type the actual's type picks the one whose result it is.
  if (fitting.size() > 1 && result.is_set()) {
    SmallList<EntityRef, 4> narrowed;
    for (EntityRef candidate : fitting)
      if (cached_type_profile(context, candidate).result == result) narrowed.push_back(candidate);
    fitting = narrowed;
  }
  if (fitting.empty()) return {ConversionBinding::Kind::NoneFits, {}};
  if (fitting.size() > 1) return {ConversionBinding::Kind::Ambiguous, {}, fitting};
  set_name_target(context, name, fitting[0]);
  return {ConversionBinding::Kind::Bound, fitting[0]};
}

NodeId part_prefix(const Context& context, NodeId name) {
  const Node& node = context.node(name);
  if (const auto* indexed = node.get_if<vhdl_ast::IndexedName>()) return indexed->prefix;
  if (const auto* slice = node.get_if<vhdl_ast::SliceName>()) return slice->prefix;
  if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) return slicing->prefix;
  if (const auto* applied = node.get_if<vhdl_ast::ApplyArguments>()) return applied->prefix;
  if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
    EntityRef element = name_target(context, context.here(name));
    if (element.is_set() && context.kind(element) == NodeKind::ElementDeclaration) return selected->prefix;
  }
  return NodeId{};
}

}  // namespace vhdl_analyzer
