#include "session/order/analysis_order.h"

#include <gtest/gtest.h>

#include "session/session_test_support.h"

namespace order {
namespace {

using session::testing::SessionFixture;

// The unit names of the analysis order.
std::vector<std::string> order_names(const session::LibrarySession& s) {
  std::vector<std::string> out;
  for (session::UnitKey unit : analysis_order(s)) out.push_back(s.unit(unit).name.text());
  return out;
}

TEST(AnalysisOrder, NoPendingUnits) {
  SessionFixture f;
  EXPECT_TRUE(analysis_order(f.session).empty());
}

TEST(AnalysisOrder, ArchitectureBeforeItsEntityInTheFile) {
  SessionFixture f;
  f.add("a.vhd", "architecture rtl of e is\nbegin\nend;\nentity e is\nend;\n");
  EXPECT_EQ(order_names(f.session), (std::vector<std::string>{"e", "e(rtl)"}));
  f.session.set_textual_order(true);
  EXPECT_EQ(order_names(f.session), (std::vector<std::string>{"e(rtl)", "e"}));
}

TEST(AnalysisOrder, UseClausesOfTheUnitsOwnLibrary) {
  SessionFixture f;
  session::LibrarySession& s = f.session;
  session::LibraryKey mine = s.add_library(names::Identifier::basic("mylib"));
  s.set_work_library(mine);
  f.add("a.vhd",
        "use work.pkg.all;\nuse work.all;\nuse ieee.std_logic_1164.all;\nentity e is\nend;\n"
        "package pkg is\nend;\n",
        mine);
  EXPECT_EQ(order_names(s), (std::vector<std::string>{"pkg", "e"}));
}

TEST(AnalysisOrder, OnlyPendingUnitsAddEdges) {
  SessionFixture f;
  f.add("q.vhd", "package q is\nend;\n");
  f.session.analyze_all();
  f.add("p.vhd", "use work.q.all;\nuse work.r.all;\npackage p is\nend;\npackage r is\nend;\n");
  EXPECT_EQ(order_names(f.session), (std::vector<std::string>{"r", "p"}));
}

TEST(AnalysisOrder, CycleStartsAtTheFirstMemberInTheText) {
  SessionFixture f;
  f.add("x.vhd", "package x is\nend;\n");
  f.add("ab.vhd",
        "use work.x.all;\nuse work.b.all;\npackage a is\nend;\n"
        "use work.a.all;\nuse work.a.all;\npackage b is\nend;\n"
        "use work.b.all;\npackage c is\nend;\n");
  EXPECT_EQ(order_names(f.session), (std::vector<std::string>{"x", "a", "b", "c"}));
}

TEST(AnalysisOrder, PendingStandardComesFirst) {
  session::LibrarySession s;
  session::LibraryKey std_library = s.add_library(names::Identifier::basic("std"));
  session::LibraryKey work = s.add_library(names::Identifier::basic("work"));
  ASSERT_TRUE(s.add_source_text(work, "e.vhd", "entity e is\nend;\n", session::LANGUAGE_VHDL).ok());
  ASSERT_TRUE(
      s.add_source_text(std_library, "standard.vhd", "package standard is\nend;\n", session::LANGUAGE_VHDL)
          .ok());
  EXPECT_EQ(order_names(s), (std::vector<std::string>{"standard", "e"}));
}

}  // namespace
}  // namespace order
