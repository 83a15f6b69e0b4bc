#include "vhdl/analyzer/declarations/constraints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  const char* text;
  Codes expected;
};

const Row ROWS[] = {
    {"a range constraint on an integer type", "package p is subtype s is integer range 1 to 10; end;", {}},
    {"an index constraint on an array type", "package p is subtype s is bit_vector(0 to 3); end;", {}},
    {"a range constraint on a record type",
     "package p is type r is record a : integer; end record; subtype s is r range 1 to 2; end;",
     {"constraint-not-allowed"}},
    {"an index constraint on a scalar type",
     "package p is subtype s is integer(0 to 3); end;",
     {"constraint-not-allowed"}},
    {"two index ranges on a one-dimensional array",
     "package p is subtype s is integer_vector(1 to 3, 1 to 3); end;",
     {"no-matching-overload"}},
    {"a record constraint written like an index constraint",
     "package p is type r is record f : bit_vector; g : integer; end record; subtype s is r(f(0 to 3)); end;",
     {}},
    {"a record constraint naming no element",
     "package p is type r is record f : bit_vector; end record; subtype s is r(g(0 to 3)); end;",
     {"undefined-name"}},
    {"a constrained access to an array",
     "package p is type a is access bit_vector; subtype s is a(0 to 7); end;",
     {}},
    {"an element constraint of an array of arrays",
     "package p is type m is array (natural range <>) of bit_vector; subtype s is m(0 to 1)(0 to 7); end;",
     {}},
    {"an element constraint of an array of records",
     "package p is type r is record f : bit_vector; end record; type v is array (natural range <>) of r;\n"
     "subtype s is v(0 to 1)(f(0 to 3)); end;",
     {}},
    {"index ranges of the index type", "package p is subtype s is string(1 to 5); end;", {}},
    {"an index range of another type",
     "package p is subtype s is bit_vector('0' to '1'); end;",
     {"no-matching-overload", "no-matching-overload"}},
    {"a constraint on an unbound type mark",
     "package p is subtype s is nothing(0 to 3); end;",
     {"undefined-name"}},
    {"expanded names of nothing as type marks",
     "package p is constant c : integer := 1; end;\n"
     "package q is constant d : work.p.nope := 1; constant e : work.nopkg.t := 1;\n"
     "function g (r : nolib.p.t) return integer; end;",
     {"undefined-name", "design-unit-not-found", "undefined-name"}},
    {"index ranges given by range attributes and subtypes",
     "package p is constant v : bit_vector(8 downto 1) := x\"00\"; subtype n is natural range 0 to 3;\n"
     "subtype s is bit_vector(v'range); subtype r is string(v'reverse_range);\n"
     "subtype t is bit_vector(n); subtype u is bit_vector(natural range 1 to 2); end;",
     {}},
    {"index ranges naming nothing",
     "package p is subtype s is bit_vector(nope'range); subtype t is bit_vector(nope_t);\n"
     "subtype u is bit_vector(nope_t range 0 to 1); end;",
     {"undefined-name", "undefined-name", "undefined-name"}},
    {"a range attribute whose bounds leave the index subtype",
     "package p is constant v : bit_vector(7 downto 0) := x\"00\"; subtype r is string(v'reverse_range); "
     "end;",
     {"static-check-failed"}},
    {"a range attribute of an alias with bounds of its own",
     "package p is constant v : bit_vector(7 downto 0) := x\"00\"; alias a : bit_vector(8 downto 1) is v;\n"
     "subtype r is string(a'reverse_range); end;",
     {}},
    {"a range attribute of an alias whose own bounds leave the index subtype",
     "package p is constant v : bit_vector(8 downto 1) := x\"00\"; alias a : bit_vector(7 downto 0) is v;\n"
     "alias b is a; subtype r is string(b'reverse_range); end;",
     {"static-check-failed"}},
    {"a range attribute of another index type",
     "package p is type ct is array (character range <>) of bit; constant c : ct := \"01\";\n"
     "subtype s is bit_vector(c'range); end;",
     {"no-matching-overload"}},
    {"expanded names of types as type marks",
     "package p is type t is range 0 to 3; end;\n"
     "package q is constant d : work.p.t := 1; subtype s is work.p.t range 0 to 1;\n"
     "function g (r : work.p.t) return std.standard.integer; end;",
     {}},
};

