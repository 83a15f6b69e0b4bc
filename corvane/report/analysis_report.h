// The analysis report record: one finding of the front end with its location and notes, and its JSON line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "source/file.h"

namespace report {

enum class ReportSeverity : std::uint8_t { Error = 0, Warning = 1, Note = 2 };

// "error", "warning", "note".
std::string_view severity_word(ReportSeverity severity);

// 1-based line, 1-based character column, 0-based character offset from the start of the text.
struct ReportPosition {
  std::uint32_t line = 1;
  std::uint32_t column = 1;
  std::uint32_t offset = 0;
  friend bool operator==(ReportPosition, ReportPosition) = default;
};

struct ReportLocation {
  source::file::SourceName file;
  // Present when made from a loaded source file; its text gives the excerpt of the text form.
  std::shared_ptr<const source::file::SourceFile> source;
  std::uint32_t start_byte = 0;
  std::uint32_t end_byte = 0;
  // Both present exactly when the source text was at hand.
  std::optional<ReportPosition> start;
  std::optional<ReportPosition> end;

  // The span of a source file, with positions when its text is at hand.
  static ReportLocation from_span(std::shared_ptr<const source::file::SourceFile> source, std::uint32_t start,
                                  std::uint32_t end);
  // A location that names only a file.
  static ReportLocation from_path(const std::filesystem::path& path);
  static ReportLocation from_name(source::file::SourceName name);

  // The file's display text: a path as it is, "<builtin:name>", "<memory:name>".
  std::string file_display() const;
};

struct ReportNote {
  std::string message;
  std::optional<ReportLocation> location;
};

struct AnalysisReport {
  ReportSeverity severity = ReportSeverity::Error;
  std::string code;  // kebab-case
  std::string message;
  bool relaxable = false;
  // The library name, a full stop and the unit name.
  std::optional<std::string> unit;
  std::optional<ReportLocation> location;
  std::vector<ReportNote> notes;

  // One compact JSON object without a line end; absent values leave their keys out.
  std::string serialize() const;
};

// The text with JSON string escaping, without the quotes.
void append_json_escaped(std::string& out, std::string_view text);

}  // namespace report
