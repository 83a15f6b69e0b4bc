// Configuration diagnostics as the session reports them, after the units are analysed and frozen.
#include <gtest/gtest.h>

#include <string>

#include "report/session_report_context.h"
#include "report/text_form.h"
#include "session/session_test_support.h"

namespace vhdl_analyzer {
namespace {

struct AnalysingSession : session::testing::SessionFixture {
  AnalysingSession() { session.set_vhdl_analyzer(analyze_design_unit); }

  std::string texts() const {
    std::string out;
    for (std::size_t i = 0; i < session.unit_count(); ++i) {
      ast_core::UnitId unit = ast_core::UnitId::from_index(i);
      const vhdl_ast::DesignUnit* syntax = session.unit_syntax(unit);
      if (syntax == nullptr) continue;
      for (const vhdl_diagnostic::Diagnostic& d : syntax->diagnostics())
        out += report::render_text(
            report::report_session_diagnostic(session, unit, session.file(session.unit(unit).file).text, d),
            {});
    }
    return out;
  }
};

constexpr std::string_view DESIGN =
    "entity leaf is port (a : in bit); end;\n"
    "architecture one of leaf is begin end;\n"
    "architecture two of leaf is begin end;\n"
    "entity mid is end;\n"
    "architecture s of mid is\n"
    "  component leaf is port (a : in bit; z : in bit); end component;\n"
    "  signal t : bit;\n"
    "begin\n"
    "  u1 : leaf port map (t, t);\n"
    "end;\n";

TEST(ConfigurationReports, InstanceConfiguredTwice) {
  AnalysingSession f;
  f.add("d.vhd", std::string(DESIGN) +
                     "configuration cfg of mid is\n"
                     "  for s\n"
                     "    for u1 : leaf use entity work.leaf(one) port map (a => a); end for;\n"
                     "    for u1 : leaf use entity work.leaf(one) port map (a => a); end for;\n"
                     "  end for;\n"
                     "end;\n");
  f.session.analyze_all();
  EXPECT_EQ(f.texts(),
            "error[duplicate-configuration]: this instance or block is already configured\n"
            "  --> <memory:d.vhd>:14:9\n"
            "14 |     for u1 : leaf use entity work.leaf(one) port map (a => a); end for;\n"
            "   |         ^^\n"
            "note: previous configuration here\n"
            "  --> <memory:d.vhd>:13:5\n"
            "13 |     for u1 : leaf use entity work.leaf(one) port map (a => a); end for;\n"
            "   |     ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^\n");
}

TEST(ConfigurationReports, DefaultAssociationAndArchitectureMismatch) {
  AnalysingSession f;
  f.add("d.vhd", std::string(DESIGN) +
                     "configuration cfg of mid is\n"
                     "  for s\n"
                     "    for u1 : leaf use entity work.leaf(one);\n"
                     "      for two end for;\n"
                     "    end for;\n"
                     "  end for;\n"
                     "end;\n");
  f.session.analyze_all();
  EXPECT_EQ(
      f.texts(),
      "error[invalid-default-association]: the default map associates `z`, but the entity has no formal "
      "of that name, class, type and mode\n"
      "  --> <memory:d.vhd>:13:19\n"
      "13 |     for u1 : leaf use entity work.leaf(one);\n"
      "   |                   ^^^^^^^^^^^^^^^^^^^^^^^^^\n"
      "error[architecture-mismatch]: the components are bound to architecture `one`\n"
      "  --> <memory:d.vhd>:14:11\n"
      "14 |       for two end for;\n"
      "   |           ^^^\n");
}

}  // namespace
}  // namespace vhdl_analyzer
