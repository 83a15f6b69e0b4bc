#include "report/error_reports.h"

#include <gtest/gtest.h>

#include <string>

#include "report/text_form.h"

namespace report {
namespace {

TEST(ErrorReports, EachKindGetsItsCodeAndLocation) {
  struct Case {
    archive::ArchiveError error;
    std::string code;
    std::string location;  // the JSON location, or "" for none
  };
  std::error_code denied = std::make_error_code(std::errc::permission_denied);
  const Case cases[] = {
      {archive::ArchiveError::io_error("w/work.clib", denied), "io", R"({"file":"w/work.clib"})"},
      {archive::ArchiveError::not_an_archive("x.clib"), "not-an-archive", R"({"file":"x.clib"})"},
      {archive::ArchiveError::format_mismatch("x.clib", 7), "format-mismatch", R"({"file":"x.clib"})"},
      {archive::ArchiveError::corrupt("x.clib", "bad"), "corrupt", R"({"file":"x.clib"})"},
      {archive::ArchiveError::library_cycle({"a", "b", "a"}), "library-cycle", ""},
      {archive::ArchiveError::unsupported_source("<memory:t>"), "unsupported-source",
       R"({"file":"<memory:t>"})"},
      {archive::ArchiveError::encode("too big"), "encode", ""},
      {archive::ArchiveError::read_only_library(names::Identifier::basic("ieee")), "read-only-library", ""},
      {archive::ArchiveError::library_mismatch("l.clib", names::Identifier::basic("a"),
                                               names::Identifier::basic("b")),
       "library-mismatch", R"({"file":"l.clib"})"},
      {archive::ArchiveError::builtin(names::Identifier::basic("std"), "no cache"), "builtin", ""},
  };
  for (const Case& c : cases) {
    AnalysisReport r = archive_error_report(c.error);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.severity, ReportSeverity::Error);
    EXPECT_EQ(r.message, c.error.display());
    EXPECT_FALSE(r.relaxable);
    EXPECT_FALSE(r.unit);
    EXPECT_TRUE(r.notes.empty());
    std::string json = r.serialize();
    std::size_t at = json.find(",\"location\":");
    if (c.location.empty()) {
      EXPECT_EQ(at, std::string::npos) << c.code;
    } else {
      EXPECT_EQ(json.substr(at + 12, json.size() - at - 13), c.location) << c.code;
    }
  }
}

TEST(ErrorReports, IoErrorShowsTheArrowLineWithoutPosition) {
  archive::ArchiveError error =
      archive::ArchiveError::io_error("w/work.clib", std::make_error_code(std::errc::permission_denied));
  EXPECT_EQ(render_text(archive_error_report(error), RenderOptions{}),
            "error[io]: " + error.display() + "\n  --> w/work.clib\n");
}

TEST(ErrorReports, FailedLoadNotesTheLibraryInSourceForm) {
  AnalysisReport r = library_failure_report(names::Identifier::extended("my\\lib"),
                                            archive::ArchiveError::library_cycle({"a", "a"}));
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_EQ(r.notes[0].message, "library \\my\\\\lib\\");
  EXPECT_FALSE(r.notes[0].location);
  EXPECT_EQ(r.code, "library-cycle");
}

TEST(ErrorReports, StaleUnitsAreWarningsListingTheDroppedUnits) {
  names::Identifier library = names::Identifier::extended("my\\lib");
  StaleUnits none{"the source file a.vhd changed", std::filesystem::path("a.vhd"), {}};
  StaleUnits three{"a dependency changed", std::nullopt, {"e", "e(rtl)", "body p"}};
  std::vector<AnalysisReport> reports = library_load_reports(library, std::vector<StaleUnits>{none, three});
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(
      reports[0].serialize(),
      R"({"type":"diagnostic","severity":"warning","code":"stale-design-units","message":"the source file )"
      R"(a.vhd changed, but no design units of library \\my\\\\lib\\ were dropped","relaxable":false,)"
      R"("location":{"file":"a.vhd"}})");
  EXPECT_EQ(reports[1].message,
            "a dependency changed, so design units of library \\my\\\\lib\\ were dropped: e, e(rtl), body p");
  EXPECT_FALSE(reports[1].location);
  EXPECT_TRUE(library_load_reports(library, {}).empty());
}

}  // namespace
}  // namespace report
