// The architecture that binds an instance of an entity: the one the binding names, or the entity's default.
#include "elaboration/architectures.h"

#include <vector>

#include "lowering/environment/entity_architectures.h"
#include "lowering/environment/identifier_text.h"
#include "vhdl/ast/design_unit.h"

namespace elaboration {

namespace {

std::string quoted(names::Identifier identifier) {
  return "\"" + environment::identifier_text(identifier) + "\"";
}

}  // namespace

util::Result<UnitId, ElaborationError> architecture_or_error(UnitId found, names::Identifier architecture,
                                                             names::Identifier entity) {
  if (found.is_some()) return found;
  return util::Err{ElaborationError{runtime::module::as_located_error(
      "architecture " + quoted(architecture) + " of entity " + quoted(entity) + " not found")}};
}

util::Result<EntityRef, ElaborationError> default_architecture(environment::NodeStore& store,
                                                               LibraryId library, names::Identifier entity) {
  std::vector<UnitId> architectures = environment::entity_architectures(store, library, entity);
  const vhdl_ast::DesignUnit* unit = architectures.empty() ? nullptr : store.unit(architectures.back());
  if (unit == nullptr)
    return util::Err{ElaborationError{
        runtime::module::as_located_error("entity " + quoted(entity) + " has no architecture")}};
  return EntityRef{architectures.back(), unit->root()};
}

}  // namespace elaboration
