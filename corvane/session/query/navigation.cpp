// Declaration navigation of the query index: where a declaration is written, the completion links towards
// first declarations, the canonical declaration of a name, definitions and implementations.
#include <algorithm>
#include <type_traits>
#include <variant>

#include "session/query/design_units.h"
#include "session/query/unit_collections.h"
#include "vhdl/tokenizer/tokenizer.h"

namespace session {
namespace {

using Span = source::file::Span;
using vhdl_ast::NodeKind;

constexpr int MAX_COMPLETION_STEPS = 16;
constexpr int MAX_CONTEXT_UNITS = 16;

std::uint64_t pack(DeclarationRef ref) { return (std::uint64_t{ref.unit.value} << 32) | ref.node.value; }

// The context items of a design unit's root, with a context declaration's own items after them.
std::vector<NodeId> context_items(const vhdl_ast::DesignUnit& unit) {
  std::vector<NodeId> items;
  if (unit.size() == 0) return items;
  unit.node(NodeId::from_index(0)).visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::ContextDeclaration>) {
      items.assign(payload.context_clause.begin(), payload.context_clause.end());
      items.insert(items.end(), payload.items.begin(), payload.items.end());
    } else if constexpr (requires { payload.context_items; }) {
      items.assign(payload.context_items.begin(), payload.context_items.end());
    }
  });
  return items;
}

bool is_interface(NodeKind kind) {
  return kind == NodeKind::InterfaceObjectDeclaration || kind == NodeKind::InterfaceTypeDeclaration ||
         kind == NodeKind::InterfaceSubprogramDeclaration || kind == NodeKind::InterfacePackageDeclaration;
}

bool same_designator(const std::optional<vhdl_ast::Designator>& a,
                     const std::optional<vhdl_ast::Designator>& b) {
  if (!a || !b || a->kind != b->kind) return false;
  switch (a->kind) {
    case vhdl_ast::Designator::Kind::Identifier:
      return a->identifier == b->identifier;
    case vhdl_ast::Designator::Kind::Operator:
      return a->op == b->op;
    case vhdl_ast::Designator::Kind::Character:
      return a->character == b->character;
    case vhdl_ast::Designator::Kind::None:
      return false;
  }
  return false;
}

// The generic and parameter lists of a subprogram declaration or body, or none.
std::optional<std::pair<vhdl_ast::NodeList, vhdl_ast::NodeList>> interface_lists(const vhdl_ast::Node& node) {
  if (const auto* p = node.get_if<vhdl_ast::SubprogramDeclaration>())
    return std::pair{p->generics, p->parameters};
  if (const auto* p = node.get_if<vhdl_ast::SubprogramBody>()) return std::pair{p->generics, p->parameters};
  return std::nullopt;
}

std::optional<std::pair<int, std::uint32_t>> position_in_lists(const vhdl_ast::Node& owner, NodeId node) {
  auto lists = interface_lists(owner);
  if (!lists) return std::nullopt;
  for (std::uint32_t i = 0; i < lists->first.size; ++i)
    if (lists->first[i] == node) return std::pair{0, i};
  for (std::uint32_t i = 0; i < lists->second.size; ++i)
    if (lists->second[i] == node) return std::pair{1, i};
  return std::nullopt;
}

}  // namespace

std::optional<DeclarationRef> DesignUnits::matching_interface(DeclarationRef from_interface,
                                                              DeclarationRef other_subprogram) const {
  const vhdl_ast::DesignUnit* unit = unit_slot(from_interface.unit);
  const vhdl_ast::Node* interface = node_of(from_interface.unit, from_interface.node);
  const vhdl_ast::Node* owner =
      interface ? node_of(from_interface.unit, unit->parent(from_interface.node)) : nullptr;
  const vhdl_ast::Node* other = node_of(other_subprogram.unit, other_subprogram.node);
  if (!owner || !other) return std::nullopt;
  auto position = position_in_lists(*owner, from_interface.node);
  auto lists = interface_lists(*other);
  if (!position || !lists) return std::nullopt;
  const vhdl_ast::NodeList& list = position->first == 0 ? lists->first : lists->second;
  if (position->second >= list.size) return std::nullopt;
  DeclarationRef candidate{other_subprogram.unit, list[position->second]};
  const vhdl_ast::Node* found = node_of(candidate.unit, candidate.node);
  if (!found || !same_designator(interface->declared_name(), found->declared_name())) return std::nullopt;
  return candidate;
}

