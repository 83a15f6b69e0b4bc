#include "report/analysis_report.h"

#include <gtest/gtest.h>

#include <string>

namespace report {
namespace {

std::shared_ptr<const source::file::SourceFile> file(std::string_view path, std::string_view text) {
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return *source::file::SourceFile::create_named(source::file::PathName{std::string(path)}, bytes,
                                                 source::file::SourceEncoding::Utf8);
}

TEST(ReportJson, MinimalReportHasFiveKeys) {
  AnalysisReport r{ReportSeverity::Warning, "stale-design-units", "m", false, {}, {}, {}};
  EXPECT_EQ(
      r.serialize(),
      R"({"type":"diagnostic","severity":"warning","code":"stale-design-units","message":"m","relaxable":false})");
}

TEST(ReportJson, FullReportInKeyOrder) {
  auto source = file("src/a.vhd", "ab\n\xc3\xa9x y\n");
  AnalysisReport r;
  r.severity = ReportSeverity::Error;
  r.code = "undefined-name";
  r.message = "`y` is not declared";
  r.relaxable = true;
  r.unit = "work.e";
  r.location = ReportLocation::from_span(source, 6, 7);
  r.notes.push_back({"candidate", ReportLocation::from_span(source, 0, 0)});
  r.notes.push_back({"library work", std::nullopt});
  EXPECT_EQ(
      r.serialize(),
      R"({"type":"diagnostic","severity":"error","code":"undefined-name","message":"`y` is not declared",)"
      R"("relaxable":true,"unit":"work.e","location":{"file":"src/a.vhd","start":{"line":2,"column":3,)"
      R"("offset":5},"end":{"line":2,"column":4,"offset":6}},"notes":[{"message":"candidate","location":)"
      R"({"file":"src/a.vhd","start":{"line":1,"column":1,"offset":0},"end":{"line":1,"column":1,)"
      R"("offset":0}}},{"message":"library work"}]})");
}

TEST(ReportJson, PathOnlyAndUnavailableLocationsHaveNoPositions) {
  AnalysisReport r{
      ReportSeverity::Error, "io", "cannot access x", false, {}, ReportLocation::from_path("lib/x.clib"), {}};
  EXPECT_EQ(
      r.serialize(),
      R"({"type":"diagnostic","severity":"error","code":"io","message":"cannot access x","relaxable":false,)"
      R"("location":{"file":"lib/x.clib"}})");
  util::Sha256Digest digest{};
  auto gone = source::file::SourceFile::restored(source::file::PathName{"/nonexistent/gone.vhd"},
                                                 source::file::SourceEncoding::Utf8, digest);
  ReportLocation location = ReportLocation::from_span(gone, 3, 4);
  EXPECT_FALSE(location.start);
  EXPECT_FALSE(location.end);
  EXPECT_EQ(location.start_byte, 3u);
  r.location = location;
  EXPECT_NE(r.serialize().find(R"("location":{"file":"/nonexistent/gone.vhd"}})"), std::string::npos);
}

TEST(ReportJson, StringsAreEscaped) {
  std::string out;
  append_json_escaped(out, "q\"b\\t\tn\nr\r\x01\x1f\x7f\xc3\xa9");
  EXPECT_EQ(out, "q\\\"b\\\\t\\tn\\nr\\r\\u0001\\u001f\x7f\xc3\xa9");
  std::string invalid;
  append_json_escaped(invalid, "a\xff\xc3(\xed\xa0\x80\xf0\x9f\x98\x80");
  EXPECT_EQ(invalid, "a\xef\xbf\xbd\xef\xbf\xbd(\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xf0\x9f\x98\x80");
}

TEST(ReportJson, BuiltinAndMemoryNamesDisplayInTheirForms) {
  EXPECT_EQ(ReportLocation::from_name(source::file::BuiltinName{"std/standard.vhd"}).file_display(),
            "<builtin:std/standard.vhd>");
  EXPECT_EQ(ReportLocation::from_name(source::file::MemoryName{"t"}).file_display(), "<memory:t>");
}

}  // namespace
}  // namespace report
