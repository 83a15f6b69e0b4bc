// The order of a session's reports: by the file they point into, then by their offset in it.
#pragma once

#include <vector>

#include "report/analysis_report.h"
#include "session/library_session.h"
#include "session/order/report_order.h"

namespace analyze {

using KeyedReport = order::KeyedReport<report::AnalysisReport>;

// The report keyed by the index of the file its location points into (for a unit's report located in no
// file of the session, the unit's file) and the start offset of the location (0 without one). Reports
// that belong to no file sort after every file.
KeyedReport key_report(const session::LibrarySession& session, session::UnitKey unit,
                       report::AnalysisReport report);

// The reports ordered by file, then offset; equal keys keep their order.
std::vector<report::AnalysisReport> order_by_file(std::vector<KeyedReport> reports);

}  // namespace analyze
