// The parser state of one design unit: token cursor, expected tokens, furthest failure, stacks and recovery.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "ast-core/names.h"
#include "vhdl/ast/construct.h"
#include "vhdl/ast/diagnostic.h"
#include "vhdl/lexer/document.h"
#include "vhdl/parser/bracket_table.h"
#include "vhdl/parser/builder.h"
#include "vhdl/parser/token_kind.h"

namespace vhdl_parser {

using vhdl_ast::ConstructId;
using vhdl_ast::NO_CONSTRUCT;
using vhdl_diagnostic::Diagnostic;
using vhdl_diagnostic::TokenDescription;

// Statements, declarative items and the other recursive rules nest at most this deep on one counter.
inline constexpr std::uint32_t MAX_NESTING_DEPTH = 64;
// Number of expected-construct slots kept per cursor position.
inline constexpr std::size_t EXPECTED_CONSTRUCT_SLOTS = 6;

// Constructs named in diagnostics (the codes of construct.h).
namespace construct {
inline constexpr ConstructId IDENTIFIER = 0;
inline constexpr ConstructId CHARACTER_LITERAL = 1;
inline constexpr ConstructId STRING_LITERAL = 2;
inline constexpr ConstructId ABSTRACT_LITERAL = 3;
inline constexpr ConstructId BIT_STRING_LITERAL = 4;
inline constexpr ConstructId DESIGNATOR = 5;
inline constexpr ConstructId LABEL = 6;
inline constexpr ConstructId NAME = 7;
inline constexpr ConstructId TYPE_MARK = 8;
inline constexpr ConstructId EXPRESSION = 9;
inline constexpr ConstructId PRIMARY = 10;
inline constexpr ConstructId CHOICE = 11;
inline constexpr ConstructId SUBTYPE_INDICATION = 12;
inline constexpr ConstructId WAVEFORM = 13;
inline constexpr ConstructId FORMAL_DESIGNATOR = 14;
inline constexpr ConstructId ACTUAL = 15;
inline constexpr ConstructId DECLARATIVE_ITEM = 16;
inline constexpr ConstructId SEQUENTIAL_STATEMENT = 17;
inline constexpr ConstructId CONCURRENT_STATEMENT = 18;
inline constexpr ConstructId INTERFACE_DECLARATION = 19;
inline constexpr ConstructId CONTEXT_ITEM = 20;
inline constexpr ConstructId LIBRARY_UNIT = 21;
inline constexpr ConstructId CONFIGURATION_ITEM = 22;
inline constexpr ConstructId ENTITY_DECLARATION = 23;
inline constexpr ConstructId ARCHITECTURE_BODY = 24;
inline constexpr ConstructId CONFIGURATION_DECLARATION = 25;
inline constexpr ConstructId PACKAGE_DECLARATION = 26;
inline constexpr ConstructId PACKAGE_BODY = 27;
inline constexpr ConstructId PACKAGE_INSTANTIATION_DECLARATION = 28;
inline constexpr ConstructId CONTEXT_DECLARATION = 29;
inline constexpr ConstructId SUBPROGRAM_BODY = 30;
inline constexpr ConstructId COMPONENT_DECLARATION = 32;
inline constexpr ConstructId RECORD_TYPE_DEFINITION = 33;
inline constexpr ConstructId PHYSICAL_TYPE_DEFINITION = 34;
inline constexpr ConstructId PROTECTED_TYPE_DECLARATION = 35;
inline constexpr ConstructId PROTECTED_TYPE_BODY = 36;
inline constexpr ConstructId PROCESS_STATEMENT = 50;
inline constexpr ConstructId BLOCK_STATEMENT = 51;
inline constexpr ConstructId IF_STATEMENT = 52;
inline constexpr ConstructId CASE_STATEMENT = 53;
inline constexpr ConstructId LOOP_STATEMENT = 54;
inline constexpr ConstructId GENERATE_STATEMENT = 55;
inline constexpr ConstructId COMPONENT_INSTANTIATION_STATEMENT = 56;
inline constexpr ConstructId SIGNAL_ASSIGNMENT = 57;
inline constexpr ConstructId PROCEDURE_CALL = 59;
inline constexpr ConstructId ASSERTION_STATEMENT = 60;
inline constexpr ConstructId BLOCK_CONFIGURATION = 67;
inline constexpr ConstructId COMPONENT_CONFIGURATION = 68;
inline constexpr ConstructId ATTRIBUTE_DECLARATION = 71;
// Passed as a context to the builder's list operations while speculating: failures are handed back.
inline constexpr ConstructId SPECULATIVE = 254;
}  // namespace construct

// Constructs with first tokens: the codes below this.
inline constexpr std::size_t FIRST_TOKEN_CONSTRUCTS = 23;
// The kinds that can begin each construct below FIRST_TOKEN_CONSTRUCTS.
extern const std::array<TokenSet, FIRST_TOKEN_CONSTRUCTS> FIRST_TOKENS;
// The kinds that can begin a construct (empty for codes 23 and above).
inline TokenSet construct_first_tokens(ConstructId construct) {
  return construct < FIRST_TOKEN_CONSTRUCTS ? FIRST_TOKENS[construct] : TokenSet{};
}
// The reserved words that may follow "end" when it closes a construct (empty for most codes).
TokenSet construct_end_keywords(ConstructId construct);

// Fixed token sets of the recovery rules.
namespace token_sets {
// 0, 1, "(", identifier, "<<", assert, block, case, component, configuration, else, elsif, end, entity, exit,
// for, if, loop, next, null, postponed, process, report, return, wait, when, while, with.
extern const TokenSet STATEMENT_START;
// The 20 reserved words that may follow "end" (END_KEYWORDS).
extern const TokenSet END_KEYWORDS;
extern const TokenSet DECLARATION_START;
extern const TokenSet STATEMENT_OR_DECLARATION_START;
// architecture, configuration, context, entity, library, package, use.
extern const TokenSet UNIT_KEYWORDS;
// block, case, for, if, loop, process, while.
extern const TokenSet NESTED_STATEMENT_OPENERS;
// "=>", ";", ":", begin, else, generate, is, loop, postponed, then.
extern const TokenSet STATEMENT_BEGIN_PREDECESSORS;
}  // namespace token_sets

// Whether tokens from `index` begin a context item or library unit ("entity" identifier "is", ...).
bool starts_design_unit(const vhdl_lexer::Document& document, std::size_t index);
// Whether a line feed lies between token index-1 and token index (true for the first token and past the
// token count).
bool line_break_before(const vhdl_lexer::Document& document, std::size_t index);

// Speculative results of bracket-group rules, kept by the rules that parse the groups (they derive from it).
struct SpeculationMemo {
  virtual ~SpeculationMemo() = default;
};

// A recorded failure, kept compact until it is reported: a token failure keeps the expected information
// of its position; the other kinds keep their diagnostic.
struct Failure {
  enum class Kind : std::uint8_t { Token, NestingTooDeep, Other };
  Kind kind = Kind::Token;
  bool construct_failure = false;
  TokenIndex position = 0;
  // Token failures: the expected information when the position equalled the expected position.
  bool has_expected = false;
  TokenSet expected;
  std::array<ConstructId, EXPECTED_CONSTRUCT_SLOTS> constructs{};
  ConstructId context = NO_CONSTRUCT;
  // Other kinds (missing-token, invalid-construct, ...) and nesting-too-deep.
  std::optional<Diagnostic> diagnostic;
};

// What a speculating rule saves before it tries an alternative (see Parser::begin_speculation).
struct Checkpoint {
  TokenIndex cursor = 0;
  TokenIndex expected_position = 0;
  TokenSet expected;
  std::array<ConstructId, EXPECTED_CONSTRUCT_SLOTS> constructs{};
  std::optional<Failure> pending;
};

// What a bracket-group rule saves while it parses the inside of a group (see Parser::enter_group).
struct GroupState {
  TokenIndex end = 0;
  std::optional<TokenIndex> opener;
  TokenKind closer = TokenKind::RightParenthesis;
  std::size_t recovery_depth = 0;
};

// One open construct around the cursor.
struct OpenConstruct {
  ConstructId construct = NO_CONSTRUCT;
  TokenIndex start = 0;
};

// Result of Parser::expect_end (end_rule): the construct is missing its "end", "end" is at the cursor, or the
// parse failed (a failure is pending).
enum class EndResult : std::uint8_t { Missing = 0, AtEnd = 1, Failed = 2 };

class Parser {
 public:
  // A fresh state for the unit that starts at token `unit_start`; the document and bracket table outlive it.
  Parser(const vhdl_lexer::Document& document, const BracketTable& brackets, TokenIndex unit_start);
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  // ---- Cursor and tokens -----------------------------------------------------------------------------
  TokenIndex cursor() const { return cursor_; }
  // Moves the cursor (rules rewind after a failed alternative); never beyond the end limit.
  void set_cursor(TokenIndex index);
  void advance() {
    ++cursor_;
    speculated_tokens_ += speculation_depth_ != 0;
  }
  // Exclusive limit of the region being parsed (the closing bracket inside a group).
  TokenIndex end() const { return end_; }
  void set_end(TokenIndex end) { end_ = end; }
  TokenIndex unit_start() const { return unit_start_; }
  TokenIndex token_count() const { return token_count_; }
  bool at_end() const { return cursor_ >= end_; }
  // The kind byte of token i: NO_TOKEN_KIND at or past the end limit.
  std::uint8_t kind_byte_at(TokenIndex i) const {
    return i < end_ ? static_cast<std::uint8_t>(tokens_[i].kind) : NO_TOKEN_KIND;
  }
  std::uint8_t current_kind_byte() const { return kind_byte_at(cursor_); }
  // The kind of token i below the end limit.
  std::optional<TokenKind> kind_at(TokenIndex i) const;
  std::optional<TokenKind> current_kind() const { return kind_at(cursor_); }
  // Whether token i (below the end limit) has the kind; notes nothing.
  bool is_kind_at(TokenIndex i, TokenKind kind) const { return kind_byte_at(i) == index(kind); }
  const vhdl_tokenizer::Token& token(TokenIndex i) const { return tokens_[i]; }
  source::file::Span token_span(TokenIndex i) const;
  const vhdl_lexer::Document& document() const { return document_; }
  const BracketTable& brackets() const { return brackets_; }
  Builder& builder() { return builder_; }
  const Builder& builder() const { return builder_; }

