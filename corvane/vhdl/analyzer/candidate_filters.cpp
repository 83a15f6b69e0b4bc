#include "vhdl/analyzer/candidate_filters.h"

#include "vhdl/analyzer/declarations/declare.h"

namespace vhdl_analyzer {

namespace {

constexpr int MAX_STEPS = 64;

template <class Subprogram>
bool is_uninstantiated(const Subprogram& subprogram, bool functions) {
  return subprogram.is_function == functions && subprogram.generics.size != 0 &&
         subprogram.generic_map.size == 0;
}

}  // namespace

bool matches_signature_profile(const Context& context, EntityRef candidate, const TypeProfile* profile) {
  if (profile == nullptr) return true;
  const TypeProfile& found = cached_type_profile(context, candidate);
  if (found.parameters.size() != profile->parameters.size() || !(found.result == profile->result))
    return false;
  for (std::size_t i = 0; i < found.parameters.size(); ++i)
    if (!(found.parameters[i] == profile->parameters[i])) return false;
  return true;
}

bool matches_entity_class(const Context& context, EntityRef candidate, vhdl_ast::EntityClass entity_class) {
  if (!declarations::entity_class_matches(context, candidate, entity_class)) return false;
  EntityRef at = candidate;
  for (int step = 0; step < MAX_STEPS; ++step) {
    const auto* alias = context.node(at).get_if<vhdl_ast::AliasDeclaration>();
    if (alias == nullptr) return true;
    EntityRef name{at.unit, alias->aliased_name};
    NodeKind kind = context.kind(name);
    if (kind == NodeKind::IndexedName || kind == NodeKind::SliceName) return false;
    if (kind != NodeKind::SimpleName && kind != NodeKind::SelectedName) return true;
    EntityRef target = name_target(context, name);
    if (!target.is_set() || target == at) return true;
    if (context.kind(target) == NodeKind::ElementDeclaration) return false;
    at = target;
  }
  return true;
}

CandidateList keep_uninstantiated_subprograms(const Context& context, std::span<const EntityRef> candidates,
                                              bool functions) {
  CandidateList kept;
  for (EntityRef candidate : candidates) {
    const Node& node = context.node(candidate);
    bool keep = false;
    if (const auto* declaration = node.get_if<vhdl_ast::SubprogramDeclaration>())
      keep = is_uninstantiated(*declaration, functions);
    if (const auto* body = node.get_if<vhdl_ast::SubprogramBody>())
      keep = is_uninstantiated(*body, functions);
    if (keep) kept.push_back(candidate);
  }
  return kept;
}

bool is_generic_subprogram(const Context& context, EntityRef entity) {
  const Node& node = context.node(unalias(context, entity));
  if (const auto* declaration = node.get_if<vhdl_ast::SubprogramDeclaration>())
    return is_uninstantiated(*declaration, declaration->is_function);
  if (const auto* body = node.get_if<vhdl_ast::SubprogramBody>())
    return is_uninstantiated(*body, body->is_function);
  return false;
}

bool is_uninstantiated_subprogram(Context& context, EntityRef entity) {
  if (!is_generic_subprogram(context, entity)) return false;
  EntityRef target = unalias(context, entity);
  if (context.regions().find_owned(target) != nullptr) return false;
  // Copies made by instantiation (the instance of a subprogram itself among them) are left alone.
  const vhdl_ast::DesignUnit* unit = context.unit(target.unit);
  return unit != nullptr && !unit->origin(target.node).has_value();
}

EntityRef type_mark_base_type(const Context& context, EntityRef mark) {
  EntityRef target = name_target(context, mark);
  return target.is_set() ? base_type(context, target) : mark;
}

std::vector<EntityRef> type_mark_base_types(const Context& context, std::span<const NodeId> marks) {
  std::vector<EntityRef> out;
  out.reserve(marks.size());
  for (NodeId mark : marks) {
    if (mark.index() >= context.current().size()) util::fatal("a type mark is a node of the current unit");
    EntityRef target = name_target(context, context.here(mark));
    out.push_back(target.is_set() ? base_type(context, target) : EntityRef{});
  }
  return out;
}

}  // namespace vhdl_analyzer
