#include "vhdl/analyzer/resolve/maps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::resolve::maps {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

constexpr std::string_view COMPONENT_HEAD =
    "entity top is end; architecture a of top is\n"
    "component c is generic (en : boolean := true; n : integer := 1);\n"
    "port (a : in bit; b : in bit := '0'; q : out bit); end component;\n"
    "signal s, s1, s2 : bit; signal en, x : boolean;\nbegin\n";

struct MapCase {
  const char* name;
  const char* statements;
  Codes codes;
};

class MapRules : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapRules, MatchesElementsToFormals) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = std::string(COMPONENT_HEAD) + GetParam().statements + "\nend;";
  EXPECT_EQ(libraries.analyse_codes("lib", text), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, MapRules,
    ::testing::Values(
        MapCase{"NamedAndPositional", "u : c port map (a => s, q => s1);", {}},
        MapCase{"AllPositional", "u : c generic map (false, 2) port map (s, s1, s2);", {}},
        MapCase{"MixedAssociations", "u : c port map (a => s, s1, q => s2);", {"mixed-associations"}},
        MapCase{
            "DuplicateAssociation", "u : c port map (a => s, q => s1, q => s2);", {"duplicate-association"}},
        MapCase{"InputLeftOpen", "u : c port map (a => open, q => s1);", {"missing-actual"}},
        MapCase{"InputWithDefaultLeftOut", "u : c port map (a => s);", {}},
        MapCase{"LessEqualForArrow", "u : c port map (a <= s, q => s1);", {"less-equal-for-arrow"}},
        MapCase{"BooleanRelationalActual", "u : c generic map (en <= x) port map (s, s1, s2);", {}},
        MapCase{"TooManyPositionals", "u : c port map (s, s1, s2, s);", {"no-matching-overload"}},
        MapCase{"UnknownFormal", "u : c port map (a => s, z => s1);", {"undefined-name"}},
        MapCase{"CallOfTwoArgumentsAsFormal",
                "u : c generic map (n => 2) port map (a => s, f(s1, 4) => s2);",
                {"invalid-formal-part"}},
        MapCase{"ConversionOfOneArgumentOnFormal", "u : c port map (a => s, bit(q) => s2);", {}},
        MapCase{"InertialInGenericMap",
                "u : c generic map (n => inertial 3) port map (a => s);",
                {"inertial-not-allowed"}}),
    [](const ::testing::TestParamInfo<MapCase>& row) { return std::string(row.param.name); });

TEST(Maps, LessEqualIsReportedAtTheTokenWithTheFormal) {
  TestLibraries libraries;
  libraries.add_standard();
  std::string text = std::string(COMPONENT_HEAD) + "u : c port map (a <= s);\nend;";
  auto units = libraries.add("lib", text);
  ASSERT_EQ(units.size(), 2u);
  const auto& diagnostics = units[1]->diagnostics();
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(text.substr(diagnostics[0].span.start, diagnostics[0].span.end - diagnostics[0].span.start),
            "<=");
  ASSERT_EQ(diagnostics[0].related.size(), 1u);
  EXPECT_EQ(diagnostics[0].related[0].label, vhdl_diagnostic::NoteLabel::FormalDeclared);
}

struct InstanceLineCase {
  const char* name;
  const char* before;  // the context clause and blanks before the instance
};

class MissingActualOfALibraryLevelInstance : public ::testing::TestWithParam<InstanceLineCase> {};

// The report points at the instance's own first line, not at the context clause above it.
TEST_P(MissingActualOfALibraryLevelInstance, PointsAtTheInstance) {
  TestLibraries libraries;
  libraries.add_standard();
  ASSERT_EQ(
      libraries.add("lib", "package g is generic (n : natural); constant m : natural := n; end;").size(), 1u);
  std::string text = std::string(GetParam().before) + "package p is new work.g;\n";
  auto units = libraries.add("lib", text);
  ASSERT_EQ(units.size(), 1u);
  const auto& diagnostics = units[0]->diagnostics();
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].kind, vhdl_diagnostic::VhdlDiagnosticKind::MissingActual);
  EXPECT_EQ(text.substr(diagnostics[0].span.start, diagnostics[0].span.end - diagnostics[0].span.start),
            "package p is new work.g;");
}

INSTANTIATE_TEST_SUITE_P(
    Maps, MissingActualOfALibraryLevelInstance,
    ::testing::Values(InstanceLineCase{"NoContextClause", ""},
                      InstanceLineCase{"LibraryClause", "library std;\n"},
                      InstanceLineCase{"LibraryAndUseClauses", "library std;\nuse std.standard.all;\n"},
                      InstanceLineCase{"CommentsInBetween",
                                       "library std; -- a note\n\n  -- more\n/* a\nblock */ "},
                      InstanceLineCase{"ClauseOnTheSameLine", "use std.standard.all; "}),
    [](const ::testing::TestParamInfo<InstanceLineCase>& row) { return std::string(row.param.name); });

TEST(Maps, RecordOutputPortsMayStayOpenUnlessAnElementIsUnconstrained) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes(
                "lib",
                "package rp is type rec is record x, y : bit; end record;\n"
                "type nest is record r : rec; v : bit_vector(0 to 1); end record;\n"
                "type urec is record v : bit_vector; end record; end;\n"
                "use work.rp.all; entity leaf is port (r : out rec; n : out nest; u : out urec); end;\n"
                "use work.rp.all; entity top is end; architecture a of top is signal su : urec(v(0 to 1));\n"
                "begin u1 : entity work.leaf port map (r => open, n => open, u => su);\n"
                "u2 : entity work.leaf port map (u => su);\n"
                "u3 : entity work.leaf port map (r => open, u => open);\nend;"),
            Codes{"missing-actual"});
}

TEST(Maps, EntityInstancesMatchTheEntityPorts) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("lib",
                                    "entity leaf is port (d : in bit; o : out bit); end;\n"
                                    "entity top is end; architecture a of top is signal s : bit; begin\n"
                                    "u1 : entity work.leaf port map (d => s, o => open);\n"
                                    "u2 : entity work.leaf port map (o => s);\nend;"),
            Codes{"missing-actual"});
}

}  // namespace
}  // namespace vhdl_analyzer::resolve::maps
