#include "vhdl/analyzer/declarations/object_constraints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::declarations {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  const char* declarations;  // declarative items of an architecture
  Codes expected;
  const char* place = "";  // the text under the first report, when given
};

const Row ROWS[] = {
    {"signal of an unconstrained array", "signal s : bit_vector;", {"unconstrained-object"}, "bit_vector"},
    {"signal with an index constraint", "signal s : bit_vector(0 to 3);", {}},
    {"signal of a constrained subtype", "subtype w is bit_vector(7 downto 0); signal s : w;", {}},
    {"signal of an unconstrained subtype",
     "subtype w is bit_vector; signal s, t : w;",
     {"unconstrained-object"}},
    {"signal of a constrained array type", "type t is array (0 to 3) of bit; signal s : t;", {}},
    {"signal of a scalar", "signal s : integer range 0 to 3;", {}},
    {"variable of an unconstrained array",
     "shared variable v : string;",
     {"unconstrained-object", "protected-type-required"}},
    {"process variable of an unconstrained array",
     "begin process variable v : string; begin wait; end process;",
     {"unconstrained-object"},
     "string"},
    {"process variable with an initial value only",
     "begin process variable v : string := \"ab\"; begin wait; "
     "end process;",
     {"unconstrained-object"}},
    {"process variable of 'subtype",
     "signal s : bit_vector(0 to 1); begin process variable v : s'subtype; "
     "begin wait; end process;",
     {}},
    {"constant takes its constraint from its value", "constant c : bit_vector := \"01\";", {}},
    {"variable of an access type",
     "type p is access bit_vector; begin process variable v : p; begin wait; "
     "end process;",
     {}},
    {"file object", "type f is file of string; file ff : f;", {}},
    {"record with an unconstrained element",
     "type r is record d : bit_vector; n : integer; end record; signal s : r;",
     {"unconstrained-object"}},
    {"record element constrained by the object",
     "type r is record d : bit_vector; end record; "
     "signal s : r(d(0 to 3));",
     {}},
    {"record element left open by the object",
     "type r is record d, e : bit_vector; end record; signal s : r(d(0 to 3), e(open));",
     {"unconstrained-object"},
     "r(d(0 to 3), e(open))"},
    {"record element not named by the object's constraint",
     "type r is record d, e : bit_vector; end record; signal s : r(d(0 to 3));",
     {"unconstrained-object"}},
    {"record subtype constraining one element of two",
     "type r is record d, e : bit_vector; end record; subtype h is r(d(0 to 3)); "
     "begin process variable v : h; begin wait; end process;",
     {"unconstrained-object"}},
    {"record subtype constrained further by the object",
     "type r is record d, e : bit_vector; n : integer; end record; subtype h is r(d(0 to 3)); "
     "signal s : h(e(1 downto 0));",
     {}},
    {"record element constrained through a subtype, the other left open",
     "type r is record d, e : bit_vector; end record; subtype h is r(d(0 to 3)); signal s : h(e(open));",
     {"unconstrained-object"}},
    {"record constant whose element is left open takes its value",
     "type r is record d : bit_vector; end record; constant c : r(d(open)) := (d => \"01\");",
     {}},
    {"nested record element constrained in part by the object",
     "type i is record a, b : bit_vector; n : integer; end record; type w is record x : i; y : bit; end "
     "record; "
     "signal s : w(x(a(1 downto 0)));",
     {"unconstrained-object"},
     "w(x(a(1 downto 0)))"},
    {"nested record element with one element left open",
     "type i is record a, b : bit_vector; end record; type w is record x : i; end record; "
     "signal s : w(x(a(1 downto 0), b(open)));",
     {"unconstrained-object"}},
    {"nested record element of a partly constrained subtype, the rest left open",
     "type i is record a, b : bit_vector; end record; subtype ia is i(a(3 downto 0)); "
     "type w is record x : ia; end record; signal s : w(x(a(open)));",
     {"unconstrained-object"}},
    {"nested record element constrained fully by the object",
     "type i is record a, b : bit_vector; n : integer; end record; type w is record x : i; y : bit; end "
     "record; "
     "signal s : w(x(a(1 downto 0), b(2 downto 0)));",
     {}},
    {"nested record element of a partly constrained subtype, completed by the object",
     "type i is record a, b : bit_vector; end record; subtype ia is i(a(3 downto 0)); "
     "type w is record x : ia; end record; signal s : w(x(b(1 downto 0)));",
     {}},
    {"nested record element constrained by a subtype and by the object",
     "type i is record a, b : bit_vector; end record; type w is record x : i; end record; "
     "subtype w1 is w(x(a(1 downto 0))); signal s : w1(x(b(0 to 1)));",
     {}},
    {"nested record constant with an element left open",
     "type i is record a, b : bit_vector; end record; type w is record x : i; end record; "
     "constant c : w(x(a(1 downto 0), b(open))) := (x => (a => \"00\", b => \"1\"));",
     {}},
    {"record with constrained elements",
     "type r is record d : bit_vector(0 to 1); end record; signal s : r;",
     {}},
    {"array of unconstrained elements",
     "type a is array (natural range <>) of bit_vector; signal s : a(0 to 1);",
     {"unconstrained-object"}},
    {"array with its element constrained by the object",
     "type a is array (natural range <>) of bit_vector; signal s : a(0 to 1)(0 to 7);",
     {}},
    {"array of constrained elements",
     "subtype w is bit_vector(0 to 7); type a is array (natural range <>) of w; "
     "signal s : a(0 to 1);",
     {}},
    {"array of records with an unconstrained element",
     "type r is record d : bit_vector; end record; type a is array (0 to 1) of r; signal s : a;",
     {"unconstrained-object"}},
};