TEST(Constraints, ChecksOfConstraints) {
  for (const Row& row : ROWS) {
    TestLibraries libraries;
    libraries.add_standard();
    EXPECT_EQ(libraries.analyse_codes("lib", row.text), row.expected) << row.name;
  }
}

TEST(Constraints, RecordConstraintsBindTheirElements) {
  testing::AnalysedPackage p(
      "package p is type r is record x : bit_vector; y : integer; end record;\n"
      "subtype rc is r(x(0 to 3)); subtype rcc is rc; end;");
  const Context& c = *p.context;
  EXPECT_EQ(TestLibraries::codes(*p.unit), Codes{});
  EntityRef x = record_element_by_name(c, p.named("r"), Designator::of(names::Identifier::basic("x")));
  EntityRef y = record_element_by_name(c, p.named("r"), Designator::of(names::Identifier::basic("y")));
  EntityRef subtype = record_element_subtype(c, p.named("rcc"), x);
  const auto* made = c.node(subtype).get_if<vhdl_ast::ElementSubtype>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->base.ref, object_subtype(c, x));
  EntityRef constraint = made->element.ref;
  EXPECT_EQ(c.kind(constraint), NodeKind::ArrayConstraint);
  EntityRef entry{constraint.unit, c.current().parent(constraint.node)};
  const auto* element = c.node(entry).get_if<vhdl_ast::RecordElementConstraint>();
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->resolution.ref, x);
  EXPECT_EQ(element->analysis.node, subtype.node);
  EXPECT_FALSE(record_element_subtype(c, p.named("rcc"), y).is_set());
}

// The element subtype that an element constraint gives, made once by analysis and recorded in the
// constraint: its base is the element subtype it narrows, its constraint the element constraint.
TEST(Constraints, ElementConstraintsMakeElementSubtypes) {
  testing::AnalysedPackage p(
      "package p is type m is array (natural range <>) of bit_vector;\n"
      "type mm is array (natural range <>) of m;\n"
      "subtype ms is m(0 to 3)(7 downto 0); subtype mo is m(open)(7 downto 0);\n"
      "subtype mms is mm(0 to 1)(0 to 2)(3 downto 0); subtype iv is integer_vector(0 to 1); end;");
  const Context& c = *p.context;
  EXPECT_EQ(TestLibraries::codes(*p.unit), Codes{});
  EntityRef m_element = element_subtype_of(c, p.named("m"));
  for (const char* name : {"ms", "mo"}) {
    EntityRef element = element_subtype_of(c, p.named(name));
    const auto* made = c.node(element).get_if<vhdl_ast::ElementSubtype>();
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(made->base.ref, m_element) << name;
    EXPECT_EQ(c.kind(made->element.ref), NodeKind::ArrayConstraint) << name;
    EXPECT_EQ(base_type(c, element), base_type(c, c.standard(StandardSlot::BitVector))) << name;
  }
  // Two levels: the element of mm's element subtype is an element subtype of its own.
  EntityRef outer = element_subtype_of(c, p.named("mms"));
  ASSERT_EQ(c.kind(outer), NodeKind::ElementSubtype);
  EXPECT_EQ(base_type(c, outer), base_type(c, p.named("m")));
  EntityRef inner = element_subtype_of(c, outer);
  ASSERT_EQ(c.kind(inner), NodeKind::ElementSubtype);
  EXPECT_EQ(base_type(c, inner), base_type(c, c.standard(StandardSlot::BitVector)));
  // Without an element constraint the element subtype stays the one of the definition.
  EXPECT_NE(c.kind(element_subtype_of(c, p.named("iv"))), NodeKind::ElementSubtype);
}

TEST(Constraints, MisplacedElementConstraintsMakeNoElementSubtype) {
  testing::AnalysedPackage p("package p is subtype iv is integer_vector(0 to 1)(0 to 3); end;");
  const Context& c = *p.context;
  EXPECT_NE(TestLibraries::codes(*p.unit), Codes{});
  EntityRef element = element_subtype_of(c, p.named("iv"));
  EXPECT_NE(c.kind(element), NodeKind::ElementSubtype);
}

}  // namespace
}  // namespace vhdl_analyzer
