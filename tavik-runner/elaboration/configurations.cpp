// Configuration declarations and block configurations.
#include "elaboration/configurations.h"

#include "lowering/environment/names.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using vhdl_ast::NodeKind;

util::Err<ElaborationError> internal(std::string message) {
  return util::Err{ElaborationError{runtime::module::OtherError{std::move(message)}}};
}

const vhdl_ast::ComponentSpecification* specification_of(environment::NodeStore& store, EntityRef item,
                                                         EntityRef component) {
  const vhdl_ast::Node* node = store.vhdl_node(item);
  const auto* configuration = node != nullptr ? node->get_if<vhdl_ast::ComponentConfiguration>() : nullptr;
  if (configuration == nullptr) return nullptr;
  const vhdl_ast::Node* spec_node =
      store.vhdl_node(EntityRef{item.unit, configuration->component_specification});
  const auto* spec = spec_node != nullptr ? spec_node->get_if<vhdl_ast::ComponentSpecification>() : nullptr;
  if (spec == nullptr) return nullptr;
  EntityRef named = environment::try_name_target(store, EntityRef{item.unit, spec->component_name});
  return named == component ? spec : nullptr;
}

bool lists_label(environment::NodeStore& store, ast_core::UnitId unit, const vhdl_ast::NameListOrAll& labels,
                 names::Identifier label) {
  if (labels.kind != vhdl_ast::NameListOrAll::Kind::List) return false;
  for (ast_core::NodeId id : labels.names) {
    const vhdl_ast::Node* node = store.vhdl_node(EntityRef{unit, id});
    const auto* name = node != nullptr ? node->get_if<vhdl_ast::SimpleName>() : nullptr;
    if (name != nullptr && name->identifier == label) return true;
  }
  return false;
}

}  // namespace

util::Result<ConfiguredEntity, ElaborationError> configuration_unit(environment::NodeStore& store,
                                                                    EntityRef configuration) {
  const vhdl_ast::Node* node = store.vhdl_node(configuration);
  if (node == nullptr) return internal(environment::node_reference_text(configuration) + " does not resolve");
  const auto* declaration = node->get_if<vhdl_ast::ConfigurationDeclaration>();
  if (declaration == nullptr)
    return internal("a design unit of kind configuration is no configuration declaration");
  ConfiguredEntity configured;
  configured.entity =
      environment::try_name_target(store, EntityRef{configuration.unit, declaration->entity_name});
  const vhdl_ast::Node* entity = store.vhdl_node(configured.entity);
  if (entity == nullptr || entity->kind() != NodeKind::EntityDeclaration)
    return internal("a configuration does not denote its entity");
  configured.block_configuration = EntityRef{configuration.unit, declaration->block_configuration};
  const vhdl_ast::Node* block = store.vhdl_node(configured.block_configuration);
  const auto* block_configuration =
      block != nullptr ? block->get_if<vhdl_ast::BlockConfiguration>() : nullptr;
  if (block_configuration == nullptr) return internal("a configuration has no block configuration");
  configured.architecture = environment::try_name_target(
      store, EntityRef{configuration.unit, block_configuration->block_specification});
  const vhdl_ast::Node* architecture = store.vhdl_node(configured.architecture);
  if (architecture == nullptr) return internal("a block configuration does not denote an architecture");
  if (architecture->kind() != NodeKind::ArchitectureBody)
    return internal("the block configuration of a configuration does not denote an architecture");
  return configured;
}

EntityRef component_configuration(environment::NodeStore& store, EntityRef block_configuration,
                                  EntityRef component, names::Identifier label) {
  const vhdl_ast::Node* node = store.vhdl_node(block_configuration);
  const auto* block = node != nullptr ? node->get_if<vhdl_ast::BlockConfiguration>() : nullptr;
  if (block == nullptr) return {};
  ast_core::UnitId unit = block_configuration.unit;
  for (ast_core::NodeId id : block->items) {
    const vhdl_ast::ComponentSpecification* spec = specification_of(store, EntityRef{unit, id}, component);
    if (spec == nullptr) continue;
    switch (spec->labels.kind) {
      case vhdl_ast::NameListOrAll::Kind::All:
        return EntityRef{unit, id};
      case vhdl_ast::NameListOrAll::Kind::List:
        if (lists_label(store, unit, spec->labels, label)) return EntityRef{unit, id};
        break;
      case vhdl_ast::NameListOrAll::Kind::Others: {
        bool named_elsewhere = false;
        for (ast_core::NodeId other : block->items) {
          const vhdl_ast::ComponentSpecification* other_spec =
              specification_of(store, EntityRef{unit, other}, component);
          if (other_spec != nullptr && lists_label(store, unit, other_spec->labels, label))
            named_elsewhere = true;
        }
        if (!named_elsewhere) return EntityRef{unit, id};
        break;
      }
    }
  }
  return {};
}

std::vector<NestedConfiguration> nested_configurations(environment::NodeStore& store,
                                                       EntityRef block_configuration, EntityRef statement) {
  std::vector<NestedConfiguration> nested;
  const vhdl_ast::Node* node = store.vhdl_node(block_configuration);
  const auto* block = node != nullptr ? node->get_if<vhdl_ast::BlockConfiguration>() : nullptr;
  if (block == nullptr) return nested;
  ast_core::UnitId unit = block_configuration.unit;
  for (ast_core::NodeId id : block->items) {
    const vhdl_ast::Node* item = store.vhdl_node(EntityRef{unit, id});
    const auto* inner = item != nullptr ? item->get_if<vhdl_ast::BlockConfiguration>() : nullptr;
    if (inner == nullptr) continue;
    EntityRef specification{unit, inner->block_specification};
    const vhdl_ast::Node* spec = store.vhdl_node(specification);
    if (spec == nullptr) continue;
    NestedConfiguration entry{EntityRef{unit, id}, NestedConfiguration::Kind::Label, {}};
    ast_core::NodeId label = inner->block_specification;
    if (const auto* apply = spec->get_if<vhdl_ast::ApplyArguments>()) {
      label = apply->prefix;
      if (apply->arguments.size != 1) continue;
      entry.part = EntityRef{unit, apply->arguments.data[0]};
      const vhdl_ast::Node* body = store.vhdl_node(environment::try_name_target(store, entry.part));
      bool alternative = body != nullptr && body->kind() == NodeKind::GenerateStatementBody;
      if (alternative) entry.part = environment::try_name_target(store, entry.part);
      entry.kind = alternative ? NestedConfiguration::Kind::Alternative : NestedConfiguration::Kind::Index;
    } else if (const auto* slicing = spec->get_if<vhdl_ast::Slicing>()) {
      label = slicing->prefix;
      entry.kind = NestedConfiguration::Kind::Range;
      entry.part = EntityRef{unit, slicing->range};
    }
    if (environment::try_name_target(store, EntityRef{unit, label}) == statement) nested.push_back(entry);
  }
  return nested;
}

}  // namespace elaboration
