#include <gtest/gtest.h>

#include "session/session_test_support.h"

namespace session {
namespace {

using testing::SessionFixture;
using Strings = std::vector<std::string>;

constexpr std::string_view P_USES_LATER_Q =
    "use work.q.all;\n"
    "package p is\n"
    "end package;\n"
    "package q is\n"
    "end package;\n";

TEST(SessionAnalysis, UnitUsingALaterUnitIsCleanInDependencyOrder) {
  SessionFixture f;
  f.add("pq.vhd", P_USES_LATER_Q);
  f.session.analyze_all();
  UnitKey p = f.unit("p");
  UnitKey q = f.unit("Q");
  ASSERT_TRUE(p && q);
  EXPECT_EQ(f.session.unit(p).state, UnitState::Analysed);
  EXPECT_EQ(f.unit_codes(p), Strings{});
  EXPECT_EQ(testing::dependencies(f.session, p), std::vector<UnitKey>{q});
  EXPECT_EQ(f.session.dependents(q).size(), 1u);
}

TEST(SessionAnalysis, UnitUsingALaterUnitIsAnErrorInTextualOrder) {
  SessionFixture f;
  f.session.set_textual_order(true);
  f.add("pq.vhd", P_USES_LATER_Q);
  f.session.analyze_all();
  UnitKey p = f.unit("p");
  EXPECT_EQ(f.unit_codes(p), Strings{"design-unit-not-found"});
  // Q exists, only hidden: the miss is not remembered, so adding nothing re-analyses P.
  EXPECT_EQ(f.session.unit(p).state, UnitState::Analysed);
  EXPECT_TRUE(testing::dependencies(f.session, p).empty());
}

TEST(SessionAnalysis, EntityInTwoFilesIsRedefinedByTheLaterOne) {
  SessionFixture f;
  f.add("a.vhd", "entity e is\nend entity;\n");
  UnitKey first = f.unit("e");
  f.add("b.vhd", "entity E is\nend entity;\n");
  UnitKey second = f.unit("e");
  ASSERT_NE(first, second);
  EXPECT_EQ(f.session.unit(first).state, UnitState::Removed);
  f.session.analyze_all();
  EXPECT_EQ(f.unit_codes(second), Strings{"design-unit-redefined"});
  const auto& diagnostic = f.session.analyzed_vhdl_unit(second)->diagnostics()[0];
  EXPECT_EQ(diagnostic.span, (source::file::Span{0, 11}));  // the first line
  EXPECT_TRUE(f.session.units_of_file(FileKey::from_index(0)).empty());
}

TEST(SessionAnalysis, RedefinitionInALaterAnalysisIsNoError) {
  SessionFixture f;
  f.add("a.vhd", "entity e is\nend entity;\n");
  f.session.analyze_all();
  f.add("b.vhd", "entity e is\nend entity;\n");
  f.session.analyze_all();
  EXPECT_EQ(f.unit_codes(f.unit("e")), Strings{});
}

TEST(SessionAnalysis, MutualUseIsACircularDependency) {
  SessionFixture f;
  f.add("ab.vhd",
        "use work.b.all;\npackage a is\nend package;\n"
        "use work.a.all;\npackage b is\nend package;\n");
  f.session.analyze_all();
  UnitKey a = f.unit("a");
  UnitKey b = f.unit("b");
  EXPECT_EQ(f.session.unit(a).state, UnitState::Analysed);
  EXPECT_EQ(f.session.unit(b).state, UnitState::Analysed);
  // A comes first in the text, so A is analysed first and B's request for A closes the cycle.
  EXPECT_EQ(f.unit_codes(a), Strings{});
  EXPECT_EQ(f.unit_codes(b), Strings{"circular-dependency"});
  const auto& payload = std::get<vhdl_diagnostic::CircularDependency>(
      f.session.analyzed_vhdl_unit(b)->diagnostics()[0].payload);
  EXPECT_EQ(payload.units, (std::vector<UnitKey>{a, b}));
}

TEST(SessionAnalysis, UnitAddedToStdIsRefused) {
  LibrarySession session;
  LibraryKey std_library = session.add_library(names::Identifier::basic("STD"));
  session.set_predefined(std_library);
  session.set_work_library(std_library);
  auto file = session.add_source_text(std_library, "mine.vhd",
                                      "package mine is\nend package;\nentity e is end;\n", LANGUAGE_VHDL);
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(session.unit_count(), 0u);
  EXPECT_TRUE(session.units_of_file(*file).empty());
  const auto& diagnostics = session.file(*file).diagnostics;
  EXPECT_EQ(testing::codes(diagnostics), (Strings{"std-library-modified", "std-library-modified"}));
  EXPECT_EQ(diagnostics[0].span, (source::file::Span{0, 15}));
  EXPECT_EQ(diagnostics[1].span.start, 29u);
}

TEST(SessionAnalysis, ChangingAFileRecreatesTheUnitsThatUsedIt) {
  SessionFixture f;
  FileKey q_file = f.add("q.vhd", "package q is\nend package;\n");
  f.add("p.vhd", "use work.q.all;\npackage p is\nend package;\n");
  f.session.analyze_all();
  UnitKey old_p = f.unit("p");
  UnitKey old_q = f.unit("q");
  std::uint64_t p_sequence = f.session.unit(old_p).sequence;

  ASSERT_TRUE(
      f.session.reload_source_file(q_file, "package q is\n  constant c : integer := 1;\nend package;\n")
          .ok());
  EXPECT_EQ(f.session.unit(old_q).state, UnitState::Removed);
  EXPECT_EQ(f.session.unit(old_p).state, UnitState::Removed);
  UnitKey new_p = f.unit("p");
  ASSERT_TRUE(new_p);
  EXPECT_NE(new_p, old_p);
  EXPECT_EQ(f.session.unit(new_p).state, UnitState::Pending);
  EXPECT_EQ(f.session.unit(new_p).sequence, p_sequence);

  f.session.analyze_all();
  EXPECT_EQ(f.session.unit(new_p).state, UnitState::Analysed);
  EXPECT_EQ(testing::dependencies(f.session, new_p), std::vector<UnitKey>{f.unit("q")});
}

TEST(SessionAnalysis, AMissedNameIsAnalysedAgainWhenItAppears) {
  SessionFixture f;
  f.add("p.vhd", "use work.q.all;\npackage p is\nend package;\n");
  f.session.analyze_all();
  UnitKey old_p = f.unit("p");
  EXPECT_EQ(f.unit_codes(old_p), Strings{"design-unit-not-found"});
  f.add("q.vhd", "package q is\nend package;\n");
  EXPECT_EQ(f.session.unit(old_p).state, UnitState::Removed);
  f.session.analyze_all();
  EXPECT_EQ(f.unit_codes(f.unit("p")), Strings{});
}

TEST(SessionAnalysis, TextualOrderSeesTheFirstDefinitionThenAnalysesAgain) {
  SessionFixture f;
  f.session.set_textual_order(true);
  f.add("a.vhd", "entity e is\nend entity;\narchitecture rtl of e is\nbegin\nend architecture;\n");
  f.add("b.vhd", "entity e is\nend entity;\n");
  UnitKey first_e = f.session.units_of_file(FileKey::from_index(0))[0];
  UnitKey first_rtl = f.session.units_of_file(FileKey::from_index(0))[1];
  EXPECT_TRUE(f.session.unit(first_e).superseded);
  f.session.analyze_all();
  EXPECT_EQ(f.session.unit(first_e).state, UnitState::Removed);
  EXPECT_EQ(f.session.unit(first_rtl).state, UnitState::Removed);
  UnitKey rtl = f.session.units_of_file(FileKey::from_index(0))[0];
  EXPECT_EQ(f.session.unit(rtl).state, UnitState::Analysed);
  EXPECT_EQ(testing::dependencies(f.session, rtl), std::vector<UnitKey>{f.unit("e")});
}

TEST(SessionAnalysis, NestingStopsAt256Units) {
  SessionFixture f;
  std::string text;
  for (int i = 0; i < 257; ++i) {
    if (i < 256) text += "use work.p" + std::to_string(i + 1) + ".all;\n";
    text += "package p" + std::to_string(i) + " is\nend package;\n";
  }
  f.add("chain.vhd", text);
  auto first = f.session.analyzed_unit(f.unit("p0"));
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(f.session.unit(f.unit("p255")).state, UnitState::Analysed);
  EXPECT_EQ(f.session.unit(f.unit("p256")).state, UnitState::Pending);
  f.session.analyze_all();
  EXPECT_EQ(f.session.unit(f.unit("p256")).state, UnitState::Analysed);
}

TEST(SessionAnalysis, LoadErrorsOfAnalyzedUnit) {
  SessionFixture f;
  EXPECT_EQ(f.session.analyzed_unit(UnitKey::from_index(3)).error().kind, LoadError::Kind::Unavailable);
  f.add("a.vhd", "entity e is\nend entity;\n");
  UnitKey e = f.unit("e");
  f.add("b.vhd", "entity e is\nend entity;\n");
  EXPECT_EQ(f.session.analyzed_unit(e).error().kind, LoadError::Kind::Unavailable);
}

TEST(SessionAnalysis, DigestCoversTheTextAndTheDependencies) {
  SessionFixture f;
  f.add("q.vhd", "package q is\nend package;\n");
  FileKey p_file = f.add("p.vhd", "use work.q.all;\npackage p is\nend package;\n");
  f.session.analyze_all();
  std::string_view q_text = "package q is\nend package;";
  util::Sha256Digest q_digest =
      util::sha256({reinterpret_cast<const std::uint8_t*>(q_text.data()), q_text.size()});
  EXPECT_EQ(f.session.analyzed(f.unit("q"))->digest, q_digest);
  const UnitRecord& p = f.session.unit(f.unit("p"));
  std::string_view p_text = f.session.file(p_file).text->contents()->slice(p.start, p.end);
  std::vector<std::uint8_t> bytes(p_text.begin(), p_text.end());
  bytes.insert(bytes.end(), q_digest.begin(), q_digest.end());
  EXPECT_EQ(f.session.analyzed(f.unit("p"))->digest, util::sha256(bytes));
}

}  // namespace
}  // namespace session

