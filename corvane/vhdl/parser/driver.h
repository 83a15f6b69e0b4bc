// The VHDL file driver: lexes a file once, parses its design units one by one and distributes diagnostics.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "ast-core/names.h"
#include "source/file.h"
#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/diagnostic.h"
#include "vhdl/lexer/document.h"
#include "vhdl/parser/bracket_table.h"
#include "vhdl/parser/builder.h"

namespace vhdl_parser {

class Parser;

enum class UnitKind : std::uint8_t {
  Entity = 0,
  Architecture = 1,
  Package = 2,
  PackageBody = 3,
  PackageInstantiation = 4,
  Configuration = 5,
  Context = 6,
  None = 7,
};

// A name a unit declares, with its text owned.
struct UnitName {
  std::string text;
  bool extended = false;
  friend bool operator==(const UnitName&, const UnitName&) = default;
};

// One compacted design unit: its root is unit.root(), its diagnostics are in the unit.
struct ParsedUnit {
  vhdl_ast::DesignUnit unit;
  DesignatorSpans designator_spans;
  UnitKind kind = UnitKind::None;
  // One name; an architecture's entity name then its own name; a package body's package name; or none.
  std::vector<UnitName> identity;
  Span span;
};

struct ParsedFile {
  std::vector<ParsedUnit> units;
  std::vector<vhdl_diagnostic::Diagnostic> diagnostics;  // those in no unit's span
};

// The grammar's design-unit rule: the root of the unit at the cursor, or 0 with a failure pending.
using DesignUnitRule = NodeId (*)(Parser&);

struct UnitStep {
  ParsedUnit unit;
  TokenIndex next = 0;
};

// Copies the text and builds the document with its tokens.
vhdl_lexer::Document lex_file(const source::file::SourceFile& file);
// Parses the unit that starts at token `start` with a fresh parser; the next start is beyond `start`.
UnitStep parse_next_unit(const vhdl_lexer::Document& document, const BracketTable& brackets, TokenIndex start,
                         DesignUnitRule rule);
// The whole road for one text: units in source order and the file's own diagnostics. The text is read in
// place; nothing returned refers to it.
ParsedFile parse_text_with(std::string_view text, bool not_in_std, DesignUnitRule rule);
// Parses only the unit that begins at the first token starting at or after `offset`.
ParsedUnit reparse_text_at_with(std::string_view text, std::uint32_t offset, bool not_in_std,
                                DesignUnitRule rule);

// Adds a diagnostic to the unit whose span holds its start, else to the file list.
void attach_diagnostic(vhdl_diagnostic::Diagnostic diagnostic, std::vector<ParsedUnit>& units,
                       std::vector<vhdl_diagnostic::Diagnostic>& file_diagnostics);
// Attaches the tokenizer's diagnostics, then the bracket diagnostics not already reported by the parser.
void distribute_file_diagnostics(std::vector<vhdl_diagnostic::Diagnostic> tokenizer_diagnostics,
                                 std::vector<vhdl_diagnostic::Diagnostic> bracket_diagnostics,
                                 std::vector<ParsedUnit>& units,
                                 std::vector<vhdl_diagnostic::Diagnostic>& file_diagnostics);

// The same road with the grammar's design-unit rule (parse_design_unit).
ParsedFile parse_file(const source::file::SourceFile& file, bool not_in_std);
ParsedFile parse_text(std::string text, bool not_in_std);
ParsedUnit reparse_unit_at(const source::file::SourceFile& file, std::uint32_t offset, bool not_in_std);

}  // namespace vhdl_parser
