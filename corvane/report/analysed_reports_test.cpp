// Reports of units analysed by the front end's analyzer, end to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/session_report_context.h"
#include "report/text_form.h"
#include "session/session_test_support.h"
#include "vhdl/analyzer/analyzer_test_support.h"

namespace report {
namespace {

struct AnalysingSession : session::testing::SessionFixture {
  AnalysingSession() { session.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit); }

  void add_standard() {
    session::LibraryKey std_library = session.add_library(names::Identifier::basic("std"));
    session.library_mut(std_library).read_only = false;
    add("standard.vhd", vhdl_analyzer::testing::SMALL_STANDARD, std_library);
  }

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
            "error[ambiguous-name]: ambiguous name, candidates: k in work.p1 at <memory:a.vhd>:2:3 "
            "k in work.p2 at <memory:a.vhd>:5:3\n"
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

// The first line of each report: its message.
std::string first_lines(const std::string& texts) {
  std::string out;
  for (std::size_t at = 0; at < texts.size();) {
    std::size_t end = texts.find('\n', at);
    if (end == std::string::npos) end = texts.size();
    if (texts.compare(at, 6, "error[") == 0) out += texts.substr(at, end - at) + "\n";
    at = end + 1;
  }
  return out;
}

TEST(AnalysedReports, AmbiguousOperatorsAndCallsNameTheirParameterTypes) {
  AnalysingSession f;
  f.add("a.vhd",
        "entity tb is end;\n"
        "architecture a of tb is\n"
        "  type byte is array (7 downto 0) of bit;\n"
        "  type rom_t is array (natural range <>) of byte;\n"
        "  constant rom : rom_t(0 to 1) := (x\"01\", x\"02\");\n"
        "  type t1 is ('a', 'b');\n"
        "  type t2 is ('a', 'c');\n"
        "  procedure p(x : t1) is begin end;\n"
        "  procedure p(x : t2; y : t1 := 'b') is begin end;\n"
        "begin\n"
        "  process\n"
        "    variable r : rom_t(0 to 3);\n"
        "  begin\n"
        "    r := (x\"AA\", x\"BB\") & rom;\n"
        "    p('a');\n"
        "    wait;\n"
        "  end process;\n"
        "end;\n");
  f.session.analyze_all();
  EXPECT_EQ(first_lines(f.texts()),
            "error[ambiguous-name]: ambiguous name, candidates: \"&\" [rom_t, rom_t] in work.tb(a) at "
            "<memory:a.vhd>:4:3 \"&\" [byte, rom_t] in work.tb(a) at <memory:a.vhd>:4:3\n"
            "error[ambiguous-name]: ambiguous name, candidates: p [t1] in work.tb(a) at <memory:a.vhd>:8:3 "
            "p [t2, t1] in work.tb(a) at <memory:a.vhd>:9:3\n");
}

TEST(AnalysedReports, CandidatesOfAPackageInstanceAreShownInTheGenericPackage) {
  AnalysingSession f;
  f.add_standard();
  f.add("a.vhd",
        "package g is\n"
        "  generic (n : integer);\n"
        "  type t1 is ('a', 'b');\n"
        "  type t2 is ('a', 'c');\n"
        "  function f(x : t1) return integer;\n"
        "  function f(x : t2) return integer;\n"
        "end package;\n"
        "library work;\n"
        "package i is new work.g\n"
        "  generic map (n => 1);\n"
        "use work.i.all;\n"
        "package u is\n"
        "  constant x : integer := f('a');\n"
        "end package;\n");
  f.session.analyze_all();
  EXPECT_EQ(f.texts(),
            "error[ambiguous-name]: ambiguous name, candidates: f [t1] in work.i at <memory:a.vhd>:5:3 "
            "f [t2] in work.i at <memory:a.vhd>:6:3\n"
            "  --> <memory:a.vhd>:13:27\n"
            "13 |   constant x : integer := f('a');\n"
            "   |                           ^^^^^^\n"
            "note: candidate\n"
            "  --> <memory:a.vhd>:5:3\n"
            "5 |   function f(x : t1) return integer;\n"
            "  |   ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^\n"
            "note: candidate\n"
            "  --> <memory:a.vhd>:6:3\n"
            "6 |   function f(x : t2) return integer;\n"
            "  |   ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^\n");
}

// The predefined operators of the universal types and of types no operand has are not listed.
TEST(AnalysedReports, OperatorCandidatesAreThoseOfTheOperandTypes) {
  AnalysingSession f;
  f.add_standard();
  f.add("a.vhd",
        "package p is\n"
        "  type a is range 0 to 9;\n"
        "  type b is range 0 to 9;\n"
        "  function \"-\"(l : integer; r : b) return integer;\n"
        "  constant x : a := a'(1) - b'(1);\n"
        "end package;\n");
  f.session.analyze_all();
  EXPECT_EQ(f.texts(),
            "error[no-matching-overload]: no matching overload\n"
            "  --> <memory:a.vhd>:5:21\n"
            "5 |   constant x : a := a'(1) - b'(1);\n"
            "  |                     ^^^^^^^^^^^^^\n"
            "note: candidate\n"
            "  --> <memory:a.vhd>:2:3\n"
            "2 |   type a is range 0 to 9;\n"
            "  |   ^^^^^^^^^^^^^^^^^^^^^^^\n"
            "note: candidate\n"
            "  --> <memory:a.vhd>:3:3\n"
            "3 |   type b is range 0 to 9;\n"
            "  |   ^^^^^^^^^^^^^^^^^^^^^^^\n"
            "note: candidate\n"
            "  --> <memory:a.vhd>:4:3\n"
            "4 |   function \"-\"(l : integer; r : b) return integer;\n"
            "  |   ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^\n");
}

// The candidates of a call that fits no overload are noted in the order they are visible, the implicit
// READ of a file type at the type's declaration; past the first four the rest are counted.
TEST(AnalysedReports, CallCandidatesAreNotedInTheOrderTheyAreVisible) {
  AnalysingSession f;
  f.add_standard();
  f.add("a.vhd",
        "package tio is\n"
        "  type line is access string;\n"
        "  type text is file of string;\n"
        "  procedure read (l : inout line; v : out bit; good : out boolean);\n"
        "  procedure read (l : inout line; v : out bit_vector; good : out boolean);\n"
        "  procedure read (l : inout line; v : out boolean; good : out boolean);\n"
        "  procedure read (l : inout line; v : out character; good : out boolean);\n"
        "  procedure read (l : inout line; v : out integer; good : out boolean);\n"
        "  procedure read (l : inout line; v : out string; good : out boolean);\n"
        "end package;\n"
        "use work.tio.all;\n"
        "entity e is end;\n"
        "architecture a of e is\n"
        "begin\n"
        "  process\n"
        "    variable l : line;\n"
        "    variable s : string(1 to 4);\n"
        "    variable n : natural;\n"
        "  begin\n"
        "    read(l, s, n);\n"
        "    wait;\n"
        "  end process;\n"
        "end;\n");
  f.session.analyze_all();
  EXPECT_EQ(f.texts(),
            "error[no-matching-overload]: no matching overload\n"
            "  --> <memory:a.vhd>:20:5\n"
            "20 |     read(l, s, n);\n"
            "   |     ^^^^^^^^^^^^^\n"
            "note: candidate\n"
            "  --> <memory:a.vhd>:3:3\n"
            "3 |   type text is file of string;\n"
            "  |   ^^^^^^^^^^^^^^^^^^^^^^^^^^^^\n"
            "note: candidate\n"
            "  --> <memory:a.vhd>:4:3\n"
            "4 |   procedure read (l : inout line; v : out bit; good : out boolean);\n"
            "  |   ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^\n"
            "note: candidate\n"
            "  --> <memory:a.vhd>:5:3\n"
            "5 |   procedure read (l : inout line; v : out bit_vector; good : out boolean);\n"
            "  |   ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^\n"
            "note: candidate\n"
            "  --> <memory:a.vhd>:6:3\n"
            "6 |   procedure read (l : inout line; v : out boolean; good : out boolean);\n"
            "  |   ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^\n"
            "note: and 3 more candidates\n");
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
