// The printed lines of reports, failed assertions and run-time errors:
// "tb.vhd:12:5:@1000000 fs:(assertion error): message (path)".
#pragma once

#include <string>
#include <string_view>

#include "runtime/reports/report_buffer.h"
#include "runtime/time.h"

namespace runtime::module {
class Module;
}

namespace runtime::reports {

// Appends ISO 8859-1 bytes as UTF-8.
void append_latin1(std::string& out, std::string_view bytes);
// The time in femtoseconds with " fs", or "∞" when the sign bit is set.
std::string time_text(Time now);
// One line, ending with a line feed. Message bytes are ISO 8859-1 and print as UTF-8.
std::string report_line(const module::Module& module, Time now, const Report& report);
std::string error_line(const module::Module& module, Time now, const ErrorEntry& error);

}  // namespace runtime::reports
