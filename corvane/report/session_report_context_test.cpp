#include "report/session_report_context.h"

#include <gtest/gtest.h>

#include <string>

#include "report/text_form.h"
#include "session/session_test_support.h"

namespace report {
namespace {

using ast_core::EntityRef;
using ast_core::NodeId;
using ast_core::UnitId;
using session::testing::SessionFixture;

// The first node of a kind in a unit.
EntityRef first_of(const session::LibrarySession& session, UnitId unit, vhdl_ast::NodeKind kind) {
  const vhdl_ast::DesignUnit* syntax = session.unit_syntax(unit);
  for (std::size_t i = 0; i < syntax->size(); ++i)
    if (syntax->nodes()[i].kind() == kind) return EntityRef{unit, NodeId::from_index(i)};
  return EntityRef{};
}

constexpr std::string_view PACKAGE =
    "package p is\n  type t is range 0 to 7;\n  subtype s is t range 0 to 3;\n"
    "  constant c : s := 1;\nend package;\n";

TEST(SessionReportContext, UnitsAndDeclarations) {
  SessionFixture f;
  f.add("p.vhd", PACKAGE);
  f.add("e.vhd", "entity \\E x\\ is\nend;\narchitecture rtl of \\E x\\ is\nbegin\nend;\n");
  f.session.analyze_all();
  UnitId p = f.unit("p");
  ASSERT_TRUE(p.is_some());
  SessionReportContext context(f.session);
  EXPECT_EQ(context.unit_text(p), "work.p");
  EXPECT_EQ(context.unit_text(UnitId::from_index(99)), "u99");
  UnitId arch = f.session.library(f.work).index.find(
      vhdl_ast::UnitName::architecture(names::Identifier::extended("E x"), names::Identifier::basic("rtl")));
  ASSERT_TRUE(arch.is_some());
  EXPECT_EQ(context.unit_text(arch), "work.\\E x\\(rtl)");

  EntityRef type = first_of(f.session, p, vhdl_ast::NodeKind::TypeDeclaration);
  EntityRef subtype = first_of(f.session, p, vhdl_ast::NodeKind::SubtypeDeclaration);
  EntityRef indication = first_of(f.session, p, vhdl_ast::NodeKind::SubtypeIndication);
  ASSERT_TRUE(type.is_set() && subtype.is_set() && indication.is_set());
  EXPECT_EQ(context.describe_node(type), "work.p at <memory:p.vhd>:2:3");
  EXPECT_EQ(context.describe_node(EntityRef{p, NodeId::from_index(100000)}), "work.p (removed)");
  EXPECT_EQ(context.describe_type(type), "`t` (work.p)");
  EXPECT_EQ(context.describe_type(subtype), "`s` (work.p)");
  EXPECT_EQ(context.describe_type(indication), "`t range 0 to 3` (work.p)");
  EXPECT_EQ(context.describe_type(EntityRef{p, NodeId::from_index(100000)}), "work.p");
  EXPECT_EQ(context.node_source_text(indication), "t range 0 to 3");
  EXPECT_EQ(context.library_name(f.work), "work");

  std::optional<NodeSite> site = context.node_site(type);
  ASSERT_TRUE(site);
  EXPECT_EQ(site->span.start, 15u);
  EXPECT_FALSE(context.node_site(EntityRef{UnitId::from_index(99), NodeId::from_index(0)}));
}

TEST(SessionReportContext, AmbiguousNameReportNamesItsCandidates) {
  SessionFixture f;
  f.add("p.vhd", PACKAGE);
  f.session.analyze_all();
  UnitId p = f.unit("p");
  EntityRef type = first_of(f.session, p, vhdl_ast::NodeKind::TypeDeclaration);
  EntityRef subtype = first_of(f.session, p, vhdl_ast::NodeKind::SubtypeDeclaration);
  vhdl_diagnostic::Diagnostic d =
      vhdl_diagnostic::Diagnostic::error(vhdl_diagnostic::VhdlDiagnosticKind::AmbiguousName, {0, 1},
                                         vhdl_diagnostic::AmbiguousName{{type, subtype}});
  d.related = {{type, vhdl_diagnostic::NoteLabel::Candidate},
               {subtype, vhdl_diagnostic::NoteLabel::Candidate}};
  AnalysisReport r = report_session_diagnostic(f.session, p, f.session.file(f.session.unit(p).file).text, d);
  EXPECT_EQ(
      r.message,
      "ambiguous name, candidates: t in work.p at <memory:p.vhd>:2:3 s in work.p at <memory:p.vhd>:3:3");
  EXPECT_EQ(r.unit, "work.p");
  ASSERT_EQ(r.notes.size(), 2u);
  EXPECT_EQ(r.notes[1].message, "candidate");
  ASSERT_TRUE(r.notes[1].location && r.notes[1].location->start);
  EXPECT_EQ(r.notes[1].location->start->line, 3u);
}

TEST(SessionReportContext, PendingUnitsKeepTheirLocations) {
  SessionFixture f;
  f.add("p.vhd", PACKAGE);
  UnitId p = f.unit("p");
  ASSERT_EQ(f.session.unit(p).state, session::UnitState::Pending);
  SessionReportContext context(f.session);
  EntityRef constant = first_of(f.session, p, vhdl_ast::NodeKind::ConstantDeclaration);
  EXPECT_EQ(context.describe_node(constant), "work.p at <memory:p.vhd>:4:3");
  ReportNote note = related_note(context, {constant, vhdl_diagnostic::NoteLabel::PreviousDeclaration});
  EXPECT_EQ(note.message, "previous declaration here");
  ASSERT_TRUE(note.location && note.location->start);
  EXPECT_EQ(note.location->start->line, 4u);
}

TEST(SessionReportContext, MissingUnitReportInBothForms) {
  SessionFixture f;
  f.add("p.vhd", "use work.Nothing.all;\npackage p is\nend package;\n");
  f.session.analyze_all();
  UnitId p = f.unit("p");
  const vhdl_ast::DesignUnit* syntax = f.session.unit_syntax(p);
  ASSERT_EQ(syntax->diagnostics().size(), 1u);
  AnalysisReport r = report_session_diagnostic(f.session, p, f.session.file(f.session.unit(p).file).text,
                                               syntax->diagnostics()[0]);
  EXPECT_EQ(r.serialize(),
            R"({"type":"diagnostic","severity":"error","code":"design-unit-not-found",)"
            R"("message":"design unit `work.Nothing` not found","relaxable":false,"unit":"work.p",)"
            R"("location":{"file":"<memory:p.vhd>","start":{"line":1,"column":5,"offset":4},)"
            R"("end":{"line":1,"column":21,"offset":20}}})");
  EXPECT_EQ(render_text(r, RenderOptions{}),
            "error[design-unit-not-found]: design unit `work.Nothing` not found\n"
            "  --> <memory:p.vhd>:1:5\n"
            "1 | use work.Nothing.all;\n"
            "  |     ^^^^^^^^^^^^^^^^\n");
}

}  // namespace
}  // namespace report
