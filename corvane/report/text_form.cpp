#include "report/text_form.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <variant>

#include "util/visible_text.h"

namespace report {
namespace {

constexpr std::string_view RESET = "\x1b[0m";
constexpr std::uint32_t EXCERPT_COLUMNS = 160;
// A message shows a run of more than RUN_LIMIT bytes without white space (a generated name, a long literal)
// as its first RUN_HEAD and last RUN_TAIL bytes around "...".
constexpr std::size_t RUN_LIMIT = 256;
constexpr std::size_t RUN_HEAD = 128;
constexpr std::size_t RUN_TAIL = 32;

std::string_view style_sequence(TextStyle style) {
  switch (style) {
    case TextStyle::Error:
      return "\x1b[1m\x1b[31m";
    case TextStyle::Warning:
      return "\x1b[1m\x1b[33m";
    case TextStyle::Note:
      return "\x1b[1m\x1b[32m";
    case TextStyle::Message:
      return "\x1b[1m";
    case TextStyle::Gutter:
      break;
  }
  return "\x1b[1m\x1b[94m";
}

// Writes text in a style: the style's sequences, the text and a reset, or the bare text without colour.
void styled(std::string& out, const RenderOptions& options, TextStyle style, std::string_view text) {
  if (!options.colour) {
    out.append(text);
    return;
  }
  out.append(style_sequence(style)).append(text).append(RESET);
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// A cut position moved back to the start of the UTF-8 character it falls in.
std::size_t character_start(std::string_view text, std::size_t at) {
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

// The message as written to a terminal: control characters visible and overlong runs cut.
std::string shown_message(std::string_view message) {
  std::string out;
  out.reserve(message.size());
  std::size_t i = 0;
  while (i < message.size()) {
    std::size_t run = i;
    while (i < message.size() && !is_blank(message[i])) ++i;
    std::string_view word = message.substr(run, i - run);
    if (word.size() > RUN_LIMIT) {
      util::append_visible(out, word.substr(0, character_start(word, RUN_HEAD)));
      out.append("...");
      util::append_visible(out, word.substr(character_start(word, word.size() - RUN_TAIL)));
    } else {
      util::append_visible(out, word);
    }
    std::size_t blanks = i;
    while (i < message.size() && is_blank(message[i])) ++i;
    out.append(message.substr(blanks, i - blanks));
  }
  return out;
}

TextStyle severity_style(ReportSeverity severity) {
  switch (severity) {
    case ReportSeverity::Error:
      return TextStyle::Error;
    case ReportSeverity::Warning:
      return TextStyle::Warning;
    case ReportSeverity::Note:
      break;
  }
  return TextStyle::Note;
}

// The path after the base directory when the path begins with it, whole components compared.
std::string relative_display(const std::filesystem::path& path,
                             const std::optional<std::filesystem::path>& base) {
  if (base && !base->empty()) {
    auto p = path.begin();
    bool inside = true;
    for (auto b = base->begin(); b != base->end(); ++b) {
      if (b->empty()) continue;  // a trailing separator
      if (p == path.end() || *p != *b) {
        inside = false;
        break;
      }
      ++p;
    }
    if (inside && p != path.end()) {
      std::filesystem::path rest;
      for (; p != path.end(); ++p) rest /= *p;
      return rest.string();
    }
  }
  return path.string();
}

std::string display_name(const ReportLocation& location, const RenderOptions& options) {
  std::string name;
  if (const auto* path = std::get_if<source::file::PathName>(&location.file))
    name = relative_display(path->path, options.base_directory);
  else
    name = location.file_display();
  std::string shown;
  util::append_visible(shown, name);
  return shown;
}

void render_excerpt(std::string& out, std::string_view excerpt, const RenderOptions& options,
                    TextStyle marker) {
  std::size_t piece = 0;
  while (!excerpt.empty()) {
    std::size_t newline = excerpt.find('\n');
    std::string_view line = excerpt.substr(0, newline);
    excerpt = newline == std::string_view::npos ? std::string_view() : excerpt.substr(newline + 1);
    std::size_t bar = line.find(" | ");
    if (bar == std::string_view::npos) {
      out.append(line).push_back('\n');
    } else {
      styled(out, options, TextStyle::Gutter, std::string(line.substr(0, bar)) + " |");
      out.push_back(' ');
      std::string_view rest = line.substr(bar + 3);
      if (piece % 2 == 0) {
        out.append(rest);
      } else {
        std::size_t lead = rest.find_first_not_of(" \t");
        if (lead == std::string_view::npos) lead = rest.size();
        out.append(rest.substr(0, lead));
        styled(out, options, marker, rest.substr(lead));
      }
      out.push_back('\n');
    }
    ++piece;
  }
}

}  // namespace

void render_location(std::string& out, const ReportLocation& location, const RenderOptions& options,
                     TextStyle marker) {
  out.append("  ");
  styled(out, options, TextStyle::Gutter, "-->");
  out.push_back(' ');
  out.append(display_name(location, options));
  if (!location.start) {
    if (location.source) out.append(" (source unavailable)");
    out.push_back('\n');
    return;
  }
  out.append(":" + std::to_string(location.start->line) + ":" + std::to_string(location.start->column) +
             "\n");
  if (!location.source) return;
  // A note shows the first line of what it points at (a declaration may run over hundreds of lines); a
  // long generated line is cut to a window around the caret.
  std::uint32_t lines = marker == TextStyle::Note ? 1 : std::numeric_limits<std::uint32_t>::max();
  if (const source::file::SourceText* text = location.source->contents())
    render_excerpt(out, text->excerpt(location.start_byte, location.end_byte, lines, EXCERPT_COLUMNS),
                   options, marker);
}

std::string render_text(const AnalysisReport& report, const RenderOptions& options) {
  std::string out;
  TextStyle severity = severity_style(report.severity);
  styled(out, options, severity, std::string(severity_word(report.severity)) + "[" + report.code + "]");
  styled(out, options, TextStyle::Message, ": " + shown_message(report.message));
  out.push_back('\n');
  if (report.location) render_location(out, *report.location, options, severity);
  for (const ReportNote& note : report.notes) {
    styled(out, options, TextStyle::Note, "note");
    out.append(": ").append(shown_message(note.message)).push_back('\n');
    if (note.location) render_location(out, *note.location, options, TextStyle::Note);
  }
  if (report.severity == ReportSeverity::Error && report.relaxable) {
    styled(out, options, TextStyle::Note, "note");
    out.append(": relaxed mode turns this error into a warning\n");
  }
  return out;
}

}  // namespace report
