// Report and error lines: location prefix, time, kind and severity, message and instance path.
#include "runtime/reports/report_lines.h"

#include "runtime/module/module.h"

namespace runtime::reports {

namespace {

// The row of a location ID; none for ID 0 and for an ID outside the table (a module built without locations).
const module::LocationEntry* location_of(const module::Module& module, std::uint32_t location) {
  std::uint32_t index = ~location;
  if (location == 0 || index >= module.locations.size()) return nullptr;
  return &module.locations[index];
}

void append_prefix_and_time(std::string& line, const module::Module& module, const module::LocationEntry* row,
                            Time now) {
  if (row != nullptr) {
    std::string position = module.position_text(row->position);
    if (!position.empty()) line += position + ":";
  }
  line += "@" + time_text(now);
}

// The path of the running instance when there is one, else the location's.
void append_path(std::string& line, const module::LocationEntry& row, const std::string* path) {
  line += " (";
  if (path != nullptr)
    line += *path;
  else if (row.unit_text)
    line += *row.unit_text;
  line += ")";
}

}  // namespace

void append_latin1(std::string& line, std::string_view bytes) {
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      line += c;
    } else {
      line += static_cast<char>(0xC0 | (byte >> 6));
      line += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
}

std::string time_text(Time now) { return now < 0 ? "\xE2\x88\x9E" : std::to_string(now) + " fs"; }

std::string report_line(const module::Module& module, Time now, const Report& report) {
  static constexpr const char* SEVERITIES[] = {"note", "warning", "error", "failure"};
  const module::LocationEntry* row = location_of(module, report.location);
  std::string line;
  append_prefix_and_time(line, module, row, now);
  line += report.is_report_statement ? ":(report " : ":(assertion ";
  line += report.severity < 4 ? std::string(SEVERITIES[report.severity]) : std::to_string(report.severity);
  line += "): ";
  append_latin1(line, report.message);
  if (row != nullptr) {
    append_path(line, *row, report.path);
  } else {
    line += " ()";
  }
  line += "\n";
  return line;
}

std::string error_line(const module::Module& module, Time now, const ErrorEntry& error) {
  const module::LocationEntry* row = location_of(module, error.code);
  if (row == nullptr) return "@" + time_text(now) + ":(error): " + error.message + "\n";
  std::string line;
  append_prefix_and_time(line, module, row, now);
  line += ":(error): " + error.message;
  append_path(line, *row, error.path);
  line += "\n";
  return line;
}

}  // namespace runtime::reports
