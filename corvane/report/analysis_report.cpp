#include "report/analysis_report.h"

#include <algorithm>
#include <variant>

namespace report {
namespace {

ReportPosition position_of(const source::file::SourceText& text, std::uint32_t byte) {
  byte = std::min(byte, text.length());
  source::file::Position p = text.position(byte);
  return ReportPosition{p.line, p.column, text.character_offset(byte)};
}

void append_string(std::string& out, std::string_view text) {
  out.push_back('"');
  append_json_escaped(out, text);
  out.push_back('"');
}

void append_key(std::string& out, std::string_view key) {
  append_string(out, key);
  out.push_back(':');
}

void append_position(std::string& out, const ReportPosition& p) {
  out += "{\"line\":" + std::to_string(p.line) + ",\"column\":" + std::to_string(p.column) +
         ",\"offset\":" + std::to_string(p.offset) + "}";
}

void append_location(std::string& out, const ReportLocation& location) {
  out.push_back('{');
  append_key(out, "file");
  append_string(out, location.file_display());
  if (location.start) {
    out += ",\"start\":";
    append_position(out, *location.start);
  }
  if (location.end) {
    out += ",\"end\":";
    append_position(out, *location.end);
  }
  out.push_back('}');
}

// The length of the well-formed UTF-8 sequence at the start of a text beginning with a byte of 0x80 or
// more, or 0 when it is not one.
std::size_t utf8_sequence_length(std::string_view text) {
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char first = at(0);
  std::size_t length = first >= 0xC2 && first <= 0xDF   ? 2
                       : first >= 0xE0 && first <= 0xEF ? 3
                       : first >= 0xF0 && first <= 0xF4 ? 4
                                                        : 0;
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((at(i) & 0xC0) != 0x80) return 0;
  // Overlong forms, surrogates and code points past U+10FFFF.
  if (first == 0xE0 && at(1) < 0xA0) return 0;
  if (first == 0xED && at(1) >= 0xA0) return 0;
  if (first == 0xF0 && at(1) < 0x90) return 0;
  if (first == 0xF4 && at(1) >= 0x90) return 0;
  return length;
}

}  // namespace

std::string_view severity_word(ReportSeverity severity) {
  switch (severity) {
    case ReportSeverity::Error:
      return "error";
    case ReportSeverity::Warning:
      return "warning";
    case ReportSeverity::Note:
      break;
  }
  return "note";
}

ReportLocation ReportLocation::from_span(std::shared_ptr<const source::file::SourceFile> source,
                                         std::uint32_t start, std::uint32_t end) {
  ReportLocation location;
  location.file = source->name();
  location.start_byte = start;
  location.end_byte = end;
  if (const source::file::SourceText* text = source->contents()) {
    location.start = position_of(*text, start);
    location.end = position_of(*text, end);
  }
  location.source = std::move(source);
  return location;
}

ReportLocation ReportLocation::from_path(const std::filesystem::path& path) {
  return from_name(source::file::PathName{path});
}

ReportLocation ReportLocation::from_name(source::file::SourceName name) {
  ReportLocation location;
  location.file = std::move(name);
  return location;
}

std::string ReportLocation::file_display() const {
  struct Visitor {
    std::string operator()(const source::file::PathName& n) const { return n.path.string(); }
    std::string operator()(const source::file::BuiltinName& n) const {
      return "<builtin:" + std::string(n.name) + ">";
    }
    std::string operator()(const source::file::MemoryName& n) const { return "<memory:" + n.name + ">"; }
  };
  return std::visit(Visitor{}, file);
}

void append_json_escaped(std::string& out, std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      // A well-formed UTF-8 sequence is copied; any other byte becomes U+FFFD, so the line stays UTF-8.
      std::size_t length = utf8_sequence_length(text.substr(i));
      if (length == 0) {
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(text.substr(i, length));
        i += length;
      }
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out.push_back(HEX[byte >> 4]);
          out.push_back(HEX[byte & 0xF]);
        } else {
          out.push_back(c);
        }
    }
  }
}

std::string AnalysisReport::serialize() const {
  std::string out;
  out.reserve(128);
  out += "{\"type\":\"diagnostic\",\"severity\":";
  append_string(out, severity_word(severity));
  out += ",\"code\":";
  append_string(out, code);
  out += ",\"message\":";
  append_string(out, message);
  out += relaxable ? ",\"relaxable\":true" : ",\"relaxable\":false";
  if (unit) {
    out += ",\"unit\":";
    append_string(out, *unit);
  }
  if (location) {
    out += ",\"location\":";
    append_location(out, *location);
  }
  if (!notes.empty()) {
    out += ",\"notes\":[";
    for (std::size_t i = 0; i < notes.size(); ++i) {
      if (i != 0) out.push_back(',');
      out += "{\"message\":";
      append_string(out, notes[i].message);
      if (notes[i].location) {
        out += ",\"location\":";
        append_location(out, *notes[i].location);
      }
      out.push_back('}');
    }
    out.push_back(']');
  }
  out.push_back('}');
  return out;
}

}  // namespace report
