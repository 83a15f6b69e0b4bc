// The end of elaboration.
#include "elaboration/finish.h"

#include "design/pipeline.h"
#include "elaboration/external_names.h"
#include "elaboration/files.h"
#include "elaboration/resolution.h"
#include "lowering/environment/identifier_text.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

// The signal objects of every declaration, and the declarations that force and release assignments target.
void record_forced_signals(Environment& environment) {
  design::Design& design = environment.design;
  design::Instances& instances = design.instances;
  for (std::size_t k = 0; k < design.signal_origins.size(); ++k) {
    auto [entry, inserted] =
        instances.signals_by_declaration.try_emplace({design.signal_origins[k].declaration, 0});
    if (inserted) instances.declaration_order.push_back(entry->first);
    entry->second.push_back(design::id_of(k));
  }
  for (EntityRef declaration : environment.lowering.forced_signals) {
    // Force through an external name forces the signal it denotes.
    const auto& targets = environment.lowering.external_signal_targets;
    if (auto target = targets.find(declaration); target != targets.end()) declaration = target->second;
    design.force_keys.insert({environment.declaration_key(declaration), 0});
  }
  if (environment.lowering.forces_formals) design.force_any = true;
}

}  // namespace

util::Result<util::Unit, ElaborationError> finish(Environment& environment) {
  if (auto resolved = external_names::resolve_remaining(environment); !resolved) return resolved;
  if (auto resolved = resolve_signals(environment); !resolved) return resolved;
  // Every external name is bound and every resolved signal has its resolution: their records, and the
  // table copies that late names were entered through, go before the design passes, whose peak they would
  // otherwise add to (a record per port of every instance).
  environment.external_names = ExternalNames{};
  environment.resolutions = ObjectResolutions{};
  environment.table_copies = TableCopies{};
  if (environment.lowering.observes_activity) environment.design.observe_all_activity = true;
  record_forced_signals(environment);
  environment.design.shrink_tables();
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
