// The human-readable form of analysis reports: head line, location with source excerpt, notes, relaxed hint.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "report/analysis_report.h"

namespace report {

struct RenderOptions {
  // Owned paths that begin with it (whole components) are shown relative to it.
  std::optional<std::filesystem::path> base_directory;
  // Without colour no escape sequence is written at all.
  bool colour = false;
};

enum class TextStyle : std::uint8_t { Error, Warning, Note, Message, Gutter };

// The report's text, every line ending in "\n".
std::string render_text(const AnalysisReport& report, const RenderOptions& options);
// Appends the "-->" line of a location and its excerpt, carets in the marker style.
void render_location(std::string& out, const ReportLocation& location, const RenderOptions& options,
                     TextStyle marker);

}  // namespace report
