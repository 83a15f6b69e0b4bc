#include "analyze/report_keys.h"

#include <gtest/gtest.h>

#include "report/session_report_context.h"
#include "session/session_test_support.h"

namespace analyze {
namespace {

using session::testing::SessionFixture;

TEST(ReportKeys, SessionReportsSortByFileThenOffset) {
  SessionFixture f;
  f.add("a.vhd", "use work.x.all;\npackage a is\nend;\nuse work.y.all;\npackage b is\nend;\n");
  f.add("c.vhd", "use work.z.all;\npackage c is\nend;\n");
  f.session.analyze_all();
  // Collect units in reverse table order, so that only the keys can put the reports in place.
  std::vector<KeyedReport> keyed;
  for (std::size_t i = f.session.unit_count(); i-- > 0;) {
    session::UnitKey unit = session::UnitKey::from_index(i);
    auto analysed = f.session.analyzed_vhdl_unit(unit);
    for (const auto& diagnostic : analysed->diagnostics())
      keyed.push_back(
          key_report(f.session, unit,
                     report::report_session_diagnostic(
                         f.session, unit, f.session.file(f.session.unit(unit).file).text, diagnostic)));
  }
  report::AnalysisReport unlocated;
  unlocated.code = "unlocated";
  keyed.push_back(key_report(f.session, f.unit("c"), unlocated));

  std::vector<std::string> order;
  for (const report::AnalysisReport& r : order_by_file(std::move(keyed)))
    order.push_back(r.location ? r.location->file_display() + ":" + std::to_string(r.location->start_byte)
                               : r.code);
  EXPECT_EQ(order, (std::vector<std::string>{"<memory:a.vhd>:4", "<memory:a.vhd>:38", "unlocated",
                                             "<memory:c.vhd>:4"}));
}

}  // namespace
}  // namespace analyze
