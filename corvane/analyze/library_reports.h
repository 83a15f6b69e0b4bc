// Reports the analyze command makes of a session: library problems, obsolete units and units not saved.
#pragma once

#include <ostream>
#include <span>
#include <unordered_set>
#include <vector>

#include "report/analysis_report.h"
#include "session/library_session.h"

namespace analyze {

using session::UnitKey;

// Moves the session's library problems out and makes their reports, in order.
std::vector<report::AnalysisReport> take_library_reports(session::LibrarySession& session);

// The live units outside both sets that carry an error: analysed again because something they depend on
// changed, they are not what the command was asked to analyse.
std::vector<UnitKey> obsolete_units(const session::LibrarySession& session,
                                    const std::unordered_set<UnitKey>& analysed_files_units,
                                    const std::unordered_set<UnitKey>& held_before);

// One "obsolete-design-unit" warning per listed unit analysed as VHDL.
std::vector<report::AnalysisReport> obsolete_unit_reports(std::span<const UnitKey> units,
                                                          const session::LibrarySession& session);
// One "dependent-not-saved" error per listed unit that is in the set and analysed as VHDL.
std::vector<report::AnalysisReport> dependent_not_saved_reports(std::span<const UnitKey> units,
                                                                const std::unordered_set<UnitKey>& selected,
                                                                const session::LibrarySession& session);
// The "work-library-not-saved" error: the library's archive is left as it was, since it holds units that
// could not be loaded.
report::AnalysisReport work_not_saved_report(const session::LibrarySession& session,
                                             session::LibraryKey library);

// The report of a diagnostic of a unit, located in the unit's source text while the unit has an analysed or
// pending form, else without location.
report::AnalysisReport unit_diagnostic_report(const session::LibrarySession& session, UnitKey unit,
                                              const vhdl_diagnostic::Diagnostic& diagnostic);
// The report of a diagnostic of a source file itself, with no unit, located in the file's text when it has
// one.
report::AnalysisReport file_diagnostic_report(const session::LibrarySession& session, session::FileKey file,
                                              const vhdl_diagnostic::Diagnostic& diagnostic);

// Writes each report's text form in order; false at the first failed write or a failed flush.
bool write_reports_text(std::span<const report::AnalysisReport> reports, std::ostream& out, bool colour);

}  // namespace analyze