  // ---- Expected information --------------------------------------------------------------------------
  // Notes a kind as expected at the cursor.
  void note(TokenKind kind) {
    reset_expected();
    expected_.insert(kind);
  }
  // Adds a whole set to the expected kinds at the cursor.
  void note_expected(TokenSet set);
  // Adds a construct to the expected constructs at the cursor (up to six distinct).
  void note_construct(ConstructId construct) {
    reset_expected();
    for (ConstructId& slot : expected_constructs_) {
      if (slot == construct) return;
      if (slot == NO_CONSTRUCT) {
        slot = construct;
        return;
      }
    }
  }
  // Notes the keyword after "end" and, when given, the designator construct.
  void note_end_keyword(TokenKind keyword, bool designator);
  TokenIndex expected_position() const { return expected_position_; }
  TokenSet expected_set() const { return expected_; }
  std::span<const ConstructId> expected_constructs() const { return expected_constructs_; }

  // ---- Token primitives ------------------------------------------------------------------------------
  // Expect-or-missing: consumes the kind; outside speculation, when can_take_as_missing(recovery) holds,
  // reports the kind missing and succeeds without moving; otherwise records a token failure. True: failed.
  bool expect(TokenKind kind, TokenSet recovery);
  // Consumes the kind or records a token failure; never reports a missing token. True: failed.
  bool expect_no_insert(TokenKind kind);
  // The token of the kind, consumed; nothing (and a token failure) otherwise.
  std::optional<vhdl_tokenizer::Token> expect_token(TokenKind kind);
  // Whether the current token has the kind (noted); never moves.
  bool at(TokenKind kind) {
    note(kind);
    return current_kind_byte() == index(kind);
  }
  // Consumes the kind when present (noted).
  bool accept(TokenKind kind) {
    note(kind);
    if (current_kind_byte() != index(kind)) return false;
    advance();
    return true;
  }
  // Notes the construct; whether the current token can begin it.
  bool at_construct(ConstructId construct) {
    note_construct(construct);
    return construct_first_tokens(construct).contains_byte(current_kind_byte());
  }
  // Notes the kind and records a token failure.
  void fail_expected(TokenKind kind);
  // Records a token failure at the cursor.
  void note_failure();
  // Records a missing-token failure at the end of the previous token.
  void fail_missing(TokenDescription description);
  // Records an invalid-construct failure over [first, end) and sets the construct-failure flag.
  void fail_construct(ConstructId construct, TokenIndex first, TokenIndex end);
  // Records nesting-too-deep at the current token; that failure is never replaced.
  void fail_nesting_too_deep();
  // Whether a list may end at the current token.
  bool at_follow(TokenSet set, bool package_allowed);
  // Whether the current "end" closes nothing that is open.
  bool at_stray_end() const;
  // Under speculation false; otherwise false at a kind of the set, at ";" or when the terminator can be
  // taken as missing; records a token failure and returns true otherwise. True: failed.
  bool expect_terminator(TokenSet set);
  // The end check: accepts at a kind of the set, at ";" or when can_take_as_missing holds for the
  // declaration-start set; records a token failure otherwise. Always accepts under speculation. True:
  // failed.
  bool check_construct_end(TokenSet set);
  // True when the current token is `name` followed by ";".
  bool end_label_is_name(names::Identifier name) const;

