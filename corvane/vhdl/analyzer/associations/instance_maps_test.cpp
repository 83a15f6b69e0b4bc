#include "vhdl/analyzer/associations/instance_maps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"
#include "vhdl/ast/diagnostic_message.h"

namespace vhdl_analyzer::associations {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

constexpr std::string_view ARCHITECTURE_HEAD =
    "entity top is port (pin : in bit); end; architecture a of top is\n"
    "constant k0 : bit := '0'; constant i0 : integer := 0;\n"
    "component c is port (a : in bit; v : in bit_vector(0 to 2) := \"000\"; q : out bit); end component;\n"
    "component g is generic (type t; n : integer := 1); port (p : in t); end component;\n"
    "component r is port (x : in integer; o : out integer); end component;\n"
    "type rec is record x, y : bit; end record;\n"
    "component w is port (r : in rec; o : out bit_vector); end component;\n"
    "component o4 is port (q : out bit_vector(0 to 3); t : out rec); end component;\n"
    "type wide is record v : bit_vector(0 to 3); b : bit; end record;\n"
    "component n is port (p : in wide); end component;\n"
    "function to_b (x : integer) return bit is begin return '0'; end;\n"
    "function to_i (x : bit) return integer is begin return 0; end;\n"
    "function to_i (x : bit_vector) return integer is begin return 0; end;\n"
    "signal s, s1, s2 : bit; signal i : integer; signal bv : bit_vector(0 to 1); signal b4 : bit_vector(0 to "
    "3);\n"
    "begin\n";

struct InstanceCase {
  const char* name;
  const char* statements;
  Codes codes;
};

class InstanceActuals : public ::testing::TestWithParam<InstanceCase> {};

TEST_P(InstanceActuals, ResolveAgainstTheirFormals) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = std::string(ARCHITECTURE_HEAD) + GetParam().statements + "\nend;";
  EXPECT_EQ(libraries.analyse_codes("lib", text), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, InstanceActuals,
    ::testing::Values(
        InstanceCase{"ActualsOfTheFormalTypes", "u : c port map (a => s, q => s1);", {}},
        InstanceCase{"PortActualOfAnotherType", "u : c port map (a => i, q => s1);", {"type-mismatch"}},
        InstanceCase{"OutPortActualOfAnotherType", "u : c port map (a => s, q => i);", {"type-mismatch"}},
        InstanceCase{
            "IndividualComplete", "u : c port map (a => s, v(0) => s, v(1) => s1, v(2) => s2, q => s1);", {}},
        InstanceCase{
            "IndividualSlices", "u : c port map (a => s, v(0 to 1) => bv, v(2) => s2, q => s1);", {}},
        InstanceCase{"IndividualWithAGap",
                     "u : c port map (a => s, v(0) => s, v(2) => s2, q => s1);",
                     {"invalid-individual-association"}},
        InstanceCase{"IndividualOverlap",
                     "u : c port map (a => s, v(0 to 1) => bv, v(1) => s2, q => s1);",
                     {"duplicate-association"}},
        InstanceCase{"IndividualNotContiguous",
                     "u : c port map (v(0) => s, a => s, v(1 to 2) => bv, q => s1);",
                     {"invalid-individual-association"}},
        InstanceCase{
            "IndividualWithASignalIndex", "u : c port map (a => s, v(i) => s, q => s1);", {"not-static"}},
        InstanceCase{"RecordElements", "u : w port map (r.x => s, r.y => s1, o => bv);", {}},
        InstanceCase{"RecordElementMissing",
                     "u : w port map (r.x => s, o => bv);",
                     {"invalid-individual-association"}},
        InstanceCase{"RecordElementTwice",
                     "u : w port map (r.x => s, r.x => s1, r.y => s, o => bv);",
                     {"duplicate-association"}},
        InstanceCase{
            "UnconstrainedOutputLeftOut", "u : w port map (r.x => s, r.y => s1);", {"missing-actual"}},
        InstanceCase{
            "FieldParts", "u : n port map (p.v(0 to 1) => bv, p.v(2) => s, p.v(3) => s1, p.b => s2);", {}},
        InstanceCase{"FieldPartsWithAGap",
                     "u : n port map (p.v(0 to 1) => bv, p.v(3) => s1, p.b => s2);",
                     {"invalid-individual-association"}},
        InstanceCase{"FieldPartsShortOfTheLastElement",
                     "u : n port map (p.b => s2, p.v(0 to 1) => bv, p.v(2) => s1);",
                     {"invalid-individual-association"}},
        InstanceCase{"FieldPartsOverlap",
                     "u : n port map (p.v(0 to 1) => bv, p.v(1 to 2) => bv, p.v(3) => s1, p.b => s2);",
                     {"duplicate-association"}},
        InstanceCase{"FieldAsAWholeAndInParts",
                     "u : n port map (p.v => b4, p.v(0) => s, p.b => s2);",
                     {"duplicate-association"}},
        InstanceCase{"IndividualOpen",
                     "u : c port map (a => s, v(0) => s, v(1 to 2) => open, q => s1);",
                     {"invalid-individual-association"}},
        InstanceCase{"GenericTypeInPorts", "u : g generic map (t => integer) port map (p => i);", {}},
        InstanceCase{"GenericTypeMismatchInPorts",
                     "u : g generic map (t => integer) port map (p => s);",
                     {"type-mismatch"}},
        InstanceCase{"ConstrainedGenericTypeActual",
                     "u : g generic map (t => bit_vector(0 to 3)) port map (p => b4);",
                     {}},
        InstanceCase{"ConstrainedGenericTypeMismatch",
                     "u : g generic map (t => bit_vector(0 to 3)) port map (p => i);",
                     {"type-mismatch"}},
        InstanceCase{
            "GenericTypeActualNotAType", "u : g generic map (t => 5) port map (p => i);", {"not-a-type"}},
        InstanceCase{"GenericTypeOfARangeSubtype",
                     "u : g generic map (t => integer range 0 to 3, n => i0) port map (p => i);",
                     {}},
        InstanceCase{"GenericObjectGivenASubtype",
                     "u : g generic map (t => integer, n => integer range 0 to 3) port map (p => i);",
                     {"not-a-value"}},
        InstanceCase{"GenericObjectGivenTwoNames",
                     "u : g generic map (t => integer, n => i0 i0) port map (p => i);",
                     {"not-a-value"}},
        InstanceCase{"PortGivenTwoNames", "u : c port map (a => s s1, q => s2);", {"unexpected-token"}},
        InstanceCase{"GenericObjectOfAnotherType",
                     "u : g generic map (t => bit, n => s) port map (p => s);",
                     {"type-mismatch"}},
        InstanceCase{"UnreplacedGenericTypeIsNotChecked", "u : g port map (p => s);", {"missing-actual"}},
        InstanceCase{"ConversionFunctionInActual", "u : c port map (a => to_b(i), q => s1);", {}},
        InstanceCase{"ConversionOnBothSidesOfAnOutPort", "u : c port map (a => s, to_i(q) => i);", {}},
        InstanceCase{"ConversionOfAnOutPortIntoAComputedElement",
                     "u : r port map (x => i, to_b(o) => bv(i0 + 1));",
                     {}},
        InstanceCase{"ConversionOfAnOutPortToAnotherTypeThanTheActual",
                     "u : r port map (x => i, to_b(o) => i);",
                     {"type-mismatch"}},
        // The conversion of the unconstrained port picks the function of arrays, whose parameter leaves the
        // port's bounds open.
        InstanceCase{"ConversionOfAnArrayFormal",
                     "u : w port map (r.x => s, r.y => s1, to_i(o) => i);",
                     {"invalid-conversion"}},
        InstanceCase{"ConversionsOfSlicesOfAnOutPort",
                     "u : o4 port map (to_i(q(0 to 1)) => i, to_i(q(2 to 3)) => i, t => open);",
                     {}},
        InstanceCase{"ConversionOfAnElementNextToASlice",
                     "u : o4 port map (to_i(q(0)) => i, q(1 to 3) => b4(1 to 3), t => open);",
                     {}},
        InstanceCase{"ConversionsOfRecordFields", "u : o4 port map (q => b4, to_i(t.x) => i, t.y => s);", {}},
        InstanceCase{"TypeConversionOfASlice",
                     "u : o4 port map (bit_vector(q(0 to 1)) => bv, q(2 to 3) => b4(2 to 3), t => open);",
                     {}},
        InstanceCase{"ConversionOfAPartLeavesAGap",
                     "u : o4 port map (to_i(q(0 to 1)) => i, t => open);",
                     {"invalid-individual-association"}},
        InstanceCase{"ConversionsOfOverlappingParts",
                     "u : o4 port map (to_i(q(0 to 2)) => i, to_i(q(2 to 3)) => i, t => open);",
                     {"duplicate-association"}},
        InstanceCase{"ConversionOfAPartOfAnInPort",
                     "u : c port map (a => s, to_i(v(0 to 1)) => i, v(2) => s, q => s1);",
                     {"invalid-conversion"}},
        InstanceCase{"ConversionOfANamedPartOfAnotherObject",
                     "u : o4 port map (to_i(bv(0)) => i, t => open);",
                     {"undefined-name"}},
        InstanceCase{
            "ConversionOfAnOutPortActual", "u : c port map (a => s, q => to_b(i));", {"invalid-conversion"}},
        InstanceCase{"ConversionToAnotherType", "u : r port map (x => to_b(i), o => i);", {"type-mismatch"}},
        InstanceCase{"OutPortActualAConstant", "u : c port map (a => s, q => k0);", {"not-writable"}},
        InstanceCase{"OutPortActualAnInputPort", "u : c port map (a => s, q => pin);", {"not-writable"}},
        InstanceCase{"OutPortActualWithASignalIndex", "u : c port map (a => s, q => bv(i));", {"not-static"}},
        InstanceCase{"OutPortActualWithAStaticIndex", "u : c port map (a => s, q => bv(1));", {}},
        InstanceCase{"InputPortActualAConstant", "u : c port map (a => k0, q => s1);", {}},
        InstanceCase{"OutPortActualsALiteralAndAnOperation",
                     "u : c port map (a => s, q => '1'); u2 : c port map (a => s, q => not s);\n"
                     "u3 : r port map (x => 1, o => 3);",
                     {"wrong-class", "wrong-class", "wrong-class"}},
        InstanceCase{
            "InputPortActualsALiteralAndAnOperation",
            "u : c port map (a => '1', v => \"010\", q => s1); u2 : c port map (a => s and s2, q => s1);\n"
            "u3 : r port map (x => i + 1, o => i);",
            {}},
        InstanceCase{"InertialActual", "u : c port map (a => inertial s, q => s1);", {}},
        InstanceCase{
            "InertialActualOfAnOutPort", "u : c port map (a => s, q => inertial s1);", {"wrong-class"}},
        InstanceCase{
            "BlockHeaderMaps",
            "b : block generic (n : integer); generic map (n => 3); port (p : in bit); port map (p => i);\n"
            "begin end block;",
            {"type-mismatch"}},
        InstanceCase{
            "BlockActualsOfTheNamesOfItsFormals",
            "b : block generic (k0 : bit); generic map (k0 => k0); port (i : in integer; s : out bit);\n"
            "port map (i => i, s => s); begin end block;",
            {}},
        InstanceCase{"BlockActualNamingAFormalIsTheOuterObject",
                     "b : block port (s : in integer); port map (s => s); begin end block;",
                     {"type-mismatch"}}),
    [](const ::testing::TestParamInfo<InstanceCase>& row) { return std::string(row.param.name); });

constexpr std::string_view PACKAGES =
    "package gp is generic (n : integer); end package;\n"
    "package other is generic (n : integer); end package;\n"
    "package gi4 is new work.gp generic map (n => 4);\n"
    "package oi is new work.other generic map (n => 4);\n"
    "package tp is generic (type t); end package;\n"
    "package ti is new work.tp generic map (t => bit_vector(0 to 3));\n";

struct PackageCase {
  const char* name;
  const char* formal_package;
  const char* formal_map;
  const char* actual;
  Codes codes;
};

class FormalPackages : public ::testing::TestWithParam<PackageCase> {};

TEST_P(FormalPackages, TakeInstancesOfTheirPackage) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("lib", PACKAGES);
  std::string text =
      std::string("entity e is generic (package p is new work.") + GetParam().formal_package +
      " generic map " + GetParam().formal_map + "); end;\n" +
      "entity top is end; architecture a of top is begin\nu : entity work.e generic map (p => " +
      GetParam().actual + ");\nend;";
  Codes codes = libraries.analyse_codes("lib", text);
  EXPECT_EQ(codes, GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, FormalPackages,
    ::testing::Values(
        PackageCase{"BoxTakesAnyInstance", "gp", "(<>)", "work.gi4", {}},
        PackageCase{"MatchingMap", "gp", "(n => 4)", "work.gi4", {}},
        PackageCase{"MismatchingMap", "gp", "(n => 8)", "work.gi4", {"generic-map-mismatch"}},
        PackageCase{"InstanceOfAnotherPackage", "gp", "(<>)", "work.oi", {"wrong-class"}},
        PackageCase{"UninstantiatedPackage", "gp", "(<>)", "work.gp", {"wrong-class"}},
        PackageCase{"MatchingType", "tp", "(t => bit_vector(0 to 3))", "work.ti", {}},
        PackageCase{
            "TypeOfOtherBounds", "tp", "(t => bit_vector(0 to 7))", "work.ti", {"generic-map-mismatch"}},
        PackageCase{"TypeOfAnotherBase", "tp", "(t => integer)", "work.ti", {"generic-map-mismatch"}}),
    [](const ::testing::TestParamInfo<PackageCase>& row) { return std::string(row.param.name); });

struct FormalTypeCase {
  const char* name;
  const char* actual;
  Codes codes;
};

class FormalPackageTypes : public ::testing::TestWithParam<FormalTypeCase> {};

// A generic function over a type of a formal package is matched with the type the package actual gives it.
TEST_P(FormalPackageTypes, ReadTheActualInstancesType) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("lib", PACKAGES);
  std::string text = std::string(
                         "entity e is generic (package p is new work.tp generic map (<>); "
                         "function f return p.t); end;\n"
                         "entity top is end; architecture a of top is\n"
                         "function word return bit_vector is begin return \"0000\"; end;\n"
                         "function flag return bit is begin return '0'; end;\n"
                         "begin\nu : entity work.e generic map (p => work.ti, f => ") +
                     GetParam().actual + ");\nend;";
  EXPECT_EQ(libraries.analyse_codes("lib", text), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(Maps, FormalPackageTypes,
                         ::testing::Values(FormalTypeCase{"SameType", "word", {}},
                                           FormalTypeCase{"OtherType", "flag", {"no-matching-overload"}}),
                         [](const ::testing::TestParamInfo<FormalTypeCase>& row) {
                           return std::string(row.param.name);
                         });

struct SubprogramCase {
  const char* name;
  const char* generic_map;
  Codes codes;
};

class SubprogramActuals : public ::testing::TestWithParam<SubprogramCase> {};

TEST_P(SubprogramActuals, FitTheFormalProfile) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = std::string(
                         "entity top is end; architecture a of top is\n"
                         "component h is generic (type t; function f (x : t) return t is <>; "
                         "function k (x : integer) return integer); end component;\n"
                         "function inc (x : integer) return integer is begin return x + 1; end;\n"
                         "function inv (x : bit) return bit is begin return x; end;\n"
                         "function f (x : integer) return integer is begin return x; end;\n"
                         "impure function imp (x : integer) return integer is begin return x; end;\n"
                         "function sig (signal x : integer) return integer is begin return x; end;\n"
                         "signal s : bit;\nbegin\nu : h generic map ") +
                     GetParam().generic_map + ";\nend;";
  EXPECT_EQ(libraries.analyse_codes("lib", text), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, SubprogramActuals,
    ::testing::Values(
        SubprogramCase{"BoxDefaultFound", "(t => integer, k => inc)", {}},
        SubprogramCase{"ExplicitActual", "(t => bit, f => inv, k => inc)", {}},
        SubprogramCase{"BoxDefaultMissing", "(t => bit, k => inc)", {"missing-actual"}},
        SubprogramCase{"ProfileDoesNotFit", "(t => integer, k => inv)", {"no-matching-overload"}},
        SubprogramCase{"NotASubprogram", "(t => integer, k => s)", {"wrong-class"}},
        SubprogramCase{"NoActualWithoutDefault", "(t => integer)", {"missing-actual"}},
        SubprogramCase{"OperatorsWrittenAsStrings", "(t => integer, f => \"-\", k => \"abs\")", {}},
        SubprogramCase{"ParameterOfAnotherClass", "(t => integer, k => sig)", {"no-matching-overload"}},
        SubprogramCase{"ImpureFunctionForAPureFormal", "(t => integer, k => imp)", {"side-effect"}},
        SubprogramCase{"SuccAttribute", "(t => integer, k => integer'succ)", {}},
        SubprogramCase{
            "AttributeOfAnotherProfile", "(t => integer, k => integer'image)", {"no-matching-overload"}},
        SubprogramCase{"PosAttribute", "(t => integer, k => bit'pos)", {"no-matching-overload"}},
        SubprogramCase{"ValAttribute", "(t => integer, k => integer'val)", {}}),
    [](const ::testing::TestParamInfo<SubprogramCase>& row) { return std::string(row.param.name); });

// A constrained type mark as a generic type actual: range attributes in its index constraint stay ranges,
// whatever their letter case; a type mark there becomes a subtype indication.
TEST(TypeActuals, RangeAttributesOfAConstraintStayRanges) {
  for (std::string_view attribute : {"range", "reverse_range", "REVERSE_RANGE", "Reverse_Range"}) {
    TestLibraries libraries;
    libraries.add_standard();
    std::string text = std::string(ARCHITECTURE_HEAD) + "u : g generic map (t => bit_vector(b4'" +
                       std::string(attribute) + ")) port map (p => b4);\nend;";
    std::vector<std::shared_ptr<vhdl_ast::DesignUnit>> units = libraries.add("lib", text);
    ASSERT_FALSE(units.empty());
    const vhdl_ast::DesignUnit& unit = *units.back();
    EXPECT_EQ(TestLibraries::codes(unit), Codes{}) << attribute;
    std::size_t constraints = 0;
    for (const vhdl_ast::Node& node : unit.nodes()) {
      const auto* constraint = node.get_if<vhdl_ast::ArrayConstraint>();
      if (constraint == nullptr || constraint->index_ranges.size != 1) continue;
      NodeKind kind = unit.node(constraint->index_ranges[0]).kind();
      if (kind != NodeKind::AttributeName && kind != NodeKind::SubtypeIndication) continue;
      ++constraints;
      EXPECT_EQ(kind, NodeKind::AttributeName) << attribute;
    }
    EXPECT_EQ(constraints, 1u) << attribute;
  }
}

// The report of parts that leave a subelement out names the first one they leave out.
TEST(IndividualAssociations, NameTheSubelementLeftOut) {
  struct Row {
    const char* statements;
    const char* tail;
  };
  const Row rows[] = {
      {"u : c port map (a => s, v(0) => s, v(2) => s2, q => s1);", ": index 1 is not associated"},
      {"u : c port map (a => s, v(1 to 2) => bv, q => s1);", ": index 0 is not associated"},
      {"u : w port map (r.y => s, o => bv);", ": element `x` is not associated"},
      {"u : n port map (p.b => s2, p.v(0 to 1) => bv, p.v(2) => s1);", ": index 3 is not associated"},
      {"u : n port map (p.v(0 to 1) => bv, p.v(2 to 3) => bv);", ": element `b` is not associated"},
  };
  for (const Row& row : rows) {
    TestLibraries libraries;
    libraries.add_standard();
    std::string text = std::string(ARCHITECTURE_HEAD) + row.statements + "\nend;";
    std::vector<std::string> messages;
    for (const auto& unit : libraries.add("lib", text))
      for (const vhdl_diagnostic::Diagnostic& diagnostic : unit->diagnostics())
        messages.push_back(session::diagnostic_message(diagnostic));
    ASSERT_EQ(messages.size(), 1u) << row.statements;
    EXPECT_TRUE(messages[0].starts_with("the subelements of `")) << messages[0];
    EXPECT_TRUE(messages[0].ends_with(std::string("`open`") + row.tail)) << messages[0];
  }
}

}  // namespace
}  // namespace vhdl_analyzer::associations
