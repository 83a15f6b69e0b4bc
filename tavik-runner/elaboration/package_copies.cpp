// Package instances of their own.
#include "elaboration/package_copies.h"

#include <algorithm>

#include "lowering/environment/unit_copies.h"
#include "util/fatal.h"
#include "vhdl/analyzer/generics/copy_nodes.h"
#include "vhdl/analyzer/generics/instantiate.h"
#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/traversal.h"

namespace elaboration {

namespace {

using ast_core::NodeId;
using ast_core::UnitId;
using vhdl_analyzer::generics::CopyMap;
using vhdl_ast::DesignUnit;

constexpr int MAX_ORIGIN_STEPS = 64;

// The node and its children at any depth, in index order.
std::vector<NodeId> subtree(const DesignUnit& unit, NodeId root) {
  std::vector<NodeId> nodes;
  std::vector<NodeId> stack{root};
  while (!stack.empty()) {
    NodeId node = stack.back();
    stack.pop_back();
    if (!node.is_some() || node.index() >= unit.size() ||
        std::find(nodes.begin(), nodes.end(), node) != nodes.end())
      continue;
    nodes.push_back(node);
    vhdl_ast::visit_children(unit.node(node), [&](NodeId child) { stack.push_back(child); });
  }
  std::sort(nodes.begin(), nodes.end(), [](NodeId a, NodeId b) { return a.index() < b.index(); });
  return nodes;
}

// One source of copies: its unit, the nodes copied from it and where each copy goes.
struct Source {
  UnitId id;
  const DesignUnit* unit = nullptr;
  std::vector<NodeId> nodes;
  CopyMap copies;
};

class Copier {
 public:
  Copier(Environment& environment, const PackageSources& sources)
      : store_(environment.store), sources_(sources), id_(environment.store.new_unit_id()) {
    // The implicit operations of a generic type lead to those of this copy's actual, not to those of the
    // actual that the first instance gave the type.
    for (const auto& [formal, actual] : sources_.actuals) {
      const vhdl_ast::Node* node = store_.vhdl_node(formal);
      if (node == nullptr || node->kind() != vhdl_ast::NodeKind::InterfaceTypeDeclaration) continue;
      for (const auto& [operation, counterpart] :
           vhdl_analyzer::generics::implicit_operation_pairs(store_.context(), formal, actual))
        operations_.insert_or_assign(operation, counterpart);
    }
  }

  PackageCopy run() {
    const DesignUnit* template_unit = store_.unit(sources_.uninstantiated.unit);
    const DesignUnit* instance_unit = store_.unit(sources_.instance.unit);
    TAVIK_ASSERT(template_unit != nullptr && instance_unit != nullptr, "a copied package instance is loaded");
    const auto& package =
        template_unit->node(sources_.uninstantiated.node).get<vhdl_ast::PackageDeclaration>();
    // A body unit of its own keeps its node ids; the instance's declarations and the constant generics
    // follow it.
    sources_list_.reserve(3);
    if (sources_.body.is_set()) {
      Source& body = add_source(sources_.body.unit);
      if (sources_.body.unit != sources_.uninstantiated.unit && sources_.body.node == body.unit->root()) {
        for (std::size_t index = 0; index < body.unit->size(); ++index)
          place(body, NodeId::from_index(index));
      } else {
        for (NodeId node : environment::nodes_below(*body.unit, sources_.body.node)) place(body, node);
      }
    }
    Source& instance = add_source(sources_.instance.unit);
    for (NodeId node : environment::nodes_below(*instance_unit, sources_.instance.node))
      place(instance, node);
    Source& generics = add_source(sources_.uninstantiated.unit);
    PackageCopy copy;
    for (NodeId generic : package.generics) {
      // The defaults of a generic subprogram's parameters, which its calls take, read this copy's generics.
      if (const auto* subprogram =
              template_unit->node(generic).get_if<vhdl_ast::InterfaceSubprogramDeclaration>())
        for (NodeId parameter : subprogram->parameters)
          if (const auto* object =
                  template_unit->node(parameter).get_if<vhdl_ast::InterfaceObjectDeclaration>();
              object != nullptr && object->default_value.is_some())
            for (NodeId node : subtree(*template_unit, object->default_value))
              if (generics.copies.find(node.value) == generics.copies.end()) place(generics, node);
      if (template_unit->node(generic).kind() != vhdl_ast::NodeKind::InterfaceObjectDeclaration) continue;
      // Generics declared together (`constant lo, hi : t`) share their subtype indication: copied once.
      for (NodeId node : subtree(*template_unit, generic))
        if (generics.copies.find(node.value) == generics.copies.end()) place(generics, node);
      copy.generics.push_back(NodeId{generics.copies.at(generic.value)});
    }
    // The nodes of the uninstantiated package that the instance copied stand for their copies here.
    for (NodeId node : instance.nodes) {
      std::optional<EntityRef> origin = instance_unit->origin(node);
      for (int step = 0; origin && step < MAX_ORIGIN_STEPS; ++step) {
        if (origin->unit == sources_.uninstantiated.unit) {
          moved_.try_emplace(*origin, EntityRef{id_, NodeId{instance.copies.at(node.value)}});
          break;
        }
        const DesignUnit* unit = store_.unit(origin->unit);
        origin = unit != nullptr ? unit->origin(origin->node) : std::nullopt;
      }
    }
    for (NodeId node : instance.nodes)
      copy.instance_nodes.emplace_back(EntityRef{instance.id, node},
                                       EntityRef{id_, NodeId{instance.copies.at(node.value)}});
    copy.unit = id_;
    copy.declaration = NodeId{instance.copies.at(sources_.instance.node.value)};
    if (sources_.body.is_set()) copy.body = NodeId{sources_list_.front().copies.at(sources_.body.node.value)};
    build(copy);
    return copy;
  }

