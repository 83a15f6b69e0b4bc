#include "analyze/report_keys.h"

namespace analyze {
namespace {

constexpr std::uint64_t NO_FILE = ~std::uint64_t{0};

std::uint64_t file_of_source(const session::LibrarySession& session, const source::file::SourceFile* source) {
  if (!source) return NO_FILE;
  for (std::size_t i = 0; i < session.file_count(); ++i)
    if (session.file(session::FileKey::from_index(i)).text.get() == source) return i;
  return NO_FILE;
}

}  // namespace

KeyedReport key_report(const session::LibrarySession& session, session::UnitKey unit,
                       report::AnalysisReport report) {
  std::uint64_t file = NO_FILE;
  std::uint32_t offset = 0;
  if (report.location) {
    file = file_of_source(session, report.location->source.get());
    offset = report.location->start_byte;
  }
  if (file == NO_FILE && session.unit_exists(unit)) file = session.unit(unit).file.index();
  return KeyedReport{file, offset, std::move(report)};
}

std::vector<report::AnalysisReport> order_by_file(std::vector<KeyedReport> reports) {
  order::order_by_key(reports);
  return order::drop_keys(std::move(reports));
}

}  // namespace analyze