namespace session {
namespace {

TEST(SessionAnalysis, ChangingRelaxedRulesReanalysesUnitsWithRelaxableDiagnostics) {
  testing::SessionFixture f;
  f.session.set_vhdl_analyzer([](vhdl_ast::DesignUnit& unit, vhdl_analyzer::VhdlUnitLoader&) {
    vhdl_diagnostic::Diagnostic diagnostic;
    diagnostic.kind = vhdl_diagnostic::VhdlDiagnosticKind::NotStatic;
    diagnostic.relaxable = unit.span(unit.root()).start == 0;
    unit.push_diagnostic(diagnostic);
  });
  f.add("a.vhd", "package relaxable is\nend;\npackage strict is\nend;\n");
  f.session.analyze_all();
  UnitKey relaxable = f.unit("relaxable");
  UnitKey strict = f.unit("strict");
  EXPECT_TRUE(has_relaxable_diagnostics(f.session, relaxable));
  EXPECT_FALSE(has_relaxable_diagnostics(f.session, strict));
  f.session.set_relaxed(false);
  EXPECT_EQ(f.session.unit(relaxable).state, UnitState::Analysed);
  f.session.set_relaxed(true);
  EXPECT_TRUE(f.session.relaxed());
  EXPECT_EQ(f.session.unit(relaxable).state, UnitState::Removed);
  EXPECT_EQ(f.session.unit(strict).state, UnitState::Analysed);
  EXPECT_EQ(f.session.unit(f.unit("relaxable")).state, UnitState::Pending);
}

}  // namespace
}  // namespace session

namespace session {
namespace {

TEST(SessionAnalysis, AUnitRemovedDuringItsAnalysisIsNotPublished) {
  testing::SessionFixture f;
  f.add("a.vhd", "package a is\nend;\n");
  UnitKey first = f.unit("a");
  f.session.set_vhdl_analyzer([&](vhdl_ast::DesignUnit& unit, vhdl_analyzer::VhdlUnitLoader&) {
    if (unit.id() == first) f.add("b.vhd", "package a is\nend;\n");
  });
  auto result = f.session.analyzed_unit(first);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().kind, LoadError::Kind::Unavailable);
  EXPECT_EQ(f.session.unit(first).state, UnitState::Removed);
  EXPECT_EQ(f.session.analyzed(first), nullptr);
  EXPECT_TRUE(f.session.analysis_stack().empty());
  f.session.analyze_all();
  EXPECT_EQ(f.session.unit(f.unit("a")).state, UnitState::Analysed);
}

}  // namespace
}  // namespace session