DeclarationLocation DesignUnits::declaration_location(UnitKey unit, NodeId node) const {
  DeclarationRef current{unit, node};
  for (int step = 0; step < MAX_COMPLETION_STEPS; ++step) {
    const vhdl_ast::Node* found = node_of(current.unit, current.node);
    if (!found) return {};
    const vhdl_ast::DesignUnit& design_unit = *unit_slot(current.unit);
    switch (found->kind()) {
      case NodeKind::LibraryReference:
      case NodeKind::Error:
        return {};
      case NodeKind::ImplicitSubprogram:
      case NodeKind::ImplicitAlias: {
        vhdl_ast::EntityRef origin = found->origin();
        current = {origin.unit, origin.node};
        continue;
      }
      case NodeKind::ImplicitParameter:
        current = {current.unit, design_unit.parent(current.node)};
        continue;
      case NodeKind::ImplicitSignal:
        return {DeclarationLocation::FULL_SPAN, {}, current.unit, design_unit.span(current.node)};
      default:
        break;
    }
    Span full = design_unit.span(current.node);
    if (current.node == NodeId::from_index(0)) full.start = root_start(current.unit);
    return {DeclarationLocation::FULL_SPAN, {}, current.unit, full};
  }
  return {};
}

std::uint32_t DesignUnits::root_start(UnitKey unit) const {
  const vhdl_ast::DesignUnit& design_unit = *unit_slot(unit);
  NodeId root = NodeId::from_index(0);
  Span span = design_unit.span(root);
  std::uint32_t scan_start = span.start;
  for (NodeId item : context_items(design_unit))
    if (item && item.index() < design_unit.size())
      scan_start = std::max(scan_start, design_unit.span(item).end);
  std::uint32_t scan_end = std::max(scan_start, span.end);
  const source::file::SourceFile* file = design_unit.source_file();
  const source::file::SourceText* text = file ? file->contents() : nullptr;
  if (!text || scan_end > text->length()) return span.start;
  vhdl_lexer::Document document =
      vhdl_tokenizer::lex_and_tokenize(std::string(text->slice(scan_start, scan_end)));
  for (Span token : document.token_spans())
    if (token.start < token.end) return scan_start + token.start;
  return span.start;
}

DeclarationRef DesignUnits::completion_link(UnitKey unit, NodeId node) const {
  const vhdl_ast::Node* found = node_of(unit, node);
  DeclarationRef none{UnitKey::none(), NodeId::none()};
  if (!found) return none;
  vhdl_ast::EntityRef reference;
  if (const auto* alias = found->get_if<vhdl_ast::ImplicitAlias>())
    return {alias->aliased.ref.unit, alias->aliased.ref.node};
  if (const auto* body = found->get_if<vhdl_ast::SubprogramBody>()) reference = body->reference;
  if (const auto* body = found->get_if<vhdl_ast::PackageBody>()) reference = body->reference;
  if (const auto* constant = found->get_if<vhdl_ast::ConstantDeclaration>()) reference = constant->reference;
  if (const auto* type = found->get_if<vhdl_ast::TypeDeclaration>()) {
    const vhdl_ast::Node* definition = node_of(unit, type->definition);
    if (const auto* body = definition ? definition->get_if<vhdl_ast::ProtectedTypeBody>() : nullptr)
      reference = body->reference;
  }
  if (!reference.is_set() || (reference.unit == unit && reference.node == node)) return none;
  const vhdl_ast::Node* target = node_of(reference.unit, reference.node);
  if (!target || target->kind() == NodeKind::Error) return none;
  return {reference.unit, reference.node};
}

FollowResult DesignUnits::follow_node(UnitKey unit, NodeId node) const {
  DeclarationRef current{unit, node};
  for (int steps = 0;;) {
    if (steps > MAX_COMPLETION_STEPS - 1) return {true, current.unit, current.node};
    const vhdl_ast::Node* found = node_of(current.unit, current.node);
    if (!found || found->kind() == NodeKind::Error) return {};
    if (const auto* library = found->get_if<vhdl_ast::LibraryReference>())
      return {true, UnitKey::none(), NodeId{library->library.value}};
    ++steps;
    DeclarationRef link = completion_link(current.unit, current.node);
    if (link.unit) {
      current = link;
      continue;
    }
    if (found->kind() == NodeKind::TypeDeclaration) {
      const CompletionMaps& maps = completion_maps(current.unit);
      auto it = maps.incomplete_types.find(current.node.value);
      if (it != maps.incomplete_types.end()) {
        current = it->second;
        continue;
      }
    }
    if (is_interface(found->kind())) {
      const vhdl_ast::Node* owner = node_of(current.unit, unit_slot(current.unit)->parent(current.node));
      const auto* body = owner ? owner->get_if<vhdl_ast::SubprogramBody>() : nullptr;
      if (body) {
        DeclarationRef specification{body->reference.unit, body->reference.node};
        const vhdl_ast::Node* spec_node = node_of(specification.unit, specification.node);
        bool completes = spec_node &&
                         !(specification.unit == current.unit &&
                           specification.node == unit_slot(current.unit)->parent(current.node)) &&
                         (spec_node->kind() == NodeKind::SubprogramDeclaration ||
                          spec_node->kind() == NodeKind::SubprogramBody);
        if (completes)
          if (auto matched = matching_interface(current, specification)) {
            current = *matched;
            continue;
          }
      }
    }
    return {true, current.unit, current.node};
  }
}