class UnconstrainedObjectRows : public ::testing::TestWithParam<Row> {};

TEST_P(UnconstrainedObjectRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string declarations = GetParam().declarations;
  std::string body = declarations.find("begin ") == std::string::npos ? " begin end;" : " end;";
  std::string text = "entity e is end; architecture a of e is " + declarations + body;
  auto [codes, spans] = libraries.analyse_reported("work", text);
  EXPECT_EQ(codes, GetParam().expected);
  std::string place = GetParam().place;
  if (!place.empty() && !spans.empty()) {
    EXPECT_EQ(text.substr(spans[0].start, spans[0].end - spans[0].start), place);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, UnconstrainedObjectRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

const Row ALREADY_CONSTRAINED_ROWS[] = {
    {"index constraint on a constrained subtype",
     "subtype w is bit_vector(0 to 7); signal s : w(0 to 3);",
     {"already-constrained"},
     "(0 to 3)"},
    {"index constraint on a constrained array type",
     "type t is array (0 to 3) of bit; signal s : t(0 to 1);",
     {"already-constrained"}},
    {"index constraint through two subtypes",
     "subtype w is bit_vector(0 to 7); subtype v is w; constant c : v(0 to 1) := \"00\";",
     {"already-constrained"}},
    {"index constraint on an unconstrained subtype", "subtype w is bit_vector; signal s : w(0 to 3);", {}},
    {"access to a constrained subtype",
     "subtype w is bit_vector(0 to 7); type p is access w; begin process variable v : p(0 to 1); begin wait; "
     "end process;",
     {"already-constrained"}},
    {"access to an unconstrained array",
     "type p is access bit_vector; begin process variable v : p(0 to 1); "
     "begin wait; end process;",
     {}},
    {"index constraint on an element-constrained subtype",
     "type a is array (natural range <>) of bit_vector; subtype p is a(open)(0 to 7); signal s : p(0 to 1);",
     {}},
    {"open index with an element constraint",
     "type a is array (natural range <>) of bit_vector; subtype q is a(0 to 1); signal s : q(open)(0 to 7);",
     {}},
    {"element constraint on an index-constrained subtype",
     "type a is array (natural range <>) of bit_vector; subtype q is a(0 to 1); signal s : q(0 to 1)(0 to "
     "7);",
     {"already-constrained"}},
};

INSTANTIATE_TEST_SUITE_P(AlreadyConstrained, UnconstrainedObjectRows,
                         ::testing::ValuesIn(ALREADY_CONSTRAINED_ROWS), testing::row_name<Row>);

TEST(UnconstrainedObjects, GenericTypesAndInterfacesAreNotJudged) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work",
                                    "entity e is generic (type t); port (p : bit_vector); end;\n"
                                    "architecture a of e is signal s : t; begin end;\n"
                                    "package k is constant c : bit_vector; end;"),
            Codes{});
}

}  // namespace
}  // namespace vhdl_analyzer::declarations