 private:
  Source& add_source(UnitId id) {
    Source& source = sources_list_.emplace_back();
    source.id = id;
    source.unit = store_.unit(id);
    return source;
  }

  void place(Source& source, NodeId node) {
    source.nodes.push_back(node);
    NodeId copy = NodeId::from_index(placed_++);
    source.copies.emplace(node.value, copy.value);
    moved_.emplace(EntityRef{source.id, node}, EntityRef{id_, copy});
  }

  void rewrite(EntityRef& ref) const {
    if (auto actual = sources_.actuals.find(ref); actual != sources_.actuals.end()) {
      ref = actual->second;
      return;
    }
    if (auto operation = operations_.find(ref); operation != operations_.end()) {
      ref = operation->second;
      return;
    }
    if (auto moved = moved_.find(ref); moved != moved_.end()) ref = moved->second;
  }

  void build(const PackageCopy& copy) {
    std::shared_ptr<const DesignUnit> owner =
        store_.shared_unit(sources_.body.is_set() ? sources_.body.unit : sources_.uninstantiated.unit);
    TAVIK_ASSERT(owner != nullptr, "the unit of a copied package is loaded");
    DesignUnit unit;
    unit.set_id(id_);
    unit.set_library(owner->library());
    unit.set_name(owner->name());
    unit.set_source_file(std::shared_ptr<const source::file::SourceFile>(owner, owner->source_file()));
    std::vector<UnitId> dependencies;
    for (const Source& source : sources_list_) {
      if (std::find(dependencies.begin(), dependencies.end(), source.id) == dependencies.end())
        dependencies.push_back(source.id);
      for (UnitId dependency : source.unit->dependencies())
        if (std::find(dependencies.begin(), dependencies.end(), dependency) == dependencies.end())
          dependencies.push_back(dependency);
    }
    unit.set_dependencies(std::move(dependencies));
    unit.reserve(placed_);
    for (const Source& source : sources_list_) {
      bool same_file = source.unit->source_file() == owner->source_file();
      environment::push_copies(
          unit, *source.unit, source.id, source.copies, source.nodes, [&](EntityRef& ref) { rewrite(ref); },
          [&](NodeId node) {
            return same_file ? source.unit->span(node) : origin_span(*source.unit, node, *owner);
          });
    }
    unit.set_root(copy.body.is_some() ? copy.body : copy.declaration);
    // The copies stand where the instantiation stands.
    const DesignUnit* instance_unit = store_.unit(sources_.instance.unit);
    EntityRef place{sources_.instance.unit, instance_unit->parent(sources_.instance.node)};
    const vhdl_ast::Node* placed = store_.vhdl_node(place);
    bool instantiated =
        placed != nullptr && placed->kind() == vhdl_ast::NodeKind::PackageInstantiationDeclaration;
    store_.adopt(std::move(unit), instantiated ? place : EntityRef{});
  }

  // The span of the node the copy was made from when that node lies in the file of the copies; empty else.
  source::file::Span origin_span(const DesignUnit& unit, NodeId node, const DesignUnit& owner) {
    std::optional<EntityRef> origin = unit.origin(node);
    const DesignUnit* origin_unit = origin ? store_.unit(origin->unit) : nullptr;
    if (origin_unit == nullptr || origin_unit->source_file() != owner.source_file()) return {};
    return origin_unit->span(origin->node);
  }

  environment::NodeStore& store_;
  const PackageSources& sources_;
  UnitId id_;
  std::vector<Source> sources_list_;
  std::size_t placed_ = 0;
  environment::GenericSubstitution moved_;
  environment::GenericSubstitution operations_;
};

}  // namespace

PackageCopy copy_package_instance(Environment& environment, const PackageSources& sources) {
  return Copier(environment, sources).run();
}

}  // namespace elaboration
