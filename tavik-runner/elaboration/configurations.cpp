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