DeclarationRef DesignUnits::follow_completions(DeclarationRef ref) const {
  for (int step = 0; step < MAX_COMPLETION_STEPS; ++step) {
    DeclarationRef link = completion_link(ref.unit, ref.node);
    if (!link.unit) break;
    ref = link;
  }
  return ref;
}

std::vector<DeclarationLocation> DesignUnits::definition(UnitKey position_unit,
                                                         NavigationTarget target) const {
  std::vector<DeclarationLocation> out;
  auto add = [&](DeclarationRef ref) {
    DeclarationLocation location = declaration_location(ref.unit, ref.node);
    if (location.kind != DeclarationLocation::NONE) out.push_back(location);
  };
  if (target.kind == Occurrence::UNRESOLVED) {
    for (DeclarationRef candidate : error_candidates(target.unit, target.node))
      add(follow_completions(candidate));
    return out;
  }
  if (target.kind != Occurrence::DENOTES) return out;
  FollowResult followed =
      target.unit ? follow_node(target.unit, target.node) : FollowResult{true, UnitKey::none(), target.node};
  if (followed.found && !followed.unit) {
    LibraryKey library = followed.library();
    std::vector<UnitKey> first{position_unit};
    if (const vhdl_ast::DesignUnit* unit = unit_slot(position_unit)) {
      DeclarationRef primary{UnitKey::none(), NodeId::none()};
      const vhdl_ast::Node& root = unit->node(NodeId::from_index(0));
      if (const auto* body = root.get_if<vhdl_ast::PackageBody>()) primary = {body->reference.unit, {}};
      if (const auto* architecture = root.get_if<vhdl_ast::ArchitectureBody>())
        primary = {architecture->reference.unit, {}};
      if (primary.unit && primary.unit != position_unit && unit_slot(primary.unit))
        first.push_back(primary.unit);
    }
    for (UnitKey unit : first)
      if (auto found = library_clauses(unit, library); !found.empty()) return found;
    std::vector<UnitKey> stack;
    for (UnitKey unit : first)
      for (UnitKey context : context_declarations(unit)) stack.push_back(context);
    std::vector<UnitKey> visited;
    while (!stack.empty()) {
      UnitKey unit = stack.back();
      stack.pop_back();
      if (std::ranges::find(visited, unit) != visited.end() || visited.size() >= MAX_CONTEXT_UNITS) continue;
      visited.push_back(unit);
      if (auto found = library_clauses(unit, library); !found.empty()) return found;
      for (UnitKey context : context_declarations(unit)) stack.push_back(context);
    }
    return out;
  }
  add(follow_completions({target.unit, target.node}));
  return out;
}

std::vector<DeclarationRef> DesignUnits::error_candidates(UnitKey unit, NodeId node) const {
  const vhdl_ast::Node* found = node_of(unit, node);
  const auto* error = found ? found->get_if<vhdl_ast::Error>() : nullptr;
  if (!error) return {};
  const vhdl_ast::DesignUnit& design_unit = *unit_slot(unit);
  if (!error->diagnostic || error->diagnostic.index() >= design_unit.diagnostics().size()) return {};
  const vhdl_diagnostic::Diagnostic& diagnostic = design_unit.diagnostic(error->diagnostic);
  std::vector<DeclarationRef> out;
  if (const auto* ambiguous = std::get_if<vhdl_diagnostic::AmbiguousName>(&diagnostic.payload)) {
    for (ast_core::EntityRef candidate : ambiguous->candidates)
      out.push_back({candidate.unit, candidate.node});
    return out;
  }
  for (const vhdl_diagnostic::RelatedDeclaration& related : diagnostic.related)
    out.push_back({related.declaration.unit, related.declaration.node});
  return out;
}

