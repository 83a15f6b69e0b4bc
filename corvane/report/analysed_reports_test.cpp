// Reports of units analysed by the front end's analyzer, end to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/session_report_context.h"
#include "report/text_form.h"
#include "session/session_test_support.h"

namespace report {
namespace {

struct AnalysingSession : session::testing::SessionFixture {
  AnalysingSession() { session.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit); }

  // The text form of every diagnostic of the session's units, in unit order.
  std::string texts() const {
    std::string out;
    for (std::size_t i = 0; i < session.unit_count(); ++i) {
      ast_core::UnitId unit = ast_core::UnitId::from_index(i);
      const vhdl_ast::DesignUnit* syntax = session.unit_syntax(unit);
      if (syntax == nullptr) continue;
      for (const vhdl_diagnostic::Diagnostic& d : syntax->diagnostics())
        out += render_text(
            report_session_diagnostic(session, unit, session.file(session.unit(unit).file).text, d), {});
    }
    return out;
  }
};

TEST(AnalysedReports, TwoUsedPackagesDeclaringOneConstantGiveAnAmbiguousName) {
  AnalysingSession f;
  f.add("a.vhd",
        "package p1 is\n  constant k : integer := 1;\nend package;\n"
        "package p2 is\n  constant k : integer := 2;\nend package;\n"
        "use work.p1.all;\nuse work.p2.all;\npackage u is\n  constant x : integer := k;\nend package;\n");
  f.session.analyze_all();
  EXPECT_EQ(f.texts(),
            "error[ambiguous-name]: ambiguous name, candidates: work.p1 at <memory:a.vhd>:2:3 "
            "work.p2 at <memory:a.vhd>:5:3\n"
            "  --> <memory:a.vhd>:10:27\n"
            "10 |   constant x : integer := k;\n"
            "   |                           ^\n"
            "note: candidate\n"
            "  --> <memory:a.vhd>:2:3\n"
            "2 |   constant k : integer := 1;\n"
            "  |   ^^^^^^^^^^^^^^^^^^^^^^^^^^\n"
            "note: candidate\n"
            "  --> <memory:a.vhd>:5:3\n"
            "5 |   constant k : integer := 2;\n"
            "  |   ^^^^^^^^^^^^^^^^^^^^^^^^^^\n");
}

TEST(AnalysedReports, EntityNamesMatchUpToLatin1LetterCase) {
  AnalysingSession f;
  f.add("e.vhd", "entity \xc3\x86r\xc3\xb8 is\nend;\narchitecture a of \xc3\xa6r\xc3\x98 is\nbegin\nend;\n");
  f.session.analyze_all();
  EXPECT_EQ(f.texts(), "");
  session::UnitKey architecture = f.session.library(f.work).index.find(vhdl_ast::UnitName::architecture(
      names::Identifier::basic("\xc3\x86R\xc3\x98"), names::Identifier::basic("A")));
  ASSERT_TRUE(architecture.is_some());
  EXPECT_EQ(f.session.unit(architecture).state, session::UnitState::Analysed);
}

}  // namespace
}  // namespace report