  // ---- Furthest failure ------------------------------------------------------------------------------
  bool has_pending() const { return pending_.has_value(); }
  const std::optional<Failure>& pending() const { return pending_; }
  TokenIndex pending_position() const { return pending_ ? pending_->position : 0; }
  bool pending_is_nesting_too_deep() const;
  bool construct_failure() const { return pending_ && pending_->construct_failure; }
  // The pending failure as a diagnostic (built on demand).
  std::optional<Diagnostic> pending_failure() const;
  // Takes the pending failure out (none when there is none).
  std::optional<Diagnostic> take_pending();
  // Applies the furthest-failure rule to a failure diagnostic at a position.
  void record_failure(Diagnostic failure, TokenIndex position);
  // Applies the furthest-failure rule to a prepared failure.
  void record_failure(Failure failure);
  // The diagnostic of a recorded failure.
  Diagnostic failure_diagnostic(const Failure& failure) const;

  // ---- Speculation -----------------------------------------------------------------------------------
  // Saves the cursor, the expected information and the pending failure, clears the pending failure and
  // raises the speculation depth.
  Checkpoint begin_speculation();
  // Lowers the depth. With keep false the cursor and expected information are restored; the pending failure
  // of the alternative stays for the caller to compare (restore_pending brings the saved one back).
  void end_speculation(const Checkpoint& checkpoint, bool keep);
  // Puts back the pending failure saved by begin_speculation (dropping the current one).
  void restore_pending(const Checkpoint& checkpoint);
  // Keeps the further of the saved and the current pending failure (the furthest-failure rule).
  void merge_pending(const Checkpoint& checkpoint);
  bool speculating() const { return speculation_depth_ > 0; }
  std::uint32_t speculation_depth() const { return speculation_depth_; }
  // Tokens consumed one by one while a trial parse runs: a measure of speculative work.
  std::uint64_t speculated_tokens() const { return speculated_tokens_; }
  // Results of group rules parsed under speculation; created by the first group rule that needs it.
  std::unique_ptr<SpeculationMemo>& speculation_memo() { return speculation_memo_; }

