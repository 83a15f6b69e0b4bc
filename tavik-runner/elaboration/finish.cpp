// The end of elaboration.
#include "elaboration/finish.h"

#include "design/pipeline.h"
#include "elaboration/files.h"
#include "elaboration/resolution.h"
#include "lowering/environment/identifier_text.h"
#include "vhdl/ast/node.h"

namespace elaboration {

util::Result<util::Unit, ElaborationError> finish(Environment& environment) {
  if (auto resolved = resolve_scalar_signals(environment); !resolved) return resolved;
  if (environment.lowering.observes_activity) environment.design.observe_all_activity = true;
  design::ElaborationReferences references;
  auto declaration = [&environment](std::uint32_t key) -> std::optional<EntityRef> {
    if (key >= environment.declarations.size()) return std::nullopt;
    return environment.declarations[key];
  };
  references.signal_declaration =
      [&environment, declaration](std::uint32_t key) -> std::optional<design::NamedDeclaration> {
    std::optional<EntityRef> at = declaration(key);
    const vhdl_ast::Node* node = at ? environment.store.vhdl_node(*at) : nullptr;
    std::optional<vhdl_ast::Designator> name = node != nullptr ? node->declared_name() : std::nullopt;
    if (!name || name->kind != vhdl_ast::Designator::Kind::Identifier) return std::nullopt;
    return design::NamedDeclaration{environment::identifier_text(name->identifier),
                                    environment.lowering.position(*at)};
  };
  references.declaration_location =
      [&environment, declaration](std::uint32_t key) -> std::optional<runtime::module::SourcePosition> {
    std::optional<EntityRef> at = declaration(key);
    if (!at) return std::nullopt;
    return environment.lowering.position(*at);
  };
  auto passes = design::pipeline::run(design::design_passes(), environment.design, references);
  if (!passes) return util::Err{std::move(passes).error()};
  return open_pending_files(environment);
}

}  // namespace elaboration
