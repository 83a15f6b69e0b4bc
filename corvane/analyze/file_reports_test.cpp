#include "analyze/file_reports.h"

#include <gtest/gtest.h>

#include <fstream>

#include "session/session_test_support.h"
#include "vhdl/analyzer/analyzer_test_support.h"

namespace analyze {
namespace {

using session::FileKey;
using session::LibraryKey;
using session::SourceFileRecord;
using session::UnitKey;
using Strings = std::vector<std::string>;

struct ReportsFixture : session::testing::SessionFixture {
  ReportsFixture() {
    session.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit);
    LibraryKey std_library = session.add_library(names::Identifier::basic("std"));
    session.library_mut(std_library).read_only = false;
    add("standard.vhd", vhdl_analyzer::testing::SMALL_STANDARD, std_library);
  }
  // "code line:column" of each report.
  static Strings described(std::span<const report::AnalysisReport> reports) {
    Strings out;
    for (const report::AnalysisReport& each : reports)
      out.push_back(each.code + (each.location && each.location->start
                                     ? " " + std::to_string(each.location->start->line) + ":" +
                                           std::to_string(each.location->start->column)
                                     : ""));
    return out;
  }
};

TEST(FileReports, UnitReportsThenFileReportsInOrder) {
  ReportsFixture f;
  FileKey file = f.add("mixed.vhd",
                       "package q is\n  constant k : bit := '0';\n  constant k : bit := '1';\nend;\n"
                       "architecture b of missing is\nbegin\nend;\n");
  f.session.analyze_all();
  EXPECT_EQ(ReportsFixture::described(source_file_reports(f.session, file)),
            (Strings{"duplicate-declaration 3:3", "design-unit-not-found 5:1"}));
  EXPECT_TRUE(file_reports(f.session, file).empty());
  std::vector<UnitKey> keys{UnitKey::none(), UnitKey::from_index(999), f.session.units_of_file(file)[1]};
  EXPECT_EQ(ReportsFixture::described(unit_reports(f.session, keys)), Strings{"design-unit-not-found 5:1"});
  EXPECT_TRUE(file_reports(f.session, FileKey::from_index(999)).empty());
}

TEST(FileReports, FileWithoutUnitsHasOnlyItsOwnReports) {
  ReportsFixture f;
  SourceFileRecord record;
  std::string_view text = "xyz;\n  ;;\n";
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  record.text = *source::file::SourceFile::create_named(source::file::MemoryName{"own.vhd"}, bytes,
                                                        source::file::SourceEncoding::Utf8);
  record.name = "own.vhd";
  record.library = f.work;
  record.diagnostics = {
      vhdl_diagnostic::Diagnostic::error(vhdl_diagnostic::VhdlDiagnosticKind::UnexpectedToken, {0, 3}),
      vhdl_diagnostic::Diagnostic::error(vhdl_diagnostic::VhdlDiagnosticKind::UnexpectedToken, {7, 8})};
  FileKey file = f.session.install_source_file(std::move(record));
  EXPECT_EQ(ReportsFixture::described(source_file_reports(f.session, file)),
            (Strings{"unexpected-token 1:1", "unexpected-token 2:3"}));
}

TEST(FileReports, MarkedDiagnosticsAreReportedOnlyWhenRelaxable) {
  struct Case {
    std::uint8_t marker;
    bool relaxable;
    bool reported;
  };
  for (const Case& c :
       std::vector<Case>{{0, false, true}, {0, true, true}, {1, true, true}, {1, false, false}}) {
    vhdl_diagnostic::Diagnostic diagnostic;
    diagnostic.marker = c.marker;
    diagnostic.relaxable = c.relaxable;
    EXPECT_EQ(reported_diagnostic(diagnostic), c.reported) << int(c.marker) << c.relaxable;
  }
}

TEST(FileReports, CanonicalPathOfOptionalPaths) {
  EXPECT_EQ(canonical_path(std::optional<std::filesystem::path>{}), std::nullopt);
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "tavik_query_canonical";
  std::filesystem::create_directories(dir);
  std::filesystem::path file = dir / "x.vhd";
  std::ofstream(file) << "-- x\n";
  std::filesystem::path relative = std::filesystem::relative(file);
  EXPECT_EQ(canonical_path(std::optional{relative}), canonical_path(std::optional{file}));
  EXPECT_EQ(canonical_path(std::optional{file}), std::filesystem::canonical(file));
  std::filesystem::path missing = dir / "missing.vhd";
  EXPECT_EQ(canonical_path(std::optional{missing}), missing);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace analyze
