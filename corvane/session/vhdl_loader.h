// The session behind the VHDL analyzer's unit-loader interface, lent to the analysis of one unit.
#pragma once

#include "session/library_session.h"

namespace session {

class SessionVhdlLoader final : public vhdl_analyzer::VhdlUnitLoader {
 public:
  explicit SessionVhdlLoader(LibrarySession& session) : session_(session) {}

  ast_core::LibraryId library_by_name(names::Identifier name) override;
  vhdl_analyzer::LibraryRecord library(ast_core::LibraryId library) override;
  ast_core::UnitId unit_by_name(ast_core::LibraryId library, const vhdl_ast::UnitName& name) override;
  ast_core::UnitId unit_by_identifier(ast_core::LibraryId library, names::Identifier name) override;
  util::Result<vhdl_analyzer::SharedUnit, vhdl_analyzer::LoadError> analyzed_unit(
      ast_core::UnitId unit) override;
  util::Result<vhdl_analyzer::SharedUnit, vhdl_analyzer::LoadError> analyzed_unit_unrecorded(
      ast_core::UnitId unit) override;
  vhdl_analyzer::SharedUnit analyzed_unit_if_ready(ast_core::UnitId unit) override;
  std::optional<std::vector<ast_core::UnitId>> dependencies_if_ready(ast_core::UnitId unit) override;
  util::Result<vhdl_analyzer::SharedStandardView, vhdl_analyzer::LoadError> standard_view() override;
  bool relaxed() override;
  vhdl_analyzer::MemberIndexStore& member_index_store() override { return session_.member_index_store(); }
  vhdl_analyzer::OperatorLookupStore& operator_lookup_store() override {
    return session_.operator_lookup_store();
  }

 private:
  LibrarySession& session_;
};

// The view of package STANDARD: per intrinsic mark 0 to 22 the first node that carries it, stored under
// the analyzer's slot of that mark (NOW's mark 11 goes to the slot after the types); null unless every
// mark was found.
vhdl_analyzer::SharedStandardView build_standard_view(const vhdl_ast::DesignUnit& unit);

}  // namespace session
