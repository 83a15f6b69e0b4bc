// The file driver: one document and bracket table per file, one fresh parser per design unit.
#include "vhdl/parser/driver.h"

#include <algorithm>

#include "util/capacity.h"
#include "vhdl/parser/directives.h"
#include "vhdl/parser/parser.h"
#include "vhdl/tokenizer/tokenizer.h"

namespace vhdl_parser {

using vhdl_diagnostic::Diagnostic;
using vhdl_diagnostic::VhdlDiagnosticKind;

namespace {

std::uint32_t token_start(const vhdl_lexer::Document& document, TokenIndex i) {
  std::span<const Span> spans = document.token_spans();
  if (i < spans.size()) return spans[i].start;
  std::size_t length = document.text().size();
  return length > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(length);
}

Span unit_span(const vhdl_lexer::Document& document, TokenIndex start, TokenIndex end) {
  std::uint32_t first = token_start(document, start);
  std::span<const Span> spans = document.token_spans();
  if (end > start && end - 1 < spans.size()) return {first, std::max(first, spans[end - 1].end)};
  return {first, first};
}

UnitName unit_name(const vhdl_ast::Designator& designator) {
  if (designator.kind != vhdl_ast::Designator::Kind::Identifier) return {};
  return UnitName{std::string(designator.identifier.text()), designator.identifier.is_extended()};
}

// The unit kind and the names a root declares.
void set_identity(ParsedUnit& parsed) {
  const vhdl_ast::DesignUnit& unit = parsed.unit;
  if (!unit.root()) return;
  const vhdl_ast::Node& root = unit.node(unit.root());
  if (const auto* entity = root.get_if<vhdl_ast::EntityDeclaration>()) {
    parsed.kind = UnitKind::Entity;
    parsed.identity = {unit_name(entity->name)};
  } else if (const auto* architecture = root.get_if<vhdl_ast::ArchitectureBody>()) {
    parsed.kind = UnitKind::Architecture;
    if (architecture->entity_name) {
      if (const auto* simple = unit.node(architecture->entity_name).get_if<vhdl_ast::SimpleName>())
        parsed.identity = {UnitName{std::string(simple->identifier.text()), simple->identifier.is_extended()},
                           unit_name(architecture->name)};
    }
  } else if (const auto* configuration = root.get_if<vhdl_ast::ConfigurationDeclaration>()) {
    parsed.kind = UnitKind::Configuration;
    parsed.identity = {unit_name(configuration->name)};
  } else if (const auto* package = root.get_if<vhdl_ast::PackageDeclaration>()) {
    parsed.kind = UnitKind::Package;
    parsed.identity = {unit_name(package->name)};
  } else if (const auto* body = root.get_if<vhdl_ast::PackageBody>()) {
    parsed.kind = UnitKind::PackageBody;
    parsed.identity = {unit_name(body->name)};
  } else if (const auto* instance = root.get_if<vhdl_ast::PackageInstantiationDeclaration>()) {
    parsed.kind = UnitKind::PackageInstantiation;
    parsed.identity = {unit_name(instance->name)};
  } else if (const auto* context = root.get_if<vhdl_ast::ContextDeclaration>()) {
    parsed.kind = UnitKind::Context;
    parsed.identity = {unit_name(context->name)};
  }
}

ParsedUnit complete(BuiltUnit built, NodeId root, Span span) {
  compact_unit(built, root);
  ParsedUnit parsed;
  parsed.unit = std::move(built.unit);
  parsed.designator_spans = std::move(built.designator_spans);
  parsed.span = span;
  return parsed;
}

// The tokens of the unit that starts at `start`, as a quick look sees them: past its leading library and use
// clauses, up to the first `;` followed by a word that begins a unit. A package declared inside a unit ends
// the look early; the arrays then grow as usual.
TokenIndex unit_token_estimate(std::span<const vhdl_tokenizer::Token> tokens, TokenIndex start) {
  auto count = static_cast<TokenIndex>(tokens.size());
  TokenIndex i = start;
  while (i < count && (tokens[i].kind == TokenKind::Library || tokens[i].kind == TokenKind::Use)) {
    while (i < count && tokens[i].kind != TokenKind::Semicolon) ++i;
    ++i;
  }
  for (; i + 1 < count; ++i) {
    if (tokens[i].kind != TokenKind::Semicolon) continue;
    switch (tokens[i + 1].kind) {
      case TokenKind::Architecture:
      case TokenKind::Configuration:
      case TokenKind::Context:
      case TokenKind::Entity:
      case TokenKind::Library:
      case TokenKind::Package:
        return i + 1 - start;
      default:
        break;
    }
  }
  return std::max(count, start) - start;
}

bool is_parser_report(VhdlDiagnosticKind kind) {
  switch (kind) {
    case VhdlDiagnosticKind::UnexpectedToken:
    case VhdlDiagnosticKind::MissingToken:
    case VhdlDiagnosticKind::InvalidConstruct:
    case VhdlDiagnosticKind::UnclosedDelimiter:
    case VhdlDiagnosticKind::UnmatchedDelimiter:
    case VhdlDiagnosticKind::NestingTooDeep:
      return true;
    default:
      return false;
  }
}

}  // namespace

vhdl_lexer::Document lex_file(const source::file::SourceFile& file) {
  const source::file::SourceText* contents = file.contents();
  return vhdl_tokenizer::lex_and_tokenize(contents ? std::string(contents->text()) : std::string());
}

UnitStep parse_next_unit(const vhdl_lexer::Document& document, const BracketTable& brackets, TokenIndex start,
                         DesignUnitRule rule) {
  TokenIndex count = document.token_count();
  Parser parser(document, brackets, start);
  // About 0.6 nodes a token before compaction; a little more keeps the arrays to one allocation.
  std::size_t unit_tokens = unit_token_estimate(document.tokens(), start);
  parser.builder().reserve_nodes(util::initial_capacity(unit_tokens - unit_tokens / 4 + 16));
  NodeId root = rule(parser);
  if (root) {
    TokenIndex cursor = parser.cursor();
    BuiltUnit built = std::move(std::move(parser).finish()).take();
    Span span = unit_span(document, start, cursor);
    for (BuilderDiagnostic& entry : built.diagnostics) {
      Span& s = entry.diagnostic.span;
      if (s.end > span.end) {
        s.end = span.end;
        s.start = std::min(s.start, span.end);
      }
    }
    UnitStep step{complete(std::move(built), root, span), std::max(cursor, start + 1)};
    set_identity(step.unit);
    return step;
  }
  TokenIndex position = parser.has_pending() ? parser.pending_position() : parser.cursor();
  DiagnosticIndex reported = parser.report_pending_failure();
  TokenIndex here = std::max(position, start);
  TokenIndex next = std::max(here, start + 1);
  std::span<const vhdl_tokenizer::Token> tokens = document.tokens();
  for (; next < count; ++next) {
    if (tokens[next - 1].kind == TokenKind::Semicolon &&
        token_sets::UNIT_KEYWORDS.contains(tokens[next].kind))
      break;
  }
  next = std::min(next, std::max(count, start + 1));
  Builder builder = std::move(parser).finish();
  NodeId error = builder.build_error(reported, here, here + 1);
  BuiltUnit built = std::move(builder).take();
  return UnitStep{complete(std::move(built), error, unit_span(document, start, next)), next};
}

void attach_diagnostic(Diagnostic diagnostic, std::vector<ParsedUnit>& units,
                       std::vector<Diagnostic>& file_diagnostics) {
  std::uint32_t at = diagnostic.span.start;
  auto after = std::upper_bound(units.begin(), units.end(), at,
                                [](std::uint32_t o, const ParsedUnit& u) { return o < u.span.start; });
  if (after != units.begin()) {
    ParsedUnit& unit = *(after - 1);
    if (at < unit.span.end) {
      unit.unit.push_diagnostic(std::move(diagnostic));
      return;
    }
  }
  file_diagnostics.push_back(std::move(diagnostic));
}

void distribute_file_diagnostics(std::vector<Diagnostic> tokenizer_diagnostics,
                                 std::vector<Diagnostic> bracket_diagnostics, std::vector<ParsedUnit>& units,
                                 std::vector<Diagnostic>& file_diagnostics) {
  for (Diagnostic& d : tokenizer_diagnostics) {
    d.span.end = std::max(d.span.start, d.span.end);
    attach_diagnostic(std::move(d), units, file_diagnostics);
  }
  std::vector<std::uint32_t> reported;
  for (const ParsedUnit& unit : units)
    for (const Diagnostic& d : unit.unit.diagnostics())
      if (is_parser_report(d.kind)) reported.push_back(d.span.start);
  std::sort(reported.begin(), reported.end());
  for (Diagnostic& d : bracket_diagnostics) {
    if (std::binary_search(reported.begin(), reported.end(), d.span.start)) continue;
    attach_diagnostic(std::move(d), units, file_diagnostics);
  }
}

namespace {

ParsedFile parse_document(vhdl_lexer::Document document, bool not_in_std, DesignUnitRule rule) {
  BracketTable brackets = BracketTable::build(document);
  ParsedFile file;
  TokenIndex start = 0;
  while (start < document.token_count()) {
    UnitStep step = parse_next_unit(document, brackets, start, rule);
    file.units.push_back(std::move(step.unit));
    start = step.next;
  }
  distribute_file_diagnostics(document.take_tokenizer_diagnostics(), brackets.take_diagnostics(), file.units,
                              file.diagnostics);
  finish_file(document.text(), document.tool_directives(), not_in_std, file.units, file.diagnostics);
  return file;
}

ParsedUnit reparse_document_at(vhdl_lexer::Document document, std::uint32_t offset, bool not_in_std,
                               DesignUnitRule rule) {
  BracketTable brackets = BracketTable::build(document);
  std::span<const Span> spans = document.token_spans();
  auto first = std::lower_bound(spans.begin(), spans.end(), offset,
                                [](const Span& s, std::uint32_t o) { return s.start < o; });
  auto start = static_cast<TokenIndex>(first - spans.begin());
  std::vector<ParsedUnit> units;
  units.push_back(parse_next_unit(document, brackets, start, rule).unit);
  std::vector<Diagnostic> dropped;
  distribute_file_diagnostics(document.take_tokenizer_diagnostics(), brackets.take_diagnostics(), units,
                              dropped);
  finish_file(document.text(), document.tool_directives(), not_in_std, units, dropped);
  return std::move(units.front());
}

}  // namespace

ParsedFile parse_text_with(std::string_view text, bool not_in_std, DesignUnitRule rule) {
  return parse_document(vhdl_tokenizer::lex_and_tokenize_borrowed(text), not_in_std, rule);
}

ParsedUnit reparse_text_at_with(std::string_view text, std::uint32_t offset, bool not_in_std,
                                DesignUnitRule rule) {
  return reparse_document_at(vhdl_tokenizer::lex_and_tokenize_borrowed(text), offset, not_in_std, rule);
}

}  // namespace vhdl_parser
