// Bracket pre-scan: pairs every "(" ")" "[" "]" of a file and closes brackets left open at statement ends.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "vhdl/ast/diagnostic.h"

namespace vhdl_lexer {
class Document;
}

namespace vhdl_parser {

class BracketTable {
 public:
  // One linear pass over the document's tokens.
  static BracketTable build(const vhdl_lexer::Document& document);

  // The matched partner of a bracket token; nothing when unmatched or out of range.
  std::optional<std::uint32_t> partner(std::uint32_t token) const;
  // The token at which an unmatched opener was closed by force (the token count at the end of the file).
  std::optional<std::uint32_t> forced_close_of(std::uint32_t opener) const;
  // The innermost opener closed by force at a point.
  std::optional<std::uint32_t> opener_closed_at(std::uint32_t point) const;
  // A closing bracket that found no opener.
  bool is_unmatched_closer(std::uint32_t token) const;

  // unclosed-delimiter and unmatched-delimiter diagnostics, by span start.
  std::span<const vhdl_diagnostic::Diagnostic> diagnostics() const { return parts_.diagnostics; }
  std::vector<vhdl_diagnostic::Diagnostic> take_diagnostics() { return std::move(parts_.diagnostics); }

  // The table's arrays, filled by the scan.
  struct Parts {
    std::vector<std::uint32_t> partners;                               // per token; 0xFFFFFFFF: none
    std::vector<std::pair<std::uint32_t, std::uint32_t>> force_close;  // opener -> point, by opener
    std::vector<std::pair<std::uint32_t, std::uint32_t>> close_point;  // point -> innermost opener, by point
    std::vector<std::uint32_t> unmatched_closers;                      // ascending
    std::vector<vhdl_diagnostic::Diagnostic> diagnostics;
  };

 private:
  Parts parts_;
};

}  // namespace vhdl_parser
