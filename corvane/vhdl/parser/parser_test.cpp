#include "vhdl/parser/parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/ast/diagnostic_message.h"
#include "vhdl/tokenizer/tokenizer.h"

namespace vhdl_parser {
namespace {

using K = TokenKind;

struct Fixture {
  explicit Fixture(std::string text)
      : document(vhdl_tokenizer::lex_and_tokenize(std::move(text))),
        brackets(BracketTable::build(document)) {}
  vhdl_lexer::Document document;
  BracketTable brackets;
};

std::vector<std::string> messages(const Parser& parser) {
  std::vector<std::string> out;
  for (const BuilderDiagnostic& d : parser.builder().diagnostics())
    out.push_back(session::diagnostic_message(d.diagnostic));
  return out;
}

TokenIndex find_token(const Fixture& f, TokenKind kind, std::size_t nth = 0) {
  for (TokenIndex i = 0; i < f.document.token_count(); ++i)
    if (f.document.tokens()[i].kind == kind && nth-- == 0) return i;
  ADD_FAILURE() << "no such token";
  return 0;
}

TEST(ParserExpected, KindsNotedAtOnePositionAccumulateAndResetWhenTheCursorMoves) {
  Fixture f("a b");
  Parser p(f.document, f.brackets, 0);
  EXPECT_TRUE(p.at(K::Identifier));
  EXPECT_FALSE(p.at(K::Semicolon));
  EXPECT_TRUE(p.expected_set().contains(K::Identifier));
  EXPECT_TRUE(p.expected_set().contains(K::Semicolon));
  EXPECT_TRUE(p.accept(K::Identifier));
  p.note(K::Comma);
  EXPECT_EQ(p.expected_set(), TokenSet{K::Comma});
  EXPECT_EQ(p.expected_position(), 1u);
}

TEST(ParserExpected, AtAndAcceptAtTheEndStillNoteTheKind) {
  Fixture f("a");
  Parser p(f.document, f.brackets, 0);
  EXPECT_TRUE(p.accept(K::Identifier));
  EXPECT_FALSE(p.at(K::Semicolon));
  EXPECT_FALSE(p.accept(K::Comma));
  p.report_furthest_failure();
  EXPECT_EQ(messages(p), std::vector<std::string>{"unexpected end of file, expected `,` or `;`"});
}

TEST(ParserExpected, SixConstructSlotsWithoutDuplicates) {
  Fixture f("a");
  Parser p(f.document, f.brackets, 0);
  for (ConstructId c : {0, 1, 2, 2, 3, 4, 5, 6}) p.at_construct(c);
  std::vector<ConstructId> noted(p.expected_constructs().begin(), p.expected_constructs().end());
  EXPECT_EQ(noted, (std::vector<ConstructId>{0, 1, 2, 3, 4, 5}));
}

TEST(ParserFailure, FurthestFailureRule) {
  Fixture f("a b c d");
  Parser p(f.document, f.brackets, 0);
  p.set_cursor(1);
  p.fail_expected(K::Semicolon);
  p.record_failure(p.unexpected_token(), 0);  // behind the pending failure: dropped
  EXPECT_EQ(p.pending_position(), 1u);
  p.fail_expected(K::Colon);  // same position: replaces, with both kinds expected
  p.report_pending_failure();
  EXPECT_EQ(messages(p), std::vector<std::string>{"unexpected identifier, expected `:` or `;`"});
}

TEST(ParserFailure, NestingTooDeepIsNeverReplaced) {
  Fixture f("a b c");
  Parser p(f.document, f.brackets, 0);
  p.fail_nesting_too_deep();
  p.set_cursor(2);
  p.fail_expected(K::Semicolon);
  EXPECT_TRUE(p.pending_is_nesting_too_deep());
  p.report_pending_failure();
  EXPECT_EQ(messages(p), std::vector<std::string>{"constructs nested too deeply"});
}

TEST(ParserFailure, ConstructFailureFlagFollowsThePendingFailure) {
  Fixture f("a b");
  Parser p(f.document, f.brackets, 0);
  p.fail_construct(construct::EXPRESSION, 0, 1);
  EXPECT_TRUE(p.construct_failure());
  p.fail_expected(K::Semicolon);
  EXPECT_FALSE(p.construct_failure());
}

struct MissingCase {
  const char* text;
  bool speculate;
  bool failed;
  const char* message;  // empty: nothing reported
};

class ParserMissing : public ::testing::TestWithParam<MissingCase> {};

// The cursor stands on the token after "1".
TEST_P(ParserMissing, SemicolonIsMissingOnlyBeforeAFittingTokenOrALineBreak) {
  const MissingCase& c = GetParam();
  Fixture f(c.text);
  Parser p(f.document, f.brackets, 0);
  p.set_cursor(find_token(f, K::AbstractLiteral) + 1);
  std::optional<Checkpoint> checkpoint;
  if (c.speculate) checkpoint = p.begin_speculation();
  TokenIndex before = p.cursor();
  EXPECT_EQ(p.expect(K::Semicolon, token_sets::STATEMENT_OR_DECLARATION_START), c.failed);
  EXPECT_EQ(p.cursor(), before);
  std::vector<std::string> expected;
  if (*c.message) expected.push_back(c.message);
  EXPECT_EQ(messages(p), expected);
  if (*c.message) {
    Span span = p.builder().diagnostics()[0].diagnostic.span;
    std::uint32_t end_of_literal = f.document.token_spans()[before - 1].end;
    EXPECT_EQ(span, (Span{end_of_literal, end_of_literal}));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParserMissing,
                         ::testing::Values(MissingCase{"x := 1 end", false, false, "missing `;`"},
                                           MissingCase{"x := 1\nend", false, false, "missing `;`"},
                                           MissingCase{"x := 1\ny", false, false, "missing `;`"},
                                           MissingCase{"x := 1 y", false, true, ""},
                                           MissingCase{"x := 1\ny", true, true, ""},
                                           MissingCase{"x := 1", false, false, "missing `;`"}));

TEST(ParserReport, OneDiagnosticPerTokenPosition) {
  Fixture f("a b");
  Parser p(f.document, f.brackets, 0);
  p.set_cursor(1);
  DiagnosticIndex first = p.report_missing(TokenDescription::of_text(";"));
  DiagnosticIndex second = p.report(1, p.unexpected_token());
  EXPECT_EQ(first, second);
  EXPECT_EQ(messages(p), std::vector<std::string>{"missing `;`"});
}

TEST(ParserReport, ExpectedListDropsSubsumedConstructsAndTheirTokens) {
  Fixture f("begin");
  Parser p(f.document, f.brackets, 0);
  p.at_construct(construct::PRIMARY);
  p.at_construct(construct::EXPRESSION);
  p.at(K::Identifier);
  p.at(K::Plus);
  p.at(K::End);
  p.at(K::Semicolon);
  p.at(K::Comma);
  p.report_furthest_failure();
  EXPECT_EQ(messages(p),
            std::vector<std::string>{"unexpected `begin`, expected an expression, `,`, `;` or `end`"});
}

TEST(ParserReport, ContextIsTheInnermostConstruct) {
  Fixture f("x y");
  Parser p(f.document, f.brackets, 0);
  ConstructScope outer(p, construct::ARCHITECTURE_BODY, 0);
  ConstructScope inner(p, construct::PROCESS_STATEMENT, 0);
  p.set_cursor(1);
  p.fail_expected(K::Semicolon);
  p.report_pending_failure();
  p.set_cursor(2);
  p.report_missing(TokenDescription::of_text(";"));
  EXPECT_EQ(messages(p),
            (std::vector<std::string>{"unexpected identifier in a process statement, expected `;`",
                                      "missing `;` after a process statement"}));
}

TEST(ParserReport, UnmatchedCloserIsReportedAsUnmatchedDelimiter) {
  Fixture f("a ) b");
  Parser p(f.document, f.brackets, 0);
  p.set_cursor(1);
  p.fail_expected(K::Semicolon);
  p.report_pending_failure();
  EXPECT_EQ(messages(p), std::vector<std::string>{"unmatched `)`"});
}

TEST(ParserReport, FailureAtAForceClosePointNamesTheUnclosedBracket) {
  Fixture f("f(a; b");
  Parser p(f.document, f.brackets, 0);
  TokenIndex point = *f.brackets.forced_close_of(1);
  p.set_cursor(point);
  p.fail_expected(K::RightParenthesis);
  p.report_pending_failure();
  EXPECT_EQ(messages(p), std::vector<std::string>{"unclosed `(`"});
  const Diagnostic& d = p.builder().diagnostics()[0].diagnostic;
  ASSERT_EQ(d.notes.size(), 1u);
  EXPECT_EQ(d.notes[0].span, f.document.token_spans()[point]);
}

TEST(ParserReport, GroupEndingEarlyAtALineBreakNamesTheUnclosedBracket) {
  Fixture f("f(a\nb");
  Parser p(f.document, f.brackets, 0);
  p.set_cursor(2);
  GroupState group = p.enter_group(1, {});
  EXPECT_TRUE(p.accept(K::Identifier));
  p.leave_group(group);
  p.fail_expected(K::RightParenthesis);
  p.report_pending_failure();
  EXPECT_EQ(messages(p), std::vector<std::string>{"unclosed `(`"});
}

TEST(ParserReport, TrailingSeparatorExpectsTheGroupCloser) {
  Fixture f("(a,)");
  Parser p(f.document, f.brackets, 1);
  GroupState group = p.enter_group(0, {});
  EXPECT_EQ(p.end(), 3u);
  p.set_cursor(3);
  p.report_trailing_separator();
  p.leave_group(group);
  EXPECT_EQ(messages(p), std::vector<std::string>{"unexpected `,`, expected `)`"});
  EXPECT_EQ(p.builder().diagnostics()[0].diagnostic.span, f.document.token_spans()[2]);
}

TEST(ParserReport, MissingEndReplacesAMissingTokenAtTheSamePosition) {
  Fixture f("if x then y := 1 end architecture;");
  Parser p(f.document, f.brackets, 0);
  ConstructScope architecture(p, construct::ARCHITECTURE_BODY, 0);
  ConstructScope statement(p, construct::IF_STATEMENT, 0);
  p.set_cursor(find_token(f, K::End));
  p.report_missing(TokenDescription::of_text(";"));
  EXPECT_EQ(p.expect_end(), EndResult::Missing);
  EXPECT_EQ(messages(p), std::vector<std::string>{"missing end of the if statement"});
  const Diagnostic& d = p.builder().diagnostics()[0].diagnostic;
  ASSERT_EQ(d.notes.size(), 1u);
  EXPECT_EQ(d.notes[0].label, construct::IF_STATEMENT);
}

TEST(ParserTokens, StartsDesignUnit) {
  struct Case {
    const char* text;
    bool starts;
  };
  for (Case c : {Case{"package is", false}, Case{"package p is", true}, Case{"package body p", true},
                 Case{"context c .", true}, Case{"context c ,", true}, Case{"context c ;", true},
                 Case{"context c is", true}, Case{"context c", false}, Case{"entity e is", true},
                 Case{"entity e", false}, Case{"library ieee", true}, Case{"architecture a of", true},
                 Case{"configuration c of", true}, Case{"use x", false}}) {
    Fixture f(c.text);
    EXPECT_EQ(starts_design_unit(f.document, 0), c.starts) << c.text;
  }
}

TEST(ParserTokens, LineBreakBefore) {
  Fixture f("a\nb c");
  EXPECT_TRUE(line_break_before(f.document, 0));
  EXPECT_TRUE(line_break_before(f.document, 1));
  EXPECT_FALSE(line_break_before(f.document, 2));
  EXPECT_TRUE(line_break_before(f.document, 3));
}

TEST(ParserTokens, StrayEnd) {
  struct Case {
    const char* text;
    bool with_process;
    bool stray;
  };
  for (Case c :
       {Case{"end if;", false, true}, Case{"end architecture;", false, false}, Case{"end if;", true, false},
        Case{"end architecture;", true, false}, Case{"end;", false, false}}) {
    Fixture f(c.text);
    Parser p(f.document, f.brackets, 0);
    p.push_construct(construct::ARCHITECTURE_BODY, 0);
    if (c.with_process) p.push_construct(construct::PROCESS_STATEMENT, 0);
    EXPECT_EQ(p.at_stray_end(), c.stray) << c.text << c.with_process;
  }
}

TEST(ParserSkip, ExpectOrSkipSkipsToTheKindOverBracketGroups) {
  Fixture f("a b (c d) ) e");
  Parser p(f.document, f.brackets, 1);
  EXPECT_FALSE(p.expect_or_skip(K::RightParenthesis, {}));
  EXPECT_EQ(p.cursor(), find_token(f, K::RightParenthesis, 1) + 1);
  EXPECT_EQ(messages(p).size(), 1u);
}

TEST(ParserSkip, ExpectSemicolonAtUnitLevelReportsAndSkipsPastTheSemicolon) {
  Fixture f("x y z ; w");
  Parser p(f.document, f.brackets, 1);
  p.push_construct(construct::ENTITY_DECLARATION, 0);
  EXPECT_FALSE(p.expect_semicolon());
  EXPECT_EQ(p.cursor(), 4u);
  EXPECT_EQ(messages(p),
            std::vector<std::string>{"unexpected identifier in an entity declaration, expected `;`"});
}

TEST(ParserSkip, ExpectSemicolonBeforeAUnitKeywordIsMissing) {
  Fixture f("x entity");
  Parser p(f.document, f.brackets, 1);
  EXPECT_FALSE(p.expect_semicolon());
  EXPECT_EQ(p.cursor(), 1u);
  EXPECT_EQ(messages(p), std::vector<std::string>{"missing `;`"});
}

TEST(ParserSkip, SkipToNeverStopsInsideABracketGroup) {
  Fixture f("a ( b ) ; c");
  Parser p(f.document, f.brackets, 0);
  p.skip_to(0, 2, {K::Semicolon, K::Identifier});
  EXPECT_EQ(p.cursor(), 4u);
}

TEST(ParserRecover, AtAStopTokenNotSwallowedNothingIsConsumed) {
  Fixture f("a ; b");
  Parser p(f.document, f.brackets, 1);
  p.fail_expected(K::Identifier);
  NodeId error = p.recover(1, {K::Semicolon}, {});
  EXPECT_EQ(p.cursor(), 1u);
  EXPECT_EQ(p.builder().kind(error), vhdl_ast::NodeKind::Error);
  std::uint32_t end_of_a = f.document.token_spans()[0].end;
  EXPECT_EQ(p.builder().node_span(error), (Span{end_of_a, end_of_a}));
}

TEST(ParserRecover, SkipsToTheSwallowSetAndConsumesIt) {
  Fixture f("a b c ; d");
  Parser p(f.document, f.brackets, 0);
  p.set_cursor(1);
  p.fail_expected(K::Semicolon);
  p.recover(0, {}, {K::Semicolon});
  EXPECT_EQ(p.cursor(), 4u);
  EXPECT_EQ(messages(p).size(), 1u);
}

TEST(ParserRecover, AlwaysMakesProgress) {
  Fixture f("a b");
  Parser p(f.document, f.brackets, 0);
  p.push_recovery({K::Identifier});
  p.recover(0, {}, {});
  EXPECT_EQ(p.cursor(), 0u);  // stops at a token of the innermost recovery set
  p.pop_recovery();
  p.recover(0, {}, {});
  EXPECT_EQ(p.cursor(), 2u);  // skips to the end
}

TEST(ParserRecover, ComponentDeclarationIsSkippedToItsEnd) {
  Fixture f("component c is port (a : bit); x end component; y");
  Parser p(f.document, f.brackets, 0);
  p.push_construct(construct::ARCHITECTURE_BODY, 0);
  p.set_cursor(find_token(f, K::Identifier, 2));  // x
  p.fail_expected(K::End);
  p.recover(0, {K::Semicolon}, {K::Semicolon});
  EXPECT_EQ(p.cursor(), find_token(f, K::Identifier, 4));  // y
}

// "(" nested without limit: the recursion stops at the limit.
NodeId nested(Parser& p) {
  if (!p.accept(K::LeftParenthesis))
    return p.expect_token(K::Identifier) ? NodeId::from_index(0) : NodeId::none();
  NestingGuard guard(p);
  if (!guard.ok()) return NodeId::none();
  NodeId inner = nested(p);
  if (!inner || p.expect_no_insert(K::RightParenthesis)) return NodeId::none();
  return inner;
}

TEST(ParserNesting, DeepNestingGivesOneDiagnostic) {
  Fixture f(std::string(100000, '(') + "x");
  Parser p(f.document, f.brackets, 0);
  EXPECT_FALSE(nested(p));
  p.recover(0, {}, {});
  EXPECT_EQ(messages(p), std::vector<std::string>{"constructs nested too deeply"});
  EXPECT_EQ(p.nesting_depth(), 0u);
}

TEST(ParserSpeculation, FailuresAreOnlyRecordedAndStateRestored) {
  Fixture f("a\nb");
  Parser p(f.document, f.brackets, 0);
  p.set_cursor(1);
  p.fail_expected(K::Comma);
  Checkpoint checkpoint = p.begin_speculation();
  EXPECT_FALSE(p.has_pending());
  EXPECT_TRUE(p.expect(K::Semicolon, {}));  // never taken as missing while speculating
  EXPECT_TRUE(p.accept(K::Identifier));
  p.end_speculation(checkpoint, false);
  EXPECT_EQ(p.cursor(), 1u);
  EXPECT_TRUE(messages(p).empty());
  p.merge_pending(checkpoint);  // both at 1: the later one stays, listing all that was expected there
  p.report_pending_failure();
  EXPECT_EQ(messages(p), std::vector<std::string>{"unexpected identifier, expected `,` or `;`"});
}

TEST(ParserEnd, ExpectEnd) {
  struct Case {
    const char* text;
    std::vector<ConstructId> open;
    EndResult result;
    std::vector<std::string> messages;
  };
  std::vector<Case> cases = {
      {"end if;", {construct::ARCHITECTURE_BODY, construct::IF_STATEMENT}, EndResult::AtEnd, {}},
      {"end;", {construct::ARCHITECTURE_BODY, construct::IF_STATEMENT}, EndResult::AtEnd, {}},
      {"end architecture;",
       {construct::ARCHITECTURE_BODY, construct::IF_STATEMENT},
       EndResult::Missing,
       {"missing end of the if statement"}},
      {"process begin",
       {construct::ARCHITECTURE_BODY, construct::IF_STATEMENT},
       EndResult::Missing,
       {"missing end of the if statement"}},
      {"p : block",
       {construct::ARCHITECTURE_BODY, construct::IF_STATEMENT},
       EndResult::Missing,
       {"missing end of the if statement"}},
      {"x y end;",
       {construct::ENTITY_DECLARATION},
       EndResult::AtEnd,
       {"unexpected identifier in an entity declaration, expected `end`"}},
  };
  for (const Case& c : cases) {
    Fixture f(c.text);
    Parser p(f.document, f.brackets, 0);
    for (ConstructId open : c.open) p.push_construct(open, 0);
    EXPECT_EQ(p.expect_end(), c.result) << c.text;
    EXPECT_EQ(messages(p), c.messages) << c.text;
  }
}

TEST(ParserEnd, ExpectEndUnderSpeculationFails) {
  Fixture f("x");
  Parser p(f.document, f.brackets, 0);
  p.push_construct(construct::IF_STATEMENT, 0);
  Checkpoint checkpoint = p.begin_speculation();
  EXPECT_EQ(p.expect_end(), EndResult::Failed);
  EXPECT_TRUE(p.has_pending());
  p.end_speculation(checkpoint, false);
  EXPECT_TRUE(messages(p).empty());
}

struct KeywordCase {
  const char* text;
  bool accepted;
  TokenIndex cursor;
  std::vector<std::string> messages;
};

TEST(ParserEnd, AcceptKeywordTakesCloseMisspellings) {
  std::vector<KeywordCase> cases = {
      {"end entity;", true, 2, {}},
      {"end entiy;", true, 2, {"unexpected `entiy` in an entity declaration, expected `entity`"}},
      {"end enttity e;", true, 2, {"unexpected `enttity` in an entity declaration, expected `entity`"}},
      {"end entityyyy;", false, 1, {}},
      {"end e;", false, 1, {}},
      {"end\nentiy x;", false, 1, {}},
      {"end\nentiy;", true, 2, {"unexpected `entiy` in an entity declaration, expected `entity`"}},
      {"end loop;", false, 2, {"unexpected `loop` in an entity declaration, expected `entity`"}},
  };
  for (const KeywordCase& c : cases) {
    Fixture f(c.text);
    Parser p(f.document, f.brackets, 1);
    p.push_construct(construct::ENTITY_DECLARATION, 0);
    EXPECT_EQ(p.accept_keyword(K::Entity, names::Identifier::basic("e")), c.accepted) << c.text;
    EXPECT_EQ(p.cursor(), c.cursor) << c.text;
    EXPECT_EQ(messages(p), c.messages) << c.text;
  }
}

TEST(ParserEnd, ExpectKeywordReportsMissingOrWrongKeywords) {
  std::vector<KeywordCase> cases = {
      {"end if;", false, 2, {}},
      {"end;", false, 1, {"missing `if` in an if statement"}},
      {"end x;", false, 1, {"missing `if` in an if statement"}},
      {"end loop;", false, 2, {"unexpected `loop` in an if statement, expected `if`"}},
      {"end fi;", false, 2, {"unexpected `fi` in an if statement, expected `if`"}},
  };
  for (const KeywordCase& c : cases) {
    Fixture f(c.text);
    Parser p(f.document, f.brackets, 1);
    p.push_construct(construct::IF_STATEMENT, 0);
    EXPECT_EQ(p.expect_keyword(K::If, std::nullopt), c.accepted) << c.text;
    EXPECT_EQ(p.cursor(), c.cursor) << c.text;
    EXPECT_EQ(messages(p), c.messages) << c.text;
  }
}

TEST(ParserTokens, KeywordAsName) {
  Fixture f("entity signal is");
  Parser p(f.document, f.brackets, 1);
  std::optional<names::Identifier> name = p.keyword_as_name(construct::IDENTIFIER, {K::Is});
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text(), "signal");
  EXPECT_EQ(p.cursor(), 2u);
  EXPECT_EQ(messages(p), std::vector<std::string>{"unexpected `signal`, expected an identifier"});
}

TEST(ParserTokens, LineBreakTest) {
  struct Case {
    const char* text;
    bool result;
  };
  for (Case c : {Case{"x ;", true}, Case{"x\nwait", true}, Case{"x wait", false}, Case{"x\n+", false}}) {
    Fixture f(c.text);
    Parser p(f.document, f.brackets, 1);
    EXPECT_EQ(p.line_break_test(), c.result) << c.text;
  }
}

TEST(ParserTokens, AtFollowAndTerminators) {
  Fixture f("a package p is");
  Parser p(f.document, f.brackets, 1);
  EXPECT_FALSE(p.at_follow({K::Semicolon}, false));
  EXPECT_TRUE(p.at_follow({K::Semicolon}, true));
  EXPECT_FALSE(p.expect_terminator({K::Semicolon}));  // "package" is a declaration start
  p.set_cursor(2);
  EXPECT_TRUE(p.check_construct_end({K::Is}));
  EXPECT_TRUE(p.has_pending());
}

TEST(ParserTokens, EndLabelIsName) {
  Fixture f("end Lbl;");
  Parser p(f.document, f.brackets, 1);
  EXPECT_TRUE(p.end_label_is_name(names::Identifier::basic("lbl")));
  EXPECT_FALSE(p.end_label_is_name(names::Identifier::extended("lbl")));
}

}  // namespace
}  // namespace vhdl_parser
