#include "lowering/expressions/region_paths.h"

#include <vector>

#include "lowering/environment/identifier_text.h"
#include "lowering/expressions/path_segments.h"
#include "session/library_session.h"
#include "vhdl/ast/design_unit.h"

namespace lowering::expressions {

namespace {

using vhdl_ast::NodeKind;

std::string library_package_prefix(NodeStore& store, EntityRef package) {
  const vhdl_ast::DesignUnit* unit = store.unit(package.unit);
  std::string library =
      unit != nullptr ? environment::identifier_text(store.session().library(unit->library()).name.view())
                      : std::string();
  return ":" + library + ":" + declared_name_text(store, package).value_or("") + ":";
}

// The elements collected innermost first, joined outermost first.
std::string joined(const std::vector<std::string>& elements, bool entity_is_region) {
  std::string suffix;
  for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
    suffix += *element;
    if (element + 1 != elements.rend() || entity_is_region) suffix += ':';
  }
  return suffix;
}

// The generic package that a package instantiation declaration names; none for other instances.
EntityRef uninstantiated_package(NodeStore& store, EntityRef instantiation) {
  const vhdl_ast::Node* node = store.vhdl_node(instantiation);
  const auto* declaration =
      node != nullptr ? node->get_if<vhdl_ast::PackageInstantiationDeclaration>() : nullptr;
  return declaration != nullptr ? declaration->reference : EntityRef{};
}

bool inside_instance(const vhdl_ast::DesignUnit* unit, vhdl_ast::NodeId at) {
  vhdl_ast::NodeId parent = unit->parent(at);
  return parent && unit->node(parent).kind() == NodeKind::PackageInstantiationDeclaration;
}

}  // namespace

Internal<std::optional<RegionPath>> region_path(NodeStore& store, EntityRef entity,
                                                const PackageInstanceHomes* homes, InstanceCopies copies) {
  std::optional<PathSegment> own = path_segment(store, entity);
  if (!own) return util::Err{InternalError{environment::node_reference_text(entity) + " does not resolve"}};
  std::vector<std::string> elements(own->segments.begin(), own->segments.end());
  const vhdl_ast::DesignUnit* unit = store.unit(entity.unit);
  RegionPath path;
  auto done = [&](RegionPath::Kind kind, EntityRef region) {
    path.kind = kind;
    path.region = region;
    path.suffix = joined(elements, own->region);
    return std::optional<RegionPath>(std::move(path));
  };
  // Design units and the regions below them are their own start: the walk looks at the entity first.
  for (EntityRef ref = entity; ref.node; ref.node = unit->parent(ref.node)) {
    // The outermost copies of a unit copied for an instance take the instance's place.
    if (EntityRef place = store.place_of(ref.unit); place.is_set() && !unit->parent(ref.node)) {
      if (copies == InstanceCopies::AsWritten)
        if (EntityRef generic = uninstantiated_package(store, place); generic.is_set()) {
          path.prefix = library_package_prefix(store, generic);
          return done(RegionPath::Kind::Package, ref);
        }
      ref = place;
      unit = store.unit(place.unit);
    }
    if (homes != nullptr)
      if (auto home = homes->find(ref); home != homes->end() && home->second != ref) {
        ref = home->second;
        unit = store.unit(ref.unit);
      }
    auto node = read_node(store, ref);
    if (!node) return util::Err{std::move(node).error()};
    bool first = ref == entity;
    switch ((*node)->kind()) {
      case NodeKind::EntityDeclaration:
        return done(RegionPath::Kind::Hierarchy, ref);
      case NodeKind::ArchitectureBody: {
        EntityRef of = (*node)->get<vhdl_ast::ArchitectureBody>().reference;
        if (!of.is_set()) return util::Err{InternalError{"an architecture without its entity"}};
        return done(RegionPath::Kind::Hierarchy, of);
      }
      case NodeKind::GenerateStatementBody:
        return done(RegionPath::Kind::Hierarchy, ref);
      case NodeKind::ForGenerateStatement:
        // The parameter belongs to the body's region; the statement itself to the region around it.
        if (first) break;
        return done(RegionPath::Kind::Hierarchy,
                    EntityRef{ref.unit, (*node)->get<vhdl_ast::ForGenerateStatement>().body});
      case NodeKind::ProtectedTypeDeclaration:
      case NodeKind::ProtectedTypeBody:
        return done(RegionPath::Kind::ProtectedBody, ref);
      case NodeKind::PackageDeclaration:
      case NodeKind::PackageInstantiationDeclaration:
      case NodeKind::PackageBody: {
        EntityRef package = ref;
        if ((*node)->kind() == NodeKind::PackageBody) {
          package = (*node)->get<vhdl_ast::PackageBody>().reference;
          if (!package.is_set()) break;
        }
        if (!unit->parent(ref.node)) {
          path.prefix = library_package_prefix(store, package);
          return done(RegionPath::Kind::Package, ref);
        }
        // The copy of the uninstantiated package inside an instance stands for the instance itself.
        if (inside_instance(unit, ref.node)) {
          EntityRef generic = uninstantiated_package(store, EntityRef{ref.unit, unit->parent(ref.node)});
          if (copies == InstanceCopies::AtInstance || !generic.is_set()) break;
          path.prefix = library_package_prefix(store, generic);
          return done(RegionPath::Kind::Package, ref);
        }
        elements.push_back(declared_name_text(store, package).value_or(""));
        break;
      }
      case NodeKind::SubprogramDeclaration:
      case NodeKind::SubprogramBody:
        if (!first) elements.push_back(subprogram_signature(store, ref));
        break;
      case NodeKind::LoopStatement:
      case NodeKind::ProcessStatement:
      case NodeKind::BlockStatement:
        if (!first) {
          std::optional<PathSegment> label = path_segment(store, ref);
          elements.push_back(label && !label->segments.empty() ? label->segments.front() : std::string());
        }
        break;
      default:
        break;
    }
  }
  return std::optional<RegionPath>();
}

}  // namespace lowering::expressions