std::vector<DeclarationRef> DesignUnits::completions(UnitKey unit, NodeId node) const {
  const vhdl_ast::DesignUnit* design_unit = unit_slot(unit);
  if (!design_unit) return {};
  std::vector<UnitKey> searched{unit};
  const vhdl_ast::Node& root = design_unit->node(NodeId::from_index(0));
  if (const auto* package = root.get_if<vhdl_ast::PackageDeclaration>()) {
    if (package->name.kind == vhdl_ast::Designator::Kind::Identifier)
      if (UnitKey body =
              unit_by_name(design_unit->library(),
                           DesignUnitName::of(vhdl_ast::UnitName::package_body(package->name.identifier))))
        searched.push_back(body);
  } else if (const auto* entity = root.get_if<vhdl_ast::EntityDeclaration>()) {
    if (entity->name.kind == vhdl_ast::Designator::Kind::Identifier)
      for (UnitKey architecture : architectures_of(design_unit->library(), entity->name.identifier))
        searched.push_back(architecture);
  }
  std::vector<DeclarationRef> out;
  std::uint64_t key = pack({unit, node});
  for (UnitKey each : searched) {
    const CompletionMaps& maps = completion_maps(each);
    auto it = maps.completing.find(key);
    if (it == maps.completing.end()) continue;
    for (NodeId completing : it->second) out.push_back({each, completing});
  }
  return out;
}

std::vector<DeclarationLocation> DesignUnits::library_clauses(UnitKey unit, LibraryKey library) const {
  const vhdl_ast::DesignUnit* design_unit = unit_slot(unit);
  if (!design_unit) return {};
  std::vector<DeclarationLocation> out;
  for (NodeId item : context_items(*design_unit)) {
    const vhdl_ast::Node* found = node_of(unit, item);
    const auto* clause = found ? found->get_if<vhdl_ast::LibraryClause>() : nullptr;
    if (!clause) continue;
    for (const vhdl_ast::LibraryName& name : clause->names) {
      const vhdl_ast::Node* target = node_of(name.ref.unit, name.ref.node);
      const auto* reference = target ? target->get_if<vhdl_ast::LibraryReference>() : nullptr;
      if (reference && reference->library == library)
        out.push_back(
            {DeclarationLocation::WITH_NAME, Span{name.start, name.end}, unit, design_unit->span(item)});
    }
  }
  return out;
}

std::vector<UnitKey> DesignUnits::context_declarations(UnitKey unit) const {
  const vhdl_ast::DesignUnit* design_unit = unit_slot(unit);
  if (!design_unit) return {};
  std::vector<UnitKey> out;
  for (NodeId item : context_items(*design_unit)) {
    const vhdl_ast::Node* found = node_of(unit, item);
    const auto* reference = found ? found->get_if<vhdl_ast::ContextReference>() : nullptr;
    if (!reference) continue;
    for (NodeId name : reference->names) {
      std::optional<DeclarationRef> target = resolved_declaration(*design_unit, name);
      if (!target || target->node != NodeId::from_index(0)) continue;
      const vhdl_ast::Node* root = node_of(target->unit, target->node);
      if (root && root->kind() == NodeKind::ContextDeclaration) out.push_back(target->unit);
    }
  }
  return out;
}

std::vector<DeclarationLocation> DesignUnits::implementation(UnitKey unit, NodeId node) const {
  const vhdl_ast::Node* found = node_of(unit, node);
  if (!found) return {};
  std::vector<DeclarationRef> pairs;
  const vhdl_ast::DesignUnit& design_unit = *unit_slot(unit);
  NodeId root = NodeId::from_index(0);
  if (const auto* entity = found->get_if<vhdl_ast::EntityDeclaration>()) {
    if (entity->name.kind == vhdl_ast::Designator::Kind::Identifier)
      for (UnitKey architecture : architectures_of(design_unit.library(), entity->name.identifier))
        pairs.push_back({architecture, root});
  } else if (const auto* package = found->get_if<vhdl_ast::PackageDeclaration>(); package && node == root) {
    if (package->name.kind == vhdl_ast::Designator::Kind::Identifier)
      if (UnitKey body =
              unit_by_name(design_unit.library(),
                           DesignUnitName::of(vhdl_ast::UnitName::package_body(package->name.identifier))))
        pairs.push_back({body, root});
  } else if (found->kind() == NodeKind::PackageDeclaration ||
             found->kind() == NodeKind::SubprogramDeclaration || found->kind() == NodeKind::TypeDeclaration ||
             found->kind() == NodeKind::ConstantDeclaration) {
    pairs = completions(unit, node);
  }
  std::vector<DeclarationLocation> out;
  for (DeclarationRef pair : pairs) {
    DeclarationLocation location = declaration_location(pair.unit, pair.node);
    if (location.kind != DeclarationLocation::NONE) out.push_back(location);
  }
  return out;
}

}  // namespace session