  // ---- Stacks ----------------------------------------------------------------------------------------
  void push_construct(ConstructId construct, TokenIndex start);
  void pop_construct();
  std::span<const OpenConstruct> construct_stack() const { return constructs_; }
  // The innermost open construct, NO_CONSTRUCT when none.
  ConstructId innermost_construct() const;
  void push_recovery(TokenSet set);
  void pop_recovery();
  // The innermost recovery set (empty when none).
  TokenSet innermost_recovery() const;
  std::size_t recovery_depth() const { return recovery_sets_.size(); }

  // ---- Nesting depth ---------------------------------------------------------------------------------
  // Raises the shared counter; at MAX_NESTING_DEPTH records nesting-too-deep and returns false instead.
  bool enter_nesting();
  void leave_nesting();
  std::uint32_t nesting_depth() const;

  // ---- Bracket groups --------------------------------------------------------------------------------
  // After consuming the opener at `opener`: narrows the end limit to its partner (or force-close point),
  // sets the group opener and closer and pushes the recovery set. Returns what leave_group restores.
  GroupState enter_group(TokenIndex opener, TokenSet recovery);
  // Restores the state and, outside speculation, records a missing closer when the inner parse stopped
  // early at a line break and the opener has no partner. Does not consume the closer.
  void leave_group(const GroupState& state);
  std::optional<TokenIndex> group_opener() const { return group_opener_; }
  TokenKind group_closer() const { return group_closer_; }
  // The partner of an opener, or its force-close point; none for an unclosed one.
  std::optional<TokenIndex> delimiter_match(TokenIndex opener) const;
  // Index after a token while skipping: past a whole bracket group (never beyond the end limit).
  TokenIndex step_over(TokenIndex i) const;
  // Records that a group opened at `opener` ended early at `position`.
  void note_missing_closer(TokenIndex position, TokenIndex opener);

