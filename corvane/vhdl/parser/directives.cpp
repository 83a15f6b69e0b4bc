// Tool directives: intrinsic markers and unknown `corvane` directives.
#include "vhdl/parser/directives.h"

#include <algorithm>
#include <optional>
#include <string>

#include "vhdl/parser/driver.h"
#include "vhdl/tokenizer/intrinsic.h"

namespace vhdl_parser {

using vhdl_diagnostic::Diagnostic;
using vhdl_diagnostic::VhdlDiagnosticKind;

namespace {

bool is_boundary(std::string_view text, std::uint32_t offset) {
  return offset == text.size() ||
         (offset < text.size() && (static_cast<std::uint8_t>(text[offset]) & 0xC0) != 0x80);
}

// Decodes one UTF-8 character at `at`; its length is stored (1 for a broken byte).
std::uint32_t decode(std::string_view text, std::size_t at, std::size_t& length) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  std::uint8_t lead = byte(at);
  length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (at + length > text.size() || length == 1) {
    length = 1;
    return lead;
  }
  std::uint32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(at + i) & 0x3F);
  return value;
}

bool is_white_space(std::uint32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The first two words of a text split at white space (missing words are empty).
std::pair<std::string_view, std::string_view> first_two_words(std::string_view text) {
  std::string_view words[2];
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < text.size() && count < 2) {
    std::size_t length = 0;
    while (i < text.size() && is_white_space(decode(text, i, length))) i += length;
    std::size_t start = i;
    while (i < text.size() && !is_white_space(decode(text, i, length))) i += length;
    if (i > start) words[count++] = text.substr(start, i - start);
  }
  return {words[0], words[1]};
}

bool equals_ignore_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

Diagnostic directive_diagnostic(VhdlDiagnosticKind kind, const vhdl_tokenizer::ToolDirective& directive,
                                vhdl_diagnostic::Payload payload, vhdl_diagnostic::Severity severity) {
  Diagnostic d;
  d.kind = kind;
  d.payload = std::move(payload);
  d.span = {directive.span.start, std::max(directive.span.start, directive.span.end)};
  d.severity = severity;
  return d;
}

// The unit whose span holds the offset, else the nearest earlier unit that ends on the offset's line.
std::optional<std::size_t> attachment_unit(std::string_view text, const std::vector<ParsedUnit>& units,
                                           std::uint32_t offset) {
  auto after = std::upper_bound(units.begin(), units.end(), offset,
                                [](std::uint32_t o, const ParsedUnit& u) { return o < u.span.start; });
  if (after != units.begin()) {
    std::size_t i = static_cast<std::size_t>(after - units.begin()) - 1;
    if (offset < units[i].span.end) return i;
  }
  for (std::size_t i = units.size(); i-- > 0;) {
    if (units[i].span.end <= offset && range_on_one_line(text, units[i].span.end, offset)) return i;
  }
  return std::nullopt;
}

// The node that takes a marker at offset d: the outermost node ending last before d on its line, else the
// innermost node containing d.
std::optional<vhdl_ast::NodeId> marked_node(std::string_view text, const vhdl_ast::DesignUnit& unit,
                                            std::uint32_t d) {
  std::optional<std::size_t> before;
  std::optional<std::size_t> containing;
  std::span<const vhdl_ast::Node> nodes = unit.nodes();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].intrinsic() == vhdl_ast::NOT_AN_INTRINSIC_HOLDER) continue;
    Span span = unit.span(vhdl_ast::NodeId::from_index(i));
    if (span.end <= d && range_on_one_line(text, span.end, d)) {
      if (!before) {
        before = i;
      } else {
        Span best = unit.span(vhdl_ast::NodeId::from_index(*before));
        if (span.end > best.end || (span.end == best.end && span.start < best.start)) before = i;
      }
    }
    if (span.start <= d && d < span.end) {
      if (!containing) {
        containing = i;
      } else {
        Span best = unit.span(vhdl_ast::NodeId::from_index(*containing));
        if (span.start > best.start || (span.start == best.start && span.end < best.end)) containing = i;
      }
    }
  }
  if (before) return vhdl_ast::NodeId::from_index(*before);
  if (containing) return vhdl_ast::NodeId::from_index(*containing);
  return std::nullopt;
}

}  // namespace

bool range_on_one_line(std::string_view text, std::uint32_t start, std::uint32_t end) {
  if (end < start || !is_boundary(text, start) || !is_boundary(text, end)) return false;
  std::size_t i = start;
  while (i < end) {
    char c = text[i];
    if (c == '\n' || c == '\r') return false;
    std::size_t length = 0;
    decode(text, i, length);
    i += length;
  }
  return true;
}

void finish_file(std::string_view text, std::span<const vhdl_tokenizer::ToolDirective> directives,
                 bool not_in_std, std::vector<ParsedUnit>& units, std::vector<Diagnostic>& file_diagnostics) {
  for (const vhdl_tokenizer::ToolDirective& directive : directives) {
    if (!equals_ignore_case(directive.name, "corvane")) continue;
    auto [first, second] = first_two_words(directive.text);
    std::uint32_t at = directive.span.start;
    std::optional<std::size_t> unit = attachment_unit(text, units, at);
    std::optional<Diagnostic> report;
    if (!equals_ignore_case(first, "intrinsic")) {
      report =
          directive_diagnostic(VhdlDiagnosticKind::UnknownDirective, directive,
                               vhdl_diagnostic::Text{std::string(first)}, vhdl_diagnostic::Severity::Warning);
    } else if (not_in_std) {
      report = directive_diagnostic(VhdlDiagnosticKind::IntrinsicOutsideStd, directive, std::monostate{},
                                    vhdl_diagnostic::Severity::Warning);
    } else if (std::optional<vhdl_tokenizer::Intrinsic> code = vhdl_tokenizer::intrinsic_from_name(second)) {
      std::optional<vhdl_ast::NodeId> node;
      if (unit) node = marked_node(text, units[*unit].unit, at);
      if (node) {
        if (std::uint8_t* slot = units[*unit].unit.node_mut(*node).intrinsic_slot())
          *slot = static_cast<std::uint8_t>(*code);
      } else {
        report = directive_diagnostic(VhdlDiagnosticKind::UnattachedIntrinsic, directive, std::monostate{},
                                      vhdl_diagnostic::Severity::Error);
      }
    } else {
      report =
          directive_diagnostic(VhdlDiagnosticKind::UnknownIntrinsic, directive,
                               vhdl_diagnostic::Text{std::string(second)}, vhdl_diagnostic::Severity::Error);
    }
    if (!report) continue;
    if (unit)
      units[*unit].unit.push_diagnostic(std::move(*report));
    else
      file_diagnostics.push_back(std::move(*report));
  }
}

}  // namespace vhdl_parser
