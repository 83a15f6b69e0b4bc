// Test helpers: a session over in-memory texts, and an analyzer that only loads the units named by use
// clauses through the unit loader, reporting misses and cycles as the analyzer does.
#pragma once

#include <string>
#include <vector>

#include "session/library_session.h"
#include "vhdl/analyzer/analyze_unit.h"
#include "vhdl/ast/traversal.h"

namespace session::testing {

inline void use_clause_loads(vhdl_ast::DesignUnit& unit, vhdl_analyzer::VhdlUnitLoader& loader) {
  if (!unit.root()) return;
  const vhdl_ast::Node& root = unit.node(unit.root());
  const vhdl_ast::NodeList* items = nullptr;
  if (const auto* p = root.get_if<vhdl_ast::PackageDeclaration>()) items = &p->context_items;
  if (const auto* p = root.get_if<vhdl_ast::EntityDeclaration>()) items = &p->context_items;
  if (const auto* p = root.get_if<vhdl_ast::ArchitectureBody>()) items = &p->context_items;
  if (const auto* p = root.get_if<vhdl_ast::PackageBody>()) items = &p->context_items;
  if (!items) return;
  std::vector<vhdl_diagnostic::Diagnostic> found;
  if (const auto* architecture = root.get_if<vhdl_ast::ArchitectureBody>()) {
    const auto* entity = unit.node(architecture->entity_name).get_if<vhdl_ast::SimpleName>();
    ast_core::LibraryId work = loader.library_by_name(names::Identifier::basic("work"));
    if (entity && work)
      if (ast_core::UnitId target =
              loader.unit_by_name(work, vhdl_ast::UnitName::primary(entity->identifier)))
        (void)loader.analyzed_unit(target);
  }
  for (vhdl_ast::NodeId item : *items) {
    const auto* use = unit.node(item).get_if<vhdl_ast::UseClause>();
    if (!use) continue;
    for (vhdl_ast::NodeId name : use->names) {
      const auto* selected = unit.node(name).get_if<vhdl_ast::SelectedName>();
      if (selected && selected->suffix_all)
        selected = unit.node(selected->prefix).get_if<vhdl_ast::SelectedName>();
      if (!selected) continue;
      const auto* library_name = unit.node(selected->prefix).get_if<vhdl_ast::SimpleName>();
      if (!library_name) continue;
      ast_core::LibraryId library = loader.library_by_name(library_name->identifier);
      ast_core::UnitId target =
          library ? loader.unit_by_name(library, vhdl_ast::UnitName::primary(selected->suffix.identifier))
                  : ast_core::UnitId::none();
      vhdl_diagnostic::Diagnostic diagnostic;
      diagnostic.span = unit.span(name);
      if (!target) {
        diagnostic.kind = vhdl_diagnostic::VhdlDiagnosticKind::DesignUnitNotFound;
        diagnostic.payload = vhdl_diagnostic::DesignUnitNotFound{
            library, vhdl_diagnostic::UnitNameText::primary(selected->suffix.identifier)};
        found.push_back(diagnostic);
        continue;
      }
      auto loaded = loader.analyzed_unit(target);
      if (!loaded && loaded.error().kind == vhdl_analyzer::LoadError::Kind::Cycle) {
        diagnostic.kind = vhdl_diagnostic::VhdlDiagnosticKind::CircularDependency;
        diagnostic.payload = vhdl_diagnostic::CircularDependency{loaded.error().cycle};
        found.push_back(diagnostic);
      }
    }
  }
  for (auto& diagnostic : found) unit.push_diagnostic(std::move(diagnostic));
}

// The codes of a list of diagnostics, in order.
inline std::vector<std::string> codes(std::span<const vhdl_diagnostic::Diagnostic> diagnostics) {
  std::vector<std::string> out;
  for (const auto& d : diagnostics) out.emplace_back(vhdl_diagnostic::code(d.kind));
  return out;
}

inline std::vector<UnitKey> dependencies(const LibrarySession& session, UnitKey unit) {
  std::span<const UnitKey> units = session.analyzed(unit)->unit->dependencies();
  return {units.begin(), units.end()};
}

struct SessionFixture {
  LibrarySession session;
  LibraryKey work;

  SessionFixture() {
    work = session.add_library(names::Identifier::basic("work"));
    session.set_work_library(work);
    session.set_vhdl_analyzer(use_clause_loads);
  }
  FileKey add(std::string name, std::string_view text, LibraryKey library = {}) {
    auto file = session.add_source_text(library ? library : work, std::move(name), text, LANGUAGE_VHDL);
    TAVIK_ASSERT(file.ok(), "test texts load");
    return *file;
  }
  UnitKey unit(std::string_view name, LibraryKey library = {}) const {
    return session.library(library ? library : work)
        .index.find(vhdl_ast::UnitName::primary(names::Identifier::basic(name)));
  }
  // The diagnostic codes of a unit: analysed form, else pending form.
  std::vector<std::string> unit_codes(UnitKey key) const {
    const vhdl_ast::DesignUnit* syntax = session.unit_syntax(key);
    return syntax ? codes(syntax->diagnostics()) : std::vector<std::string>{};
  }
};

}  // namespace session::testing
