#include <gtest/gtest.h>

#include "session/session_test_support.h"

namespace session {
namespace {

using Strings = std::vector<std::string>;

// A session with the analyzer of the front end.
struct AnalyzingSession : testing::SessionFixture {
  AnalyzingSession() { session.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit); }
};

constexpr std::string_view P_USES_LATER_Q =
    "use work.q.all;\npackage p is\nend package;\npackage q is\nend package;\n";

TEST(VhdlAnalysis, DependencyOrderAnalysesTheUsedUnitFirst) {
  AnalyzingSession f;
  f.add("pq.vhd", P_USES_LATER_Q);
  f.session.analyze_all();
  EXPECT_EQ(f.unit_codes(f.unit("p")), Strings{});
  EXPECT_EQ(testing::dependencies(f.session, f.unit("p")), std::vector<UnitKey>{f.unit("q")});
}

TEST(VhdlAnalysis, TextualOrderHidesTheLaterUnit) {
  AnalyzingSession f;
  f.session.set_textual_order(true);
  f.add("pq.vhd", P_USES_LATER_Q);
  f.session.analyze_all();
  EXPECT_EQ(f.session.unit(f.unit("p")).state, UnitState::Analysed);
  EXPECT_TRUE(testing::dependencies(f.session, f.unit("p")).empty());
}

TEST(VhdlAnalysis, ArchitectureDependsOnItsEntityAndRedefinitionIsKept) {
  AnalyzingSession f;
  f.add("a.vhd", "entity e is\nend entity;\n");
  f.add("b.vhd", "entity e is\nend entity;\narchitecture rtl of e is\nbegin\nend architecture;\n");
  f.session.analyze_all();
  UnitKey e = f.unit("e");
  EXPECT_EQ(f.unit_codes(e), Strings{"design-unit-redefined"});
  UnitKey rtl = f.session.units_of_file(FileKey::from_index(1))[1];
  EXPECT_EQ(f.unit_codes(rtl), Strings{});
  EXPECT_EQ(testing::dependencies(f.session, rtl), std::vector<UnitKey>{e});
  const Library& work = f.session.library(f.work);
  ASSERT_NE(work.index.secondaries(e), nullptr);
  EXPECT_EQ(*work.index.secondaries(e), std::vector<UnitKey>{rtl});
}

}  // namespace
}  // namespace session

namespace session {
namespace {

TEST(VhdlAnalysis, MalformedFilesAnalyseWithoutTrouble) {
  for (std::string_view text :
       {"", ";;;", "garbage entity", "entity is end;", "architecture of is begin end;",
        "package body is end;", "entity e is end;\nentity e is end;\narchitecture a of e is begin end;",
        "library; use .all; context c is end;"}) {
    AnalyzingSession f;
    FileKey file = f.add("bad.vhd", text);
    f.session.analyze_all();
    for (UnitKey unit : f.session.units_of_file(file))
      EXPECT_EQ(f.session.unit(unit).state, UnitState::Analysed) << text;
    f.session.unload_file(file);
    EXPECT_TRUE(f.session.units_of_file(file).empty()) << text;
  }
}

}  // namespace
}  // namespace session
