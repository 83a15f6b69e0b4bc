#include "runtime/reports/report_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/module/module.h"

namespace runtime::reports {
namespace {

// What a flush wrote, one entry per call of the sink.
struct Written {
  std::vector<std::string> lines;
};

ReportSink capture(Written& written) {
  ReportSink sink;
  sink.report = [](void* self, const module::Module&, Time, std::uint64_t, const Report& report) {
    static_cast<Written*>(self)->lines.push_back("report " + report.message);
  };
  sink.error = [](void* self, const module::Module&, Time, std::uint64_t, const ErrorEntry& error) {
    static_cast<Written*>(self)->lines.push_back("error " + error.message);
  };
  sink.text = [](void* self, std::string_view bytes) {
    static_cast<Written*>(self)->lines.push_back("text " + std::string(bytes));
  };
  sink.self = &written;
  return sink;
}

// Text that extends the last record, reports and errors all count, so that the buffer is empty only once
// flushed; each flush writes what was added since the last one.
TEST(ReportBuffer, EmptyUntilFlushedAfterEveryKindOfEntry) {
  auto module = module::Module::create({{std::string("tb.vhd"), 0}}).value();
  ReportBuffer buffer;
  Written written;
  buffer.sink = capture(written);
  EXPECT_TRUE(buffer.empty());
  append_text(buffer, *module, Origin{}, "a");
  append_text(buffer, *module, Origin{}, "b");
  EXPECT_FALSE(buffer.empty());
  push_report(buffer, *module, Origin{}, Report{"r", 0, true});
  push_error(buffer, ErrorEntry{"e"});
  flush(buffer, *module, 0, 0);
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(written.lines, (std::vector<std::string>{"text ab", "report r", "error e"}));

  flush(buffer, *module, 0, 0);
  EXPECT_EQ(written.lines.size(), 3u);
  push_error(buffer, ErrorEntry{"later"});
  EXPECT_FALSE(buffer.empty());
  flush(buffer, *module, 0, 0);
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(written.lines.back(), "error later");
}

}  // namespace
}  // namespace runtime::reports