  // ---- Marks -----------------------------------------------------------------------------------------
  TokenIndex begin_scan_mark() const { return begin_scan_mark_; }
  void set_begin_scan_mark(TokenIndex mark) { begin_scan_mark_ = mark; }
  TokenIndex recovery_scan_mark() const { return recovery_scan_mark_; }

  // ---- Reporting -------------------------------------------------------------------------------------
  // Reports a diagnostic at a token position: one per position; unmatched closers and force-close points
  // upgrade it to delimiter diagnostics. Returns its index in the builder's list.
  DiagnosticIndex report(TokenIndex position, Diagnostic diagnostic);
  // The unexpected-token diagnostic for the current token, not reported.
  Diagnostic unexpected_token() const;
  // Reports a missing-token diagnostic at the cursor with an empty span at the end of the previous token.
  DiagnosticIndex report_missing(TokenDescription description);
  // Reports the separator before the cursor as unexpected, expecting the group closer.
  DiagnosticIndex report_trailing_separator();
  // Records the current token as a failure, then reports the pending failure.
  DiagnosticIndex report_furthest_failure();
  // Reports the pending failure, or the unexpected current token when none is pending.
  DiagnosticIndex report_pending_failure();
  // report_furthest_failure, then an empty Error node at the cursor.
  NodeId report_failure_node();
  // Reports missing-end for the construct at a nesting-stack index.
  DiagnosticIndex report_missing_end(std::size_t stack_index);
  // The unclosed-delimiter diagnostic of an opener.
  Diagnostic unclosed_delimiter(TokenIndex opener) const;
  // Unclosed-delimiter of the innermost unpartnered group opener, or the unexpected-token diagnostic.
  Diagnostic unexpected_or_unclosed() const;

  // ---- Deciding and skipping -------------------------------------------------------------------------
  // Whether a token may be taken as missing before the current one.
  bool can_take_as_missing(TokenSet recovery) const;
  // Expects the kind; reports it missing or skips to it. True: failed (only
  // under speculation).
  bool expect_or_skip(TokenKind kind, TokenSet recovery);
  // The ";" that ends a statement or declaration. True: failed.
  bool expect_semicolon();
  // Notes ";"; true at ";" or, outside speculation, at a statement start after a line break.
  bool line_break_test();
  bool misspelling_allowed() const;
  bool is_misspelled_keyword(TokenIndex i, TokenKind keyword, std::optional<names::Identifier> name) const;
  bool accept_misspelled_keyword(TokenKind keyword, std::optional<names::Identifier> name);
  // A reserved word used as a name before a token of the follow set: reported, consumed, spelled as an
  // identifier.
  std::optional<names::Identifier> keyword_as_name(ConstructId construct, TokenSet follow);
  bool token_spells(TokenIndex i, names::Identifier name) const;
  bool keyword_names_unit(std::optional<names::Identifier> name) const;
  // The optional keyword after "end".
  bool accept_keyword(TokenKind keyword, std::optional<names::Identifier> name);
  // The required keyword after "end". True: failed (only under speculation).
  bool expect_keyword(TokenKind keyword, std::optional<names::Identifier> name);
  // At the "end" of the innermost construct with end keywords.
  EndResult expect_end();
  // Skips from `start` past `limit` (never inside a bracket group), then to a token of the follow set or
  // the innermost recovery set or a design-unit start; the cursor never moves back.
  void skip_to(TokenIndex start, TokenIndex limit, TokenSet follow);
  // Reports the pending failure and skips; returns an Error node over the skipped tokens.
  NodeId recover(TokenIndex start, TokenSet stop, TokenSet swallow);

