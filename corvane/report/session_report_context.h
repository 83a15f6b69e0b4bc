// The texts that reports take from a library session: unit names, declaration and type descriptions, and
// the sites of related declarations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "report/vhdl_reports.h"
#include "session/library_session.h"

namespace report {

class SessionReportContext final : public ReportContext {
 public:
  explicit SessionReportContext(const session::LibrarySession& session) : session_(session) {}

  // "{library}.{unit name}" (library plain, unit name in source form), or "u{index}" outside the table.
  std::string unit_text(ast_core::UnitId unit) const override;
  // "{unit} at {file}:{line}:{column}", "{unit} in {file}" without text, "{unit} (removed)".
  std::string describe_node(ast_core::EntityRef node) const override;
  // "{designator} [{parameter type}, ...] in {node description}" for a subprogram whose parameter types
  // have names, else the node description.
  std::string describe_candidate(ast_core::EntityRef node) const override;
  // "`{type name}` ({unit})", "the anonymous base type of ...", or a node description.
  std::string describe_type(ast_core::EntityRef type) const override;
  std::string library_name(ast_core::LibraryId library) const override;
  std::optional<NodeSite> node_site(ast_core::EntityRef node) const override;

  // The text of a node's span, trimmed; none when the unit, node or text is not at hand.
  std::optional<std::string> node_source_text(ast_core::EntityRef node) const;
  // The name a type node is known by; none past depth 63 or for kinds without one.
  std::optional<std::string> type_name_text(ast_core::EntityRef node, std::uint32_t depth) const;

 private:
  const vhdl_ast::DesignUnit* syntax(ast_core::UnitId unit) const;
  const vhdl_ast::Node* node_of(ast_core::EntityRef node) const;
  std::shared_ptr<const source::file::SourceFile> source_of(ast_core::UnitId unit) const;
  // Where a node's text is: a node that an instantiation copied is at the declaration it was copied from
  // (through instances of instances) while that unit's syntax and text are at hand, else at itself.
  ast_core::EntityRef text_site(ast_core::EntityRef node) const;
  std::string describe_type_at(ast_core::EntityRef type, std::uint32_t depth) const;
  std::optional<std::string> slice_name_text(ast_core::EntityRef slice, std::uint32_t depth) const;
  std::optional<std::string> subprogram_profile(ast_core::EntityRef node) const;

  const session::LibrarySession& session_;
};

// The report of a diagnostic of a session's unit (0 for none) found in a source (null when unknown).
AnalysisReport report_session_diagnostic(const session::LibrarySession& session, ast_core::UnitId unit,
                                         const std::shared_ptr<const source::file::SourceFile>& source,
                                         const vhdl_diagnostic::Diagnostic& diagnostic);

}  // namespace report
