#include "analyze/library_reports.h"

#include <gtest/gtest.h>

#include <sstream>

#include "archive/library_store.h"
#include "report/text_form.h"
#include "session/session_test_support.h"

namespace analyze {
namespace {

using session::testing::SessionFixture;

// Q's file is edited so that Q is gone: P, in a file that was not analysed again, now has an error.
TEST(LibraryReports, EditingAUsedFileMakesItsUsersObsolete) {
  SessionFixture f;
  session::FileKey q_file = f.add("q.vhd", "package q is\nend package;\n");
  f.add("p.vhd", "use work.q.all;\npackage p is\nend package;\n");
  f.session.analyze_all();
  std::unordered_set<UnitKey> before;
  for (std::size_t i = 0; i < f.session.unit_count(); ++i) {
    UnitKey unit = UnitKey::from_index(i);
    if (f.session.unit(unit).state != session::UnitState::Removed) before.insert(unit);
  }

  ASSERT_TRUE(f.session.reload_source_file(q_file, "package q2 is\nend package;\n").ok());
  f.session.analyze_all();
  std::unordered_set<UnitKey> analysed(f.session.units_of_file(q_file).begin(),
                                       f.session.units_of_file(q_file).end());
  std::vector<UnitKey> obsolete = obsolete_units(f.session, analysed, before);
  ASSERT_EQ(obsolete, std::vector<UnitKey>{f.unit("p")});

  std::vector<report::AnalysisReport> reports = obsolete_unit_reports(obsolete, f.session);
  ASSERT_EQ(reports.size(), 1u);
  const report::AnalysisReport& r = reports[0];
  EXPECT_EQ(r.code, "obsolete-design-unit");
  EXPECT_EQ(r.severity, report::ReportSeverity::Warning);
  EXPECT_EQ(r.unit, "work.p");
  EXPECT_EQ(
      r.message,
      "design unit work.p of p.vhd is obsolete and not saved, because a design unit it depends on changed; "
      "analyze its file again");
  ASSERT_TRUE(r.location.has_value());
  EXPECT_EQ(r.location->start_byte, 0u);
  EXPECT_EQ(r.location->end_byte, 15u);  // the first line of the unit, its use clause
}

TEST(LibraryReports, DependentNotSavedOnlyForSelectedAnalysedUnits) {
  SessionFixture f;
  f.add("a.vhd", "package a is\nend package;\npackage b is\nend package;\n");
  f.session.analyze_all();
  f.add("c.vhd", "package c is\nend package;\n");
  std::vector<UnitKey> units = {f.unit("a"), f.unit("b"), f.unit("c")};
  auto reports = dependent_not_saved_reports(units, {f.unit("b"), f.unit("c")}, f.session);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].code, "dependent-not-saved");
  EXPECT_EQ(reports[0].severity, report::ReportSeverity::Error);
  EXPECT_EQ(reports[0].message,
            "design unit work.b of a.vhd is not saved, because a design unit it depends on has errors");
}

TEST(LibraryReports, LibraryProblemsAreTakenOnce) {
  session::LibrarySession s;
  archive::archive_store(s);
  s.push_loading(names::Identifier::basic("lib"));
  EXPECT_EQ(s.load_library_or_record(names::Identifier::basic("LIB")), session::LibraryKey::none());
  auto reports = take_library_reports(s);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].code, "library-cycle");
  ASSERT_EQ(reports[0].notes.size(), 1u);
  EXPECT_EQ(reports[0].notes[0].message, "library LIB");
  EXPECT_TRUE(take_library_reports(s).empty());
}

TEST(LibraryReports, DiagnosticsOfUnitsAndFiles) {
  SessionFixture f;
  session::FileKey file = f.add("a.vhd", "package a is\n  constant : integer;\nend;\n");
  EXPECT_TRUE(f.session.file(file).diagnostics.empty());
  f.add("b.vhd", "package a is\nend;\n");
  f.session.analyze_all();
  UnitKey a = f.unit("a");
  const auto& redefined = f.session.analyzed_vhdl_unit(a)->diagnostics()[0];
  report::AnalysisReport located = unit_diagnostic_report(f.session, a, redefined);
  EXPECT_EQ(located.code, "design-unit-redefined");
  EXPECT_EQ(located.unit, "work.a");
  ASSERT_TRUE(located.location.has_value());
  EXPECT_EQ(located.location->file_display(), "<memory:b.vhd>");

  // The first A was replaced: its diagnostics have no unit form left to be located in.
  UnitKey removed = UnitKey::from_index(0);
  ASSERT_EQ(f.session.unit(removed).state, session::UnitState::Removed);
  EXPECT_FALSE(unit_diagnostic_report(f.session, removed, redefined).location.has_value());

  // The replaced unit's syntax errors stay visible among its file's diagnostics.
  ASSERT_FALSE(f.session.file(file).diagnostics.empty());
  report::AnalysisReport of_file =
      file_diagnostic_report(f.session, file, f.session.file(file).diagnostics[0]);
  EXPECT_FALSE(of_file.unit.has_value());
  ASSERT_TRUE(of_file.location.has_value());
  EXPECT_EQ(of_file.location->file_display(), "<memory:a.vhd>");
}

TEST(LibraryReports, TextIsWrittenInOrder) {
  report::AnalysisReport first;
  first.code = "io";
  first.message = "first";
  report::AnalysisReport second = first;
  second.message = "second";
  std::vector<report::AnalysisReport> reports = {first, second};
  std::ostringstream out;
  ASSERT_TRUE(write_reports_text(reports, out, false));
  EXPECT_EQ(out.str(), report::render_text(first, {}) + report::render_text(second, {}));
  std::ostringstream failed;
  failed.setstate(std::ios::badbit);
  EXPECT_FALSE(write_reports_text(reports, failed, false));
}

}  // namespace
}  // namespace analyze
