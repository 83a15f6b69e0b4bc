// The root of the design, named by the run or found in the work library.
#include "elaboration/top.h"

#include <unordered_set>
#include <vector>

#include "elaboration/architectures.h"
#include "elaboration/configurations.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/environment/names.h"
#include "session/library_session.h"
#include "vhdl/ast/design_unit.h"

namespace elaboration {

namespace {

util::Result<TopUnit, ElaborationError> fail(std::string message) {
  return util::Err{ElaborationError{runtime::module::as_located_error(std::move(message))}};
}

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool is_entity_unit(environment::NodeStore& store, ast_core::UnitId unit) {
  const vhdl_ast::DesignUnit* design_unit = store.unit(unit);
  return design_unit != nullptr &&
         design_unit->nodes()[design_unit->root().index()].kind() == vhdl_ast::NodeKind::EntityDeclaration;
}

util::Result<TopUnit, ElaborationError> with_default_architecture(environment::NodeStore& store,
                                                                  LibraryId library, ast_core::UnitId entity,
                                                                  names::Identifier name) {
  auto architecture = default_architecture(store, library, name);
  if (!architecture) return util::Err{std::move(architecture).error()};
  return TopUnit{EntityRef{entity, store.unit(entity)->root()}, *architecture};
}

// Adds the entities that the statements instantiate, blocks and generate bodies included.
void collect_instantiated(environment::NodeStore& store, LibraryId work, ast_core::UnitId unit,
                          const vhdl_ast::NodeList& statements, std::unordered_set<std::uint32_t>& found);

void collect_body(environment::NodeStore& store, LibraryId work, ast_core::UnitId unit, ast_core::NodeId body,
                  std::unordered_set<std::uint32_t>& found) {
  const vhdl_ast::Node* node = store.vhdl_node(EntityRef{unit, body});
  if (node == nullptr) return;
  if (const auto* generate_body = node->get_if<vhdl_ast::GenerateStatementBody>())
    collect_instantiated(store, work, unit, generate_body->statements, found);
}

void collect_instantiated(environment::NodeStore& store, LibraryId work, ast_core::UnitId unit,
                          const vhdl_ast::NodeList& statements, std::unordered_set<std::uint32_t>& found) {
  const session::LibrarySession& session = store.session();
  for (ast_core::NodeId id : statements) {
    const vhdl_ast::Node* node = store.vhdl_node(EntityRef{unit, id});
    if (node == nullptr) continue;
    if (const auto* block = node->get_if<vhdl_ast::BlockStatement>()) {
      collect_instantiated(store, work, unit, block->statements, found);
    } else if (const auto* instance = node->get_if<vhdl_ast::ComponentInstantiationStatement>()) {
      EntityRef target = environment::try_name_target(store, EntityRef{unit, instance->unit.name});
      if (!target.is_set()) continue;
      if (instance->unit.kind == vhdl_ast::InstantiatedUnit::Kind::Component) {
        const vhdl_ast::Node* component = store.vhdl_node(target);
        if (component == nullptr || component->kind() != vhdl_ast::NodeKind::ComponentDeclaration) continue;
        std::optional<vhdl_ast::Designator> name = component->declared_name();
        if (!name || name->kind != vhdl_ast::Designator::Kind::Identifier) continue;
        ast_core::UnitId entity =
            session.library(work).index.find(session::DesignUnitName::primary(name->identifier));
        if (entity.is_some() && is_entity_unit(store, entity)) found.insert(entity.value);
      } else {
        found.insert(target.unit.value);
      }
    } else if (const auto* for_generate = node->get_if<vhdl_ast::ForGenerateStatement>()) {
      collect_body(store, work, unit, for_generate->body, found);
    } else if (const auto* if_generate = node->get_if<vhdl_ast::IfGenerateStatement>()) {
      for (const auto& branch : if_generate->branches) collect_body(store, work, unit, branch.body, found);
    } else if (const auto* case_generate = node->get_if<vhdl_ast::CaseGenerateStatement>()) {
      for (ast_core::NodeId alternative : case_generate->alternatives) {
        const vhdl_ast::Node* item = store.vhdl_node(EntityRef{unit, alternative});
        if (item == nullptr) continue;
        if (const auto* choice = item->get_if<vhdl_ast::CaseGenerateAlternative>())
          collect_body(store, work, unit, choice->body, found);
      }
    }
  }
}

// The units of the work library that are analysed and current under their names.
std::vector<ast_core::UnitId> current_units(environment::NodeStore& store, LibraryId work) {
  const session::LibrarySession& session = store.session();
  std::vector<ast_core::UnitId> units;
  for (std::size_t i = 0; i < session.unit_count(); ++i) {
    ast_core::UnitId key = ast_core::UnitId::from_index(i);
    const session::UnitRecord& record = session.unit(key);
    if (record.library != work || record.state != session::UnitState::Analysed) continue;
    if (session.library(work).index.find(record.name) != key) continue;
    if (store.unit(key) == nullptr) continue;
    units.push_back(key);
  }
  return units;
}

}  // namespace

util::Result<TopUnit, ElaborationError> find_top(environment::NodeStore& store, LibraryId work,
                                                 names::Identifier work_name,
                                                 const run_options::names::TopName& top) {
  const session::LibrarySession& session = store.session();
  LibraryId library = work;
  if (top.library) {
    names::Identifier named = names::Identifier::basic(*top.library);
    if (!named.eq_ignore_case(names::Identifier::basic("work")) && !named.eq_ignore_case(work_name)) {
      library = session.find_library(named);
      if (!library.is_some()) return fail("library " + in_quotes(*top.library) + " not found");
    }
  }
  std::string library_text = environment::identifier_text(session.library(library).name.view());
  names::Identifier entity_name = names::Identifier::basic(top.entity);
  ast_core::UnitId unit = session.library(library).index.find(session::DesignUnitName::primary(entity_name));
  if (!unit.is_some() || store.unit(unit) == nullptr)
    return fail("unit " + in_quotes(top.entity) + " not found in library " + in_quotes(library_text));
  const vhdl_ast::DesignUnit& design_unit = *store.unit(unit);
  vhdl_ast::NodeKind kind = design_unit.nodes()[design_unit.root().index()].kind();
  if (kind == vhdl_ast::NodeKind::ConfigurationDeclaration) {
    if (top.architecture)
      return fail(in_quotes(top.display()) + ": a configuration cannot be given an architecture");
    auto configured = configuration_unit(store, EntityRef{unit, design_unit.root()});
    if (!configured) return util::Err{std::move(configured).error()};
    return TopUnit{configured->entity, configured->architecture, configured->block_configuration};
  }
  if (kind != vhdl_ast::NodeKind::EntityDeclaration)
    return fail(in_quotes(top.display()) + " is neither an entity nor a configuration");
  if (!top.architecture) return with_default_architecture(store, library, unit, entity_name);
  names::Identifier architecture_name = names::Identifier::basic(*top.architecture);
  ast_core::UnitId architecture =
      session.library(library).index.find(vhdl_ast::UnitName::architecture(entity_name, architecture_name));
  if (architecture.is_some() && store.unit(architecture) == nullptr) architecture = ast_core::UnitId{};
  auto found = architecture_or_error(architecture, architecture_name, entity_name);
  if (!found) return util::Err{std::move(found).error()};
  return TopUnit{EntityRef{unit, design_unit.root()}, EntityRef{*found, store.unit(*found)->root()}};
}

util::Result<TopUnit, ElaborationError> search_top(environment::NodeStore& store, LibraryId work) {
  std::vector<ast_core::UnitId> units = current_units(store, work);
  std::unordered_set<std::uint32_t> instantiated;
  for (ast_core::UnitId unit : units) {
    const vhdl_ast::DesignUnit& design_unit = *store.unit(unit);
    const vhdl_ast::Node& root = design_unit.nodes()[design_unit.root().index()];
    if (const auto* architecture = root.get_if<vhdl_ast::ArchitectureBody>())
      collect_instantiated(store, work, unit, architecture->statements, instantiated);
  }
  std::vector<ast_core::UnitId> candidates;
  for (ast_core::UnitId unit : units)
    if (is_entity_unit(store, unit) && !instantiated.contains(unit.value)) candidates.push_back(unit);
  if (candidates.size() != 1) return fail("no top unit found");
  const vhdl_ast::DesignUnit& design_unit = *store.unit(candidates[0]);
  std::optional<vhdl_ast::Designator> name = design_unit.nodes()[design_unit.root().index()].declared_name();
  if (!name || name->kind != vhdl_ast::Designator::Kind::Identifier) return fail("no top unit found");
  return with_default_architecture(store, work, candidates[0], name->identifier);
}

}  // namespace elaboration
