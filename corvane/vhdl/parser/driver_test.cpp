#include "vhdl/parser/driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/ast/diagnostic_message.h"
#include "vhdl/parser/directives.h"
#include "vhdl/parser/parser.h"
#include "vhdl/tokenizer/intrinsic.h"

namespace vhdl_parser {
namespace {

using K = TokenKind;
using vhdl_diagnostic::Diagnostic;

// A small grammar for driving the frame:
//   unit    := { "library" identifier ";" } (entity | package)
//   entity  := "entity" identifier [ "(" identifier ")" ] "is" "end" [ "entity" ] [ identifier ] ";"
//   package := "package" identifier "is" { "function" identifier ";" } "end" [ "package" ] ";"
std::optional<EndName> end_name(Parser& p) {
  if (!p.at(K::Identifier)) return std::nullopt;
  TokenIndex t = p.cursor();
  p.advance();
  return EndName{vhdl_ast::Designator::of(p.builder().token_identifier(t)), t, t + 1};
}

NodeId toy_entity(Parser& p, TokenIndex first) {
  ConstructScope scope(p, construct::ENTITY_DECLARATION, p.cursor());
  p.advance();
  TokenIndex name_token = p.cursor();
  if (p.expect_no_insert(K::Identifier)) return NodeId::none();
  names::Identifier name = p.builder().token_identifier(name_token);
  if (p.accept(K::LeftParenthesis)) {
    GroupState group = p.enter_group(p.cursor() - 1, {});
    p.accept(K::Identifier);
    p.leave_group(group);
    if (p.expect(K::RightParenthesis, {K::Is})) return NodeId::none();
  }
  if (p.expect(K::Is, {})) return NodeId::none();
  EndResult end = p.expect_end();
  if (end == EndResult::Failed) return NodeId::none();
  std::optional<EndName> written;
  if (end == EndResult::AtEnd) {
    p.advance();
    p.accept_keyword(K::Entity, name);
    written = end_name(p);
    p.expect_semicolon();
  }
  vhdl_ast::EntityDeclaration payload;
  payload.name = vhdl_ast::Designator::of(name);
  NodeId node = p.builder().build(payload, first, p.cursor());
  p.builder().set_designator_span(node, name_token);
  p.builder().check_end_name(node, payload.name, written);
  return node;
}

NodeId toy_package(Parser& p, TokenIndex first) {
  ConstructScope scope(p, construct::PACKAGE_DECLARATION, p.cursor());
  p.advance();
  TokenIndex name_token = p.cursor();
  if (p.expect_no_insert(K::Identifier)) return NodeId::none();
  names::Identifier name = p.builder().token_identifier(name_token);
  if (p.expect(K::Is, {})) return NodeId::none();
  std::vector<NodeId> declarations;
  while (p.at(K::Function)) {
    TokenIndex start = p.cursor();
    p.advance();
    TokenIndex f = p.cursor();
    if (p.expect_no_insert(K::Identifier)) {
      declarations.push_back(p.recover(start, {}, {K::Semicolon}));
      continue;
    }
    vhdl_ast::SubprogramDeclaration declaration;
    declaration.name = vhdl_ast::Designator::of(p.builder().token_identifier(f));
    declaration.is_function = true;
    p.expect_semicolon();
    declarations.push_back(p.builder().build(declaration, start, p.cursor()));
  }
  if (p.expect_end() != EndResult::AtEnd) return NodeId::none();
  p.advance();
  p.accept_keyword(K::Package, name);
  p.expect_semicolon();
  vhdl_ast::PackageDeclaration payload;
  payload.name = vhdl_ast::Designator::of(name);
  payload.declarations = p.builder().list(declarations);
  return p.builder().build(payload, first, p.cursor());
}

NodeId toy_unit(Parser& p) {
  TokenIndex first = p.cursor();
  while (p.accept(K::Library)) {
    if (p.expect_no_insert(K::Identifier) || p.expect_no_insert(K::Semicolon)) return NodeId::none();
  }
  // Dropped by compaction: never referenced.
  p.builder().build(vhdl_ast::NullLiteral{}, first, first);
  if (p.at(K::Entity)) return toy_entity(p, first);
  if (p.at(K::Package)) return toy_package(p, first);
  p.at_construct(construct::LIBRARY_UNIT);
  p.note_failure();
  return NodeId::none();
}

std::vector<std::string> messages(std::span<const Diagnostic> diagnostics) {
  std::vector<std::string> out;
  for (const Diagnostic& d : diagnostics) out.push_back(session::diagnostic_message(d));
  return out;
}

ParsedFile parse(std::string text, bool not_in_std = true) {
  return parse_text_with(std::move(text), not_in_std, toy_unit);
}

TEST(Driver, EmptyFilesHaveNoUnits) {
  for (const char* text : {"", "  -- only a comment\n"}) {
    ParsedFile file = parse(text);
    EXPECT_TRUE(file.units.empty());
    EXPECT_TRUE(file.diagnostics.empty());
  }
}

TEST(Driver, UnitsInSourceOrderWithIdentitySpansAndCompactedTrees) {
  std::string text =
      "entity a is end;\nlibrary x; entity \\B\\ is end entity \\B\\;\npackage p is function f; end;";
  ParsedFile file = parse(text);
  ASSERT_EQ(file.units.size(), 3u);
  EXPECT_EQ(file.units[0].kind, UnitKind::Entity);
  EXPECT_EQ(file.units[0].identity, std::vector<UnitName>{(UnitName{"a", false})});
  EXPECT_EQ(file.units[0].span, (Span{0, 16}));
  EXPECT_EQ(file.units[1].identity, std::vector<UnitName>{(UnitName{"B", true})});
  EXPECT_EQ(text.substr(file.units[1].span.start, file.units[1].span.end - file.units[1].span.start),
            "library x; entity \\B\\ is end entity \\B\\;");
  EXPECT_EQ(file.units[2].kind, UnitKind::Package);
  for (const ParsedUnit& unit : file.units) {
    EXPECT_TRUE(unit.unit.diagnostics().empty());
    EXPECT_EQ(unit.unit.root(), NodeId::from_index(0));
  }
  EXPECT_EQ(file.units[0].unit.size(), 1u);  // the abandoned literal is gone
  EXPECT_EQ(file.units[2].unit.size(), 2u);
  EXPECT_EQ(file.units[1].designator_spans.size(), 2u);  // the name and the name after `end`
}

TEST(Driver, FailedUnitResynchronisesAtTheNextUnitKeywordAfterASemicolon) {
  std::string text = "x y z;\nentity e is end;";
  ParsedFile file = parse(text);
  ASSERT_EQ(file.units.size(), 2u);
  const ParsedUnit& failed = file.units[0];
  EXPECT_EQ(failed.kind, UnitKind::None);
  EXPECT_TRUE(failed.identity.empty());
  EXPECT_EQ(failed.span, (Span{0, 6}));
  EXPECT_EQ(failed.unit.node(failed.unit.root()).kind(), vhdl_ast::NodeKind::Error);
  EXPECT_EQ(messages(failed.unit.diagnostics()),
            std::vector<std::string>{"unexpected identifier, expected a library unit or `library`"});
  EXPECT_EQ(file.units[1].kind, UnitKind::Entity);
}

TEST(Driver, GarbageWithoutUnitKeywordIsOneFailedUnit) {
  ParsedFile file = parse("x y; z entity");
  ASSERT_EQ(file.units.size(), 1u);
  EXPECT_EQ(file.units[0].span, (Span{0, 13}));
}

TEST(Driver, ErrorsInsideAUnitAreRecoveredAndMisspellingsReported) {
  ParsedFile file = parse("entity e is\n  x\nend entitty f;");
  ASSERT_EQ(file.units.size(), 1u);
  EXPECT_EQ(messages(file.units[0].unit.diagnostics()),
            (std::vector<std::string>{"unexpected identifier in an entity declaration, expected `end`",
                                      "unexpected `entitty` in an entity declaration, expected `entity`",
                                      "the name after `end` must be `e`"}));
}

TEST(Driver, LexicalDiagnosticsGoToTheUnitThatHoldsThem) {
  ParsedFile file = parse(
      "`protect begin_protected\nxx\n`protect end_protected\n"
      "entity e is $ end;\n"
      "`protect begin_protected\n`protect end_protected\n");
  ASSERT_EQ(file.units.size(), 1u);
  std::vector<std::string> unit = messages(file.units[0].unit.diagnostics());
  ASSERT_EQ(unit.size(), 2u);
  EXPECT_EQ(unit[1], "invalid character");
  EXPECT_EQ(messages(file.diagnostics),
            (std::vector<std::string>{"protected envelope skipped", "protected envelope skipped"}));
  EXPECT_EQ(file.diagnostics[0].severity, vhdl_diagnostic::Severity::Warning);
}

TEST(Driver, BracketProblemReportedByTheParserIsNotRepeated) {
  ParsedFile file = parse("entity e (x is end;");
  ASSERT_EQ(file.units.size(), 1u);
  EXPECT_EQ(messages(file.units[0].unit.diagnostics()), std::vector<std::string>{"unclosed `(`"});
}

TEST(Driver, AttachDiagnosticUsesExclusiveUnitEnds) {
  std::vector<ParsedUnit> units(2);
  units[0].span = {0, 10};
  units[1].span = {12, 20};
  std::vector<Diagnostic> file;
  for (std::uint32_t at : {0u, 9u, 10u, 11u, 12u, 20u}) {
    Diagnostic d;
    d.span = {at, at};
    attach_diagnostic(d, units, file);
  }
  EXPECT_EQ(units[0].unit.diagnostics().size(), 2u);
  EXPECT_EQ(units[1].unit.diagnostics().size(), 1u);
  EXPECT_EQ(file.size(), 3u);
}

TEST(Driver, ReparseOneUnitAtAnOffset) {
  std::string text = "entity a is end;\nentity b is end;";
  ParsedUnit unit = reparse_text_at_with(text, 17, true, toy_unit);
  EXPECT_EQ(unit.identity, std::vector<UnitName>{(UnitName{"b", false})});
  ParsedUnit past = reparse_text_at_with(text, 1000, true, toy_unit);
  EXPECT_EQ(past.kind, UnitKind::None);
  EXPECT_EQ(past.span,
            (Span{static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(text.size())}));
}

// Token soup: whatever the input, every unit is compacted, units are ordered and disjoint, and every Error
// node refers to a diagnostic of its unit.
TEST(Driver, RandomInputKeepsTheUnitInvariants) {
  const std::vector<std::string> words = {"entity",  "package",  "is",    "end",
                                          ";",       "(",        ")",     "x",
                                          "library", "function", "\n",    "`corvane intrinsic now\n",
                                          "[",       "'",        "\"s\"", "1"};
  std::uint64_t state = 12345;
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (int i = 0; i < 40; ++i) {
      state = state * 6364136223846793005ull + 1442695040888963407ull;
      text += words[(state >> 33) % words.size()];
      text += ' ';
    }
    ParsedFile file = parse_text_with(text, round % 2 == 0, toy_unit);
    std::uint32_t previous_end = 0;
    for (const ParsedUnit& unit : file.units) {
      EXPECT_GE(unit.span.start, previous_end) << text;
      EXPECT_LE(unit.span.start, unit.span.end) << text;
      previous_end = unit.span.end;
      ASSERT_GT(unit.unit.size(), 0u) << text;
      EXPECT_EQ(unit.unit.root(), NodeId::from_index(0));
      for (const vhdl_ast::Node& node : unit.unit.nodes()) {
        if (const auto* error = node.get_if<vhdl_ast::Error>()) {
          EXPECT_LT(error->diagnostic.index(), unit.unit.diagnostics().size()) << text;
        }
      }
    }
  }
}

std::uint8_t intrinsic_of(const ParsedUnit& unit, std::size_t index) {
  return unit.unit.node(NodeId::from_index(index)).intrinsic();
}

TEST(Directives, IntrinsicMarkersInStd) {
  std::string text =
      "package p is\n"
      "  function f; `corvane intrinsic now\n"
      "  function g;\n"
      "`corvane intrinsic bit\n"
      "  function h;\n"
      "end;\n"
      "`corvane intrinsic now\n";
  ParsedFile file = parse(text, false);
  ASSERT_EQ(file.units.size(), 1u);
  const ParsedUnit& unit = file.units[0];
  EXPECT_EQ(intrinsic_of(unit, 0), static_cast<std::uint8_t>(vhdl_tokenizer::Intrinsic::Bit));  // the package
  EXPECT_EQ(intrinsic_of(unit, 1), static_cast<std::uint8_t>(vhdl_tokenizer::Intrinsic::Now));  // f
  EXPECT_EQ(intrinsic_of(unit, 2), vhdl_ast::IntrinsicByte::NONE);
  EXPECT_TRUE(unit.unit.diagnostics().empty());
  EXPECT_EQ(messages(file.diagnostics), std::vector<std::string>{"intrinsic marker without declaration"});
}

TEST(Directives, UnknownAndMisplacedDirectives) {
  std::string text =
      "package p is\n"
      "  function f; `CORVANE intrinsic nothing\n"
      "  function g; `corvane intrinsic\n"
      "  function h; `corvane\n"
      "  function i; `corvane frobnicate x\n"
      "  function j; `other intrinsic now\n"
      "end;\n";
  ParsedFile file = parse(text, false);
  ASSERT_EQ(file.units.size(), 1u);
  EXPECT_EQ(messages(file.units[0].unit.diagnostics()),
            (std::vector<std::string>{"unknown intrinsic `nothing`", "unknown intrinsic ``",
                                      "unknown `corvane` directive ``",
                                      "unknown `corvane` directive `frobnicate`"}));
  std::vector<vhdl_diagnostic::Severity> severities;
  for (const Diagnostic& d : file.units[0].unit.diagnostics()) severities.push_back(d.severity);
  using S = vhdl_diagnostic::Severity;
  EXPECT_EQ(severities, (std::vector<S>{S::Error, S::Error, S::Warning, S::Warning}));
}

TEST(Directives, MarkersOutsideStdAreIgnoredWithAWarning) {
  ParsedFile file = parse("package p is\n  function f; `corvane intrinsic now\nend;\n", true);
  ASSERT_EQ(file.units.size(), 1u);
  EXPECT_EQ(messages(file.units[0].unit.diagnostics()),
            std::vector<std::string>{"intrinsic marker outside of library STD ignored"});
  EXPECT_EQ(file.units[0].unit.diagnostics()[0].severity, vhdl_diagnostic::Severity::Warning);
  EXPECT_EQ(intrinsic_of(file.units[0], 1), vhdl_ast::IntrinsicByte::NONE);
}

TEST(Directives, RangeOnOneLine) {
  std::string_view text = "ab\r\xC3\xA9\ncd";
  EXPECT_TRUE(range_on_one_line(text, 1, 1));
  EXPECT_TRUE(range_on_one_line(text, 0, 2));
  EXPECT_FALSE(range_on_one_line(text, 2, 3));  // only a carriage return
  EXPECT_FALSE(range_on_one_line(text, 3, 4));  // inside a multibyte character
  EXPECT_TRUE(range_on_one_line(text, 3, 5));
  EXPECT_FALSE(range_on_one_line(text, 5, 7));
  EXPECT_TRUE(range_on_one_line(text, 6, 8));
  EXPECT_FALSE(range_on_one_line(text, 6, 9));
  EXPECT_FALSE(range_on_one_line(text, 2, 1));
}

}  // namespace
}  // namespace vhdl_parser