  // Ends the parse of the unit and hands the builder over.
  Builder finish() &&;

 private:
  void reset_expected() {
    if (cursor_ != expected_position_) clear_expected();
  }
  void clear_expected();
  Failure token_failure() const;
  source::file::Span previous_token_end_span() const;
  source::file::Span current_token_span_or_end() const;
  Diagnostic missing_token(TokenDescription description) const;
  std::optional<std::size_t> innermost_with_end_keywords() const;
  TokenIndex skip_nested_too_deep(TokenIndex start) const;
  void scan_construct_end(TokenIndex start, TokenIndex& furthest);

  const vhdl_lexer::Document& document_;
  const BracketTable& brackets_;
  const vhdl_tokenizer::Token* tokens_;
  TokenIndex token_count_ = 0;

  std::optional<TokenIndex> group_opener_;
  bool memo_set_ = false;
  TokenIndex memo_position_ = 0;
  DiagnosticIndex memo_diagnostic_ = 0;
  std::optional<Failure> pending_;
  std::vector<OpenConstruct> constructs_;
  std::vector<TokenSet> recovery_sets_;
  TokenIndex expected_position_ = 0;
  TokenSet expected_;
  std::array<ConstructId, EXPECTED_CONSTRUCT_SLOTS> expected_constructs_{};
  Builder builder_;
  std::unique_ptr<SpeculationMemo> speculation_memo_;
  std::unordered_map<TokenIndex, TokenIndex> missing_closers_;
  TokenIndex cursor_ = 0;
  std::uint64_t speculated_tokens_ = 0;
  TokenIndex end_ = 0;
  TokenIndex unit_start_ = 0;
  std::uint32_t speculation_depth_ = 0;
  TokenIndex recovery_scan_mark_ = 0;
  TokenIndex begin_scan_mark_ = 0;
  TokenKind group_closer_ = TokenKind::RightParenthesis;
};

// Keeps a construct on the nesting stack for a scope.
class ConstructScope {
 public:
  ConstructScope(Parser& parser, ConstructId construct, TokenIndex start) : parser_(parser) {
    parser_.push_construct(construct, start);
  }
  ~ConstructScope() { parser_.pop_construct(); }
  ConstructScope(const ConstructScope&) = delete;
  ConstructScope& operator=(const ConstructScope&) = delete;

 private:
  Parser& parser_;
};

// Keeps a recovery set on the recovery-set stack for a scope.
class RecoveryScope {
 public:
  RecoveryScope(Parser& parser, TokenSet set) : parser_(parser) { parser_.push_recovery(set); }
  ~RecoveryScope() { parser_.pop_recovery(); }
  RecoveryScope(const RecoveryScope&) = delete;
  RecoveryScope& operator=(const RecoveryScope&) = delete;

 private:
  Parser& parser_;
};

// Raises the nesting counter for a scope; ok() is false (and nesting-too-deep recorded) at the limit.
class NestingGuard {
 public:
  explicit NestingGuard(Parser& parser) : parser_(parser), entered_(parser.enter_nesting()) {}
  ~NestingGuard() {
    if (entered_) parser_.leave_nesting();
  }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  bool ok() const { return entered_; }

 private:
  Parser& parser_;
  bool entered_;
};

}  // namespace vhdl_parser
